#ifndef DESIGNOBJ_H
#define DESIGNOBJ_H

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTime>

#include <array>

class baseblockentity;

// One marking job: the ordered list of its blocks, which is also the order
// in which the machine marks them, and the values that apply to the whole
// job (origin, speeds, stylus, passwords, counters, rotary settings and the
// date and shift code tables).
//
// The block list holds pointers only; the blocks belong to the canvas and
// its undo commands. After every change of the list each block's sort index
// equals its position and drawn blocks are stacked in that order.
//
// A block list on show follows the design: it fills its rows from
// ListLabels() whenever blockListChanged() is emitted. Designs made for
// previews and copies simply have no one following them.
class designobj : public QObject
{
    Q_OBJECT
public:
    explicit designobj(QObject* parent = nullptr);
    ~designobj() override;

    static constexpr int MonthCodeCount = 13;
    static constexpr int DateCodeCount = 32;
    static constexpr int DayCodeCount = 7;
    static constexpr int WeekCodeCount = 55;
    static constexpr int YearCodeCount = 10;

    // Code tables and shift values: the design file, the byte stream and the
    // design-properties command read and write them directly. They are the
    // design's own copies, never shared with the block preferences.
    std::array<QString, MonthCodeCount> monthcodes;
    std::array<QString, DateCodeCount> datecodes;
    std::array<QString, DayCodeCount> daycodes;
    std::array<QString, WeekCodeCount> weekcodes;
    std::array<QString, YearCodeCount> yearcodes;
    int startyear = 0;
    QString shift1code;
    QTime shift1time;
    QTime startdaytime;
    QString shift1hour;
    QString shift2code;
    QString shift2hour;
    QString shift3code;
    QString shift3hour;

    // The blocks in marking order (read only; change it through the slots).
    const QList<baseblockentity*>& blocks() const { return blockList; }
    // Replaces the whole list (a design read back, an undone list change)
    // and renumbers it; the blocks that were in it are not deleted. Null
    // entries are dropped.
    void setBlocks(const QList<baseblockentity*>& list);

    // One row per block in marking order: "<position + 1>:<label>", the
    // label being a text block's marking string (its command string while
    // it has none) and any other block's name in the list.
    QStringList ListLabels() const;

signals:
    void refreshalltextblocks();
    // The rows of ListLabels() changed (or should be shown again).
    void blockListChanged();
    // A block was moved to this row; the list shows it as the current one.
    void blockMovedTo(int row);

public slots:
    bool IsDesignLoaded();
    void SetLoadedDesign(bool value);
    double XOrigin();
    void SetOriginX(double value);
    double YOrigin();
    void SetOriginY(double value);
    double ZOrigin();
    void SetOriginZ(double value);
    double ROrigin();
    void SetOriginR(double value);
    double JobDiameter();
    void SetJobDiameter(double value);
    QString DesignName();
    void SetDesignName(QString value);
    QString MachineName();
    void SetMachineName(QString value);
    QString CSVFileName();
    void SetCSVFileName(QString value);
    double DotDistance();
    void SetDotDistance(double value);
    int DotRepeat();
    void SetDotRepeat(int value);
    int Repeat();
    void SetMarkingRepeat(int value);
    int MarkSpeed();
    void SetMarkingSpeed(int value);
    int MoveSpeed();
    void SetMovingSpeed(int value);
    int ONDelay();
    void SetOndelayStylus(int value);
    int OFFDelay();
    void SetOffdelayStylus(int value);
    int StylusType();
    void SetStylusType(int value);
    bool CSVFileMarking();
    void SetCSVFileMarking(bool value);
    int NoofSidesofPolygon();
    void SetNoofSidesofPolygon(int value);
    bool IsOpenPasswordEnabled();
    void SetOpenPasswordEnable(bool value);
    bool IsModifyPasswordEnabled();
    void SetModifyPasswordEnable(bool value);
    QString PasswordtoOpen();
    void SetPasswordOpen(QString value);
    QString PasswordtoModify();
    void SetPasswordModify(QString value);
    int TotalMarkCount();
    void SetTotalMarkCount(int value);
    int CurrentMarkCount();
    void SetCurrentMarkCount(int value);
    int ResetMarkCounter();
    void SetResetMarkCount(int value);
    int StopMarkingCounter();
    void SetStopMarkingCounter(int value);
    bool IsResetStopMarkingCounter();
    void SetResetStopMarkingCounter(bool value);
    bool IsOperatingAsTwoAxis();
    void SetOperatingAsTwoAxis(bool value);
    int ForceCode();
    void SetForceCode(int value);
    int LayoutComponent();
    void SetLayoutComponent(int value);
    bool isDesignLayout();
    void SetDesignLayout(bool value);
    int RotaryType();
    void SetRotaryType(int value);
    int RotaryOrientation();
    void SetRotaryOrientation(int value);
    int RotaryMode();
    void SetRotaryMode(int value);
    int NumberofAxis();
    void SetNumberofAxis(int value);
    bool isLogFileGenerated();
    void SetLogFileGenerated(bool value);

    void IncrementMarkCounters();

    // List operations. A position outside the list (0 to count for an
    // insertion, 0 to count - 1 otherwise) and a null block change nothing.
    void AddBlocktoList(baseblockentity* block);
    void InsertBlockintoList(int pos, baseblockentity* block);
    void RemoveBlockfromList(baseblockentity* block);
    void ReplaceBlockinList(int pos, baseblockentity* block);
    void MoveBlockinsideList(int from, int to);
    void ResetSortIndexofBlocks();
    // Asks the block list following the design to fill its rows again.
    void RepopulateList();
    // The first block whose sort index is n, or null when none has it.
    baseblockentity* GetBlockfromList(int n);
    bool RemoveALLFirstSelect();

    void ResetCounterBlocks();
    void IncrementCounterBlocks();
    // Fills text blocks from one line of a CSV file: field c (1 = first)
    // goes to the blocks of CSV column c. A blank field, or a column the
    // line does not have, leaves the block's text as it was.
    void AssignCSVValues(QString line);

    bool IsCSVDefined();
    bool IsUserInputDefined();
    bool IsBarcodePrinterBlockDefined();

    void SetDesignDefaults();

private:
    static bool isValidIndex(int pos, int count) { return pos >= 0 && pos < count; }

    QList<baseblockentity*> blockList;
    bool designLoaded = false;
    double originX = 0.0;
    double originY = 0.0;
    double originZ = 0.0;
    double originR = 0.0;
    double jobDiameter = 0.0;
    QString designName;
    QString machineName;
    QString csvFileName;
    double dotDistance = 0.0;
    int dotRepeat = 0;
    int markingRepeat = 0;
    int markingSpeed = 0;
    int movingSpeed = 0;
    int onDelay = 0;
    int offDelay = 0;
    int stylusType = 0;
    bool csvMarking = false;
    int polygonSides = 0;
    bool openPasswordEnabled = false;
    bool modifyPasswordEnabled = false;
    QString openPassword;
    QString modifyPassword;
    int totalMarkCount = 0;
    int currentMarkCount = 0;
    int countSinceReset = 0;
    int stopMarkingCount = 0;
    bool resetAtStopCount = false;
    bool twoAxisOperation = false;
    int forceCode = 0;
    int layoutComponent = 0;
    bool designLayout = false;
    int rotaryType = 0;
    int rotaryOrientation = 0;
    int rotaryMode = 0;
    int numberOfAxes = 0;
    bool logFileGenerated = false;
};

#endif
