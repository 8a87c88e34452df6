// Pictures of the rulers, the marking display and the common widgets for a
// person to look at, written to $BRIVOLTE_RENDER_DIR (or a fixed temporary
// folder). Run under a real X server (xvfb-run -a with QT_QPA_PLATFORM=xcb)
// to see them with the desktop's fonts and style. Only geometry is checked.
#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QGraphicsRectItem>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTest>
#include <QVBoxLayout>
#include <QtMath>

#include <cmath>

#include "boolscroll.h"
#include "commonfunctions.h"
#include "custombox.h"
#include "designobj.h"
#include "devicesize.h"
#include "displayview.h"
#include "globals.h"
#include "linecurvepathitem.h"
#include "machinetype.h"
#include "mymainscene.h"
#include "progressbar.h"
#include "rapidinputdialog.h"
#include "rapidscroll.h"
#include "rulerhost.h"
#include "softwaredefaults.h"
#include "testsupport.h"
#include "textpathitem.h"

namespace {

// Returns the absolute path of the picture folder and creates it if needed. The result of mkpath()
// is not checked here; a folder that could not be made shows up as a failed write in save().
QString renderFolder()
{
    QString folder = qEnvironmentVariable("BRIVOLTE_RENDER_DIR");
    if (folder.isEmpty())
        folder = QDir::tempPath() + QStringLiteral("/brivolte-renders");
    QDir().mkpath(folder);
    return QDir(folder).absolutePath();
}

// Paints the widget into a picture and writes it as PNG under the given name. A failed write marks
// the running test as failed but returns only from this helper, so the caller carries on.
void save(QWidget& widget, const QString& name)
{
    const QString path = renderFolder() + "/" + name + ".png";
    QVERIFY2(widget.grab().save(path), qPrintable(path));
}

// Draws a five-pointed star from eleven points, the last falling on the first to close the
// outline. Even points lie on the full radius and odd ones at 0.4 of it. With centre (250, 250)
// and radius 110 the first point is (250, 140) and the inner radius is 44.
QPainterPath star(QPointF centre, double radius)
{
    QPainterPath path;
    for (int i = 0; i <= 10; ++i) {
        // Starts straight up and moves on by 36 degrees a point. The sine is subtracted below
        // because y grows downwards.
        const double angle = M_PI / 2 + i * M_PI / 5;
        const double r = i % 2 ? radius * 0.4 : radius;
        const QPointF at(centre.x() + r * std::cos(angle), centre.y() - r * std::sin(angle));
        if (i == 0)
            path.moveTo(at);
        else
            path.lineTo(at);
    }
    return path;
}

// A small design: a frame, a star, a line of dots and a point.
struct SampleDesign
{
    designobj design;
    // Owns the blocks: the destructor deletes them. The design is given the same pointers, so it
    // must not be used after this object is gone.
    QList<baseblockentity*> blocks;
    SampleDesign()
    {
        design.SetDesignName("Nameplate 12");
        auto* frame = new linecurvepathitem;
        frame->SetTypeofBlock(CommonFunctions::Rectangle);
        QPainterPath rect;
        // Covers x from 100 to 700 and y from 100 to 400, which encloses the star and the dots but
        // not the point.
        rect.addRect(100, 100, 600, 300);
        frame->setPath(rect);
        auto* shape = new linecurvepathitem;
        shape->SetTypeofBlock(CommonFunctions::PolyLine);
        shape->setPath(star(QPointF(250, 250), 110));
        auto* text = new textpathitem;
        text->SetTypeofBlock(CommonFunctions::Text);
        // A zigzag of twelve points, 20 apart in x, with y switching between 250 and 270: (420,
        // 250), (440, 270), (460, 250) and so on up to (640, 270).
        QPainterPath dots(QPointF(420, 250));
        for (int i = 1; i < 12; ++i)
            dots.lineTo(420 + i * 20, 250 + (i % 2) * 20);
        text->setPath(dots);
        text->SetDotMarking(true);
        auto* point = new linecurvepathitem;
        point->SetTypeofBlock(CommonFunctions::Point);
        // This block gets an insert point and no path, so code that draws paths has to treat it
        // separately.
        point->SetInsertPoint(QPointF(800, 550));
        blocks << frame << shape << text << point;
        for (baseblockentity* block : blocks)
            design.AddBlocktoList(block);
    }
    ~SampleDesign() { qDeleteAll(blocks); }
};

}

class tst_widgetrenders : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void rulersAroundView_data();
    void rulersAroundView();
    void markingDisplay_data();
    void markingDisplay();
    void switches();
    void questionBox();
    void inputBox();
    void progressForm();
    void scrollArea();
};

// Runs before every test and every data row, so a unit, machine type or size number set by one
// test does not reach the next. The machine size is set after the reset, which would otherwise
// undo it.
void tst_widgetrenders::init()
{
    testsupport::resetToDefaults();
    qRuler::resetSharedState();
    gDeviceSize = 0;
    gMachine->SetXMax(100);
    gMachine->SetYMax(70);
}

void tst_widgetrenders::rulersAroundView_data()
{
    QTest::addColumn<bool>("inch");
    QTest::newRow("mm") << false;
    QTest::newRow("inch") << true;
}

// Shows the sample between the rulers in a fixed view and checks that the rulers are 30 pixels
// thick and line up with the view's edges.
void tst_widgetrenders::rulersAroundView()
{
    QFETCH(bool, inch);
    // Set before the host is built, so the rulers start out in the right unit.
    gSoftDefaults->Unit = inch;
    RulerHost host;
    SampleDesign sample;
    QList<QGraphicsPathItem*> shown;
    for (baseblockentity* block : sample.blocks) {
        // The cast gives null for a block without graphics, and the point is skipped because it
        // has no path to draw.
        auto* graphic = dynamic_cast<basegraphicentity*>(block);
        // A pen of width 0 is cosmetic: it stays one pixel wide at any zoom.
        if (graphic && !graphic->isPoint())
            shown << host.view->mainscene->addPath(graphic->path(), QPen(QColor(4, 117, 55), 0));
    }
    host.resize(900, 660);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // Waits until the host's own fit is done, as a later one would replace the scale and centre
    // set next.
    QTRY_VERIFY(!host.fitPending());
    host.view->setTransform(QTransform::fromScale(0.7, 0.7));
    host.view->centerOn(500, 350);
    QTest::mouseMove(host.view->viewport(), QPoint(300, 200));
    // The move is also sent directly, so the view gets it at (300, 200) however the platform
    // treats the simulated cursor.
    QMouseEvent move(QEvent::MouseMove, QPointF(300, 200), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(host.view->viewport(), &move);
    // An inch is 25.4 mm, so 254 against 100 means one inch against 10 mm at ten scene units to
    // the millimetre.
    QTRY_COMPARE(host.top->majorStep(), inch ? 254.0 : 100.0);
    // Gives the rulers time to repaint before the picture is taken.
    QTest::qWait(50);

    QCOMPARE(host.top->height(), 30);
    QCOMPARE(host.side->width(), 30);
    QCOMPARE(host.top->width(), host.view->width());
    QCOMPARE(host.side->height(), host.view->height());
    QCOMPARE(host.top->x(), host.view->x());
    QCOMPARE(host.side->y(), host.view->y());
    save(host, QString("rulers-%1").arg(inch ? "inch" : "mm"));
}

// The name column is the picture's file name; the other three set up the machine and the design
// before the display is shown.
void tst_widgetrenders::markingDisplay_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("machineType");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<bool>("connected");
    QTest::newRow("outlines") << "display-outlines" << 0 << false << false;
    QTest::newRow("dots") << "display-dots" << 1 << false << false;
    QTest::newRow("blue") << "display-loaded-blue" << 0 << true << false;
    QTest::newRow("green") << "display-loaded-connected-green" << 0 << true << true;
}

void tst_widgetrenders::markingDisplay()
{
    QFETCH(QString, name);
    QFETCH(int, machineType);
    QFETCH(bool, loaded);
    QFETCH(bool, connected);
    gMachine->SetMachineType(machinetype::typeofmach(machineType));
    // Declared before the view, so the view is destroyed first and never points to a design that
    // is gone.
    SampleDesign sample;
    sample.design.SetLoadedDesign(loaded);
    displayview view;
    view.previewScene()->setdesign(&sample.design);
    view.previewScene()->setconnected(connected);
    // Nearly the shape of the 100 by 70 machine area from init(): 604 / 424 is 1.42 and 100 / 70
    // is 1.43.
    view.resize(604, 424);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The scale settles only after the window is shown, so this polls until it lies in the
    // expected band and saves the picture then.
    QTRY_VERIFY(view.transform().m11() > 0.55 && view.transform().m11() < 0.61);
    save(view, name);
}

void tst_widgetrenders::switches()
{
    // Expected switch heights in pixels, indexed by size number. Entry 0 is a filler, as the loop
    // starts at 1.
    const int heights[] = { 0, 20, 30, 40, 50, 50, 60, 80, 100 };
    for (int size = 1; size <= 8; ++size) {
        // Set before the switches are created, so they take their height from it. The last value,
        // 8, is cleared by init() before the next test.
        gDeviceSize = size;
        QWidget form;
        auto* layout = new QVBoxLayout(&form);
        for (int value : { 0, 1 }) {
            auto* toggle = new BoolScroll(&form);
            toggle->setRange(0, 1);
            toggle->setPageStep(1);
            toggle->setValue(value);
            layout->addWidget(toggle);
        }
        auto* disabled = new BoolScroll(&form);
        disabled->setRange(0, 1);
        disabled->setPageStep(1);
        disabled->setEnabled(false);
        layout->addWidget(disabled);
        // Leaves room for three switches and the spacing between them: 100 by 120 at size number 1
        // and 420 by 360 at size number 8.
        form.resize(4 * heights[size] + 20, 3 * heights[size] + 60);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Finds all three switches, so the disabled one must have the same height as the others.
        for (BoolScroll* toggle : form.findChildren<BoolScroll*>()) {
            QCOMPARE(toggle->height(), heights[size]);
            QVERIFY(toggle->height() >= 20 && toggle->height() <= 100);
        }
        save(form, QString("switch-size-%1").arg(size));
    }
}

// Pictures the box in two forms, one with three button texts and one with a message alone.
void tst_widgetrenders::questionBox()
{
    custombox box("The design was changed. Save it before opening another one?", "Save", "Discard", "Cancel", 0);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    save(box, "questionbox-three");
    custombox notice("Design sent to the machine", "", "", "", 60000);
    notice.show();
    QVERIFY(QTest::qWaitForWindowExposed(&notice));
    save(notice, "questionbox-notice");
}

void tst_widgetrenders::inputBox()
{
    rapidinputdialog dialog("Enter the machine password", "secret", true, true);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    save(dialog, "inputbox-password");
}

void tst_widgetrenders::progressForm()
{
    progressbar form;
    form.initprogress(10, "Sending the design");
    form.Setvalueofprogress(4);
    form.resize(400, 120);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    save(form, "progress");
}

void tst_widgetrenders::scrollArea()
{
    rapidscroll area;
    auto* content = new QWidget;
    auto* rows = new QVBoxLayout(content);
    // Keeps the content at least as large as its layout needs. The rows are then not squeezed into
    // the 300 pixel high area and have to be scrolled.
    rows->setSizeConstraint(QLayout::SetMinimumSize);
    for (int i = 0; i < 25; ++i)
        rows->addWidget(new QLineEdit(QString("Field %1").arg(i + 1)));
    area.setWidget(content);
    area.resize(260, 300);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    // The content must end up exactly as wide as the visible part, so nothing needs scrolling
    // sideways. It polls because the width is settled by layout events after the window is shown.
    QTRY_COMPARE(content->width(), area.viewport()->width());
    save(area, "scrollarea");
}

QTEST_MAIN(tst_widgetrenders)
#include "tst_widgetrenders.moc"
