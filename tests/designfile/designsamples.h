/*
 * Builds one fully populated design in memory, for tests that store a design and compare what
 * comes back. fillDesign() first applies the defaults, then overwrites the design's values, and
 * then appends shapes, logos, texts and non-graphic blocks through SampleDesign, which owns the
 * blocks while the design lists them. Values follow from running counters, so neighbouring blocks
 * differ and a mix-up shows. The order matters: texts are laid out last in their loop, from the
 * finished design and their own finished settings, and logo files have to be in place before the
 * call.
 */
#ifndef DESIGNSAMPLES_H
#define DESIGNSAMPLES_H

#include <QFile>
#include <QPainterPath>
#include <QString>
#include <QTime>

#include <cmath>
#include <memory>
#include <vector>

#include "commonviewfunc.h"
#include "designobj.h"
#include "globals.h"
#include "linecurvepathitem.h"
#include "nongraphicentity.h"
#include "textpathitem.h"

// A design holding every kind of block the design file stores, each with
// values that differ from the defaults. Reals have at most 4 decimals where
// they are set by hand, so they come back exactly.
namespace designsamples {

// The design lists raw pointers in the order of the add() calls, and the vector keeps those blocks
// alive. Tests can therefore match a block by its place in either one.
struct SampleDesign
{
    designobj design;
    std::vector<std::unique_ptr<baseblockentity>> blocks;

    // An empty name is not written, so the block keeps the name it has after its type is set.
    template <class T>
    T* add(CommonFunctions::entities type, const QString& name = QString())
    {
        auto* block = new T;
        blocks.emplace_back(block);
        block->SetTypeofBlock(type);
        if (!name.isEmpty())
            block->SetNameinList(name);
        design.AddBlocktoList(block);
        return block;
    }
};

// The coordinates are exact in binary as well as in four decimals, 7.0625 using all four, so no
// rounding hides a difference.
inline QPainterPath polyline()
{
    QPainterPath p(QPointF(1.5, 2.25));
    p.lineTo(10.125, -3.5);
    p.lineTo(20, 7.0625);
    return p;
}

// Two cubic segments meet at (20, 0). Each adds three elements to the starting point, seven in
// all, so the grouping of control points is tested across a joint.
inline QPainterPath curve()
{
    QPainterPath p(QPointF(0, 0));
    p.cubicTo(5.5, 10, 15.25, 10, 20, 0);
    p.cubicTo(25, -10, 30.75, -10, 40.5, 0);
    return p;
}

// The file keeps 4 decimals: a base curve made of such numbers comes back
// exactly, and so does the layout on it.
inline QPainterPath rounded(const QPainterPath& path)
{
    // Positions are changed in place, so the element types stay and curves remain curves. A
    // control point at 71.045695 becomes 710456.95 when scaled, rounds to 710457 and ends as
    // 71.0457.
    QPainterPath copy = path;
    for (int i = 0; i < copy.elementCount(); ++i) {
        const QPainterPath::Element e = copy.elementAt(i);
        copy.setElementPositionAt(i, std::round(e.x * 1e4) / 1e4, std::round(e.y * 1e4) / 1e4);
    }
    return copy;
}

// Derives each property from the running number. For 6 the block is marked and locked, with Z
// -7.5, no aspect, group 9, angle 75 and force 6. Marking and aspect are always opposite, so
// swapping the two would be noticed.
inline void setPathValues(linecurvepathitem* block, int i)
{
    block->SetEnableMark(i % 2 == 0);
    block->SetLocked(i % 3 == 0);
    block->SetZCoordinate(-1.25 * i);
    block->SetAspect(i % 2 == 1);
    block->SetGroupRefNo(i + 3);
    block->SetAngle(12.5 * i);
    block->SetForceCode(i);
}

inline bool copyFile(const QString& from, const QString& to)
{
    // QFile::copy() refuses to overwrite, so an older copy has to go first; the result is ignored
    // because the file may not exist yet.
    QFile::remove(to);
    // A copy takes over the permissions of its source, so a read-only source would leave a file
    // that cannot be written. The owner's rights are therefore set explicitly.
    return QFile::copy(from, to) && QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
}

// The logo files go into the PLT and DXF folders first.
inline void fillDesign(SampleDesign& sample)
{
    designobj& d = sample.design;
    // Comes first because it would overwrite the values set below.
    d.SetDesignDefaults();
    d.SetDesignName(QString::fromUtf8("Zürich job 7"));
    d.SetLoadedDesign(true);
    d.SetOriginX(12.5);
    d.SetOriginY(-3.25);
    d.SetOriginZ(0.1);
    // Uses the fourth decimal, as does the job diameter, so a writer keeping fewer digits would
    // turn this into 360.
    d.SetOriginR(359.9999);
    d.SetJobDiameter(42.0001);
    d.SetMachineName(QStringLiteral("Quendaric Machine"));
    // The ampersand and angle brackets, and the quotes in the password below, have a meaning in
    // markup and must come back as plain characters.
    d.SetCSVFileName(QStringLiteral("parts & <lots>.csv"));
    d.SetDotDistance(0.9);
    d.SetDotRepeat(3);
    d.SetMarkingRepeat(2);
    d.SetMarkingSpeed(-5);
    d.SetMovingSpeed(77);
    d.SetOndelayStylus(11);
    d.SetOffdelayStylus(12);
    d.SetStylusType(2);
    d.SetTotalMarkCount(123456);
    d.SetCSVFileMarking(true);
    d.SetModifyPasswordEnable(true);
    d.SetOpenPasswordEnable(true);
    d.SetPasswordModify(QStringLiteral("m&<>\"'"));
    // A single space is a value of its own; a reader that trims text would turn it into an empty
    // one.
    d.SetPasswordOpen(QStringLiteral(" "));
    d.SetStopMarkingCounter(500);
    d.SetResetStopMarkingCounter(true);
    d.SetOperatingAsTwoAxis(true);
    d.SetForceCode(9);
    d.SetLayoutComponent(4);
    d.SetDesignLayout(true);
    d.SetNumberofAxis(3);
    d.SetRotaryOrientation(2);
    d.SetRotaryMode(1);
    d.SetRotaryType(3);
    d.SetLogFileGenerated(true);
    d.startyear = 2019;
    // A tab, a null string and a bare line break check that codes made only of white space stay
    // distinct from empty ones.
    d.shift1code = QStringLiteral("\t");
    d.shift2code = QStringLiteral("B");
    d.shift3code = QString();
    d.shift1time = QTime(6, 30, 0);
    // A null time, not midnight: the two must not be confused when read back.
    d.startdaytime = QTime();
    d.shift1hour = QStringLiteral("8");
    d.shift2hour = QStringLiteral("\r\n");
    d.shift3hour = QStringLiteral("7.5");
    // The month table is filled completely with M0, M1 and so on, so a shift by one entry shows.
    // The other tables get a single entry at one end.
    for (size_t i = 0; i < d.monthcodes.size(); ++i)
        d.monthcodes[i] = QStringLiteral("M%1").arg(i);
    d.datecodes[31] = QStringLiteral("last");
    d.daycodes[0] = QStringLiteral(" ");
    d.weekcodes[54] = QString::fromUtf8("週");
    d.yearcodes[9] = QStringLiteral("&");

    using E = CommonFunctions;
    // Shared by reference between the shape and logo helpers: the ten shapes get 1 to 10 and the
    // logos 11 to 13. Inserting a shape changes the values of all those after it.
    int i = 0;
    const auto path = [&](E::entities type, const QPainterPath& p) {
        auto* block = sample.add<linecurvepathitem>(type);
        setPathValues(block, ++i);
        block->setmyPath(p);
        return block;
    };
    path(E::PolyLine, polyline());
    path(E::Curve, curve());
    QPainterPath rectangle;
    rectangle.addRect(0, 0, 30.5, 20.25);
    path(E::Rectangle, rectangle);
    QPainterPath circle;
    circle.addEllipse(QPointF(50, 50), 10, 10);
    path(E::Circle, circle);
    QPainterPath ellipse;
    ellipse.addEllipse(QPointF(-5, 8), 12.5, 4);
    path(E::Ellipse, ellipse);
    QPainterPath polygon;
    // The first point is repeated to close the outline, and 8.6603 is the height of a triangle
    // with side 10, already rounded to four decimals.
    polygon.addPolygon(QPolygonF({ QPointF(0, 0), QPointF(10, 0), QPointF(5, 8.6603), QPointF(0, 0) }));
    path(E::Polygon, polygon);
    // The circle's centre is (10, 0), so arcTo() first draws a line from there to (20, 0) and then
    // turns through 135 degrees.
    QPainterPath arc(QPointF(10, 0));
    arc.arcTo(QRectF(0, -10, 20, 20), 0, 135);
    path(E::Arc, arc);
    // The rectangle outline is followed by a separate line at height 5, giving one path with two
    // subpaths.
    QPainterPath hatch = rectangle;
    hatch.moveTo(0, 5);
    hatch.lineTo(30.5, 5);
    path(E::Hatch, hatch)->SetNameinList(QStringLiteral("hatch &<>"));
    QPainterPath line(QPointF(0, 0));
    line.lineTo(10, 5);
    path(E::Line, line);
    QPainterPath dot(QPointF(70, 30));
    dot.lineTo(70.1, 30);
    path(E::Point, dot)->SetInsertPoint(QPointF(70, 30));

    // A table is not stored: it is left out of the file.
    auto* table = sample.add<linecurvepathitem>(E::Table);
    table->setmyPath(rectangle);

    // The angle from setPathValues() is set back to 0. The insertion point is set again after
    // loading, so it ends at (15.5, 40) whatever the loading does to it. The counter makes only
    // the second logo, number 12, custom sized.
    const auto logo = [&](const QString& fileName, double width, double height) {
        auto* block = sample.add<linecurvepathitem>(E::Vector);
        setPathValues(block, ++i);
        block->SetAngle(0);
        block->SetInsertPoint(QPointF(15.5, 40));
        block->SetWidth(width);
        block->SetHeight(height);
        block->SetCustomPLTSize(i % 2 == 0);
        block->ApplyLogoFile(fileName);
        block->SetInsertPoint(QPointF(15.5, 40));
        return block;
    };
    logo(QStringLiteral("Arrow1.plt"), 0, 0);
    logo(QStringLiteral("polylines_R2000.dxf"), 30, 20);
    logo(QStringLiteral(":Circle1.plt"), 25, 25);

    struct TextCase
    {
        int fontType;
        const char* fontFile;
        const char* command;
        int layout; // 0 straight, 1 on a curve, 2 on a circle
    };
    // The loop below picks special cases by row number, 3 for the Datamatrix settings and 4 for
    // the QR settings, so reordering rows or adding one before them means changing those tests
    // too.
    const TextCase texts[] = {
        { 1, ":STANDARD.mod", "LOT @C@ @D@/@M@/@Y@", 0 }, { 2, "DejaVu Sans", "Shift @G@ week @E@", 1 },
        { 3, "Datamatrix Barcode", "SN@C@@K@", 0 },       { 4, "QR Barcode", "https://example.invalid/@C@", 0 },
        { 6, ":English Sans.shm", "ROUND @h@:@m@", 2 },   { 1, ":5x7 DOT.dot", "CSV column", 1 },
    };
    int t = 0;
    for (const TextCase& c : texts) {
        ++t;
        auto* text = sample.add<textpathitem>(E::Text);
        text->SetEnableMark(t % 2 == 1);
        text->SetLocked(t == 2);
        text->SetAspect(true);
        text->SetZCoordinate(t * 0.5);
        text->SetAngle(t == 1 ? 30.0 : 0.0);
        // Adding the row number gives each text its own size, 101.25 for the first and 106.25 for
        // the sixth, and the original width is kept different from the width.
        text->SetWidth(100.25 + t);
        text->SetHeight(20.5 + t);
        text->SetOriginalWidth(99 + t);
        text->SetOriginalHeight(19.75 + t);
        text->SetGroupRefNo(t);
        text->SetCommandString(QString::fromLatin1(c.command));
        text->SetTypeofFont(c.fontType);
        text->SetFontFile(QString::fromLatin1(c.fontFile));
        text->SetFontHeight(5.5 + t);
        text->SetSpacing(1.25);
        text->SetInverted(t == 3);
        text->SetMirror(t == 4);
        text->SetDotMarking(t == 5);
        text->SetTextonCurve(c.layout == 1);
        text->SetFlipText(c.layout == 1);
        text->SetCircularText(c.layout == 2);
        // A diameter of 40 agrees with the circle of radius 20 around (60, 60.5) used as base
        // curve below.
        text->SetCircleDiameter(c.layout == 2 ? 40 : 0);
        text->SetLength(77.7);
        text->SetCSVColumnNo(t);
        text->SetDateFormat(QStringLiteral("dd/MM/yy"));
        text->SetCurvePercentage(c.layout ? 0.25 : 0);
        text->SetWidthScale(0.8);
        text->SetAutoAdjustSpacing(t == 2);
        text->SetConstantWidth(t == 1);
        text->SetStartYear(2020 + t);
        text->SetShiftCode(0, QStringLiteral("A"));
        text->SetShiftCode(1, QStringLiteral(" "));
        text->SetShiftCode(2, QString::fromUtf8("Ç"));
        // One text has a null shift time and another a null reset time, so a missing time is
        // tested apart from the usual value.
        text->SetShift1StartTime(t == 3 ? QTime() : QTime(7, 0, 5));
        text->SetShiftHour(0, QStringLiteral("8"));
        text->SetShiftHour(1, QStringLiteral("8"));
        text->SetShiftHour(2, QStringLiteral("\t"));
        text->SetCurrentValue(42);
        text->SetStartValue(1);
        text->SetStopValue(9999);
        text->SetIncrement(-1);
        text->SetBatch(5);
        text->SetCurrentBatch(2);
        text->SetMaxDigits(true);
        text->SetDigits(4);
        text->SetInsertPoint(QPointF(10.5 * t, 20.25));
        text->SetCircleCenter(QPointF(60, 60.5));
        text->SetUniversalCounter(t == 1);
        text->SetForceCode(t + 10);
        text->SetDMXSize(t == 3 ? 12 : 0);
        text->SetDMXSquareCode(t != 3);
        text->SetDMXSizeDescription(QStringLiteral("12 x 12"));
        text->SetDMXDotSpacing(0.6);
        text->SetQRERRORcode(t == 4 ? 2 : 0);
        text->SetQRSize(t == 4 ? 3 : 0);
        text->SetQRSizeDescription(QStringLiteral("29 x 29"));
        text->SetQRERRORDescription(QStringLiteral("Q (25%)"));
        text->SetTypeofReset(2);
        text->SetResetTimeofDay(t == 2 ? QTime() : QTime(23, 59, 59));
        text->SetTimeResetDone(true);
        text->SetResetJulianDay(366);
        text->SetAutoAlignCircular(c.layout == 2);
        text->SetAutoAlignmentAngle(1.5);
        text->SetFixedCenter(c.layout == 2);
        text->SetScanSuffix(QStringLiteral("\r\n"));
        text->SetScanPrefix(QStringLiteral(" "));
        text->SetStartChar(2);
        text->SetCharLength(6);
        text->SetMatchCondition(1);
        text->SetMatchStart(3);
        text->SetMatchLen(4);
        text->SetMatchString(QStringLiteral("AB<&>"));
        text->SetScanCommandString(QStringLiteral("SCAN@K@"));
        text->SetNewScan(false);
        text->SetMonthCode(3, QStringLiteral("Mar-block"));
        text->SetDateCode(0, QStringLiteral("d0"));
        text->SetDayCode(6, QStringLiteral("Sun"));
        text->SetWeekCode(10, QStringLiteral("w10"));
        text->SetYearCode(4, QStringLiteral("Y4"));
        // Straight texts get no base curve. The cubic has whole coordinates and needs no rounding,
        // whereas the control points of the ellipse do.
        if (c.layout == 1) {
            QPainterPath base(QPointF(0, 50));
            base.cubicTo(30, 0, 70, 0, 100, 50);
            text->SetBaseCurve(base);
        } else if (c.layout == 2) {
            QPainterPath base;
            base.addEllipse(QPointF(60, 60.5), 20, 20);
            text->SetBaseCurve(rounded(base));
        }
        // Laid out as the canvas does before a design is saved.
        commonviewfunc layout;
        // The marking string is worked out from the command and the design before the glyph path
        // is made, so both steps have to come after the settings above.
        text->SetMarkingString(layout.GetMarkingString(text, &d));
        text->setmyPath(layout.AddFontText(text, text->InsertionPoint()));
    }

    auto* timer = sample.add<nongraphicentity>(E::Timer);
    // A negative interval checks that the sign is kept.
    timer->SetTimerInterval(-250);
    timer->SetZCoordinate(2.5);
    auto* start = sample.add<nongraphicentity>(E::StartSwitch);
    start->SetEnableMark(false);
    start->SetLocked(true);
    // Named explicitly, unlike the other three non-graphic blocks, which keep the name they have
    // after their type is set.
    auto* printer = sample.add<nongraphicentity>(E::BarPrinter, QStringLiteral("Labels"));
    printer->SetPRNFileName(QStringLiteral("label.prn"));
    printer->SetPrinterLocation(QString());
    printer->SetBarCombination(QStringLiteral("1,3;2,5"));
    auto* serial = sample.add<nongraphicentity>(E::SerialOutput);
    // Only a line break, so a reader that trims or normalises line ends would lose the command.
    serial->SetSerialCommandString(QStringLiteral("\r\n"));
}

}

#endif
