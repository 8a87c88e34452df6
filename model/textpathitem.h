#ifndef TEXTPATHITEM_H
#define TEXTPATHITEM_H

#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QTimer>
#include <QTransform>

#include "basegraphicentity.h"

class QGraphicsSceneHoverEvent;
class QGraphicsSceneMouseEvent;
class QPainter;
class QStyleOptionGraphicsItem;
class QWidget;

// The text/code block: a line of text in a stroke, dot or system font
// (straight, on a base curve or around a circle), or a QR Code or Data
// Matrix symbol made from the same text. Besides its geometry it carries
// what the machine needs for variable text: marking-code tokens, counter,
// date, week and shift code tables, reset settings, CSV column and scanner
// input.
//
// The block never lays its text out itself: the text layout writes its path
// through setmyPath. On the canvas it never changes its own geometry in
// answer to the mouse either: it reports each drag, stretch, slide and turn
// by a signal, and the view turns the signal into an undo command.
//
// Code-table accessors take an index inside their table; any other index
// gives an empty text and changes nothing.
class textpathitem : public basegraphicentity
{
    Q_OBJECT
public:
    textpathitem();
    ~textpathitem() override;

    static constexpr int ShiftCount = 3;
    // A stretch never makes the text narrower or lower than this (canvas
    // units), so a drag past the opposite corner cannot collapse or flip it.
    static constexpr double MinimumStretchSize = 1.0;

    bool isPlaceHolderDragging = false;
    bool isNodesVisible = false;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;

signals:
    void entitytransform(textpathitem* targetitem, QTransform thistransform);
    void entitymoveoncurve(textpathitem* targetitem, double percen);
    void entitychangecenter(textpathitem* targetitem, QPointF centerpt);
    void entityreleased();
    void entityanglechange(textpathitem* targetitem, double angles);

public slots:
    QString MarkingString();
    void SetMarkingString(QString value);
    QString CommandString();
    void SetCommandString(QString value);
    int TypeOfFont();
    void SetTypeofFont(int value);
    QString FontFileName();
    void SetFontFile(QString value);
    double Spacing();
    void SetSpacing(double value);
    bool isInverted();
    void SetInverted(bool value);
    bool isMirror();
    void SetMirror(bool value);
    double FontHeight();
    void SetFontHeight(double value);
    bool isTextonCurve();
    void SetTextonCurve(bool value);
    bool isFlipTextCurve();
    void SetFlipText(bool value);
    bool isCircularText();
    void SetCircularText(bool value);
    double CircleDiameter();
    void SetCircleDiameter(double value);
    QPainterPath BaseCurve();
    void SetBaseCurve(QPainterPath value);
    // The laid-out length of the text, stored; not the length of the path.
    double Length() override;
    void SetLength(double value);
    int CSVColumnNO();
    void SetCSVColumnNo(int value);
    int LanguageNumber();
    void SetLanguageNumber(int value);
    QString DateFormat();
    void SetDateFormat(QString value);
    double CurvePercentage();
    void SetCurvePercentage(double value);
    bool AutoAdjustSpacing();
    void SetAutoAdjustSpacing(bool value);
    bool isConstantWidth();
    void SetConstantWidth(bool value);
    double WidthScale();
    void SetWidthScale(double value);
    double OriginalHeight();
    void SetOriginalHeight(double value);
    double OriginalWidth();
    void SetOriginalWidth(double value);
    QString MonthCode(int index);
    void SetMonthCode(int index, QString value);
    QString DateCode(int index);
    void SetDateCode(int index, QString value);
    QString WeekCode(int index);
    void SetWeekCode(int index, QString value);
    QString YearCode(int index);
    void SetYearCode(int index, QString value);
    QString DayCode(int index);
    void SetDayCode(int index, QString value);
    int StartYear();
    void SetStartYear(int value);
    QString ShiftCode(int index);
    void SetShiftCode(int index, QString value);
    QString ShiftHours(int index);
    void SetShiftHour(int index, QString value);
    QTime ShiftStartTime();
    void SetShift1StartTime(QTime value);
    int CurrentValue();
    void SetCurrentValue(int value);
    int StartValue();
    void SetStartValue(int value);
    int StopValue();
    void SetStopValue(int value);
    int Increment();
    void SetIncrement(signed int value);
    int Batch();
    void SetBatch(int value);
    int CurrentBatch();
    void SetCurrentBatch(int value);
    int Digits();
    void SetDigits(int value);
    bool IsMaxDigits();
    void SetMaxDigits(bool value);
    bool isUniversalCounter();
    void SetUniversalCounter(bool value);
    bool isBarcodeFont();
    void SetBarcodeFontPresent(bool value);
    double BarcodeIncrement();
    void SetBarcodeIncrement(double value);
    int DMXSize();
    void SetDMXSize(int value);
    QString DMXSizeDescription();
    void SetDMXSizeDescription(QString value);
    bool isDMXSquareCode();
    void SetDMXSquareCode(bool value);
    double DMXDotSpacing();
    void SetDMXDotSpacing(double value);
    int QRSize();
    void SetQRSize(int value);
    int QRERRORcode();
    void SetQRERRORcode(int value);
    QString QRSizeDescription();
    void SetQRSizeDescription(QString value);
    QString QRERRORDescription();
    void SetQRERRORDescription(QString value);
    int TypeofReset();
    void SetTypeofReset(int value);
    QTime ResetTimeofDay();
    void SetResetTimeofDay(QTime value);
    int ResetJulianDay();
    void SetResetJulianDay(int value);
    bool TimeResetDone();
    void SetTimeResetDone(bool value);
    bool isAutoAlignCircular();
    void SetAutoAlignCircular(bool value);
    double AutoALignmentAngle();
    void SetAutoAlignmentAngle(double value);
    bool isFixedCenter();
    void SetFixedCenter(bool value);
    QString ScanSuffix();
    void SetScanSuffix(QString value);
    QString ScanPrefix();
    void SetScanPrefix(QString value);
    int StartChar();
    void SetStartChar(int value);
    int CharLength();
    void SetCharLength(int value);
    int MatchCondition();
    void SetMatchCondition(int value);
    int MatchStart();
    void SetMatchStart(int value);
    int MatchLen();
    void SetMatchLen(int value);
    QString MatchString();
    void SetMatchString(QString value);
    bool Populated();
    void SetPopulated(bool value);
    QString ScanCommandString();
    void SetScanCommandString(QString value);
    bool IsNewScan();
    void SetNewScan(bool value);

    bool isCounterPresent();
    bool isCommandPresent();
    QString convertmarkstring();
    void IncrementCounter();
    int ResetCounter();
    bool isUserInputPresent();
    bool isRSPortInputPresent();
    bool isDateFormatPresent();
    bool isScannerCmdPresent();
    void SetFontNumber(int value);
    int FontNumber();
    void triggershowproperties();
    void SetItemSelectable(bool value);
    void SetItemMovable(bool value);

    void NodesVisibility(bool value) override;
    void ChangeAngle(double value) override;
    void createplaceholders();
    void createnodepoint();
    void nodemoveevent(double dx, double dy, int elementnumber, bool placeholder, bool mymodifier = false);
    void placereleaseevent(double dx, double dy, int elementnumber, bool placeholder, bool mymodifier = false);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;

private:
    static QString tableEntry(const QStringList& table, int index);
    static void setTableEntry(QStringList& table, int index, const QString& value);
    void copyBlockDefaults();
    // The path rectangle grown by 4: the selection frame, around which the
    // corner handles sit.
    QRectF frameRect() const;
    curvenodes* makeHandle(curvenodes::nodetypes type, int number);
    // One step of a corner-handle drag: the handle's corner, the pointer's
    // move since the last step (positive grows away from the anchor).
    QTransform stretchTransform(int corner, double dx, double dy, bool fromCentre);
    void slideInsertionHandle(double x, double y);
    void dragCentreHandle(double x, double y);

    QString markingString;
    QString commandString;
    int fontType = 1;
    QString fontFileName;
    double spacing = 1.0;
    bool inverted = false;
    bool mirror = false;
    double fontHeight = 0.0;
    bool textOnCurve = false;
    bool flipText = false;
    bool circularText = false;
    double circleDiameter = 0.0;
    QPainterPath baseCurve;
    double length = 0.0;
    int csvColumnNumber = 0;
    int languageNumber = 0;
    QString dateFormat;
    double curvePercentage = 0.0;
    bool autoAdjustSpacing = false;
    bool constantWidth = false;
    double widthScale = 1.0;
    double originalHeight = 0.0;
    double originalWidth = 0.0;
    QStringList monthCodes;
    QStringList dateCodes;
    QStringList weekCodes;
    QStringList yearCodes;
    QStringList dayCodes;
    int startYear = 0;
    QStringList shiftCodes;
    QStringList shiftHours;
    QTime shift1StartTime;
    int currentValue = 0;
    int startValue = 0;
    int stopValue = 0;
    int increment = 0;
    int batch = 0;
    int currentBatch = 0;
    int digits = 0;
    bool maxDigits = false;
    bool universalCounter = false;
    bool barcodeFont = false;
    double barcodeIncrement = 0.0;
    int dmxSize = 0;
    QString dmxSizeDescription = QStringLiteral("Automatic");
    bool dmxSquareCode = true;
    double dmxDotSpacing = 0.5;
    int qrSize = 0;
    int qrErrorCode = 0;
    QString qrSizeDescription = QStringLiteral("Automatic");
    QString qrErrorDescription = QStringLiteral("Automatic");
    int typeOfReset = 0;
    QTime resetTimeOfDay;
    int resetJulianDay = 0;
    bool timeResetDone = false;
    bool autoAlignCircular = false;
    double autoAlignmentAngle = 0.75;
    bool fixedCenter = false;
    QString scanSuffix;
    QString scanPrefix;
    int startChar = 0;
    int charLength = 0;
    int matchCondition = 0;
    int matchStart = 0;
    int matchLength = 0;
    QString matchString;
    bool populated = false;
    QString scanCommandString;
    bool newScan = true;
};

#endif
