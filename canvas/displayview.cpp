/*
 * Paints a read-only preview of one design as a scene's background: its name, its blocks and the
 * grid of the marking window. setdesign() and setconnected() only store what to show;
 * drawBackground() reads it at each paint, together with the global machine and unit settings.
 * That paint also sets the scene's rect to the marking window, and the resulting signal makes the
 * view fit itself to it.
 */
#include "displayview.h"

#include "mymainscene.h"

#include <QDebug>
#include <QPainter>
#include <QShowEvent>
#include <QTimer>

#include "basegraphicentity.h"
#include "commonfunctions.h"
#include "designobj.h"
#include "globals.h"
#include "machinetype.h"
#include "softwaredefaults.h"
#include "textpathitem.h"

namespace {
const QColor BlockColour(4, 117, 55);
const QColor NameColour(230, 230, 230);
constexpr int MillimetreGrid = 100;
constexpr int InchGrid = 127;
constexpr double PointArm = 20;
constexpr double PointRadius = 5;
}

displayscene::displayscene(displayview* parent)
    : QGraphicsScene(parent)
{
    setItemIndexMethod(QGraphicsScene::NoIndex);
}

displayscene::~displayscene() = default;

// Null stops both name and blocks from being drawn, as drawBackground() asks previewdesign for
// them; designname keeps the last design's name.
void displayscene::setdesign(designobj* design)
{
    isdesignset = false;
    previewdesign = design;
    if (design)
        designname = design->DesignName();
    qDebug() << "Design Name = " << designname;
    isdesignset = true;
}

void displayscene::setconnected(bool connected) { isconnected = connected; }

void displayscene::drawBackground(QPainter* painter, const QRectF&)
{
    const QRectF window = mymainscene::markingwindow();
    const double windowWidth = window.width();
    const double windowHeight = window.height();
    const bool dotMachine = gMachine && gMachine->MachineType() == machinetype::DotDisplayMachine;

    designobj* design = previewdesign.data();
    if (isdesignset && design) {
        const QString name = design->DesignName();
        if (!name.isEmpty()) {
            painter->setPen(QPen(QBrush(NameColour, Qt::SolidPattern), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
            QFont font = painter->font();
            font.setPointSize(20);
            painter->setFont(font);
            const QString shown = mymainscene::shownname(name);
            painter->drawText(mymainscene::namebaseline(window, font), shown);
        }

        // Blue means a loaded design while not connected; otherwise blocks are green. Pen width 0
        // is cosmetic, so lines stay one pixel wide at any zoom.
        const QColor colour = design->IsDesignLoaded() && !isconnected ? QColor(Qt::blue) : BlockColour;
        painter->setPen(QPen(QBrush(colour, Qt::SolidPattern), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter->setBrush(Qt::NoBrush);
        for (baseblockentity* block : design->blocks()) {
            auto* graphic = dynamic_cast<basegraphicentity*>(block);
            if (!graphic)
                continue;
            const QPainterPath path = graphic->path();
            if (graphic->isPoint()) {
                const QPointF at = graphic->InsertionPoint();
                painter->drawLine(QPointF(at.x() - PointArm, at.y()), QPointF(at.x() + PointArm, at.y()));
                painter->drawLine(QPointF(at.x(), at.y() + PointArm), QPointF(at.x(), at.y() - PointArm));
                // An earlier block drawn as dots may have left a solid brush, which would fill
                // this circle.
                painter->setBrush(Qt::NoBrush);
                painter->drawEllipse(
                    QRectF(at.x() - PointRadius, at.y() - PointRadius, 2 * PointRadius, 2 * PointRadius));
                continue;
            }
            // On a dot machine every graphic block except a point is drawn as dots; elsewhere only
            // text with dot marking is. Other blocks pass size 0 and no dot marking.
            bool asDots = dotMachine;
            double dotSize = 0.0;
            bool dotMarking = false;
            if (graphic->isText()) {
                auto* text = dynamic_cast<textpathitem*>(graphic);
                dotMarking = graphic->isDotMarking();
                dotSize = text ? text->BarcodeIncrement() : 0.0;
                asDots = asDots || dotMarking;
            }
            if (asDots) {
                painter->setBrush(QBrush(colour, Qt::SolidPattern));
                CommonFunctions dotter;
                QPainterPath dots = dotter.dotisepath(path, dotSize, dotMarking, graphic->ForceCode());
                // Winding fill keeps overlapping dots solid where the odd-even rule could leave
                // holes.
                dots.setFillRule(Qt::WindingFill);
                painter->drawPath(dots);
            } else {
                painter->setBrush(Qt::NoBrush);
                QPainterPath outline = path;
                outline.setFillRule(Qt::WindingFill);
                painter->drawPath(outline);
            }
        }
    }

    const int step = gSoftDefaults && gSoftDefaults->Unit ? InchGrid : MillimetreGrid;
    painter->setPen(QPen(QBrush(Qt::gray, Qt::SolidPattern), 0, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(Qt::NoBrush);
    const int right = int(windowWidth);
    const int bottom = int(windowHeight);
    // The last line meets the far edge only if the step divides the size: at width 1000, step 100
    // ends at 1000 but step 127 ends at 889. The frame below closes the edge either way.
    for (int x = 0; x <= windowWidth; x += step)
        painter->drawLine(QPoint(x, 0), QPoint(x, bottom));
    for (int y = 0; y <= windowHeight; y += step)
        painter->drawLine(QPoint(0, y), QPoint(right, y));
    painter->drawLine(QPoint(0, 0), QPoint(0, bottom));
    painter->drawLine(QPoint(right, 0), QPoint(right, bottom));
    painter->drawLine(QPoint(0, 0), QPoint(right, 0));
    painter->drawLine(QPoint(0, bottom), QPoint(right, bottom));

    // Qt signals only a rect that differs from the last one, so the refit and repaint this
    // triggers do not repeat endlessly.
    setSceneRect(QRectF(0, 0, windowWidth, windowHeight));
}

displayview::displayview(QWidget* parent)
    : QGraphicsView(parent)
    , previewscene(new displayscene(this))
{
    // The scene's rect is still empty here, so the fit below has no effect; this connection brings
    // the real fit after the first paint.
    connect(previewscene, &QGraphicsScene::sceneRectChanged, this, &displayview::sceneRectChanged);
    setScene(previewscene);
    fitInView(previewscene->sceneRect(), Qt::KeepAspectRatio);
}

displayview::~displayview() = default;

void displayview::zoomall() { fitInView(previewscene->sceneRect(), Qt::KeepAspectRatio); }

void displayview::sceneRectChanged(const QRectF& rect) { fitInView(rect, Qt::KeepAspectRatio); }

void displayview::mouseDoubleClickEvent(QMouseEvent*) { emit doubleclicked(indexnumber); }

void displayview::showEvent(QShowEvent* event)
{
    QGraphicsView::showEvent(event);
    // Fits again once layout has had time to settle the viewport's size; with this as context, the
    // call is dropped if the view is destroyed first.
    QTimer::singleShot(FitDelay, this, &displayview::zoomall);
}
