#ifndef QRULER_H
#define QRULER_H

#include <QFont>
#include <QHash>
#include <QPainterPath>
#include <QPointF>
#include <QVector>
#include <QPolygonF>
#include <QWidget>

class QPaintEvent;
class QPainter;
class QTimer;

// The ruler beside the design view: a horizontal ruler (type 0) above it, a
// vertical ruler (type 1) to its left and a blank corner piece (any other
// type) where they meet. It shows millimetres or inches over the part of the
// scene the view shows, and a marker at the mouse. It computes nothing from
// the view: the main window hands it the visible scene area on each
// timerupdate() and the mouse position on each mouse move.
//
// Where the major ticks stand too close for their labels, a label that would
// run into the one before it is left out. A label stands clear of every
// tick: the ticks under it start beyond its far edge. A label with no room
// after its tick before the ruler's end stands before its tick instead (in
// place of the label before it, where the two would meet), so no label is
// cut off at the end and the far end of what is shown is labelled.
//
// The visible range and the mouse position are shared by every ruler: one
// refreshruler() or refreshmousetick() call sets them for all.
class qRuler : public QWidget
{
    Q_OBJECT
public:
    enum RulerType { Horizontal = 0, Vertical = 1, Corner = 2 };

    explicit qRuler(QWidget* parent = nullptr);
    ~qRuler() override;

    static constexpr int DefaultThickness = 30;
    static constexpr int RefreshInterval = 10;
    // A tick run whose ticks would stand closer than this is not drawn.
    static constexpr double MinimumTickSpacing = 2.0;

    int rulerType() const { return rulertype; }
    int thickness() const { return rulersize; }
    double majorStep() const { return scale; }

    // Puts the shared range and mouse position back to their start (all 0).
    static void resetSharedState();

signals:
    void timerupdate();

public slots:
    void setrulertype(int type);
    void setrulersize(int size);
    void tupdate();
    void refreshruler(QPolygonF area, bool inch);
    void refreshmousetick(QPointF pos);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // What a ruler shows along its own length.
    struct Shown
    {
        double lo = 0;
        double hi = 0;
        double mouse = 0;
        bool inch = false;
        bool operator==(const Shown& other) const;
    };
    Shown current() const;

    // A label as it is drawn: its outline, where it starts and ends along
    // the ruler, and its far edge across it.
    struct Label
    {
        QPainterPath outline;
        double start = 0;
        double end = 0;
        double farEdge = 0;
    };
    QVector<Label> placeLabels(double lo, double hi, double length, double thickness) const;
    bool placeLabel(double pixel, qint64 number, double length, double thickness, double previousEnd,
                    bool mayStandBefore, Label& label) const;
    void paintRun(QPainter& painter, double step, double lo, double hi, double length, double thickness, double from,
                  const QVector<Label>& labels);
    QPainterPath textOutline(const QString& text) const;

    QTimer* refreshtimer = nullptr;
    int rulertype = -1;
    QPolygonF visiblearea;
    double scale = 100;
    bool isinch = false;
    int rulersize = DefaultThickness;
    // What the last paint showed; a refresh that changes none of it does
    // not repaint.
    Shown painted;
    bool hasPainted = false;
    // Label texts' outlines in outlineFont, as built once: the labels come
    // back on every paint, and the marker repaints the ruler on every tick
    // the mouse moves.
    mutable QHash<QString, QPainterPath> outlines;
    mutable QFont outlineFont;

    static double sharedLeft;
    static double sharedRight;
    static double sharedTop;
    static double sharedBottom;
    static QPointF sharedMouse;
};

#endif
