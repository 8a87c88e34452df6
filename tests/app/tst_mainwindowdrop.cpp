// A row of the main window's block list dragged by a real pointer: the test
// runs on an X display (Xvfb) and has xdotool press, move and release the
// mouse, so Qt's own drag and drop moves the row as for a user.
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QUndoStack>
#include <QtTest>

#include "designeditor.h"
#include "canvasfixtures.h"
#include "mainwindowfixture.h"
#include "mylistofblocks.h"
#include "nongraphicentity.h"
#include "patience.h"
#include "rapidscroll.h"
#include "testsupport.h"

using namespace canvasfixtures;
using namespace mainwindowfixture;

namespace {

QString xdotool() { return QStandardPaths::findExecutable(QStringLiteral("xdotool")); }

bool dragWithPointer(QPoint from, QPoint to)
{
    QStringList args { QStringLiteral("mousemove"), QStringLiteral("--sync"),    QString::number(from.x()),
                       QString::number(from.y()),   QStringLiteral("mousedown"), QStringLiteral("1"),
                       QStringLiteral("sleep"),     QStringLiteral("0.4") };
    const int steps = 10;
    for (int i = 1; i <= steps; ++i) {
        const QPoint p = from + (to - from) * i / steps;
        args << QStringLiteral("mousemove") << QStringLiteral("--sync") << QString::number(p.x())
             << QString::number(p.y()) << QStringLiteral("sleep") << QStringLiteral("0.05");
    }
    args << QStringLiteral("mouseup") << QStringLiteral("1");
    return QProcess::startDetached(xdotool(), args);
}

QStringList rowNames(QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text().section(QLatin1Char(':'), 1);
    return out;
}

}

class tst_mainwindowdrop : public QObject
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

    // The first row dropped below the last: the design's order follows, the
    // list shows it, and one Undo puts both back.
    void dropReordersAndUndoRestores()
    {
        auto window = shownWindow();
        QVERIFY(window);
        window->move(0, 0);
        for (int i = 0; i < 3; ++i) {
            QVERIFY(clickTool(window.get(), window->form()->actionAdd_Point_Block));
            click(window->canvasView(), window->canvasView()->mapToScene(QPoint(100 + 80 * i, 100 + 40 * i)));
        }
        QCOMPARE(blocksOf(window.get()).size(), 3);
        QVERIFY(clickTool(window.get(), window->form()->actionListview));
        QListWidget* list = window->blockList();
        QVERIFY(list);
        QTRY_VERIFY(list->isVisible() && list->width() > 20);
        const QList<baseblockentity*> original = blocksOf(window.get());
        const QStringList before = rowNames(list);
        QUndoStack* stack = window->canvasView()->editor->undostack;
        const int pushed = stack->count();

        const QRect first = list->visualItemRect(list->item(0));
        const QRect last = list->visualItemRect(list->item(2));
        const QPoint from = list->viewport()->mapToGlobal(first.center());
        const QPoint to = list->viewport()->mapToGlobal(QPoint(last.center().x(), last.bottom() + last.height()));
        QVERIFY(dragWithPointer(from, to));
        QTRY_COMPARE_WITH_TIMEOUT(blocksOf(window.get()).last(), original.first(), testsupport::PatienceMs);
        QCOMPARE(blocksOf(window.get()), (QList<baseblockentity*> { original[1], original[2], original[0] }));
        QTRY_COMPARE(rowNames(list), (QStringList { before[1], before[2], before[0] }));
        QCOMPARE(stack->count(), pushed + 1);

        QVERIFY(clickTool(window.get(), window->form()->actionUndo));
        QCOMPARE(blocksOf(window.get()), original);
        QCOMPARE(rowNames(list), before);
    }
};

QTEST_MAIN(tst_mainwindowdrop)
#include "tst_mainwindowdrop.moc"
