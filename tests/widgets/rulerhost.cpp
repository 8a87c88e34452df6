/*
 * Lays a corner piece, two rulers and the view out in a gapless grid and keeps both rulers in step
 * with the view. A tick of either ruler refreshes both from the visible scene area, and a mouse
 * move over the view passes its position on to both.
 */
#include "rulerhost.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QTimer>

#include "globals.h"
#include "softwaredefaults.h"

RulerHost::RulerHost(QWidget* parent)
    : QWidget(parent)
{
    corner = new qRuler(this);
    corner->setrulertype(qRuler::Corner);
    top = new qRuler(this);
    top->setrulertype(qRuler::Horizontal);
    side = new qRuler(this);
    side->setrulertype(qRuler::Vertical);

    view = new mymainview(this);
    view->setFrameShape(QFrame::NoFrame);
    // A scroll bar would take room from the viewport, and the rulers would then span more than the
    // visible area.
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(view, &mymainview::mousemoved, this, &RulerHost::mousemoved);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(corner, 0, 0);
    grid->addWidget(top, 0, 1);
    grid->addWidget(side, 1, 0);
    grid->addWidget(view, 1, 1);

    connect(top, &qRuler::timerupdate, this, &RulerHost::rulertimerevent);
    connect(side, &qRuler::timerupdate, this, &RulerHost::rulertimerevent);
}

bool RulerHost::inches() const { return gSoftDefaults && gSoftDefaults->Unit; }

bool RulerHost::fitPending() const
{
    // Without a timer of this name the answer is false, the same as once it has stopped.
    const auto* timer = view->findChild<QTimer*>(QStringLiteral("fittimer"));
    return timer && timer->isActive();
}

void RulerHost::rulertimerevent()
{
    const QPolygonF area = view->mapToScene(view->viewport()->rect());
    top->refreshruler(area, inches());
    side->refreshruler(area, inches());
}

void RulerHost::mousemoved(QMouseEvent* event)
{
    top->refreshmousetick(event->pos());
    side->refreshmousetick(event->pos());
}
