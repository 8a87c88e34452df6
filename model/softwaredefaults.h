/*
 * Holds preferences as public fields that start from the initializers below and are then read and
 * assigned directly. No signal is declared for a change, so code that has copied a value must read
 * the field again to see a new one.
 */
#ifndef SOFTWAREDEFAULTS_H
#define SOFTWAREDEFAULTS_H

#include <QObject>
#include <QString>
#include <QStringList>

// The software preferences: units, language, the machine's two TCP ports,
// user-interface flags and the current design.
class softwaredefaults : public QObject
{
    Q_OBJECT
public:
    explicit softwaredefaults(QObject* parent = nullptr);
    ~softwaredefaults() override;

    // The number of entries the constructor puts into InputNum; valid indexes there run from 0 to
    // 14.
    static constexpr int InputNumCount = 15;

    QString name = QStringLiteral("Soft Preferences");
    bool Unit = false;
    bool confirmapp = true;
    bool confirmsave = true;
    int history = 5;
    int splineseg = 0;
    int softwarelanguage = 0;
    double xyzloc = 1.0;
    bool openprotect = false;
    QString adminpassword;
    QString userpassword;
    QString openpassword = QStringLiteral("REREDOVADI");
    bool AdvancedProtection = true;
    bool fullscreenstart = false;
    bool textstretch = false;
    int Ucurrentvalue = 0;
    int Ucurrentbatch = 0;
    int Ustartvalue = 1;
    int Uendvalue = 0;
    // A quint16 holds 0 to 65535 and a larger number wraps on assignment, 65536 becoming 0, so
    // check the range before storing a port.
    quint16 otherport = 9080; // file element "Uincrement"
    quint16 mainport = 9090;  // file element "Ubatch"
    int TotalMarkingCount = 0;
    bool Uresetstop = true;
    bool showgrid = true;
    // Filled by the constructor, not here. It is an ordinary list, so code that clears or replaces
    // it must restore the length itself.
    QStringList InputNum;
    bool ListofBlocks = true;
    bool MachineProp = true;
    bool designprop = false;
    bool DockProp = false;
    bool CommProp = false;
    bool Statusbar = false;
    bool maintoolbar = true;
    bool barcodecounter = false;
    bool aligntoolbar = false;
    bool isdmxenabled = false;
    bool isqrcodeenabled = false;
    bool showcounterreset = false;
    bool startofday = false;
    bool CurvesControl = true;
    bool KioskValue = false;
    QString CurrentDesign = QStringLiteral("Untitled");
    int markingscreen = 1;
    int DaysDifference = 0;
    int SecDifference = 0;
    bool ShowDrawButtons = true;
    bool loadscreen = false;
    QString csvdelimiter = QStringLiteral(",");
    QString lastlayoutselected;
    int ShowRapidScreen = 0;
};

#endif
