#include "rulerhost.h"

#include <QEvent>
#include <QGridLayout>
#include <QMouseEvent>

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

    scene = new QGraphicsScene(0, 0, 1000, 700, this);
    view = new QGraphicsView(scene, this);
    view->setFrameShape(QFrame::NoFrame);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->viewport()->setMouseTracking(true);
    view->viewport()->installEventFilter(this);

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

bool RulerHost::inches() const
{
    return gSoftDefaults && gSoftDefaults->Unit;
}

void RulerHost::rulertimerevent()
{
    const QPolygonF area = view->mapToScene(view->viewport()->rect());
    top->refreshruler(area, inches());
    side->refreshruler(area, inches());
}

bool RulerHost::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == view->viewport() && event->type() == QEvent::MouseMove) {
        const QPoint at = static_cast<QMouseEvent*>(event)->pos();
        top->refreshmousetick(at);
        side->refreshmousetick(at);
    }
    return QWidget::eventFilter(watched, event);
}
