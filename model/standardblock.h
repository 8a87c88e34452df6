#ifndef STANDARDBLOCK_H
#define STANDARDBLOCK_H

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTime>

// The block preferences: what new text blocks, path blocks and designs start
// from. Plain public fields named after the elements of their file.
class standardblock : public QObject
{
    Q_OBJECT
public:
    explicit standardblock(QObject* parent = nullptr);
    ~standardblock() override;

    QString name = QStringLiteral("Block Preferences");
    QString markingtext = QStringLiteral("12345");
    bool markblock = true;
    bool aspect = true;
    double angle = 0.0;
    int fonttype = 1;
    QString fontfile = QStringLiteral(":STANDARD.mod");
    bool DotMarking = false;
    double fontheight = 5.0;
    double spacing = 1.0;
    int timerdelay = 1;
    int hatchpat = 0;
    double hatchdist = 0.5;
    bool hatchboundry = false;
    bool constwidth = false;
    double length = 30.0;
    double curvepercent = 0.5;
    bool showbase = true;
    bool autoadjustspacing = true;
    double widthscale = 1.0;
    QStringList monthcodes; // 13 entries
    QStringList datecodes;  // 32 entries
    QStringList daycodes;   // 7 entries
    QStringList weekcodes;  // 55 entries
    QStringList yearcodes;  // 10 entries, startyear + 0 .. startyear + 9
    int startyear = 17;
    QString shift1code = QStringLiteral("1");
    QTime shift1time = QTime(8, 0, 0);
    QTime StartDayTime; // null: no time
    QString shift1hour = QStringLiteral("08:00");
    QString shift2code = QStringLiteral("2");
    QString shift2hour = QStringLiteral("08:00");
    QString shift3code = QStringLiteral("3");
    QString shift3hour = QStringLiteral("08:00");
    int currentvalue = 1;
    int startvalue = 1;
    int endvalue = 0;
    int increment = 1;
    int currentbatch = 0;
    int batch = 1;
    int digits = 0;
    bool resetstop = true;
    bool UniversalCounter = false;
    QString dateformat = QStringLiteral("dd/MM/yyyy");
    bool Circular = false;
    double CircleDiameter = 30.0;
    int SidesofPolygon = 3;
    int EMForceCode = 6;
    double tablerowheight = 10.0;
    double tablecolwidth = 15.0;
    QString BarPrefix;
    QString BarSuffix;
    int StartChar = 0;
    int CharLength = 0;
    int SelectCondition = 0;
    int MatchStart = 0;
    int MatchLen = 0;
    QString MatchString;
    bool Populated = false;
    bool AutoSend = false;
    bool ScanBydflt = true;
    QString Scanned_text;
    QString AutoWifi;
    QString AutoPassword;
    bool ScanDirect = true;

    static constexpr int MonthCodeCount = 13;
    static constexpr int DateCodeCount = 32;
    static constexpr int DayCodeCount = 7;
    static constexpr int WeekCodeCount = 55;
    static constexpr int YearCodeCount = 10;

    // Entry i of the table holds the decimal text of first + i.
    static QStringList numberedCodes(int count, int first);

    // The block preferences in force: the loaded ones, or the built-in
    // defaults (made once, not once per block).
    static const standardblock& current();
};

#endif
