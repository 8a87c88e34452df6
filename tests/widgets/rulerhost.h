#ifndef RULERHOST_H
#define RULERHOST_H

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QWidget>

#include "qruler.h"

// The canvas corner as the main window lays it out: the corner piece, the
// top ruler, the side ruler and the view in one grid with no margin and no
// spacing, the rulers fed as the main window feeds them (the visible scene
// area on each ruler tick, the pointer position on each move over the view).
// The view is a plain QGraphicsView over a scene the size of the marking
// window.
class RulerHost : public QWidget
{
    Q_OBJECT
public:
    explicit RulerHost(QWidget* parent = nullptr);

    qRuler* corner;
    qRuler* top;
    qRuler* side;
    QGraphicsView* view;
    QGraphicsScene* scene;

    // Millimetres unless the software preferences ask for inches.
    bool inches() const;

public slots:
    void rulertimerevent();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

#endif
