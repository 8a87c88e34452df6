// The graphic block: its move and size requests, its geometry getters, the
// marking-window test, and that handles and control lines taken off the scene
// are really deleted.
#include <QtTest>

#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>

#include <memory>

#include "basegraphicentity.h"
#include "curvenodes.h"
#include "linecurvepathitem.h"
#include "scenemouse.h"
#include "testpaths.h"
#include "testsupport.h"

// Lets QPainterPath be used as a column type in the test tables and with QFETCH.
Q_DECLARE_METATYPE(QPainterPath)

using testsupport::rectanglePath;

namespace {

// A control line that counts how many of its kind are alive.
class CountedLine : public QGraphicsLineItem
{
public:
    explicit CountedLine(const QLineF& line)
        : QGraphicsLineItem(line)
    {
        ++alive;
    }
    // The destructor is virtual in QGraphicsItem, so the count also falls when a line is deleted
    // through a base pointer by the scene or the block.
    ~CountedLine() override { --alive; }
    static int alive;
};
// The count runs on through all tests and is not reset, so a line leaked by one test also upsets
// the expected numbers of the next.
int CountedLine::alive = 0;

// A block that edits itself the way the drawn blocks do: selecting it shows
// node handles, corner place-holders and control lines through the base's
// lists; deselecting it takes them off the scene again.
class EditableBlock : public basegraphicentity
{
public:
    EditableBlock()
    {
        // Without this flag setSelected has no effect and no handles would ever appear.
        setFlag(ItemIsSelectable);
        SetTypeofBlock(CommonFunctions::Curve);
    }

    // Every request is noted with its argument, also one that changes nothing, so tests can see
    // how often the base class asked.
    QList<bool> visibilityCalls;

    // Old handles go before new ones are made, so a repeated call with true rebuilds them and does
    // not add a second set. A block without a scene shows nothing, because the handles are put on
    // the scene directly.
    void NodesVisibility(bool show) override
    {
        visibilityCalls.append(show);
        if (nodesShown) {
            removeallnodes(scene());
            removeplaceholders(scene());
            deletealllines(scene());
        }
        // Remembers what was really shown and not what was asked for. A later call then removes
        // handles only if there are some.
        nodesShown = show && scene();
        if (!nodesShown)
            return;
        createNodes();
        createPlaceHolders();
        // The lines were recorded by createNodes, so they can be put on the scene only after it
        // has run.
        addalllines(scene());
    }

protected:
    // ItemSelectedChange arrives before the selection changes and carries the new state, which is
    // why value is used and not isSelected.
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override
    {
        if (change == ItemSelectedChange)
            NodesVisibility(value.toBool());
        return basegraphicentity::itemChange(change, value);
    }

private:
    void createNodes()
    {
        // The nodes are placed by scene position, so the path is mapped to the scene before its
        // elements are read.
        const QPainterPath scenePath = mapToScene(path());
        ClearNodeList();
        ClearLineList();
        int partOfCubic = 0; // 1 first control, 2 second control, 3 end
        for (int i = 0; i < scenePath.elementCount(); ++i) {
            const QPainterPath::Element e = scenePath.elementAt(i);
            // A cubic is stored as one CurveToElement and two data elements, numbered 1, 2 and 3
            // here; anything else resets the number to 0. For curveAndLine the five elements get
            // 0, 1, 2, 3, 0, which makes nodes 1 and 2 control nodes and the others end nodes.
            partOfCubic = e.isCurveTo() ? 1 : (e.type == QPainterPath::CurveToDataElement ? partOfCubic + 1 : 0);
            auto* node = new curvenodes(this);
            node->settype(partOfCubic == 1 || partOfCubic == 2 ? curvenodes::ControlNode : curvenodes::EndNode);
            // A line joins each control point to the end next to it: the first control to the
            // point before the curve, the second to the curve's end. For a cubic at elements 1 to
            // 3 these are the pairs 0-1 and 2-3. Index i - 1 exists, since a curve cannot be the
            // first element.
            if (partOfCubic == 1 || partOfCubic == 3)
                addcontrolline(new CountedLine(QLineF(scenePath.elementAt(i - 1), e)), i - 1, i);
            node->setpathpoint(e);
            node->setpathpointnumber(i);
            node->setZValue(500);
            // The node is the context of the connection, so the connection ends with it. The
            // handler takes all handles off the scene, including the node that is sending the
            // signal.
            QObject::connect(node, &curvenodes::mousedoubleclicked, node, [this](int) { NodesVisibility(false); });
            AddNode(node);
            scene()->addItem(node);
        }
    }

    void createPlaceHolders()
    {
        // The margin of 4 is added in item coordinates and the result mapped afterwards, so on a
        // turned block the holders sit at the corners of the upright rect around the grown one.
        const QRectF r = mapToScene(path().boundingRect().adjusted(-4, -4, 4, 4)).boundingRect();
        ClearPlacePoints();
        for (int k = 0; k < 4; ++k) {
            auto* holder = new curvenodes(this);
            holder->settype(curvenodes::PlaceHolderNode);
            // k is both the place in the block's list and the corner: 0 top left, 1 top right, 2
            // bottom right, 3 bottom left.
            holder->setplacehodertype(k, r);
            holder->setpathpointnumber(k);
            holder->setZValue(500);
            AddPlacePointNode(holder);
            scene()->addItem(holder);
        }
    }

    bool nodesShown = false;
};

// M(0,0) C(10,20) C(30,20) C(40,0) L(60,0): five nodes and two control lines.
QPainterPath curveAndLine()
{
    QPainterPath path(QPointF(0, 0));
    path.cubicTo(10, 20, 30, 20, 40, 0);
    path.lineTo(60, 0);
    return path;
}

}

class tst_graphicblock : public QObject
{
    Q_OBJECT
private slots:
    void init() { testsupport::resetToDefaults(); }

    void newBlock();
    void sizeRequests();
    void moveRequests_data();
    void moveRequests();
    void cornersAndCentre();
    void insertionPointByNumber_data();
    void insertionPointByNumber();
    void lineAngle_data();
    void lineAngle();
    void pathShapes_data();
    void pathShapes();
    void setPathFollowers();
    void linePoints();
    void windowTest_data();
    void windowTest();
    void controlLines();
    void placeHolderPositionsThroughBlock();

    void selectionLeavesNothingBehind();
    void handleRemovedInsideItsOwnHandler();
    void sceneDestroyedFirst();
    void blockDestroyedWhileEditing();
    void blocksCollideAsTheSceneSays_data();
    void blocksCollideAsTheSceneSays();
};

void tst_graphicblock::newBlock()
{
    basegraphicentity block;
    QCOMPARE(block.ForceCode(), 25);
    QCOMPARE(block.Width(), 0.0);
    QCOMPARE(block.Height(), 0.0);
    QCOMPARE(block.Angle(), 0.0);
    QCOMPARE(block.InsertionPoint(), QPointF());
    QCOMPARE(block.CircleCenter(), QPointF());
    QVERIFY(!block.isDotMarking());
    QVERIFY(!block.isAspectRatio());
    QVERIFY(!block.isOutofMarkingWindow());
    QVERIFY(block.path().isEmpty());

    // Accessors with nothing behind the index answer null values.
    QCOMPARE(block.GetNode(0), nullptr);
    QCOMPARE(int(block.GetNodeType(-1)), -1);
    QCOMPARE(int(block.PlaceHolderType(0)), -1);
    QCOMPARE(block.PHlastpresssceneposition(3), QPointF());
    QCOMPARE(block.PHlastsceneposition(-2), QPointF());
    QCOMPARE(block.INlastpresssceneposition(0), QPointF());
    QCOMPARE(block.INlastsceneposition(100), QPointF());
    QCOMPARE(block.FirstLinePoint(), QPointF());
    QCOMPARE(block.SecondLinePoint(), QPointF());
    // There is no result to compare; the call only has to return with neither a path nor any line
    // records.
    block.moveline(nullptr, 0);
}

void tst_graphicblock::sizeRequests()
{
    EditableBlock block;
    const QPainterPath path = rectanglePath(QRectF(0, 0, 20, 8));
    block.setPath(path);
    QSignalSpy changed(&block, &basegraphicentity::changesize);

    // A size request stores the new value and sends it on, but leaves the outline alone. The
    // dimension that was not asked for goes out as 0.0.
    block.ChangeWidth(12.5);
    QCOMPARE(block.Width(), 12.5);
    QCOMPARE(block.path(), path);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0), QList<QVariant>({ QVariant::fromValue<basegraphicentity*>(&block), 12.5, 0.0 }));

    block.ChangeHeight(3.0);
    QCOMPARE(block.Height(), 3.0);
    QCOMPARE(changed.at(1), QList<QVariant>({ QVariant::fromValue<basegraphicentity*>(&block), 0.0, 3.0 }));
    // Handles come back on a selected block only.
    QCOMPARE(block.visibilityCalls, QList<bool>({ false, false, false, false }));
}

// The block's item rect is (10, 20, 30, 40); the request asks for (100, 50).
void tst_graphicblock::moveRequests_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QPointF>("delta");

    // The delta is the requested point minus the block's present one. For the top left that is
    // (100 - 10, 50 - 20) = (90, 30); for the bottom right, at (40, 60), it is (60, -10).
    QTest::newRow("SetTopLeft") << "SetTopLeft" << QPointF(90, 30);
    QTest::newRow("SetTopRight") << "SetTopRight" << QPointF(60, 30);
    QTest::newRow("SetBottomLeft") << "SetBottomLeft" << QPointF(90, -10);
    QTest::newRow("SetBottomRight") << "SetBottomRight" << QPointF(60, -10);
    // The centre of the rect is (25, 40).
    QTest::newRow("SetCenterPoint") << "SetCenterPoint" << QPointF(75, 10);
    // Measured from the insertion point (3, 4) set in the test, not from the rect; the next row
    // uses the circle centre (7, 9) likewise.
    QTest::newRow("ChangeInsertPoint") << "ChangeInsertPoint" << QPointF(97, 46);
    QTest::newRow("ChangeCircleCenterPoint") << "ChangeCircleCenterPoint" << QPointF(93, 41);
}

void tst_graphicblock::moveRequests()
{
    QFETCH(QString, slot);
    QFETCH(QPointF, delta);

    EditableBlock block;
    const QPainterPath path = rectanglePath(QRectF(10, 20, 30, 40));
    block.setPath(path);
    block.setPos(500, 500); // corners are measured in item coordinates
    block.SetInsertPoint(QPointF(3, 4));
    block.SetCircleCenter(QPointF(7, 9));
    QSignalSpy moved(&block, &basegraphicentity::entitymoved);

    // The slot is called by its name from the table, so renaming one makes invokeMethod return
    // false and the row fail.
    QVERIFY(QMetaObject::invokeMethod(&block, slot.toLatin1().constData(), Q_ARG(QPointF, QPointF(100, 50))));
    QCOMPARE(moved.count(), 1);
    // The block only announces the move. Its path, position and insertion point stay as they were,
    // and whoever receives the signal has to carry the move out.
    QCOMPARE(moved.first(),
             QList<QVariant>({ QVariant::fromValue<basegraphicentity*>(&block), true, delta.x(), delta.y() }));
    QCOMPARE(block.path(), path);
    QCOMPARE(block.pos(), QPointF(500, 500));
    QCOMPARE(block.InsertionPoint(), QPointF(3, 4));
    QCOMPARE(block.visibilityCalls, QList<bool>({ false }));
}

void tst_graphicblock::cornersAndCentre()
{
    basegraphicentity block;
    block.setPath(rectanglePath(QRectF(10, 20, 30, 40)));
    block.setPos(100, 200);
    // The corners are in scene coordinates, here 10 + 100 and 20 + 200.
    QCOMPARE(block.TopLeft(), QPointF(110, 220));
    QCOMPARE(block.TopRight(), QPointF(140, 220));
    QCOMPARE(block.BottomLeft(), QPointF(110, 260));
    QCOMPARE(block.BottomRight(), QPointF(140, 260));
    // The centre is in item coordinates, unlike the corners: the block's position of (100, 200) is
    // not added.
    QCOMPARE(block.Center(), QPointF(25, 40));
}

void tst_graphicblock::insertionPointByNumber_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QPointF>("expected");

    // Numbers 0 and 4 both mean the bottom left corner; 3 is the centre of the path rect. All
    // points are in item coordinates.
    QTest::newRow("0") << 0 << QPointF(10, 60);
    QTest::newRow("1") << 1 << QPointF(10, 20);
    QTest::newRow("2") << 2 << QPointF(40, 20);
    QTest::newRow("3") << 3 << QPointF(25, 40);
    QTest::newRow("4") << 4 << QPointF(10, 60);
    QTest::newRow("5") << 5 << QPointF(40, 60);
    QTest::newRow("7 unchanged") << 7 << QPointF(-1, -1);
    QTest::newRow("-1 unchanged") << -1 << QPointF(-1, -1);
}

void tst_graphicblock::insertionPointByNumber()
{
    QFETCH(int, number);
    QFETCH(QPointF, expected);
    basegraphicentity block;
    block.setPath(rectanglePath(QRectF(10, 20, 30, 40)));
    // A point that no corner or centre of the rect has, so an unknown number can be seen to leave
    // the field alone.
    block.SetInsertPoint(QPointF(-1, -1));
    block.SetInsertPoint(number);
    QCOMPARE(block.InsertionPoint(), expected);
}

void tst_graphicblock::lineAngle_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QPointF>("end");
    QTest::addColumn<double>("rotation");
    QTest::addColumn<double>("angle");

    QTest::newRow("line to the right") << 17 << QPointF(10, 0) << 0.0 << 0.0;
    // Angles run counterclockwise while y grows downwards, so a line towards negative y has 90
    // degrees.
    QTest::newRow("line upwards") << 17 << QPointF(0, -10) << 0.0 << 90.0;
    QTest::newRow("line to the left") << 17 << QPointF(-10, 0) << 0.0 << 180.0;
    // Qt turns clockwise on the screen for a positive rotation, so the line ends up pointing down,
    // at 270 degrees.
    QTest::newRow("line turned on the scene") << 17 << QPointF(10, 0) << 90.0 << 270.0;
    QTest::newRow("polyline keeps its field") << 0 << QPointF(10, 0) << 0.0 << 33.0;
}

void tst_graphicblock::lineAngle()
{
    QFETCH(int, type);
    QFETCH(QPointF, end);
    QFETCH(double, rotation);
    QFETCH(double, angle);
    basegraphicentity block;
    block.SetTypeofBlock(static_cast<CommonFunctions::entities>(type));
    // A value that none of the computed angles has: it must come back for the polyline and must
    // not for the lines.
    block.SetAngle(33.0);
    QPainterPath path(QPointF(0, 0));
    path.lineTo(end);
    block.setPath(path);
    block.setRotation(rotation);
    // The angle comes from floating-point geometry, and QCOMPARE is of little use where the
    // expected value is zero, so a fixed tolerance is used.
    QVERIFY(qAbs(block.Angle() - angle) < 1e-9);
}

void tst_graphicblock::pathShapes_data()
{
    QTest::addColumn<QPainterPath>("path");
    QTest::addColumn<bool>("multi");
    QTest::addColumn<bool>("poly");
    QTest::addColumn<bool>("closed");

    QPainterPath threeLines(QPointF(0, 0));
    threeLines.lineTo(10, 0);
    threeLines.lineTo(10, 10);
    threeLines.lineTo(0, 10);
    QTest::newRow("three lines") << threeLines << false << true << false;
    QPainterPath oneCubic(QPointF(0, 0));
    oneCubic.cubicTo(1, 5, 9, 5, 10, 0);
    // One cubic is a single segment although it has four path elements, so the element count alone
    // cannot decide what counts as a poly curve.
    QTest::newRow("one cubic") << oneCubic << false << false << false;
    QPainterPath cubicAndLine = oneCubic;
    cubicAndLine.lineTo(0, 0);
    // The last line returns to the start, and equal end points are enough to count as closed.
    QTest::newRow("cubic and line") << cubicAndLine << false << true << true;
    QPainterPath twoLines(QPointF(0, 0));
    twoLines.lineTo(5, 0);
    twoLines.moveTo(0, 5);
    twoLines.lineTo(5, 5);
    QTest::newRow("two subpaths") << twoLines << true << true << false;
    QTest::newRow("rectangle") << rectanglePath(QRectF(0, 0, 4, 4)) << false << true << true;
    QTest::newRow("empty") << QPainterPath() << false << false << false;
}

void tst_graphicblock::pathShapes()
{
    QFETCH(QPainterPath, path);
    QFETCH(bool, multi);
    QFETCH(bool, poly);
    QFETCH(bool, closed);
    basegraphicentity block;
    block.setPath(path);
    QCOMPARE(block.isMultiCurve(), multi);
    QCOMPARE(block.isPolyCurve(), poly);
    // The opposite value is stored first, so the test passes only if isClosed looks at the path
    // and not at the stored flag.
    block.SetClosed(!closed);
    QCOMPARE(block.isClosed(), closed);
}

// setmyPath sets the size from the path, reports the end point and moves the
// corner handles, except for text, whose layout places its own.
void tst_graphicblock::setPathFollowers()
{
    for (const auto type : { CommonFunctions::PolyLine, CommonFunctions::Text }) {
        basegraphicentity block;
        block.SetTypeofBlock(type);
        // The offset tells the two coordinate systems apart: the end point is reported in item
        // coordinates, the handles are placed in scene coordinates.
        block.setPos(100, 0);
        QList<curvenodes*> holders;
        for (int k = 0; k < 4; ++k) {
            auto* holder = new curvenodes(nullptr);
            holder->setplacehodertype(k, QRectF());
            block.AddPlacePointNode(holder);
            holders << holder;
        }
        QSignalSpy lastPoint(&block, &basegraphicentity::setlastpoint);
        QPainterPath path(QPointF(5, 5));
        path.lineTo(25, 5);
        path.lineTo(25, 15);
        block.setmyPath(path);

        QCOMPARE(block.Width(), 20.0);
        QCOMPARE(block.Height(), 10.0);
        if (type == CommonFunctions::Text) {
            QCOMPARE(lastPoint.count(), 0);
            QCOMPARE(holders.at(0)->pos(), QPointF());
            continue;
        }
        QCOMPARE(lastPoint.count(), 1);
        QCOMPARE(lastPoint.first().at(0).toPointF(), QPointF(25, 15));
        // The path rect runs from (5, 5) to (25, 15). Grown by 4 it runs from (1, 1) to (29, 19),
        // and the block's position adds 100 to x, which gives the four corners in clockwise order.
        QCOMPARE(holders.at(0)->pos(), QPointF(101, 1));
        QCOMPARE(holders.at(1)->pos(), QPointF(129, 1));
        QCOMPARE(holders.at(2)->pos(), QPointF(129, 19));
        QCOMPARE(holders.at(3)->pos(), QPointF(101, 19));
    }
}

void tst_graphicblock::linePoints()
{
    basegraphicentity block;
    QPainterPath path(QPointF(1, 2));
    block.setPath(path);
    block.setPos(10, 20);
    QCOMPARE(block.FirstLinePoint(), QPointF(11, 22));
    // A path with a single element has no second point, and the answer is a null point without the
    // block's position added.
    QCOMPARE(block.SecondLinePoint(), QPointF());
    path.lineTo(31, 42);
    block.setPath(path);
    QCOMPARE(block.SecondLinePoint(), QPointF(41, 62));
    // The line goes 30 across and 40 down, so its length is 50.
    QCOMPARE(block.Length(), 50.0);
    // These are requests as well: with nobody connected to their signals the path stays as it is.
    block.ChangeFirstLinePoint(QPointF(1, 1));
    block.ChangeSecondLinePoint(QPointF(1, 1));
    QCOMPARE(block.path(), path);
}

// Window 1000 by 500; a block touching an edge is inside.
void tst_graphicblock::windowTest_data()
{
    QTest::addColumn<bool>("isPoint");
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<QPointF>("insertion");
    QTest::addColumn<bool>("out");

    // Lies outside the window, so a block that is not a point would be reported as out if its
    // insertion point were looked at.
    const QPointF unused(-50, -50);
    QTest::newRow("right edge at 1000") << false << QRectF(900, 100, 100, 50) << unused << false;
    QTest::newRow("right edge at 1000.001") << false << QRectF(900.001, 100, 100, 50) << unused << true;
    QTest::newRow("left edge at -0.001") << false << QRectF(-0.001, 100, 100, 50) << unused << true;
    QTest::newRow("top edge at -0.001") << false << QRectF(10, -0.001, 100, 50) << unused << true;
    QTest::newRow("bottom edge at 500") << false << QRectF(10, 450, 100, 50) << unused << false;
    QTest::newRow("bottom edge at 500.001") << false << QRectF(10, 450.001, 100, 50) << unused << true;
    QTest::newRow("whole window") << false << QRectF(0, 0, 1000, 500) << unused << false;
    // The path lies far outside, but a point block is judged by its insertion point alone.
    QTest::newRow("point at (1000, 0)") << true << QRectF(5000, 5000, 1, 1) << QPointF(1000, 0) << false;
    QTest::newRow("point at (1000, 500)") << true << QRectF() << QPointF(1000, 500) << false;
    QTest::newRow("point at (0, 0)") << true << QRectF() << QPointF(0, 0) << false;
    QTest::newRow("point past the right") << true << QRectF() << QPointF(1000.001, 0) << true;
    QTest::newRow("point above") << true << QRectF() << QPointF(0, -0.001) << true;
    QTest::newRow("point below") << true << QRectF(0, 0, 5, 5) << QPointF(3, 500.001) << true;
    // Comparisons with NaN are false, so a check written as "less than 0 or greater than the
    // width" would take this point for inside.
    QTest::newRow("point not a number") << true << QRectF() << QPointF(qQNaN(), 10) << true;
}

void tst_graphicblock::windowTest()
{
    QFETCH(bool, isPoint);
    QFETCH(QRectF, rect);
    QFETCH(QPointF, insertion);
    QFETCH(bool, out);
    basegraphicentity block;
    block.SetTypeofBlock(isPoint ? CommonFunctions::Point : CommonFunctions::Rectangle);
    if (!rect.isNull())
        block.setPath(rectanglePath(rect));
    block.SetInsertPoint(insertion);
    // The flag starts with the wrong value, so the last check shows that the test writes it both
    // ways and does not merely return the result.
    block.SetOutofMarkingWindow(!out);
    QCOMPARE(block.checkOutofMarkingWindow(1000, 500), out);
    QCOMPARE(block.isOutofMarkingWindow(), out);
}

void tst_graphicblock::controlLines()
{
    QGraphicsScene scene;
    {
        // The inner scope ends the block before the scene, so the lines it still holds can be
        // counted afterwards.
        basegraphicentity block;
        const QPainterPath path = curveAndLine();
        auto* first = new CountedLine(QLineF());
        auto* second = new CountedLine(QLineF());
        auto* stray = new CountedLine(QLineF());
        block.addcontrolline(first, 0, 1);
        block.addcontrolline(second, 2, 3);
        block.addcontrolline(stray, 4, 5); // points past the end of the path
        QCOMPARE(CountedLine::alive, 3);

        QPainterPath moved = path;
        moved.setElementPositionAt(1, 11, 22);
        // Moving an element updates the lines that have it as either end, and both ends are read
        // again from the path. The first line belongs to elements 0 and 1, so it now runs from (0,
        // 0) to (11, 22).
        block.moveline(&moved, 1);
        QCOMPARE(first->line(), QLineF(0, 0, 11, 22));
        block.moveline(&moved, 3);
        QCOMPARE(second->line(), QLineF(30, 20, 40, 0));
        moved.setElementPositionAt(2, 33, 25);
        block.moveline(&moved, 2);
        QCOMPARE(second->line(), QLineF(33, 25, 40, 0));
        // The path has elements 0 to 4. Index 5 does not exist, and element 4 has 5 as its
        // partner, so in both cases the stray line must stay untouched.
        block.moveline(&moved, 5);
        block.moveline(&moved, 4);
        QCOMPARE(stray->line(), QLineF());

        // Without a scene the call does nothing, and the records stay usable for the next one.
        block.addalllines(nullptr);
        QCOMPARE(first->scene(), nullptr);
        block.addalllines(&scene);
        QCOMPARE(first->scene(), &scene);
        QCOMPARE(stray->scene(), &scene);

        block.deletealllines(&scene);
        QCOMPARE(first->scene(), nullptr);
        // The lines leave the scene at once, but their deletion may be put off, so the count is
        // checked only after pending deletions have run.
        processDeferredDeletes();
        QCOMPARE(CountedLine::alive, 0);
        block.moveline(&moved, 1); // no records left to touch

        // Lines never put on a scene still go with the block.
        block.addcontrolline(new CountedLine(QLineF()), 0, 1);
    }
    QCOMPARE(CountedLine::alive, 0);
    QVERIFY(scene.items().isEmpty());
}

// The block reads the place-holders' recorded mouse positions, from which
// a corner drag works out its step.
void tst_graphicblock::placeHolderPositionsThroughBlock()
{
    QGraphicsScene scene;
    auto* block = new EditableBlock;
    block->setPath(curveAndLine());
    scene.addItem(block);
    // Selecting the block, which is already on the scene, is what builds its nodes, place-holders
    // and lines.
    block->setSelected(true);
    QCOMPARE(int(block->GetNodeType(0)), int(curvenodes::EndNode));
    QCOMPARE(int(block->GetNodeType(1)), int(curvenodes::ControlNode));
    QCOMPARE(int(block->GetNodeType(3)), int(curvenodes::EndNode));
    QCOMPARE(int(block->PlaceHolderType(2)), int(curvenodes::BottomRight));

    const QPointF corner(-4, -4); // top-left of the path rect grown by 4
    QSignalSpy moved(block->GetNode(0), &curvenodes::mousehasmoved);
    sendMouse(scene, QEvent::GraphicsSceneMousePress, corner, corner, Qt::LeftButton, Qt::LeftButton);
    // The arguments are the new position and the one before it. The holder must record the earlier
    // one, so both values read below are the corner itself and not (-5, -4).
    sendMouse(scene, QEvent::GraphicsSceneMouseMove, corner - QPointF(1, 0), corner, Qt::NoButton, Qt::LeftButton);
    QCOMPARE(block->PHlastpresssceneposition(0), corner);
    QCOMPARE(block->PHlastsceneposition(0), corner);
    sendMouse(scene, QEvent::GraphicsSceneMouseRelease, corner - QPointF(1, 0), corner - QPointF(1, 0), Qt::LeftButton,
              Qt::NoButton);

    sendMouse(scene, QEvent::GraphicsSceneMousePress, QPointF(60, 0), QPointF(60, 0), Qt::LeftButton, Qt::LeftButton);
    sendMouse(scene, QEvent::GraphicsSceneMouseMove, QPointF(62, 1), QPointF(60, 0), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(block->INlastpresssceneposition(4), QPointF(60, 0));
    QCOMPARE(block->INlastsceneposition(4), QPointF(60, 0));
    // The dragged node follows the mouse, while its recorded positions still hold the start of the
    // drag.
    QCOMPARE(block->GetNode(4)->pos(), QPointF(62, 1));
    // The spy watches node 0, which neither the corner drag nor the drag of node 4 may set off.
    QCOMPARE(moved.count(), 0);
    sendMouse(scene, QEvent::GraphicsSceneMouseRelease, QPointF(62, 1), QPointF(62, 1), Qt::LeftButton, Qt::NoButton);
}

// Every selection makes handles and lines; every deselection must delete them.
void tst_graphicblock::selectionLeavesNothingBehind()
{
    QGraphicsScene scene;
    auto* block = new EditableBlock;
    block->setPath(curveAndLine());
    scene.addItem(block);

    block->setSelected(true);
    // The block, five nodes, four place-holders, two lines and their layer.
    QCOMPARE(scene.items().size(), 13);
    QCOMPARE(CountedLine::alive, 2);
    block->setSelected(false);

    for (int round = 0; round < 1000; ++round) {
        block->setSelected(true);
        block->setSelected(false);
        // Checked in each round before any pending deletion has run: the handles and the lines'
        // layer have to be off the scene as soon as the block is deselected.
        QCOMPARE(scene.items().size(), 1);
    }
    processDeferredDeletes();
    QCOMPARE(scene.items().size(), 1);
    // The handles must be gone from the block's QObject children and from its graphics children,
    // which are two separate lists.
    QCOMPARE(block->children().size(), 0);
    QCOMPARE(block->childItems().size(), 0);
    QCOMPARE(CountedLine::alive, 0);
    QCOMPARE(block->GetNode(0), nullptr);
}

// A double click on a node may take every handle off the scene, the clicked
// one included, while its own handler is still running.
void tst_graphicblock::handleRemovedInsideItsOwnHandler()
{
    QGraphicsScene scene;
    auto* block = new EditableBlock;
    block->setPath(curveAndLine());
    scene.addItem(block);
    block->setSelected(true);
    curvenodes* node = block->GetNode(4);
    QVERIFY(node);
    // Connected after the block's own handler, and Qt calls receivers in the order of connection.
    // The spy is therefore reached when the node is already off the scene, and it can count the
    // signal only if the node still exists then.
    QSignalSpy doubleClicked(node, &curvenodes::mousedoubleclicked);

    sendMouse(scene, QEvent::GraphicsSceneMouseDoubleClick, QPointF(60, 0), QPointF(60, 0), Qt::LeftButton,
              Qt::LeftButton);
    QCOMPARE(doubleClicked.count(), 1);
    QCOMPARE(scene.items().size(), 1);
    // The release follows a double click whose receiver is gone; the scene has to cope without
    // delivering it to the removed node.
    sendMouse(scene, QEvent::GraphicsSceneMouseRelease, QPointF(60, 0), QPointF(60, 0), Qt::LeftButton, Qt::NoButton);
    processDeferredDeletes();
    QCOMPARE(block->children().size(), 0);
    QCOMPARE(CountedLine::alive, 0);
}

// A scene destroyed before the block takes the handles and lines it holds;
// the block must not delete them a second time.
void tst_graphicblock::sceneDestroyedFirst()
{
    auto scene = std::make_unique<QGraphicsScene>();
    auto block = std::make_unique<EditableBlock>();
    block->setPath(curveAndLine());
    scene->addItem(block.get());
    block->setSelected(true);
    // Taking the block off and adding it again changes the order of the scene's items, with the
    // handles now before the block. GetNode below confirms that they outlive this.
    scene->removeItem(block.get());
    scene->addItem(block.get()); // now the last of the scene's items
    QVERIFY(block->GetNode(0));
    // The unique_ptr owns the block. Were it still on the scene, the scene's destructor would
    // delete it and block.reset would do so again.
    scene->removeItem(block.get());
    scene.reset();
    QCOMPARE(CountedLine::alive, 0);
    // The block's list must have noticed that the node died with the scene; a stale pointer here
    // would be deleted again by the block's destructor.
    QCOMPARE(block->GetNode(0), nullptr);
    block.reset();
}

void tst_graphicblock::blockDestroyedWhileEditing()
{
    QGraphicsScene scene;
    auto* block = new EditableBlock;
    block->setPath(curveAndLine());
    scene.addItem(block);
    block->setSelected(true);
    QCOMPARE(scene.items().size(), 13);
    // Deleting an item also takes it off its scene. The other twelve items must go with it, and
    // the lines are counted straight away, with no pending deletions run in between.
    delete block;
    QVERIFY(scene.items().isEmpty());
    QCOMPARE(CountedLine::alive, 0);
}

void tst_graphicblock::blocksCollideAsTheSceneSays_data()
{
    QTest::addColumn<QPainterPath>("other");
    QTest::addColumn<QPointF>("otherAt");
    QTest::addColumn<double>("turned");
    const QPainterPath square = rectanglePath(QRectF(0, 0, 20, 20));
    QPainterPath line(QPointF(0, 0));
    line.lineTo(30, 0);
    QTest::newRow("overlapping") << square << QPointF(10, 10) << 0.0;
    // The block stands at (5, 5) and is 20 wide, so its outline ends at x = 25. The rows at 25,
    // 28.5 and 28 leave gaps of 0, 3.5 and 3 between the outlines, around the point where the
    // margins of the two items stop meeting.
    QTest::newRow("inside the margin only") << square << QPointF(25, 0) << 0.0;
    QTest::newRow("just beyond the margin") << square << QPointF(28.5, 0) << 0.0;
    QTest::newRow("touching the margin") << square << QPointF(28, 0) << 0.0;
    QTest::newRow("far apart") << square << QPointF(300, 300) << 0.0;
    QTest::newRow("covering it") << rectanglePath(QRectF(-50, -50, 200, 200)) << QPointF(0, 0) << 0.0;
    // A flat line has a path rect without height, and the empty outline below has no size at all.
    // Plain rectangle intersection answers no for such rects, so these rows catch a shortcut that
    // relies on it.
    QTest::newRow("a flat line across") << line << QPointF(-5, 10) << 0.0;
    QTest::newRow("a flat line beyond") << line << QPointF(-5, 40) << 0.0;
    QTest::newRow("an empty outline") << QPainterPath() << QPointF(5, 5) << 0.0;
    // A turned block is not placed by a move alone, so its rect cannot simply be shifted and the
    // full test has to decide.
    QTest::newRow("turned, near") << square << QPointF(26, -6) << 45.0;
    QTest::newRow("turned, apart") << square << QPointF(60, 60) << 30.0;
}

// Whatever the shortcut for blocks placed by a move alone, two blocks
// collide by bounding rect exactly when the scene's own test says so.
void tst_graphicblock::blocksCollideAsTheSceneSays()
{
    QFETCH(QPainterPath, other);
    QFETCH(QPointF, otherAt);
    QFETCH(double, turned);
    QGraphicsScene scene;
    auto* layer = new QGraphicsRectItem;
    scene.addItem(layer);
    auto* block = new linecurvepathitem;
    block->setPath(rectanglePath(QRectF(0, 0, 20, 20)));
    // One block has a parent and the other stands on the scene itself, so their positions cannot
    // be compared directly without regard to the parent.
    block->setParentItem(layer);
    block->setPos(5, 5);
    auto* near = new linecurvepathitem;
    near->setPath(other);
    scene.addItem(near);
    near->setPos(otherAt);
    near->setRotation(turned);
    // Both directions are tried, because the overridden test runs on the first item and the two
    // items differ in parent and rotation.
    for (const auto& [a, b] : { std::pair<QGraphicsItem*, QGraphicsItem*> { block, near }, { near, block } }) {
        // The qualified name calls Qt's own test and bypasses the override, which gives the
        // reference for the next line.
        const bool scenes = a->QGraphicsItem::collidesWithItem(b, Qt::IntersectsItemBoundingRect);
        QCOMPARE(a->collidesWithItem(b, Qt::IntersectsItemBoundingRect), scenes);
    }
}

QTEST_MAIN(tst_graphicblock)
#include "tst_graphicblock.moc"
