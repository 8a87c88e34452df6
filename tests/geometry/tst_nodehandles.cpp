// Node handles: the signals a handle sends for each type, mouse button and
// modifier, driven by synthesised scene mouse events; its colours and setters.
#include <QtTest>

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>

#include "curvenodes.h"
#include "scenemouse.h"
#include "testsupport.h"

// Each mouse test puts one handle at (50, 50) in a fresh scene, attaches a signal spy, sends the
// events and then compares the spy's arguments and the handle's state with the data row. Rows hold
// the node type as a plain number that is cast back to the enum: 0 blue, 1 yellow, 2 green, 3 red,
// 4 place-holder, 5 cyan. The values in a row must follow the order of the addColumn calls.
class tst_nodehandles : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs this before every data row, not just once per test function.
    void init() { testsupport::resetToDefaults(); }

    void handleMove_data();
    void handleMove();
    void handleRelease_data();
    void handleRelease();
    void handleDoubleClick_data();
    void handleDoubleClick();
    void handleColours_data();
    void handleColours();
    void handleSetters();
};

// A handle at (50, 50), pressed there and moved to (53, 46).
void tst_nodehandles::handleMove_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("emits");
    // Looked at only when emits is true, as are placeholder and control; rows without a signal
    // just fill these columns.
    QTest::addColumn<QPointF>("reported");
    QTest::addColumn<bool>("placeholder");
    QTest::addColumn<bool>("control");
    QTest::addColumn<QPointF>("handleAfter");
    QTest::addColumn<bool>("selectedByPress");

    // QtTest checks each streamed value against its column's type, so the enum values become int
    // here to fit the int columns.
    const int left = Qt::LeftButton, right = Qt::RightButton, none = Qt::NoModifier, ctrl = Qt::ControlModifier;
    // Types 0 to 2 report the distance from the press, (53, 46) - (50, 50) = (3, -4), and follow
    // the mouse. Types 3 to 5 report the scene position itself and stay where they are.
    const QPointF step(3, -4), scenePos(53, 46), stays(50, 50);
    QTest::newRow("blue, left") << 0 << left << none << true << step << false << false << scenePos << true;
    QTest::newRow("yellow, left") << 1 << left << none << true << step << false << false << scenePos << true;
    QTest::newRow("green, left") << 2 << left << none << true << step << false << false << scenePos << true;
    QTest::newRow("blue, left with Ctrl") << 0 << left << ctrl << true << step << false << false << scenePos << true;
    // The right button still selects a blue handle on press, but moving with it neither sends the
    // signal nor shifts the handle. Holding it together with the left button, as in the next row,
    // gives the same result.
    QTest::newRow("blue, right") << 0 << right << none << false << QPointF() << false << false << stays << true;
    QTest::newRow("blue, left and right")
        << 0 << (left | right) << none << false << QPointF() << false << false << stays << true;
    QTest::newRow("red, left with Ctrl") << 3 << left << ctrl << true << scenePos << false << false << stays << false;
    QTest::newRow("cyan, left") << 5 << left << none << true << scenePos << false << false << stays << false;
    QTest::newRow("place-holder, left") << 4 << left << none << true << scenePos << true << false << stays << false;
    QTest::newRow("place-holder, Ctrl") << 4 << left << ctrl << true << scenePos << true << true << stays << false;
    // The control flag stands for Ctrl alone: adding Shift still sends the signal, but with the
    // flag false.
    QTest::newRow("place-holder, Ctrl+Shift") << 4 << left << int(Qt::ControlModifier | Qt::ShiftModifier) << true
                                              << scenePos << true << false << stays << false;
    QTest::newRow("place-holder, right") << 4 << right << ctrl << false << QPointF() << false << false << stays
                                         << false;
}

// Checks the state after the press first, then the effect of a single move event.
void tst_nodehandles::handleMove()
{
    QFETCH(int, type);
    QFETCH(int, buttons);
    QFETCH(int, modifiers);
    QFETCH(bool, emits);
    QFETCH(QPointF, reported);
    QFETCH(bool, placeholder);
    QFETCH(bool, control);
    QFETCH(QPointF, handleAfter);
    QFETCH(bool, selectedByPress);

    QGraphicsScene scene;
    // The scene takes ownership of the handle in addItem, so the test never deletes it.
    auto* handle = new curvenodes(static_cast<curvenodes::nodetypes>(type), 50, 50);
    handle->setpathpointnumber(7);
    scene.addItem(handle);
    QSignalSpy moved(handle, &curvenodes::mousehasmoved);

    // A press event names one button beside the set of those held; for left and right together the
    // left one is named.
    const auto pressed = Qt::MouseButton(buttons & Qt::LeftButton ? Qt::LeftButton : Qt::RightButton);
    sendMouse(scene, QEvent::GraphicsSceneMousePress, QPointF(50, 50), QPointF(50, 50), pressed,
              Qt::MouseButtons(buttons), Qt::KeyboardModifiers(modifiers));
    // The scene passes moves to the item that grabbed the mouse on press, so without this grab the
    // move below would not reach the handle.
    QCOMPARE(scene.mouseGrabberItem(), handle);
    QCOMPARE(handle->isSelected(), selectedByPress);
    QCOMPARE(handle->pressScenePosition(), QPointF(50, 50));
    sendMouse(scene, QEvent::GraphicsSceneMouseMove, QPointF(53, 46), QPointF(50, 50), Qt::NoButton,
              Qt::MouseButtons(buttons), Qt::KeyboardModifiers(modifiers));

    // The last position is the one handed in with the event, (50, 50), not the new position (53,
    // 46).
    QCOMPARE(handle->lastScenePosition(), QPointF(50, 50));
    QCOMPARE(handle->pos(), handleAfter);
    QCOMPARE(moved.count(), emits ? 1 : 0);
    if (emits) {
        // A failed QCOMPARE leaves the function, so the count check above ensures there is a first
        // signal to read. Its arguments are x, y, the path point number set above, the
        // place-holder flag and the control flag.
        const QList<QVariant> args = moved.first();
        QCOMPARE(QPointF(args.at(0).toDouble(), args.at(1).toDouble()), reported);
        QCOMPARE(args.at(2).toInt(), 7);
        QCOMPARE(args.at(3).toBool(), placeholder);
        QCOMPARE(args.at(4).toBool(), control);
    }
}

void tst_nodehandles::handleRelease_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("emits");
    QTest::addColumn<bool>("control");
    QTest::addColumn<QPointF>("handleAfter");

    // Every handle reports its release; only a place-holder moves with it.
    QTest::newRow("blue") << 0 << int(Qt::NoModifier) << true << false << QPointF(50, 50);
    QTest::newRow("red") << 3 << int(Qt::NoModifier) << true << false << QPointF(50, 50);
    QTest::newRow("place-holder") << 4 << int(Qt::NoModifier) << true << false << QPointF(53, 46);
    QTest::newRow("place-holder, Ctrl") << 4 << int(Qt::ControlModifier) << true << true << QPointF(53, 46);
    QTest::newRow("place-holder, Ctrl+Alt")
        << 4 << int(Qt::ControlModifier | Qt::AltModifier) << true << false << QPointF(53, 46);
}

// Goes from press to release with no move event between them, so a changed position can come only
// from the release.
void tst_nodehandles::handleRelease()
{
    QFETCH(int, type);
    QFETCH(int, modifiers);
    QFETCH(bool, emits);
    QFETCH(bool, control);
    QFETCH(QPointF, handleAfter);

    QGraphicsScene scene;
    auto* handle = new curvenodes(static_cast<curvenodes::nodetypes>(type), 50, 50);
    handle->setpathpointnumber(2);
    scene.addItem(handle);
    QSignalSpy released(handle, &curvenodes::mousereleased);
    const auto mods = Qt::KeyboardModifiers(modifiers);
    sendMouse(scene, QEvent::GraphicsSceneMousePress, QPointF(50, 50), QPointF(50, 50), Qt::LeftButton, Qt::LeftButton,
              mods);
    // No button is held any more after this event, which makes the scene drop the mouse grab; the
    // last check of this test relies on that.
    sendMouse(scene, QEvent::GraphicsSceneMouseRelease, QPointF(53, 46), QPointF(50, 50), Qt::LeftButton, Qt::NoButton,
              mods);

    QCOMPARE(handle->pos(), handleAfter);
    QCOMPARE(released.count(), emits ? 1 : 0);
    // Unlike a move, a release reports the scene position for blue handles too: (53, 46), not the
    // distance (3, -4).
    if (emits)
        QCOMPARE(released.first(), QList<QVariant>({ 53.0, 46.0, 2, type == curvenodes::PlaceHolderNode, control }));
    QCOMPARE(scene.mouseGrabberItem(), nullptr);
}

void tst_nodehandles::handleDoubleClick_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("emits");

    // Of the six types, only type 0 is expected to answer a double click with the signal.
    for (int type = 0; type <= 5; ++type)
        QTest::newRow(qPrintable(QStringLiteral("type %1").arg(type))) << type << (type == 0);
}

void tst_nodehandles::handleDoubleClick()
{
    QFETCH(int, type);
    QFETCH(bool, emits);

    QGraphicsScene scene;
    auto* handle = new curvenodes(static_cast<curvenodes::nodetypes>(type), 50, 50);
    handle->setpathpointnumber(4);
    scene.addItem(handle);
    // Selected beforehand, so that the check below can see the double click take the selection
    // away.
    handle->setSelected(true);
    QSignalSpy doubleClicked(handle, &curvenodes::mousedoubleclicked);
    // The last position differs from the current one on purpose: finding (49, 49) afterwards shows
    // which of the two the handle stored.
    sendMouse(scene, QEvent::GraphicsSceneMouseDoubleClick, QPointF(50, 50), QPointF(49, 49), Qt::LeftButton,
              Qt::LeftButton);

    QVERIFY(!handle->isSelected());
    QCOMPARE(handle->lastScenePosition(), QPointF(49, 49));
    QCOMPARE(doubleClicked.count(), emits ? 1 : 0);
    if (emits)
        QCOMPARE(doubleClicked.first().at(0).toInt(), 4);
}

void tst_nodehandles::handleColours_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QColor>("colour");

    // Indexed by node type, so the order matters and the loop below must stay within these six
    // entries.
    const QColor colours[] = { Qt::blue, Qt::yellow, Qt::green, Qt::red, Qt::black, Qt::cyan };
    for (int type = 0; type <= 5; ++type)
        QTest::newRow(qPrintable(QStringLiteral("type %1").arg(type))) << type << false << colours[type];
    QTest::newRow("selected blue") << 0 << true << QColor(Qt::white);
    // Nothing is painted over the middle for a type outside the known ones, so the expected colour
    // is the background the image is filled with.
    QTest::newRow("unknown type: no fill") << 9 << false << QColor(Qt::darkGray);
}

// Renders the scene into an image and reads the pixel at the handle's centre.
void tst_nodehandles::handleColours()
{
    QFETCH(int, type);
    QFETCH(bool, selected);
    QFETCH(QColor, colour);

    QGraphicsScene scene;
    auto* handle = new curvenodes(nullptr);
    handle->settype(static_cast<curvenodes::nodetypes>(type));
    handle->setpathpoint(10, 10);
    scene.addItem(handle);
    handle->setSelected(selected);
    QImage image(21, 21, QImage::Format_RGB32);
    image.fill(Qt::darkGray);
    QPainter painter(&image);
    // Source and target are the same size, so one scene unit is one pixel and the handle at (10,
    // 10) has its centre at pixel (10, 10).
    scene.render(&painter, QRectF(0, 0, 21, 21), QRectF(0, 0, 21, 21));
    painter.end();
    QCOMPARE(image.pixelColor(10, 10), colour);
}

// The steps build on one another: the position and type left by one call are what the next checks
// start from.
void tst_nodehandles::handleSetters()
{
    curvenodes handle(nullptr);
    QCOMPARE(handle.gettype(), curvenodes::EndNode);
    QVERIFY(handle.flags() & QGraphicsItem::ItemIsMovable);
    QVERIFY(handle.flags() & QGraphicsItem::ItemIgnoresTransformations);

    // Corner 2 is the bottom right: x = 10 + 30 = 40, y = 20 + 40 = 60.
    handle.setplacehodertype(2, QRectF(10, 20, 30, 40));
    QCOMPARE(handle.pos(), QPointF(40, 60));
    QCOMPARE(handle.getplaceholdertype(), curvenodes::BottomRight);
    // 7 names no corner, so the call must leave both the position and the earlier corner
    // untouched.
    handle.setplacehodertype(7, QRectF(0, 0, 1, 1));
    QCOMPARE(handle.pos(), QPointF(40, 60));
    QCOMPARE(handle.getplaceholdertype(), curvenodes::BottomRight);

    // The offset is subtracted from the path point: 40 - 5 = 35 and 60 - (-5) = 65. The handle
    // itself does not move, so the two positions differ from here on.
    handle.movepathpoint(5, -5);
    QCOMPARE(handle.pathpoint(), QPointF(35, 65));
    QCOMPARE(handle.pos(), QPointF(40, 60));

    handle.settype(curvenodes::InsertionNode);
    QVERIFY(!(handle.flags() & QGraphicsItem::ItemIsMovable));
    // Going back to EndNode does not restore the movable flag, although a new handle of that type
    // starts with it.
    handle.settype(curvenodes::EndNode);
    QVERIFY(!(handle.flags() & QGraphicsItem::ItemIsMovable));

    // The painted square of a large handle must fit inside its bounds.
    curvenodes large(nullptr);
    large.settype(curvenodes::PlaceHolderNode);
    // Qt repaints an item by its bounding rectangle, so anything drawn outside it could leave
    // traces when the handle moves.
    QVERIFY(large.boundingRect().contains(QRectF(-3, -3, 6, 6)));
}

QTEST_MAIN(tst_nodehandles)
#include "tst_nodehandles.moc"
