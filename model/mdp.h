#ifndef MDP_H
#define MDP_H

#include <QMetaType>
#include <QString>
#include <QTime>

#include <array>

class designobj;

// A design's date and shift code tables, shift times, log-file flag and CSV
// settings, as the design-properties window edits them. Passed by value.
struct mdp
{
    std::array<QString, 13> monthcodes;
    std::array<QString, 32> datecodes;
    std::array<QString, 7> daycodes;
    std::array<QString, 55> weekcodes;
    std::array<QString, 10> yearcodes;
    int startyear = 0;
    QString shift1code;
    QTime shift1time;
    QTime startdaytime;
    QString shift1hour;
    QString shift2code;
    QString shift2hour;
    QString shift3code;
    QString shift3hour;
    bool islogfilegenerated = false;
    bool csvenabled = false;
    QString csvfile;
};

Q_DECLARE_METATYPE(mdp)

// The design's values as they stand now.
mdp mdpFromDesign(designobj* design);
// Writes the record into the design, start year first, CSV file name last.
void mdpToDesign(const mdp& values, designobj* design);

#endif
