// Seeded random edits of a design holding every kind of block, made the ways
// a user makes them (the blocks' setters as panels call them, the text
// panel, logo changes, deletes, list drags, design properties, drags of
// blocks and of every kind of handle on the viewport, nodes put in and taken
// out by double clicks, new points and texts placed with the mouse). Undoing them all must give back the saved file and
// the machine stream byte for byte; redoing them all, those of the edited design.
#include <QRandomGenerator>
#include <QUndoStack>
#include <QtTest>

#include <algorithm>
#include <cmath>

#include "designeditor.h"
#include "canvasblocks.h"
#include "canvasfixtures.h"
#include "curvenodes.h"
#include "commonviewfunc.h"
#include "createmachinexml.h"
#include "designhost.h"
#include "fakepanels.h"
#include "fixedclock.h"
#include "linecurvepathitem.h"
#include "mdp.h"
#include "testsupport.h"
#include "textpathitem.h"

using namespace canvasfixtures;

namespace {

// File and stream are compared apart, as an undo can restore the saved values and still leave the
// machine's bytes changed.
struct Snapshot
{
    QByteArray file;
    QByteArray stream;
};

Snapshot snapshot(designobj* design)
{
    // A braced list is evaluated left to right, so the file is written before the stream is built.
    // Values that building the stream fills into the design show up in the file of the next
    // snapshot, not in this one.
    createmachinexml writer;
    commonviewfunc functions;
    return { writer.DesignXML(design), functions.MaketheBytestoSend(design) };
}

// The control points of a curve are elements too, so they are tested as well; an empty path
// passes.
bool finitePath(const QPainterPath& path)
{
    for (int i = 0; i < path.elementCount(); ++i) {
        if (!std::isfinite(path.elementAt(i).x) || !std::isfinite(path.elementAt(i).y))
            return false;
    }
    return true;
}

QList<basegraphicentity*> sceneBlocks(mymainview* view)
{
    // Handles and other items that are no blocks drop out at the cast, a dynamic_cast because
    // QGraphicsItem is not a QObject. std::sort does not keep equal items in order, but broken()
    // demands a different index for each block, so the order is settled.
    QList<basegraphicentity*> blocks;
    for (QGraphicsItem* item : view->mainscene->items()) {
        if (auto* block = dynamic_cast<basegraphicentity*>(item))
            blocks.append(block);
    }
    // In marking order, so that a seed picks the same blocks every run.
    std::sort(blocks.begin(), blocks.end(),
              [](basegraphicentity* a, basegraphicentity* b) { return a->SortIndex() < b->SortIndex(); });
    return blocks;
}

// Every handle ever shown, so that one left behind off the scene is seen.
QList<QPointer<curvenodes>> gHandlesSeen;

void noteHandles(mymainview* view)
{
    // Gathers from the blocks on the scene now; handles of a block removed since stay in the list
    // from earlier calls. A deleted handle turns its QPointer to null.
    for (QGraphicsItem* item : view->mainscene->items()) {
        if (auto* block = dynamic_cast<basegraphicentity*>(item)) {
            for (curvenodes* handle : block->handleItems()) {
                if (!gHandlesSeen.contains(handle))
                    gHandlesSeen.append(handle);
            }
        }
    }
}

// A handle of a block is on the view's scene, or gone.
QString handleOffTheScene(mymainview* view)
{
    // deleteLater leaves an object alive until its event is handled. The events are sent now, so
    // that a handle already given up is gone and not reported as left behind.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    noteHandles(view);
    for (const QPointer<curvenodes>& handle : qAsConst(gHandlesSeen)) {
        if (handle && handle->scene() != view->mainscene)
            return QStringLiteral("a handle is off the scene");
    }
    return QString();
}

// What must hold after every step; empty when all does.
QString broken(designhost& host)
{
    // Stops at the first fault. The test calls this after each edit, undo and redo, so that a
    // failure names the step that did the harm and not a later one.
    const QString handles = handleOffTheScene(host.view);
    if (!handles.isEmpty())
        return handles;
    const QList<baseblockentity*>& blocks = host.design->blocks();
    QSet<basegraphicentity*> graphic;
    for (int i = 0; i < blocks.size(); ++i) {
        // The order is held twice, by the place in the list and by this index, so a delete, a list
        // drag and the undo of either have to renumber the blocks.
        if (blocks.at(i)->SortIndex() != i)
            return QStringLiteral("sort index %1 at place %2").arg(blocks.at(i)->SortIndex()).arg(i);
        if (auto* item = qobject_cast<basegraphicentity*>(blocks.at(i)))
            graphic.insert(item);
    }
    const QList<basegraphicentity*> shown = sceneBlocks(host.view);
    // The sets are compared, not the counts, so one block too many and one too few at once is
    // still caught; the message may then show equal numbers.
    if (QSet<basegraphicentity*>(shown.begin(), shown.end()) != graphic)
        return QStringLiteral("the scene shows %1 blocks, the design holds %2").arg(shown.size()).arg(graphic.size());
    for (basegraphicentity* block : shown) {
        if (!finitePath(block->path()) || !std::isfinite(block->InsertionPoint().x())
            || !std::isfinite(block->InsertionPoint().y()) || !std::isfinite(block->Width())
            || !std::isfinite(block->Height()))
            return QStringLiteral("a coordinate of %1 is not a number").arg(block->NameinList());
    }
    return QString();
}

// Line and curve blocks large enough on the canvas for their handles to be
// pressed one by one, as the design reader makes and shows them.
void addLargePaths(designhost& host)
{
    // The zigzag is 360 wide and the wave 420, far over the 100 that isLargeLine asks for. With
    // four and three points on their paths, they also give doubleClickNode a node to take out.
    QPainterPath zigzag(QPointF(500, 150));
    zigzag.lineTo(620, 320);
    zigzag.lineTo(740, 160);
    zigzag.lineTo(860, 330);
    canvasblocks::showPath(host, zigzag, CommonFunctions::PolyLine);
    QPainterPath wave(QPointF(480, 500));
    wave.cubicTo(QPointF(560, 380), QPointF(680, 640), QPointF(780, 480));
    wave.lineTo(900, 560);
    canvasblocks::showPath(host, wave, CommonFunctions::Curve);
}

// One of the blocks that pass the test, or null.
template <typename Test>
basegraphicentity* pickOf(const QList<basegraphicentity*>& blocks, QRandomGenerator& random, Test test)
{
    QList<basegraphicentity*> fit;
    for (basegraphicentity* block : blocks) {
        if (test(block))
            fit << block;
    }
    return fit.isEmpty() ? nullptr : fit.at(random.bounded(fit.size()));
}

bool isLargeLine(basegraphicentity* block)
{
    // Null for a text block; the test below then ends before using it. The longer side decides, so
    // a long flat line qualifies.
    auto* path = qobject_cast<linecurvepathitem*>(block);
    const QRectF r = block->sceneBoundingRect();
    return path && (path->isPolyLine() || path->isCurve() || path->isLine() || path->isArc())
        && qMax(r.width(), r.height()) > 100;
}

// The sample stores values at the edges of the file format that the
// machine's stream refuses; brought into the stream's ranges here.
void makeStreamable(designobj* design)
{
    // Runs before the original is taken, so these changes belong to it and are no edits to undo.
    design->startyear = 19;
    for (baseblockentity* block : design->blocks()) {
        if (auto* text = qobject_cast<textpathitem*>(block)) {
            // An increment of -3 becomes 0, 300 becomes 255, and 17 stays.
            text->SetIncrement(qBound(0, text->Increment(), 255));
        }
    }
}

// Where two streams part, for the failure message.
QString streamDifference(const QByteArray& a, const QByteArray& b)
{
    // Ends at the first differing byte, or at the end of the shorter stream when the longer one
    // begins with it. The 24 bytes shown begin eight before that place; for a difference at 3 they
    // begin at 0.
    int i = 0;
    while (i < a.size() && i < b.size() && a.at(i) == b.at(i))
        ++i;
    return QStringLiteral("\n%1 and %2 bytes, parting at %3: %4 | %5")
        .arg(a.size())
        .arg(b.size())
        .arg(i)
        .arg(QString::fromLatin1(a.mid(qMax(0, i - 8), 24).toHex(' ')),
             QString::fromLatin1(b.mid(qMax(0, i - 8), 24).toHex(' ')));
}

// The first lines where two files part, for the failure message.
QString firstDifference(const QByteArray& a, const QByteArray& b)
{
    const QList<QByteArray> left = a.split('\n');
    const QList<QByteArray> right = b.split('\n');
    QStringList out;
    // value(i) gives an empty line past the end, so the extra lines of a longer file show against
    // nothing. One inserted line shifts all that follow; the limit of six keeps the message short.
    for (int i = 0; i < qMax(left.size(), right.size()) && out.size() < 6; ++i) {
        const QByteArray l = left.value(i);
        const QByteArray r = right.value(i);
        if (l != r)
            out << QStringLiteral("line %1: %2 | %3")
                       .arg(i + 1)
                       .arg(QString::fromUtf8(l.trimmed()), QString::fromUtf8(r.trimmed()));
    }
    return out.join(QLatin1Char('\n'));
}

// A point of the block where a press reaches the block itself, not a
// handle or a block above it.
bool gripOf(mymainview* view, basegraphicentity* block, QPointF* grip)
{
    const QRectF r = block->sceneBoundingRect();
    // Tries 49 inner points at the eighths of the bounds, edges left out: across a block 80 wide
    // from 0, at 10, 20 and so on up to 70. A thin line may be missed by them all; then false is
    // returned and grip is not set.
    for (int i = 1; i < 8; ++i) {
        for (int j = 1; j < 8; ++j) {
            const QPointF p(r.left() + r.width() * i / 8, r.top() + r.height() * j / 8);
            const QPoint pixel = at(view, p);
            // itemAt gives the topmost item, so a covering handle or block rules the pixel out.
            // The scene point of the pixel is passed back, not p, so that the press is made for
            // the place just tested.
            if (view->viewport()->rect().contains(pixel) && view->itemAt(pixel) == block) {
                *grip = view->mapToScene(pixel);
                return true;
            }
        }
    }
    return false;
}

// A drag of a whole block on the viewport: pressed, moved with the button
// held until the block's press timer lets the drag start, moved on, released.
bool dragBlock(mymainview* view, QPointF from, QPoint step, int steps)
{
    QUndoStack* stack = view->editor->undostack;
    const int before = stack->index();
    QPoint pixel = at(view, from);
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, pixel);
    // qWaitFor runs events between its tries, which lets the block's timer fire, and each try
    // moves the pointer by one pixel along the axes the step uses. The first change of the stack's
    // index shows that the drag has begun. With a step of 0, 0 the pointer stays where it is.
    const bool started = QTest::qWaitFor(
        [&] {
            moveHolding(view, pixel += QPoint(step.x() ? 1 : 0, step.y() ? 1 : 0));
            return stack->index() != before;
        },
        2000);
    for (int i = 0; started && i < steps; ++i)
        moveHolding(view, pixel += step);
    // Sent even when the drag never started, or the next edit would begin with the button still
    // down.
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, pixel);
    return started;
}

// Presses one of the block's handles of the given kinds (any kind when
// none is given), moves it `steps` times by `step` with the button held and
// lets go. The block is selected by a click first when it must be.
QString dragHandleOf(mymainview* view, basegraphicentity* block, const QList<int>& kinds, QRandomGenerator& random)
{
    const QString name = block->NameinList();
    QPointF grip;
    if (block->isLocked() || !gripOf(view, block, &grip))
        return QStringLiteral("nothing for %1").arg(name);
    // Handles are looked for after the click, since selecting the block may be what shows them;
    // without any, the edit was just that click.
    if (!block->isSelected())
        click(view, grip);
    QList<curvenodes*> handles;
    for (curvenodes* handle : block->handleItems()) {
        if (kinds.isEmpty() || kinds.contains(int(handle->gettype())))
            handles << handle;
    }
    if (handles.isEmpty())
        return QStringLiteral("click on %1").arg(name);
    curvenodes* handle = handles.at(random.bounded(handles.size()));
    // Read before the press: the moves may rebuild the block's handles, and the pointer is not
    // used after that.
    const int kind = handle->gettype();
    QPoint pixel = at(view, handle->scenePos());
    if (!view->viewport()->rect().contains(pixel) || view->itemAt(pixel) != handle)
        return QStringLiteral("click on %1").arg(name);
    const QPoint step(random.bounded(7) - 3, random.bounded(7) - 3);
    const int steps = 1 + random.bounded(5);
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, pixel);
    for (int i = 0; i < steps; ++i)
        moveHolding(view, pixel += step);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, pixel);
    return QStringLiteral("handle of kind %1 of %2 by %3 x %4,%5")
        .arg(kind)
        .arg(name)
        .arg(steps)
        .arg(step.x())
        .arg(step.y());
}

// A user's double click at a pixel: a click, then the second press.
void doubleClickAt(mymainview* view, QPoint pixel)
{
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, pixel);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, pixel);
    // The closing release ends the second press, so that nothing keeps hold of the mouse into the
    // next edit.
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, pixel);
}

// A node put into a line or curve block by a double click on its path, or
// one taken out by a double click on its handle.
QString doubleClickNode(mymainview* view, linecurvepathitem* block, QRandomGenerator& random)
{
    const QString name = block->NameinList();
    QPointF grip;
    if (block->isLocked() || !(block->isLine() || block->isPolyLine() || block->isCurve() || block->isArc())
        || !gripOf(view, block, &grip))
        return QStringLiteral("nothing for %1").arg(name);
    if (!block->isSelected())
        click(view, grip);
    // Half the time a node is to be taken out. If the block has no more than two end nodes, or the
    // chosen handle is covered, it goes on to putting one in.
    if (random.bounded(2) == 0) {
        QList<curvenodes*> ends;
        for (curvenodes* handle : block->handleItems()) {
            if (handle->gettype() == curvenodes::EndNode)
                ends << handle;
        }
        // Asks for a third node, so that two remain and the block is still a line.
        if (ends.size() > 2) {
            curvenodes* handle = ends.at(random.bounded(ends.size()));
            const QPoint pixel = at(view, handle->scenePos());
            if (view->viewport()->rect().contains(pixel) && view->itemAt(pixel) == handle) {
                doubleClickAt(view, pixel);
                return QStringLiteral("take node %1 out of %2").arg(handle->pathpointnumber()).arg(name);
            }
        }
    }
    const QPainterPath path = block->mapToScene(block->path());
    // The places run from 0.1 to 0.892 of the length, away from the two ends, where end nodes sit.
    // itemAt must give the block itself, as a double click on a handle would take a node out
    // instead.
    for (int tries = 0; tries < 8; ++tries) {
        const QPoint pixel = at(view, path.pointAtPercent(0.1 + 0.8 * random.bounded(100) / 100.0));
        if (view->viewport()->rect().contains(pixel) && view->itemAt(pixel) == block) {
            doubleClickAt(view, pixel);
            const QPointF where = view->mapToScene(pixel);
            return QStringLiteral("put a node into %1 at %2,%3").arg(name).arg(where.x()).arg(where.y());
        }
    }
    return QStringLiteral("click on %1").arg(name);
}

// The random numbers come from the seed alone and the blocks are listed in marking order, so a
// seed picks the same edits again. step() returns words for what it did, which the test strings
// together into the trail shown on a failure.
class editor
{
public:
    editor(designhost& host, quint32 seed)
        : host(host)
        , random(seed)
        , panel(host.view)
    {
    }

    // One edit; returns what it was, for the failure message.
    QString step()
    {
        mymainview* view = host.view;
        const QList<basegraphicentity*> shown = sceneBlocks(view);
        if (shown.isEmpty())
            return QStringLiteral("nothing");
        basegraphicentity* block = shown.at(random.bounded(shown.size()));
        auto* path = qobject_cast<linecurvepathitem*>(block);
        auto* text = qobject_cast<textpathitem*>(block);
        // Taken now because the delete below takes the block away before the message is built.
        const QString name = block->NameinList();
        // Sixteen kinds, equally likely. A kind that does not suit the picked block breaks out to
        // the last return and leaves nothing to undo, which is why the test allows more tries than
        // steps.
        switch (random.bounded(16)) {
        case 0: {
            const QPointF by(random.bounded(41) - 20, random.bounded(41) - 20);
            block->SetTopLeft(block->TopLeft() + by);
            return QStringLiteral("move %1 by %2,%3").arg(name).arg(by.x()).arg(by.y());
        }
        case 1: {
            const double width = block->Width() * (0.5 + random.bounded(100) / 100.0);
            block->ChangeWidth(width);
            return QStringLiteral("width of %1 to %2").arg(name).arg(width);
        }
        case 2: {
            const double angle = random.bounded(36) * 10.0;
            block->ChangeAngle(angle);
            return QStringLiteral("turn %1 to %2").arg(name).arg(angle);
        }
        case 3:
            if (path) {
                const int code = 1 + random.bounded(60);
                path->ChangeTheForceCode(code);
                return QStringLiteral("force code of %1 to %2").arg(name).arg(code);
            }
            if (text) {
                const double height = 2.0 + random.bounded(8);
                panel.edit(text, [height](mtp& r) { r.fontheight = height; });
                return QStringLiteral("font height of %1 to %2").arg(name).arg(height);
            }
            break;
        case 4:
            if (basegraphicentity* line = pickOf(shown, random, isLargeLine))
                return dragHandleOf(view, line, { curvenodes::EndNode, curvenodes::ControlNode }, random);
            break;
        case 5:
            // Blocks selected by earlier clicks would be erased as well. selectedItems() returns a
            // copy, so deselecting inside the loop does not disturb it.
            for (QGraphicsItem* item : view->mainscene->selectedItems())
                item->setSelected(false);
            block->setSelected(true);
            view->editor->on_erasebuttonpressed();
            return QStringLiteral("delete %1").arg(name);
        case 6: {
            const int count = host.design->blocks().size();
            const int from = random.bounded(count);
            const int to = random.bounded(count);
            emit host.list->listitemdropped(from, to);
            return QStringLiteral("list row %1 to %2").arg(from).arg(to);
        }
        case 7: {
            mdp values = mdpFromDesign(host.design.get());
            values.shift2code = QStringLiteral("S%1").arg(random.bounded(100));
            values.weekcodes[random.bounded(55)] = QStringLiteral("wk");
            view->editor->ondesignvalueschanged(values, host.design.get());
            return QStringLiteral("design values");
        }
        case 8:
            if (text && !text->isLocked()) {
                const QString command = QStringLiteral("T%1").arg(random.bounded(1000));
                panel.edit(text, [command](mtp& r) { r.commandstring = command; });
                return QStringLiteral("text of %1 to %2").arg(name, command);
            }
            break;
        case 9:
            if (path && path->isVector()) {
                const QString file =
                    random.bounded(2) ? QStringLiteral("Arrow1.plt") : QStringLiteral("polylines_R2000.dxf");
                path->UpdatePLTImage(file);
                return QStringLiteral("logo of %1 from %2").arg(name, file);
            }
            break;
        case 10: {
            auto circular = [](basegraphicentity* b) {
                auto* t = qobject_cast<textpathitem*>(b);
                return t && t->isCircularText();
            };
            if (basegraphicentity* ring = pickOf(shown, random, circular))
                return dragHandleOf(view, ring, { curvenodes::InsertionNode, curvenodes::CentreNode }, random);
            break;
        }
        case 11:
            if (text) {
                // The insertion point is the fixed point of the stretch: with factor 0.5 a point
                // 10 to its right ends 5 to its right.
                const double factor = 0.5 + random.bounded(100) / 100.0;
                const QPointF at = text->InsertionPoint();
                QTransform stretch;
                stretch.translate(at.x(), at.y());
                stretch.scale(factor, factor);
                stretch.translate(-at.x(), -at.y());
                emit text->entitytransform(text, stretch);
                return QStringLiteral("stretch %1 by %2").arg(name).arg(factor);
            }
            break;
        case 12: {
            QPointF grip;
            if (block->isLocked() || !gripOf(view, block, &grip))
                break;
            const QPoint step(random.bounded(7) - 3, random.bounded(7) - 3);
            const int steps = 1 + random.bounded(8);
            if (!dragBlock(view, grip, step, steps))
                return QStringLiteral("drag of %1 did not start").arg(name);
            return QStringLiteral("drag %1 at %2,%3 by %4 x %5,%6")
                .arg(name)
                .arg(grip.x())
                .arg(grip.y())
                .arg(steps)
                .arg(step.x())
                .arg(step.y());
        }
        case 13:
            return dragHandleOf(view, block, {}, random);
        case 15:
            if (basegraphicentity* line = pickOf(shown, random, isLargeLine))
                return doubleClickNode(view, qobject_cast<linecurvepathitem*>(line), random);
            break;
        case 14: {
            const int mode = random.bounded(2) ? CommonFunctions::Text : CommonFunctions::Point;
            // Keeps 40 pixels off each edge, so that the press and the small move after it stay
            // inside the viewport.
            const QRect area = view->viewport()->rect().adjusted(40, 40, -40, -40);
            const QPoint pixel(area.left() + random.bounded(area.width()), area.top() + random.bounded(area.height()));
            const QPointF where = view->mapToScene(pixel);
            // The tool has to be armed before the press and given up after the release; left
            // armed, the next edit's clicks could place blocks instead of selecting them.
            host.armtool(mode);
            press(view, where);
            moveHolding(view, pixel + QPoint(2, 1));
            release(view, view->mapToScene(pixel + QPoint(2, 1)));
            // The pointer tool again, as the window's tool bar gives it.
            host.disarm();
            return QStringLiteral("place %1 at %2,%3").arg(mode).arg(where.x()).arg(where.y());
        }
        }
        return QStringLiteral("nothing for %1").arg(name);
    }

    designhost& host;
    QRandomGenerator random;
    fakepanel panel;
};

}

class tst_editroundtrip : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<baseblockentity*>(); }
    void init() { testsupport::resetToDefaults(); }

    void undoAllGivesTheOriginal_data();
    void undoAllGivesTheOriginal();
};

void tst_editroundtrip::undoAllGivesTheOriginal_data()
{
    QTest::addColumn<quint32>("seed");
    // The name of a row holds its seed, so a failing seed can be run alone by giving the row's
    // name on the command line.
    for (quint32 seed = 1; seed <= 60; ++seed)
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

// Takes the design from its state as sent to the edited one, back by undo and forward again by
// redo. File and stream must match at both returns, and broken() watches each step between.
void tst_editroundtrip::undoAllGivesTheOriginal()
{
    QFETCH(quint32, seed);
    // Made before the host and destroyed after it, so that a date or time put into file or stream
    // is the same in all snapshots.
    FixedClock clock(QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53)));
    designhost host;
    const QString sample = writeSample();
    QString why;
    QVERIFY2(host.opendesign(sample, &why), qPrintable(why));
    host.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(host.window.get()));
    auto* fit = host.view->findChild<QTimer*>(QStringLiteral("fittimer"));
    QVERIFY(fit);
    // A fit of the view after this would change which pixel a scene point lies on, and presses
    // could miss their blocks.
    QTRY_VERIFY(!fit->isActive());
    // The list is global and outlasts a row; handles of the row before are forgotten here.
    gHandlesSeen.clear();
    addLargePaths(host);
    makeStreamable(host.design.get());
    QUndoStack* stack = host.view->editor->undostack;
    // Sending fills in what the stream derives (force codes from the
    // machine's table, point bytes); the design as sent is the original.
    snapshot(host.design.get());
    const Snapshot original = snapshot(host.design.get());
    QVERIFY(!original.file.isEmpty() && !original.stream.isEmpty());

    editor edits(host, seed);
    QStringList done;
    // At most 40 tries, ending at 15 steps. An edit may leave no step, or merge into the last one.
    for (int i = 0; i < 40 && stack->count() < 15; ++i) {
        done << edits.step();
        const QString fault = broken(host);
        QVERIFY2(fault.isEmpty(),
                 qPrintable(QStringLiteral("seed %1 after %2: %3").arg(seed).arg(done.join(", "), fault)));
    }
    // A stack over its limit drops its oldest step, and then undoing all could not reach the
    // original.
    QVERIFY(stack->count() <= 15 && stack->count() <= designeditor::UndoLimit);
    const QString trail = QStringLiteral("seed %1: %2").arg(seed).arg(done.join(QStringLiteral(", ")));
    const Snapshot edited = snapshot(host.design.get());
    // Guards against an empty run: had the edits changed nothing, the comparisons below would
    // prove nothing.
    QVERIFY2(stack->count() > 0 && edited.file != original.file, qPrintable(trail));

    while (stack->canUndo()) {
        stack->undo();
        const QString fault = broken(host);
        QVERIFY2(fault.isEmpty(), qPrintable(trail + QStringLiteral(" undoing: ") + fault));
    }
    const Snapshot back = snapshot(host.design.get());
    QVERIFY2(back.file == original.file,
             qPrintable(trail + QStringLiteral(": the file differs after undo all\n")
                        + firstDifference(original.file, back.file)));
    QVERIFY2(back.stream == original.stream,
             qPrintable(trail + QStringLiteral(": the stream differs after undo all")
                        + streamDifference(original.stream, back.stream)));

    while (stack->canRedo()) {
        stack->redo();
        const QString fault = broken(host);
        QVERIFY2(fault.isEmpty(), qPrintable(trail + QStringLiteral(" redoing: ") + fault));
    }
    const Snapshot again = snapshot(host.design.get());
    // Compared with the state before the undoing, not with the original: redo has to bring back
    // the same values, placed blocks included.
    QVERIFY2(again.file == edited.file,
             qPrintable(trail + QStringLiteral(": the file differs after redo all\n")
                        + firstDifference(edited.file, again.file)));
    QVERIFY2(again.stream == edited.stream,
             qPrintable(trail + QStringLiteral(": the stream differs after redo all")
                        + streamDifference(edited.stream, again.stream)));
}

QTEST_MAIN(tst_editroundtrip)
#include "tst_editroundtrip.moc"
