// The main window as start-up shows it, at each screen size number, on a real
// X display (Xvfb): both tool bars stay inside the window and the side area
// with the block list takes no more than half the top tool bar's width.
// With the side area open and a design on show, the rulers' labels stand
// clear of their ticks and inside the rulers, the canvas's texts start right
// of the side ruler, and the design name along the canvas's bottom stays in
// sight while the status bar says something. With BRIVOLTE_RENDER_DIR set,
// a screenshot per size number is saved there for a person to look at.
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QWindow>
#include <QtTest>

#include "createmachinexml.h"
#include "mainwindowfixture.h"
#include "mymainscene.h"
#include "paintrecord.h"
#include "patience.h"
#include "qruler.h"
#include "rapidscroll.h"
#include "softwaredefaults.h"
#include "testsupport.h"

using namespace mainwindowfixture;

class tst_mainwindowsizes : public QObject
{
    Q_OBJECT

private slots:
    // Also on an X display, which decides whether Qt would load a GL driver.
    void cleanupTestCase() { QCOMPARE(testsupport::loadedGlDrivers(), QStringList()); }

    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("the window sizes are checked on an X display (Xvfb)");
    }

    void barsInsideWindow_data() { sizeNumbers(); }
    void barsInsideWindow()
    {
        QFETCH(int, sizeNumber);
        testsupport::resetToDefaults();
        QVERIFY(gSoftDefaults);
        gSoftDefaults->ShowRapidScreen = sizeNumber;

        RuvarUrovUrorurud window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* ui = window.findChild<QToolBar*>(QStringLiteral("toolBar"));
        auto* left = window.findChild<QToolBar*>(QStringLiteral("drawtoobar"));
        QVERIFY(ui && left);

        // The user opens the block list in the side area.
        auto* listAction = window.findChild<QAction*>(QStringLiteral("actionListview"));
        QVERIFY(listAction);
        QVERIFY(clickTool(&window, listAction));
        QTRY_VERIFY(window.sideArea() && window.sideArea()->isVisible());
        auto* fit = window.canvasView()->findChild<QTimer*>(QStringLiteral("fittimer"));
        QTRY_VERIFY_WITH_TIMEOUT(!fit || !fit->isActive(), testsupport::PatienceMs);
        QCoreApplication::processEvents();

        const QRect inside = window.rect();
        QVERIFY2(inside.contains(ui->geometry()),
                 qPrintable(QStringLiteral("top bar %1,%2 %3x%4 outside %5x%6")
                                .arg(ui->x())
                                .arg(ui->y())
                                .arg(ui->width())
                                .arg(ui->height())
                                .arg(inside.width())
                                .arg(inside.height())));
        QVERIFY2(inside.contains(left->geometry()),
                 qPrintable(QStringLiteral("side bar %1,%2 %3x%4 outside %5x%6")
                                .arg(left->x())
                                .arg(left->y())
                                .arg(left->width())
                                .arg(left->height())
                                .arg(inside.width())
                                .arg(inside.height())));
        QVERIFY2(window.sideArea()->width() <= ui->width() / 2,
                 qPrintable(
                     QStringLiteral("side area %1 wide, top bar %2").arg(window.sideArea()->width()).arg(ui->width())));

        const QString renderDir = qEnvironmentVariable("BRIVOLTE_RENDER_DIR");
        if (!renderDir.isEmpty()) {
            QDir().mkpath(renderDir);
            const QPixmap shot = window.grab();
            QVERIFY(shot.save(QDir(renderDir).filePath(QStringLiteral("mainwindow-size%1.png").arg(sizeNumber))));
        }
    }

    void canvasLooks_data() { sizeNumbers(); }
    void canvasLooks()
    {
        QFETCH(int, sizeNumber);
        testsupport::resetToDefaults();
        gSoftDefaults->ShowRapidScreen = sizeNumber;
        // A design of that name, opened as a user opens one.
        const QString name = QStringLiteral("Looks");
        {
            designobj design;
            design.SetDesignDefaults();
            design.SetDesignName(name);
            QVERIFY(createmachinexml().CreateDesignXML(&design));
        }
        RuvarUrovUrorurud window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.opendesigns(createmachinexml::designFilePath(name));
        mymainview* view = window.canvasView();
        QCOMPARE(view->mainscene->designname, name);
        auto* listAction = window.findChild<QAction*>(QStringLiteral("actionListview"));
        QVERIFY(listAction);
        QVERIFY(clickTool(&window, listAction));
        QTRY_VERIFY(window.sideArea() && window.sideArea()->isVisible());
        auto* fit = view->findChild<QTimer*>(QStringLiteral("fittimer"));
        QTRY_VERIFY_WITH_TIMEOUT(!fit || !fit->isActive(), testsupport::PatienceMs);
        QCoreApplication::processEvents();

        // The rulers, once they show the fitted window.
        int rulers = 0;
        for (qRuler* ruler : window.findChildren<qRuler*>()) {
            if (ruler->rulerType() != qRuler::Horizontal && ruler->rulerType() != qRuler::Vertical)
                continue;
            ++rulers;
            const bool horizontal = ruler->rulerType() == qRuler::Horizontal;
            QTRY_VERIFY(!paintrecord::paintOf(ruler).filledIn(Qt::black).isEmpty());
            const paintrecord::Record painted = paintrecord::paintOf(ruler);
            QCOMPARE(paintrecord::rulerProblems(painted, ruler->size(), horizontal), QString());
        }
        QCOMPARE(rulers, 2);

        // The link state along the top and the design name along the bottom
        // of the canvas lie inside its viewport, right of the side ruler.
        const QString linkText = mymainscene::tr("NO COMMUNICATION");
        auto canvasTexts = [view] {
            QMap<QString, QRectF> texts;
            for (const paintrecord::Text& text : paintrecord::paintOf(view->viewport()).texts)
                texts.insert(text.text, text.rect);
            return texts;
        };
        auto inSight = [view](const QRectF& rect) { return QRectF(view->viewport()->rect()).contains(rect); };
        QMap<QString, QRectF> texts = canvasTexts();
        QVERIFY2(texts.contains(name) && texts.contains(linkText), qPrintable(QStringList(texts.keys()).join('|')));
        QVERIFY2(inSight(texts.value(name)), qPrintable(rectText(texts.value(name))));
        QVERIFY2(inSight(texts.value(linkText)), qPrintable(rectText(texts.value(linkText))));

        // A refusal in the status bar: the canvas gives it room and shows
        // the whole window again.
        auto* printer = window.findChild<QAction*>(QStringLiteral("actionInsert_Barcode_Printer_Block"));
        QVERIFY(printer);
        QVERIFY(clickTool(&window, printer));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".")));
        QVERIFY(clickTool(&window, printer));
        auto* bar = window.findChild<QStatusBar*>();
        QTRY_VERIFY(bar && bar->isVisible() && !bar->currentMessage().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(inSight(canvasTexts().value(name)), testsupport::PatienceMs);
        const QRect viewport(view->viewport()->mapTo(&window, QPoint(0, 0)), view->viewport()->size());
        const QRect barArea(bar->mapTo(&window, QPoint(0, 0)), bar->size());
        QVERIFY(barArea.height() > 0 && window.rect().contains(barArea));
        QVERIFY(viewport.bottom() < barArea.top());
        QVERIFY(
            QRectF(view->viewport()->rect()).contains(view->mapFromScene(mymainscene::markingwindow()).boundingRect()));

        const QString renderDir = qEnvironmentVariable("BRIVOLTE_RENDER_DIR");
        if (!renderDir.isEmpty()) {
            QDir().mkpath(renderDir);
            QVERIFY(window.grab().save(
                QDir(renderDir).filePath(QStringLiteral("canvas-size%1-status.png").arg(sizeNumber))));
        }
    }

private:
    static void sizeNumbers()
    {
        QTest::addColumn<int>("sizeNumber");
        const QSize screen = QGuiApplication::primaryScreen()->size();
        // The two largest sheets are meant for large screens.
        const int largest = screen.width() >= 3840 ? 7 : 5;
        const int smallest = screen.width() >= 3840 ? 6 : 1;
        for (int n = smallest; n <= largest; ++n)
            QTest::addRow("size %d", n) << n;
    }

    static QString rectText(const QRectF& rect)
    {
        return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
    }
};

QTEST_MAIN(tst_mainwindowsizes)
#include "tst_mainwindowsizes.moc"
