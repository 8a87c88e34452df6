#include "mymainscene.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include "globals.h"
#include "machinetype.h"
#include "mymainview.h"
#include "softwaredefaults.h"

mymainscene::mymainscene(mymainview* parent)
    : LayeredScene(parent)
{
    // The scene's tree index: a repaint or a click asks only the blocks
    // where it falls, so a step in a large design costs what a small one does.
    setItemIndexMethod(QGraphicsScene::BspTreeIndex);
    setSceneRect(markingwindow());
}

QRectF mymainscene::markingwindow()
{
    const double xmax = gMachine ? gMachine->XMax() : 0.0;
    const double ymax = gMachine ? gMachine->YMax() : 0.0;
    const double width = xmax > 0 ? 10.0 * xmax : 1000.0;
    const double height = ymax > 0 ? 10.0 * ymax : 1000.0;
    return QRectF(0, 0, width, height);
}

int mymainscene::gridstep() { return gSoftDefaults && gSoftDefaults->Unit ? 127 : 100; }

QString mymainscene::shownname(const QString& name)
{
    if (name.contains(QLatin1String("Untitled")))
        return tr("New Design");
    return name;
}

namespace {
// How far the texts stand in from the frame, in scene units (2 mm).
constexpr double TextInset = 20;
// The link state's baseline below the frame's top (10 mm).
constexpr double LinkBaseline = 100;
}

QPointF mymainscene::namebaseline(const QRectF& window, const QFont& font)
{
    return QPointF(window.left() + TextInset, int(window.bottom()) - TextInset - QFontMetricsF(font).descent());
}

QPointF mymainscene::linkbaseline(const QRectF& window, const QFont&)
{
    return QPointF(window.left() + TextInset, window.top() + LinkBaseline);
}

void mymainscene::drawBackground(QPainter* painter, const QRectF& rect)
{
    Q_UNUSED(rect)
    painter->save();
    QPen grid(QBrush(Qt::gray, Qt::SolidPattern), 0, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin);
    grid.setCosmetic(true);
    painter->setPen(grid);

    const QRectF window = markingwindow();
    const double width = window.width();
    const double height = window.height();
    // Lines stand on whole units: an axis of 100.05 mm keeps its frame at 1000.
    const int right = static_cast<int>(width);
    const int bottom = static_cast<int>(height);
    const int step = gridstep();
    for (int x = 0; x <= width; x += step)
        painter->drawLine(x, 0, x, bottom);
    for (int y = 0; y <= height; y += step)
        painter->drawLine(0, y, right, y);
    painter->drawLine(0, 0, 0, bottom);
    painter->drawLine(right, 0, right, bottom);
    painter->drawLine(0, 0, right, 0);
    painter->drawLine(0, bottom, right, bottom);

    // The scene follows a change of the machine's axes at the next paint.
    if (sceneRect() != window)
        setSceneRect(window);

    const QPen textPen(QBrush(QColor(230, 230, 230), Qt::SolidPattern), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    QFont font = painter->font();
    font.setPointSize(20);
    if (!designname.isEmpty()) {
        painter->setPen(textPen);
        painter->setFont(font);
        painter->drawText(namebaseline(window, font), shownname(designname));
    }
    painter->setPen(textPen);
    painter->setFont(font);
    const QString link = !batteryreading.isEmpty() || isconnected ? tr("COMMUNICATION ON") : tr("NO COMMUNICATION");
    painter->drawText(linkbaseline(window, font), link);
    painter->restore();
}
