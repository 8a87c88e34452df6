#ifndef CURVENODES_H
#define CURVENODES_H

#include <QGraphicsRectItem>
#include <QObject>
#include <QPointF>
#include <QRectF>

class QGraphicsSceneHoverEvent;
class QGraphicsSceneMouseEvent;

// The small square handle drawn on a selected graphic block, standing for one
// point of its path or one corner of its bounding box. It reports drags,
// releases and double clicks by signals and never changes the block itself.
class curvenodes : public QObject, public QGraphicsRectItem
{
    Q_OBJECT
public:
    // What the handle stands for; the type decides colour, size and drag.
    enum nodetypes : int {
        EndNode = 0,         // blue: a segment end point of a path block
        ControlNode = 1,     // yellow: a control point of a cubic
        SpareNode = 2,       // green: made by no block
        CentreNode = 3,      // red: the circle centre of circular text
        PlaceHolderNode = 4, // black: a corner handle
        InsertionNode = 5    // cyan: the insertion point of a text block
    };
    Q_ENUM(nodetypes)
    // The corner a place-holder stands for ("top" is the smaller y).
    enum PHtypes : int { TopLeft = 0, TopRight = 1, BottomRight = 2, BottomLeft = 3 };
    Q_ENUM(PHtypes)

    explicit curvenodes(QObject* parent = nullptr);
    curvenodes(nodetypes typeofnode, double x, double y);
    ~curvenodes() override;

    // Side of the square a handle of this type paints.
    static double sizeOfType(int typeofnode);

    QPointF pressScenePosition() const { return pressScenePos; }
    QPointF lastScenePosition() const { return lastScenePos; }
    QPointF pathpoint() const { return pathPoint; }
    int pathpointnumber() const { return pathPointNumber; }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

signals:
    void mousehasmoved(double dx, double dy, int elementno, bool placehold, bool mymodifier = false);
    void mousereleased(double dx, double dy, int elementno, bool placehold, bool mymodifier = false);
    void mousedoubleclicked(int elementno);

public slots:
    void settype(curvenodes::nodetypes typeofnode);
    curvenodes::nodetypes gettype();
    void setpathpoint(double x, double y);
    void setpathpoint(QPointF value);
    void setpathpointnumber(int number);
    void movepathpoint(double dx, double dy);
    void setplacehodertype(int curphtype, QRectF bdingrect);
    curvenodes::PHtypes getplaceholdertype();

private:
    void setRectForSize(double side);

    QPointF pressScenePos;
    QPointF lastScenePos;
    nodetypes nodeType = EndNode;
    QPointF pathPoint;
    int pathPointNumber = 0;
    PHtypes placeHolderType = TopLeft;
};

#endif
