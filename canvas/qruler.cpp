#include "qruler.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QTransform>

#include <cmath>
#include <limits>

double qRuler::sharedLeft = 0;
double qRuler::sharedRight = 0;
double qRuler::sharedTop = 0;
double qRuler::sharedBottom = 0;
QPointF qRuler::sharedMouse;

namespace {
const QColor MarkerColour(4, 117, 55);
// Slack for the floating-point division that finds a run's first tick, so a
// tick exactly at the range's start is not lost to rounding.
constexpr double StartSlack = 1e-9;
// Least room between two labels, in pixels.
constexpr double LabelGap = 4;
}

bool qRuler::Shown::operator==(const Shown& other) const
{
    return lo == other.lo && hi == other.hi && mouse == other.mouse && inch == other.inch;
}

qRuler::qRuler(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_MouseTracking);
    setStyleSheet(QStringLiteral(
        "background-color: rgb(255, 255, 255);selection-background-color: rgb(137, 143, 211);"));
    scale = 100;
    isinch = false;
    move(0, 0);
}

qRuler::~qRuler() = default;

void qRuler::resetSharedState()
{
    sharedLeft = sharedRight = sharedTop = sharedBottom = 0;
    sharedMouse = QPointF();
}

qRuler::Shown qRuler::current() const
{
    Shown shown;
    if (rulertype == Horizontal) {
        shown.lo = sharedLeft;
        shown.hi = sharedRight;
        shown.mouse = sharedMouse.x();
    } else if (rulertype == Vertical) {
        shown.lo = sharedTop;
        shown.hi = sharedBottom;
        shown.mouse = sharedMouse.y();
    }
    shown.inch = isinch;
    return shown;
}

void qRuler::setrulertype(int type)
{
    rulersize = DefaultThickness;
    rulertype = type;
    delete refreshtimer;
    refreshtimer = new QTimer(this);
    connect(refreshtimer, &QTimer::timeout, this, &qRuler::tupdate);
    if (type == Horizontal) {
        refreshtimer->start(RefreshInterval);
        setFixedHeight(rulersize);
    } else if (type == Vertical) {
        refreshtimer->start(RefreshInterval);
        setFixedWidth(rulersize);
    } else {
        setFixedSize(rulersize, rulersize);
    }
}

void qRuler::setrulersize(int size)
{
    rulersize = size;
    if (rulertype == Horizontal)
        setFixedHeight(size);
    else if (rulertype == Vertical)
        setFixedWidth(size);
    else
        setFixedSize(size, size);
}

void qRuler::tupdate()
{
    emit timerupdate();
}

void qRuler::refreshruler(QPolygonF area, bool inch)
{
    visiblearea = area;
    isinch = inch;
    scale = inch ? 254 : 100;
    if (area.size() >= 3) {
        sharedLeft = area.at(0).x();
        sharedRight = area.at(2).x();
        sharedTop = area.at(0).y();
        sharedBottom = area.at(2).y();
    }
    // At rest nothing changes between ticks; repaint only what moved.
    if (!hasPainted || !(painted == current()))
        update();
}

void qRuler::refreshmousetick(QPointF pos)
{
    sharedMouse = pos;
}

void qRuler::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Ticks stay crisp; the labels switch antialiasing on for themselves.
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(QRect(0, 0, width(), height()), Qt::white);
    painted = current();
    hasPainted = true;
    if (rulertype != Horizontal && rulertype != Vertical)
        return;

    const bool horizontal = rulertype == Horizontal;
    const double length = horizontal ? width() : height();
    const double thick = horizontal ? height() : width();
    const double lo = horizontal ? sharedLeft : sharedTop;
    const double hi = horizontal ? sharedRight : sharedBottom;

    painter.setPen(QPen(MarkerColour, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    if (horizontal)
        painter.drawLine(QPointF(sharedMouse.x(), 0), QPointF(sharedMouse.x(), thick));
    else
        painter.drawLine(QPointF(0, sharedMouse.y()), QPointF(thick, sharedMouse.y()));

    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const double span = hi - lo;
    if (!(span > 0) || !std::isfinite(span))
        return;

    const double majorSpacing = length * scale / span;
    paintRun(painter, scale, lo, hi, length, thick, 0.0, true);
    paintRun(painter, scale / 2, lo, hi, length, thick, 0.3, false);
    double minorStep;
    if (isinch)
        minorStep = 3 * majorSpacing <= length ? scale / 8 : scale / 4;
    else
        minorStep = 3 * majorSpacing <= length ? scale / 10 : scale / 5;
    paintRun(painter, minorStep, lo, hi, length, thick, 0.7, false);
}

// One run of ticks every step scene units, from the first multiple of step
// at or after lo (never below 0) up to the ruler's end. Ticks start at
// from x thickness and run to the far edge.
void qRuler::paintRun(QPainter& painter, double step, double lo, double hi, double length, double thick,
                      double from, bool labelled)
{
    const double span = hi - lo;
    const double spacing = length * step / span;
    if (!(spacing >= MinimumTickSpacing) || hi <= 0)
        return;
    // First index by division: counting up from 0 takes forever far from
    // the origin.
    double firstIndex = lo <= 0 ? 0.0 : std::ceil(lo / step - StartSlack);
    if (firstIndex * step >= hi)
        return;
    const bool horizontal = rulertype == Horizontal;
    const double tickStart = from * thick;
    double labelEnd = -std::numeric_limits<double>::infinity();
    // Spacing of at least 2 px bounds the count by the ruler's length.
    for (double index = firstIndex;; index += 1) {
        const double pixel = (index * step - lo) * length / span;
        if (pixel > length + StartSlack * length)
            break;
        if (horizontal)
            painter.drawLine(QPointF(pixel, tickStart), QPointF(pixel, thick));
        else
            painter.drawLine(QPointF(tickStart, pixel), QPointF(thick, pixel));
        if (labelled)
            labelEnd = paintLabel(painter, pixel, qint64(index), thick, labelEnd);
    }
}

// Draws the label of a major tick unless it would run into the label before
// it (which ends at previousEnd along the ruler); returns where the last
// drawn label ends.
double qRuler::paintLabel(QPainter& painter, double pixel, qint64 number, double thick, double previousEnd)
{
    // A label starts at its tick or after it: one whose tick is still under
    // the label before is not even built.
    if (pixel < previousEnd)
        return previousEnd;
    const bool horizontal = rulertype == Horizontal;
    const qint64 shownNumber = isinch ? number : 10 * number;
    QString text;
    if (horizontal)
        text = isinch ? QStringLiteral("%1 inch").arg(shownNumber) : QStringLiteral("%1 mm").arg(shownNumber);
    else
        text = QString::number(shownNumber);

    QPainterPath outline;
    QPointF baseline;
    if (horizontal)
        baseline = QPointF(pixel, 0.6 * thick);
    else if (!isinch)
        baseline = QPointF(0, pixel);
    else
        baseline = QPointF(0.01 * thick, pixel + QFontMetrics(font()).height());
    outline.addText(baseline, font(), text);
    QRectF box = outline.boundingRect();
    if (box.isEmpty())
        return previousEnd;

    QTransform transform;
    if (horizontal) {
        const double factor = 0.5 * thick / box.height();
        transform.translate(box.left(), box.bottom());
        transform.scale(factor, factor);
        transform.translate(-box.left(), -box.bottom());
        outline = transform.map(outline);
    } else {
        // Turned to read upwards, its turned box's top-left where the
        // unturned box had its bottom-left.
        QTransform turn;
        turn.translate(box.left(), box.bottom());
        turn.rotate(-90);
        turn.translate(-box.right(), -box.top());
        outline = turn.map(outline);
        const QRectF turned = outline.boundingRect();
        if (turned.width() <= 0)
            return previousEnd;
        const double factor = double(int(0.5 * thick)) / turned.width();
        transform.translate(turned.left(), turned.top());
        transform.scale(factor, factor);
        transform.translate(-turned.left(), -turned.top());
        outline = transform.map(outline);
    }
    const QRectF placed = outline.boundingRect();
    const double start = horizontal ? placed.left() : placed.top();
    if (start < previousEnd + LabelGap)
        return previousEnd;
    outline.setFillRule(Qt::WindingFill);
    const QPen tickPen = painter.pen();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(Qt::black, Qt::SolidPattern));
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.drawPath(outline);
    painter.setPen(tickPen);
    return horizontal ? placed.right() : placed.bottom();
}
