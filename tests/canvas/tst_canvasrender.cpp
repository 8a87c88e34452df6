// The canvas as the user sees it: the every-block sample opened onto a shown
// view, with and without a selected block, in millimetres and in inches.
// With BRIVOLTE_RENDER_DIR set the views are written there as PNG files to
// be looked at; the test itself checks geometry only.
#include <QDir>
#include <QUndoStack>
#include <QtTest>

#include "canvasfixtures.h"
#include "designhost.h"
#include "softwaredefaults.h"
#include "testsupport.h"

using namespace canvasfixtures;

namespace {

void save(QWidget* widget, const QString& name)
{
    const QString folder = qEnvironmentVariable("BRIVOLTE_RENDER_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    QVERIFY(widget->grab().save(folder + QLatin1Char('/') + name));
}

}

class tst_canvasrender : public QObject
{
    Q_OBJECT

private slots:
    // Also on an X display, which decides whether Qt would load a GL driver.
    void cleanupTestCase() { QCOMPARE(testsupport::loadedGlDrivers(), QStringList()); }

    void init() { testsupport::resetToDefaults(); }
    void sampleOnTheCanvas();
};

void tst_canvasrender::sampleOnTheCanvas()
{
    const QString path = writeSample();
    designhost host;
    mymainview* view = host.view;
    host.window->resize(1100, 700);
    QVERIFY(host.opendesign(path));
    host.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(host.window.get()));
    auto* fit = view->findChild<QTimer*>(QStringLiteral("fittimer"));
    QTRY_VERIFY(!fit->isActive());

    // The whole marking window shows, filling the view one way, aspect kept.
    const QRect shown = view->mapFromScene(mymainscene::markingwindow()).boundingRect();
    const QRect port = view->viewport()->rect();
    QVERIFY2(port.contains(shown.adjusted(1, 1, -1, -1)),
             qPrintable(QStringLiteral("%1x%2 in %3x%4")
                            .arg(shown.width())
                            .arg(shown.height())
                            .arg(port.width())
                            .arg(port.height())));
    // A thin margin (3 % of the longer side) right and below.
    const QRectF window = mymainscene::markingwindow();
    const double margin = 0.03 * qMax(window.width(), window.height());
    const QRect withMargin = view->mapFromScene(window.adjusted(0, 0, margin, margin)).boundingRect();
    QVERIFY(std::abs(withMargin.width() - port.width()) <= 6 || std::abs(withMargin.height() - port.height()) <= 6);
    QCOMPARE(view->transform().m11(), view->transform().m22());
    QVERIFY(std::abs(double(shown.width()) / shown.height() - 1000.0 / 700.0) < 0.01);
    save(host.window.get(), QStringLiteral("canvas-sample-mm.png"));

    // Zoomed onto the blocks (which lie near the origin) and one selected.
    for (int i = 0; i < 140; ++i)
        view->zoomplus();
    view->centerOn(QPointF(90, 60));
    click(view, QPointF(50, 50));
    QVERIFY(!view->mainscene->selectedItems().isEmpty());
    QCOMPARE(view->transform().m11(), view->transform().m22());
    save(host.window.get(), QStringLiteral("canvas-sample-selected.png"));

    // Inches: the grid steps half an inch; the view keeps its fit.
    gSoftDefaults->Unit = true;
    view->zoomall();
    view->zoomall();
    QVERIFY(std::abs(view->mapFromScene(QRectF(0, 0, 1000, 700)).boundingRect().width() - shown.width()) <= 2);
    view->mainscene->update();
    save(host.window.get(), QStringLiteral("canvas-sample-inch.png"));
}

QTEST_MAIN(tst_canvasrender)
#include "tst_canvasrender.moc"
