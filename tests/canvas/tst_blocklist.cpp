// Rows of the block list dragged by a real pointer: the test runs on an X
// display (Xvfb) and has xdotool press, move and release the mouse, so Qt's
// own drag and drop moves the row exactly as for a user.
#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QUndoStack>
#include <QtTest>

#include "designeditor.h"
#include "designhost.h"
#include "nongraphicentity.h"
#include "changemarkingorder.h"
#include "patience.h"
#include "testsupport.h"

namespace {

QString xdotool() { return QStandardPaths::findExecutable(QStringLiteral("xdotool")); }

// Presses at the first screen point, moves through the others in small
// steps and lets go at the last.
bool dragWithPointer(const QList<QPoint>& points)
{
    QStringList args { QStringLiteral("mousemove"),
                       QStringLiteral("--sync"),
                       QString::number(points.first().x()),
                       QString::number(points.first().y()),
                       QStringLiteral("mousedown"),
                       QStringLiteral("1"),
                       QStringLiteral("sleep"),
                       QStringLiteral("0.1") };
    const int steps = 8;
    for (int leg = 1; leg < points.size(); ++leg) {
        const QPoint a = points.at(leg - 1);
        const QPoint b = points.at(leg);
        for (int i = 1; i <= steps; ++i) {
            const QPoint p = a + (b - a) * i / steps;
            args << QStringLiteral("mousemove") << QStringLiteral("--sync") << QString::number(p.x())
                 << QString::number(p.y()) << QStringLiteral("sleep") << QStringLiteral("0.05");
        }
    }
    args << QStringLiteral("mouseup") << QStringLiteral("1");
    return QProcess::startDetached(xdotool(), args);
}

}

class tst_blocklist : public QObject
{
    Q_OBJECT

private slots:
    // Also on an X display, which decides whether Qt would load a GL driver.
    void cleanupTestCase() { QCOMPARE(testsupport::loadedGlDrivers(), QStringList()); }

    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb") || xdotool().isEmpty())
            QSKIP("row drags need an X display (Xvfb) and xdotool");
    }
    void init() { testsupport::resetToDefaults(); }

    void dragRow_data();
    void dragRow();
};

void tst_blocklist::dragRow_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to"); // -1: below the last row
    QTest::addColumn<int>("expected");
    QTest::newRow("first below the last") << 0 << -1 << 4;
    // Nothing moved: no edit, the design stays saved.
    QTest::newRow("back onto its own place") << 2 << 2 << 2;
}

void tst_blocklist::dragRow()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, expected);

    designhost host;
    for (int i = 0; i < 5; ++i) {
        nongraphicentity* timer = host.view->editor->createthenongraphitem();
        timer->SetTypeofBlock(CommonFunctions::Timer);
        timer->SetNameinList(QStringLiteral("Timer %1").arg(i));
        host.view->editor->addanobjecttoscene(timer);
    }
    host.view->editor->adddesignblkstoscene(host.design.get());
    host.design->RepopulateList();
    mylistofblocks* list = host.list;
    QCOMPARE(list->count(), 5);
    const QString moved = list->item(from)->text();

    host.window->move(0, 0);
    host.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(host.window.get()));

    const QRect source = list->visualItemRect(list->item(from));
    QPoint drop;
    if (to < 0) {
        // Below the last row, in the empty part of the list.
        const QRect last = list->visualItemRect(list->item(list->count() - 1));
        drop = QPoint(last.center().x(), last.bottom() + last.height());
    } else {
        // Its own place: the gap just above the next row (a drop on the
        // dragged row itself is refused by the list).
        const QRect next = list->visualItemRect(list->item(to + 1));
        drop = QPoint(next.center().x(), next.top() + 1);
    }
    QSignalSpy dropped(list, &mylistofblocks::listitemdropped);
    const QPoint start = list->viewport()->mapToGlobal(source.center());
    const QPoint end = list->viewport()->mapToGlobal(drop);
    // Back onto its own row: out past the drag distance and in again.
    if (from == to)
        QVERIFY(dragWithPointer({ start, start + QPoint(0, 40), end }));
    else
        QVERIFY(dragWithPointer({ start, end }));
    QTRY_COMPARE_WITH_TIMEOUT(dropped.count(), 1, testsupport::PatienceMs);
    QCOMPARE(dropped.at(0).at(0).toInt(), from);
    QCOMPARE(dropped.at(0).at(1).toInt(), expected);
    // The list is refilled from the design: the block keeps its name under
    // its new number.
    QCOMPARE(list->item(expected)->text().section(QLatin1Char(':'), 1), moved.section(QLatin1Char(':'), 1));
    QCOMPARE(list->item(expected)->text().section(QLatin1Char(':'), 0, 0), QString::number(expected + 1));
    QUndoStack* stack = host.view->editor->undostack;
    if (from == to) {
        // The rows show the design's order, which did not change.
        QTRY_COMPARE_WITH_TIMEOUT(list->currentRow(), from, testsupport::PatienceMs);
        for (int row = 0; row < list->count(); ++row)
            QCOMPARE(list->item(row)->text(), host.design->ListLabels().at(row));
        QCOMPARE(stack->count(), 0);
        QVERIFY(stack->isClean());
        return;
    }
    // The window handed the move to the view, which made it an edit.
    QCOMPARE(stack->count(), 1);
    QVERIFY(dynamic_cast<const changemarkingorder*>(stack->command(0)));
}

QTEST_MAIN(tst_blocklist)
#include "tst_blocklist.moc"
