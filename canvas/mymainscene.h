#ifndef MYMAINSCENE_H
#define MYMAINSCENE_H

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

#include "layeredscene.h"

class mymainview;
class QPainter;

// The scene of the design canvas: the blocks of the design on show and the
// handles of the selected ones, in front of the machine's marking window
// (grid, frame, design name and link state). Ten scene units per millimetre,
// origin at the window's top-left corner, y growing downwards. The blocks
// stand in layers by their place in the marking order (see LayeredScene), so
// a change of one block costs the same in a design of any size.
class mymainscene : public LayeredScene
{
    Q_OBJECT
public:
    explicit mymainscene(mymainview* parent);

    // The marking window of the current machine in scene units: ten times
    // its X and Y sizes, 1000 for an axis of no size. The background and
    // the view's fit both use it, so a fit before the first paint already
    // fits the window.
    static QRectF markingwindow();
    // The grid step: half an inch (127) with inch units, else 10 mm (100).
    static int gridstep();
    // What the background writes for a design name ("" draws nothing).
    static QString shownname(const QString& name);
    // Where the design name (along the window's bottom) and the link state
    // (near its top) are written in that font: set in from the frame, so
    // they start clear of the side ruler and stay inside the window.
    static QPointF namebaseline(const QRectF& window, const QFont& font);
    static QPointF linkbaseline(const QRectF& window, const QFont& font);

    QString designname;
    QString batteryreading;
    QString machinetime;
    bool isconnected = false;

protected:
    void drawBackground(QPainter* painter, const QRectF& rect) override;
};

#endif
