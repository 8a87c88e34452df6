// The main window as start-up shows it, at each screen size number, on a real
// X display (Xvfb): both tool bars stay inside the window and the side area
// with the block list takes no more than half the top tool bar's width.
// With BRIVOLTE_RENDER_DIR set, a screenshot per size number is saved there
// for a person to look at.
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QToolBar>
#include <QWindow>
#include <QtTest>

#include "mainwindowfixture.h"
#include "rapidscroll.h"
#include "softwaredefaults.h"
#include "testsupport.h"

using namespace mainwindowfixture;

class tst_mainwindowsizes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("the window sizes are checked on an X display (Xvfb)");
    }

    void barsInsideWindow_data()
    {
        QTest::addColumn<int>("sizeNumber");
        const QSize screen = QGuiApplication::primaryScreen()->size();
        // The two largest sheets are meant for large screens.
        const int largest = screen.width() >= 3840 ? 7 : 5;
        const int smallest = screen.width() >= 3840 ? 6 : 1;
        for (int n = smallest; n <= largest; ++n)
            QTest::addRow("size %d", n) << n;
    }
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
        QTRY_VERIFY_WITH_TIMEOUT(!fit || !fit->isActive(), 5000);
        QCoreApplication::processEvents();

        const QRect inside = window.rect();
        QVERIFY2(inside.contains(ui->geometry()),
                 qPrintable(QStringLiteral("top bar %1,%2 %3x%4 outside %5x%6")
                                .arg(ui->x()).arg(ui->y()).arg(ui->width()).arg(ui->height())
                                .arg(inside.width()).arg(inside.height())));
        QVERIFY2(inside.contains(left->geometry()),
                 qPrintable(QStringLiteral("side bar %1,%2 %3x%4 outside %5x%6")
                                .arg(left->x()).arg(left->y()).arg(left->width()).arg(left->height())
                                .arg(inside.width()).arg(inside.height())));
        QVERIFY2(window.sideArea()->width() <= ui->width() / 2,
                 qPrintable(QStringLiteral("side area %1 wide, top bar %2")
                                .arg(window.sideArea()->width()).arg(ui->width())));

        const QString renderDir = qEnvironmentVariable("BRIVOLTE_RENDER_DIR");
        if (!renderDir.isEmpty()) {
            QDir().mkpath(renderDir);
            const QPixmap shot = window.grab();
            QVERIFY(shot.save(QDir(renderDir).filePath(QStringLiteral("mainwindow-size%1.png").arg(sizeNumber))));
        }
    }
};

QTEST_MAIN(tst_mainwindowsizes)
#include "tst_mainwindowsizes.moc"
