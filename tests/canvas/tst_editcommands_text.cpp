// Text blocks reshaped, slid and turned on the canvas as undo steps: the
// blocks' setters as the text panel calls them and the reports of their
// handles, judged against layouts made directly with the text layout.
#include <QLineF>
#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

#include <cmath>

#include "designeditor.h"
#include "commonviewfunc.h"
#include "modifyonlytextcmd.h"
#include "mtp.h"
#include "designhost.h"
#include "fakepanels.h"
#include "testsupport.h"
#include "textpathitem.h"

namespace {

// A straight text block in the built-in stroke font, shown as after an open.
textpathitem* showText(designhost& host, QPointF at, double angle = 0.0)
{
    mymainview* view = host.view;
    textpathitem* block = view->editor->createthetextitem();
    block->SetTypeofBlock(CommonFunctions::Text);
    block->SetTypeofFont(1);
    block->SetFontFile(QStringLiteral(":STANDARD.mod"));
    block->SetFontHeight(5);
    block->SetWidthScale(1);
    block->SetSpacing(1);
    block->SetCommandString(QStringLiteral("HELLO"));
    block->SetMarkingString(QStringLiteral("HELLO"));
    block->SetAngle(angle);
    commonviewfunc layout;
    // The layout is handed just the block and a point, so text, font, height and angle have to be
    // on the block before this call, and a later change of look needs a new layout.
    block->setmyPath(layout.AddFontText(block, at));
    block->SetItemSelectable(true);
    block->SetItemMovable(true);
    block->isPlaced = true;
    // None of this leaves a step on the undo stack; the tests count its steps from zero after this
    // call.
    view->editor->addanobjecttoscene(block);
    view->editor->adddesignblkstoscene(host.design.get());
    return block;
}

// Circular text: its circle of radius 5 x diameter about the centre.
textpathitem* showCircular(designhost& host, QPointF centre, double diameter, double percentage, bool fixed)
{
    textpathitem* block = showText(host, QPointF());
    block->SetCircularText(true);
    block->SetFixedCenter(fixed);
    block->SetCircleDiameter(diameter);
    block->SetCircleCenter(centre);
    // With diameter 4 the radius is 20 and the bounds are 40 by 40. addEllipse starts at the
    // right-hand end and runs clockwise on the screen, so place 0.25 is the bottom, 0.5 the left
    // and 0.75 the top: about (300, 300), 0.75 is (300, 280).
    const double r = 5.0 * diameter;
    QPainterPath circle;
    circle.addEllipse(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r));
    block->SetBaseCurve(circle);
    block->SetCurvePercentage(percentage);
    commonviewfunc layout;
    block->setmyPath(layout.AddFontText(block, block->InsertionPoint()));
    return block;
}

// A coordinate that is not a number makes the length not a number too; the comparison then fails
// and the points count as apart.
bool near(QPointF a, QPointF b, double tolerance = 0.01) { return QLineF(a, b).length() <= tolerance; }

bool near(const QRectF& a, const QRectF& b, double tolerance = 0.05)
{
    return near(a.topLeft(), b.topLeft(), tolerance) && near(a.bottomRight(), b.bottomRight(), tolerance);
}

// The direction of the text's run: from the first to the last point of its
// outline's first glyph stroke is font-dependent, so take the centre line of
// the outline's bounds turned back by the angle instead: the layout of the
// same text turned by the angle about the insertion point.
QPainterPath turned(const QPainterPath& path, QPointF about, double angle)
{
    // QTransform applies the call written last first: the given point is moved to the origin, the
    // path turned, then moved back. The y axis points down, so the minus sign turns
    // counterclockwise on the screen: by 90 about (200, 200), (210, 200) goes to (200, 190).
    QTransform t;
    t.translate(about.x(), about.y());
    t.rotate(-angle);
    t.translate(-about.x(), -about.y());
    return t.map(path);
}

// Every field of the record, as text, for comparing two records.
QString describe(const mtp& r)
{
    // QString::number writes six significant digits by default, so 0.1234561 and 0.1234562 read
    // the same here; the reset time is compared to whole seconds.
    QStringList parts { r.markingstring,
                        r.commandstring,
                        QString::number(r.fonttype),
                        r.fontfile,
                        QString::number(r.spacing),
                        QString::number(r.fontheight),
                        QString::number(r.fliptext),
                        QString::number(r.textoncircle),
                        QString::number(r.circlediameter),
                        QString::number(r.percentage),
                        QString::number(r.autospacing),
                        QString::number(r.constwidth),
                        QString::number(r.widthscale),
                        QString::number(r.insertionpoint.x()),
                        QString::number(r.insertionpoint.y()),
                        QString::number(r.centerpoint.x()),
                        QString::number(r.centerpoint.y()),
                        QString::number(r.length),
                        QString::number(r.angle),
                        QString::number(r.dotmarking),
                        QString::number(r.originalheight),
                        QString::number(r.originalwidth),
                        QString::number(r.sizeofmatrix),
                        r.matrixsizedescription,
                        QString::number(r.matrixsquare),
                        QString::number(r.qrsizecode),
                        QString::number(r.qrerrorcode),
                        QString::number(r.dotspacing),
                        r.qrsizedescription,
                        r.qrerrordescription,
                        QString::number(r.autoaligncircular),
                        QString::number(r.autoalignangle),
                        QString::number(r.forcecode),
                        QString::number(r.fixedcenter),
                        r.scanprefix,
                        r.scansuffix,
                        QString::number(r.startchar),
                        QString::number(r.charlength),
                        QString::number(r.selectcondition),
                        QString::number(r.matchstart),
                        QString::number(r.matchlen),
                        r.matchstring,
                        QString::number(r.populated),
                        r.scancommandstring,
                        QString::number(r.csvcolumnno),
                        QString::number(r.digits),
                        QString::number(r.maxdigits),
                        QString::number(r.increment),
                        QString::number(r.currentvalue),
                        QString::number(r.startvalue),
                        QString::number(r.stopvalue),
                        QString::number(r.typeofreset),
                        r.resettime.toString(QStringLiteral("HH:mm:ss")),
                        QString::number(r.resetjulianday) };
    // The separator keeps neighbouring fields apart: without it 12 and 3 would read the same as 1
    // and 23.
    return parts.join(QLatin1Char('|'));
}

}

// Each test builds its own designhost, so block and undo stack start new. Edits go in through the
// block's setters, its signals, the text panel or the editor.
class tst_editcommands_text : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<baseblockentity*>(); }
    // QtTest runs this before each test function and each data row, so that settings left by one
    // do not reach the next.
    void init() { testsupport::resetToDefaults(); }

    void straightTextTurnsItsOutline();
    void textTurnsMerge();
    void circularTurn_data();
    void circularTurn();
    void slideOnCurve();
    void slideRefusesPlacesOffTheCurve();
    void centreMoveThenUnchangedTurnKeepsText();
    void handleStretchScalesAllTogether();
    void panelEditUndoneCompletely();
    void circularPanelEditToAngle_data();
    void circularPanelEditToAngle();
    void textOnlyChangeSwapsBothStrings();
    void panelTextEditUndoesItsScript();
};

void tst_editcommands_text::straightTextTurnsItsOutline()
{
    designhost host;
    textpathitem* block = showText(host, QPointF(200, 200));
    const QPainterPath flat = block->path();
    block->ChangeAngle(30);
    QCOMPARE(block->Angle(), 30.0);
    // The outline is the flat one turned about the insertion point by 30
    // degrees, to half a degree: compare against the flat outline turned by
    // 29.5 and 30.5 degrees.
    const QPointF ip = block->InsertionPoint();
    const QRectF got = block->path().boundingRect();
    // Shows first that the outline has moved at all; otherwise a text whose bounds hardly change
    // in 30 degrees could pass the next check unturned.
    QVERIFY(!near(got, flat.boundingRect(), 1.0));
    const QRectF want = turned(flat, ip, 30).boundingRect();
    QVERIFY2(near(got, want, 0.5),
             qPrintable(QStringLiteral("turned outline %1,%2 %3x%4 against %5,%6 %7x%8")
                            .arg(got.x())
                            .arg(got.y())
                            .arg(got.width())
                            .arg(got.height())
                            .arg(want.x())
                            .arg(want.y())
                            .arg(want.width())
                            .arg(want.height())));
    host.view->editor->undostack->undo();
    // QCOMPARE allows doubles a relative margin, which is nothing at all against 0.0, so the undo
    // has to put back exactly 0 and not a rounded remainder.
    QCOMPARE(block->Angle(), 0.0);
    QCOMPARE(block->path(), flat);
}

// QUndoStack offers a pushed command to the one on top for merging. The three turns have to end as
// one step holding the state before the first: one undo goes from 30 to 0, not to 20.
void tst_editcommands_text::textTurnsMerge()
{
    designhost host;
    textpathitem* block = showText(host, QPointF(200, 200));
    const QPainterPath flat = block->path();
    block->ChangeAngle(10);
    block->ChangeAngle(20);
    block->ChangeAngle(30);
    QCOMPARE(host.view->editor->undostack->count(), 1);
    host.view->editor->undostack->undo();
    QCOMPARE(block->path(), flat);
    QCOMPARE(block->Angle(), 0.0);
}

// The rows follow one rule: an angle above 360 loses one whole turn before it is stored, and the
// place on the circle is 1 - angle / 360, brought into 0 to 1 by whole turns. For 90 this gives
// 0.75. A fixed centre stays put; a free one moves so that the insertion point is on the circle.
void tst_editcommands_text::circularTurn_data()
{
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("storedAngle");
    QTest::addColumn<double>("percentage");
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<double>("radius");
    // Insertion point on the circle about (0, -20); diameter 2, radius 10.
    QTest::newRow("fixed centre to 90") << true << 90.0 << 90.0 << 0.75 << QPointF(0, -20) << 10.0;
    // Place 0.75 is the top of the circle and the insertion point is (0, 0), so with radius 10 the
    // centre has to lie 10 below it, at (0, 10).
    QTest::newRow("free centre to 90") << false << 90.0 << 90.0 << 0.75 << QPointF(0, 10) << 10.0;
    QTest::newRow("370 is stored as 10") << true << 370.0 << 10.0 << 1 - 10 / 360.0 << QPointF(0, -20) << 10.0;
    // 720 loses one turn and stays at 360, since 360 itself is not above the limit; 1 - 360 / 360
    // = 0.
    QTest::newRow("720 is stored as 360") << true << 720.0 << 360.0 << 0.0 << QPointF(0, -20) << 10.0;
    // 1 + 90 / 360 = 1.25 lies past the end of the circle and comes back to 0.25; the stored angle
    // keeps its sign.
    QTest::newRow("-90 keeps its angle") << true << -90.0 << -90.0 << 0.25 << QPointF(0, -20) << 10.0;
    // 1170 - 360 = 810 is stored. For the place, 810 is two whole turns and 90, hence 0.75 again.
    QTest::newRow("1170 by whole turns") << true << 1170.0 << 810.0 << 0.75 << QPointF(0, -20) << 10.0;
}

void tst_editcommands_text::circularTurn()
{
    QFETCH(bool, fixed);
    QFETCH(double, angle);
    QFETCH(double, storedAngle);
    QFETCH(double, percentage);
    QFETCH(QPointF, centre);
    QFETCH(double, radius);
    designhost host;
    textpathitem* block = showCircular(host, QPointF(0, -20), 2, 0.75, fixed);
    block->SetInsertPoint(QPointF(0, 0));
    // The result is read on the next line, so the code connected to this signal has to finish
    // within the emit; a queued connection would fail here.
    emit block->entityanglechange(block, angle);
    QCOMPARE(block->Angle(), storedAngle);
    QVERIFY(block->CurvePercentage() >= 0.0 && block->CurvePercentage() <= 1.0);
    // An absolute margin, because the row for 720 expects 0.0, against which QCOMPARE leaves no
    // room for rounding.
    QVERIFY(qAbs(block->CurvePercentage() - percentage) < 1e-9);
    QVERIFY(near(block->CircleCenter(), centre));
    QVERIFY(near(block->BaseCurve().boundingRect(),
                 QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), 0.01));
    host.view->editor->undostack->undo();
    QVERIFY(near(block->CircleCenter(), QPointF(0, -20)));
    QCOMPARE(block->CurvePercentage(), 0.75);
}

void tst_editcommands_text::slideOnCurve()
{
    designhost host;
    textpathitem* block = showText(host, QPointF(0, 0));
    block->SetTextonCurve(true);
    QPainterPath base(QPointF(100, 300));
    base.cubicTo(200, 100, 400, 100, 500, 300);
    block->SetBaseCurve(base);
    block->SetCurvePercentage(0.25);
    commonviewfunc layout;
    block->setmyPath(layout.AddFontText(block, block->InsertionPoint()));
    const QPainterPath atQuarter = block->path();
    // Read after the layout, not before, since laying a text on a curve may move its insertion
    // point.
    const QPointF ipQuarter = block->InsertionPoint();

    // The reference: the same text laid out directly at 0.5.
    block->SetCurvePercentage(0.5);
    const QPainterPath atHalf = layout.AddFontText(block, block->InsertionPoint());
    const QPointF ipHalf = block->InsertionPoint();
    // The outline of the reference was never set on the block, so putting back place and point is
    // enough to start the slide from the state of atQuarter.
    block->SetCurvePercentage(0.25);
    block->SetInsertPoint(ipQuarter);

    QUndoStack* stack = host.view->editor->undostack;
    // Places reported outside a mouse gesture merge into one step.
    for (double p : { 0.3, 0.4, 0.5 })
        emit block->entitymoveoncurve(block, p);
    // The merged step keeps the place before the first report: the undo below leads from 0.5 to
    // 0.25, passing over 0.4 and 0.3.
    QCOMPARE(stack->count(), 1);
    QCOMPARE(block->CurvePercentage(), 0.5);
    QCOMPARE(block->path(), atHalf);
    QVERIFY(near(block->InsertionPoint(), ipHalf));
    stack->undo();
    QCOMPARE(block->CurvePercentage(), 0.25);
    QCOMPARE(block->path(), atQuarter);
    QVERIFY(near(block->InsertionPoint(), ipQuarter));
}

void tst_editcommands_text::slideRefusesPlacesOffTheCurve()
{
    designhost host;
    textpathitem* block = showText(host, QPointF(0, 0));
    // ignoreMessage has to come before the call that prints. It takes up one message and fails the
    // test if that message never comes, so the refusal is proved as well.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("A place on the curve outside 0 to 1 was refused"));
    emit block->entitymoveoncurve(block, 1.5);
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("A place on the curve outside 0 to 1 was refused"));
    // Not a number is neither below 0 nor above 1, so a check asking just those two questions
    // would let it through.
    emit block->entitymoveoncurve(block, qQNaN());
    QTest::ignoreMessage(QtDebugMsg, "An angle that is not a number was refused");
    emit block->entityanglechange(block, qInf());
    QCOMPARE(host.view->editor->undostack->count(), 0);
}

// The block starts with angle 0 at place 0.75, while by the rule in circularTurn_data angle 0
// stands for the end of the circle, place 1. An unchanged angle must therefore not be worked out
// again, or the text would jump from the top of the circle to its right-hand side.
void tst_editcommands_text::centreMoveThenUnchangedTurnKeepsText()
{
    designhost host;
    textpathitem* block = showCircular(host, QPointF(300, 300), 4, 0.75, false);
    QUndoStack* stack = host.view->editor->undostack;
    emit block->entitychangecenter(block, QPointF(330, 310));
    QVERIFY(near(block->CircleCenter(), QPointF(330, 310)));
    QVERIFY(near(block->BaseCurve().boundingRect(), QRectF(310, 290, 40, 40), 0.01));
    const QPainterPath glyphs = block->path();
    // The panel writes the angle back unchanged: centre and glyphs stay.
    block->ChangeAngle(block->Angle());
    // Writing the same angle still makes a step, and it does not merge with the move of the
    // centre.
    QCOMPARE(stack->count(), 2);
    QVERIFY(near(block->CircleCenter(), QPointF(330, 310), 0.01));
    QVERIFY(near(block->path().boundingRect(), glyphs.boundingRect(), 0.05));
    stack->undo();
    stack->undo();
    QVERIFY(near(block->CircleCenter(), QPointF(300, 300)));
    QVERIFY(near(block->BaseCurve().boundingRect(), QRectF(280, 280, 40, 40), 0.01));
    QCOMPARE(block->CurvePercentage(), 0.75);
}

void tst_editcommands_text::handleStretchScalesAllTogether()
{
    designhost host;
    textpathitem* block = showCircular(host, QPointF(300, 300), 4, 0.75, false);
    const QPainterPath glyphs = block->path();
    const QPointF ip = block->InsertionPoint();
    // Doubles the distances from (100, 100), so a coordinate c becomes 2c - 100: the centre goes
    // from 300 to 500 and the circle's edges from 280 and 320 to 460 and 540.
    QTransform twice;
    twice.translate(100, 100);
    twice.scale(2, 2);
    twice.translate(-100, -100);
    QUndoStack* stack = host.view->editor->undostack;
    emit block->entitytransform(block, twice);
    // The identity as a second report must change nothing and join the first step: a transform is
    // applied to what the block shows now, not to its outline before the first report.
    emit block->entitytransform(block, QTransform());
    QCOMPARE(stack->count(), 1);
    QCOMPARE(block->path(), twice.map(glyphs));
    QVERIFY(near(block->CircleCenter(), QPointF(500, 500)));
    QVERIFY(near(block->InsertionPoint(), twice.map(ip)));
    QVERIFY(near(block->BaseCurve().boundingRect(), QRectF(460, 460, 80, 80), 0.01));
    stack->undo();
    QCOMPARE(block->path(), glyphs);
    QVERIFY(near(block->CircleCenter(), QPointF(300, 300)));
    QVERIFY(near(block->InsertionPoint(), ip));
}

void tst_editcommands_text::panelEditUndoneCompletely()
{
    designhost host;
    textpathitem* block = showText(host, QPointF(200, 200));
    // The counter in this command shows the current value padded to the number of digits: 7 with 3
    // digits gives 007, and 42 with 5 digits gives 00042 after the edit.
    block->SetCommandString(QStringLiteral("LOT @C@"));
    block->SetDigits(3);
    block->SetCurrentValue(7);
    block->SetStartValue(1);
    block->SetStopValue(999);
    block->SetIncrement(1);
    block->SetScanPrefix(QStringLiteral("P"));
    block->SetScanSuffix(QStringLiteral("S"));
    block->SetResetTimeofDay(QTime(6, 0));
    commonviewfunc layout;
    block->SetMarkingString(layout.GetMarkingString(block));
    block->setmyPath(layout.AddFontText(block, block->InsertionPoint()));
    const QString before = describe(mtpFromBlock(block));
    const QPainterPath oldPath = block->path();
    QVERIFY(block->MarkingString().contains(QStringLiteral("007")));

    fakepanel panel(host.view);
    // Made before the edit, so that it counts one update each for the edit, the undo and the redo:
    // three in all.
    QSignalSpy updates(host.view->editor, &designeditor::updatevalues);
    panel.edit(block, [](mtp& r) {
        r.digits = 5;
        r.currentvalue = 42;
        r.startvalue = 40;
        r.stopvalue = 50;
        r.increment = 2;
        r.resettime = QTime(22, 30);
        r.fontheight = 8;
        r.scanprefix = QStringLiteral("prefix");
        r.scansuffix = QStringLiteral("suffix");
    });
    QCOMPARE(host.view->editor->undostack->count(), 1);
    QVERIFY2(block->MarkingString().contains(QStringLiteral("00042")), qPrintable(block->MarkingString()));
    const QString after = describe(mtpFromBlock(block));
    const QPainterPath newPath = block->path();
    QVERIFY(newPath != oldPath);

    host.view->editor->undostack->undo();
    QCOMPARE(describe(mtpFromBlock(block)), before);
    QCOMPARE(block->path(), oldPath);
    QCOMPARE(block->ScanPrefix(), QStringLiteral("P"));
    QCOMPARE(block->ScanSuffix(), QStringLiteral("S"));
    host.view->editor->undostack->redo();
    QCOMPARE(describe(mtpFromBlock(block)), after);
    QCOMPARE(block->path(), newPath);
    QCOMPARE(updates.count(), 3);
}

void tst_editcommands_text::circularPanelEditToAngle_data()
{
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("storedAngle");
    QTest::addColumn<double>("percentage");
    // 450 - 360 = 90 and 1 - 90 / 360 = 0.75, the place where the text already is: the angle
    // changes, the place does not.
    QTest::newRow("450 is 90") << false << 450.0 << 90.0 << 0.75;
    QTest::newRow("fixed centre, 450") << true << 450.0 << 90.0 << 0.75;
    QTest::newRow("-45 keeps its angle") << false << -45.0 << -45.0 << 0.125;
    // 1000 - 360 = 640 is stored; less another turn it is 280, and 1 - 280 / 360 is about 0.2222.
    QTest::newRow("1000 by whole turns") << false << 1000.0 << 640.0 << 0.2222222222;
}

void tst_editcommands_text::circularPanelEditToAngle()
{
    QFETCH(bool, fixed);
    QFETCH(double, angle);
    QFETCH(double, storedAngle);
    QFETCH(double, percentage);
    designhost host;
    textpathitem* block = showCircular(host, QPointF(300, 300), 4, 0.75, fixed);
    const QPointF centre = block->CircleCenter();
    // Taken before the edit: a free centre has to end 20 away from this old point, the radius for
    // diameter 4.
    const QPointF ip = block->InsertionPoint();
    fakepanel panel(host.view);
    panel.edit(block, [angle](mtp& r) { r.angle = angle; });
    QCOMPARE(block->Angle(), storedAngle);
    QVERIFY(qAbs(block->CurvePercentage() - percentage) < 1e-6);
    if (fixed) {
        QVERIFY(near(block->CircleCenter(), centre));
    } else {
        // The centre moves so that the insertion point stays on the circle.
        QVERIFY(qAbs(QLineF(block->CircleCenter(), ip).length() - 20.0) < 0.01);
    }
    host.view->editor->undostack->undo();
    QVERIFY(near(block->CircleCenter(), centre));
    QCOMPARE(block->CurvePercentage(), 0.75);
}

void tst_editcommands_text::textOnlyChangeSwapsBothStrings()
{
    designhost host;
    textpathitem* block = showText(host, QPointF(200, 200));
    const QPainterPath oldPath = block->path();
    {
        // Building the command leaves the block as it was.
        modifyonlytextcmd probe(block, host.view->editor, QStringLiteral("WORLD"));
        // The probe is never pushed, and the stack runs a command's redo on the push, so a change
        // seen here could come only from building the command.
        QCOMPARE(block->CommandString(), QStringLiteral("HELLO"));
        QCOMPARE(block->MarkingString(), QStringLiteral("HELLO"));
        QCOMPARE(block->path(), oldPath);
    }
    host.view->editor->Changetextofitem(QStringLiteral("WORLD"), block);
    QCOMPARE(block->CommandString(), QStringLiteral("WORLD"));
    QCOMPARE(block->MarkingString(), QStringLiteral("WORLD"));
    QVERIFY(block->path() != oldPath);
    host.view->editor->undostack->undo();
    QCOMPARE(block->CommandString(), QStringLiteral("HELLO"));
    QCOMPARE(block->MarkingString(), QStringLiteral("HELLO"));
    QCOMPARE(block->path(), oldPath);
}

// The script of the text goes with the text: undone, the block's language
// is that of the old text again.
void tst_editcommands_text::panelTextEditUndoesItsScript()
{
    designhost host;
    textpathitem* block = showText(host, QPointF(200, 200));
    block->SetLanguageNumber(1);
    fakepanel panel(host.view);
    // Text and language go in as one record and must come out as one step; a language number set
    // outside the command would stay 7 after the undo while the text went back.
    panel.edit(block, [](mtp& r) {
        r.commandstring = QStringLiteral("\u0410\u0411");
        r.languagenumber = 7;
    });
    QCOMPARE(host.view->editor->undostack->count(), 1);
    QCOMPARE(block->LanguageNumber(), 7);
    host.view->editor->undostack->undo();
    QCOMPARE(block->CommandString(), QStringLiteral("HELLO"));
    QCOMPARE(block->LanguageNumber(), 1);
    host.view->editor->undostack->redo();
    QCOMPARE(block->LanguageNumber(), 7);
}

// The Q_OBJECT class is defined in a .cpp, so its moc output has to be included after it.
QTEST_MAIN(tst_editcommands_text)
#include "tst_editcommands_text.moc"
