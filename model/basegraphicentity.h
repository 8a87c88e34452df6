#ifndef BASEGRAPHICENTITY_H
#define BASEGRAPHICENTITY_H

#include <QGraphicsPathItem>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QPointer>
#include <QTimer>

#include <memory>

#include "baseblockentity.h"
#include "curvenodes.h"

class QGraphicsLineItem;
class QGraphicsScene;
class ControlLineLayer;

// Base of every block drawn on the design canvas: a block that is also a path
// item of the scene, its geometry being the item's path. It adds size, angle,
// insertion point, centres, dot marking, force code and the marking-window
// test, and keeps the handles and control lines that edit it.
//
// Its move and size setters change nothing themselves: they emit the change
// requested and the view applies it as an undoable command.
//
// Handles and control lines exist while the block is edited. Taking them off
// the scene (removeallnodes, removeplaceholders, deletealllines) also deletes
// them, deferred, because a handle may be taken off from inside its own mouse
// handler. The handle accessors answer (0, 0), null or -1 for an index
// outside their list.
class basegraphicentity : public baseblockentity, public QGraphicsPathItem
{
    Q_OBJECT
public:
    basegraphicentity();
    ~basegraphicentity() override;

    static constexpr int DefaultForceCode = 25;

signals:
    void setlastpoint(QPointF curposition);
    void changesize(basegraphicentity* targetitem, double width, double height);
    // isnotmove: the move was typed into a panel (true) rather than dragged.
    void entitymoved(basegraphicentity* targetitem, bool isnotmove, double dx, double dy);

public slots:
    // One tick of the press timer (see pressBlock).
    void presstimertimeout() { ++PressTicks; }
    virtual double Width();
    virtual void SetWidth(double value);
    virtual void ChangeWidth(double value);
    virtual double Height();
    virtual void SetHeight(double value);
    virtual void ChangeHeight(double value);
    virtual QPointF TopLeft();
    virtual void SetTopLeft(QPointF value);
    virtual QPointF TopRight();
    virtual void SetTopRight(QPointF value);
    virtual QPointF BottomLeft();
    virtual void SetBottomLeft(QPointF value);
    virtual QPointF BottomRight();
    virtual void SetBottomRight(QPointF value);
    virtual bool isClosed();
    virtual void SetClosed(bool value);
    virtual bool isAspectRatio();
    virtual void SetAspect(bool value);
    virtual double Angle();
    virtual void SetAngle(double value);
    virtual void ChangeAngle(double value);
    virtual QPointF InsertionPoint();
    virtual void SetInsertPoint(QPointF value);
    virtual void SetInsertPoint(int value);
    virtual void ChangeInsertPoint(QPointF value);
    virtual QPointF Center();
    virtual void SetCenterPoint(QPointF value);
    virtual QPointF CircleCenter();
    virtual void SetCircleCenter(QPointF value);
    virtual void ChangeCircleCenterPoint(QPointF value);
    virtual QPointF FirstLinePoint();
    virtual void ChangeFirstLinePoint(QPointF value);
    virtual QPointF SecondLinePoint();
    virtual void ChangeSecondLinePoint(QPointF value);
    virtual double Length();
    virtual bool isDotMarking();
    virtual void SetDotMarking(bool value);
    virtual int ForceCode();
    virtual void SetForceCode(int value);
    virtual void ClearNodeList();
    virtual void ClearLineList();
    virtual void ClearPlacePoints();
    virtual void AddPlacePointNode(curvenodes* mynode);
    virtual void AddNode(curvenodes* mynode);
    virtual curvenodes::PHtypes PlaceHolderType(int eleno);
    virtual curvenodes::nodetypes GetNodeType(int eleno);
    virtual curvenodes* GetNode(int eleno);
    virtual QPointF PHlastpresssceneposition(int eleno);
    virtual QPointF PHlastsceneposition(int eleno);
    virtual QPointF INlastpresssceneposition(int eleno);
    virtual QPointF INlastsceneposition(int eleno);
    // The block takes ownership of the line item.
    virtual void addcontrolline(QGraphicsLineItem* newline, int prevpoint, int nextpoint);
    virtual void moveline(QPainterPath* curpath, int elemno);
    virtual void addalllines(QGraphicsScene* curscene);
    virtual void deletealllines(QGraphicsScene* curscene);
    virtual void removeallnodes(QGraphicsScene* curscene);
    virtual void removeplaceholders(QGraphicsScene* curscene);
    virtual void changephpositions(QPainterPath mypath);
    // Moves the shown handles and control lines by a scene step, keeping the
    // same items: a block dragged as a whole keeps its handles under it.
    // While the block itself is dragged its handles are off the scene and
    // only the step is added up; they go to their place once, at the release.
    void shiftHandles(const QPointF& by);
    // The block shows handles (node handles or place-holders) on its scene,
    // or has them off it while it is dragged.
    bool hasHandles() const;
    // The node handles, then the place-holders, that still exist.
    QList<curvenodes*> handleItems() const;
    // Shows (true) or removes (false) the handles; nothing here. An override
    // must not show handles while the block is on no scene.
    virtual void NodesVisibility(bool value);
    virtual void setmyPath(QPainterPath mypath);
    virtual bool isMultiCurve();
    virtual bool isPolyCurve();
    virtual bool isOutofMarkingWindow();
    virtual bool SetOutofMarkingWindow(bool value);
    virtual bool checkOutofMarkingWindow(double maxvalx, double maxvaly);

public:
    // Set by whoever puts the block on the canvas; the block ignores the
    // mouse until then.
    bool isPlaced = false;
    // The current press has turned into a drag of the whole block.
    bool isMoved = false;

    // The whole rectangle of the block's outline is clickable, inside and
    // out.
    QPainterPath shape() const override;
    // Between two blocks the scene places without turning or scaling
    // them, and neither clipped, the rects say all: the block's bounding
    // rect against the other's outline rect, as the scene compares them,
    // without building and mapping an outline for each of the dozens of
    // blocks a drag step touches in a dense design. Otherwise as any item.
    bool collidesWithItem(const QGraphicsItem* other,
                          Qt::ItemSelectionMode mode = Qt::IntersectsItemShape) const override;

protected:
    // A press on a block selects it and nothing else on its scene.
    void selectAlone();

    // The block-drag gesture shared by path and text blocks. A press starts
    // the press timer, whose ticks are counted in PressTicks; a drag is
    // reported only after two ticks, so a shaky click does not move the
    // block. Press: false when the event is not for the block (it is
    // ignored). Drag step: true when the step is to be reported, with the
    // scene step; report it with reportBlockDrag. Release: true when the
    // press was a plain click (the derived block then says so).
    bool pressBlock(QGraphicsSceneMouseEvent* event);
    bool blockDragStep(QGraphicsSceneMouseEvent* event, QPointF& step);
    void reportBlockDrag(const QPointF& step, int ticksAfterDrag);
    bool releaseBlock(QGraphicsSceneMouseEvent* event);
    bool sceneEvent(QEvent* event) override;
    // On a layered scene the block stands in the layer of its z-value: it
    // is placed there when it comes onto the scene and when the value changes.
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    int PressTicks = 0;

    // The dots that marking the path would strike, filled by the winding
    // rule. Kept until the path, the force code, the dot flag, the dot size
    // or the machine's dot settings change, so a repaint does not rebuild
    // thousands of dots.
    QPainterPath dotsOfPath(double dotsize, bool dotmarking);

private:
    // Made at a press and given back at the release: only the block under
    // the mouse needs one, and a timer for every block of a large design
    // was a good part of each block's memory.
    std::unique_ptr<QTimer> pressTimer;

    struct DotCache
    {
        bool valid = false;
        QPainterPath source;
        double dotSize = 0.0;
        bool dotMarking = false;
        int forceCode = 0;
        int dotRepeat = 0;
        int repeat = 0;
        int stylusType = 0;
        int markSpeed = 0;
        double dotDistance = 0.0;
        int splineSegments = 0;
        QPainterPath dots;
    };

    struct ControlLine
    {
        QGraphicsLineItem* line = nullptr;
        int nextPoint = 0;
        int previousPoint = 0;
    };

    // Handles are guarded: a scene that goes first deletes them with it.
    static curvenodes* handleAt(const QList<QPointer<curvenodes>>& handles, int index);
    static void takeOffAndDelete(QList<QPointer<curvenodes>>& handles);
    // A block drag takes the handles off its scene (a long path has
    // thousands, and moving and repainting them all made every step grow
    // with the nodes) and puts them back where the block went when the drag
    // ends. Meanwhile the block still counts as showing handles.
    void hideHandlesForDrag();
    void showHandlesAfterDrag();
    void putHandlesOn(QGraphicsScene* target);
    void emitMoveFrom(const QPointF& reference, const QPointF& value);

    double width = 0.0;
    double height = 0.0;
    double angle = 0.0;
    bool closed = false;
    bool aspectRatioLocked = false;
    QPointF insertionPoint;
    QPointF centre;
    QPointF circleCentre;
    QList<QPointer<curvenodes>> nodeHandles;
    QList<QPointer<curvenodes>> placeHolders;
    QList<ControlLine> controlLines;
    // The control lines hang below one invisible layer item, so that whoever
    // goes first, the scene or the block, takes the lines with it.
    QPointer<ControlLineLayer> lineLayer;
    bool handlesHiddenForDrag = false;
    QPointF shiftWhileHidden;
    int forceCode = DefaultForceCode;
    bool dotMarking = false;
    bool outOfMarkingWindow = false;
    DotCache dotCache;
};

#endif
