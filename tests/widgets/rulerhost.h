#ifndef RULERHOST_H
#define RULERHOST_H

#include <QWidget>

#include "mymainview.h"
#include "qruler.h"

class QMouseEvent;

// The canvas corner as the main window lays it out: the corner piece, the
// top ruler, the side ruler and the view in one grid with no margin and no
// spacing, the rulers fed as the main window feeds them (the visible scene
// area on each ruler tick, the pointer position on each move over the view).
// The view is the design view over its scene of the marking window.
class RulerHost : public QWidget
{
    Q_OBJECT
public:
    explicit RulerHost(QWidget* parent = nullptr);

    qRuler* corner;
    qRuler* top;
    qRuler* side;
    mymainview* view;

    // Millimetres unless the software preferences ask for inches.
    bool inches() const;
    // The view fits the marking window once, a moment after it is first
    // shown; a test waits for that before it zooms or counts paints.
    bool fitPending() const;

public slots:
    void rulertimerevent();
    void mousemoved(QMouseEvent* event);
};

#endif
