#include "qruler.h"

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
// Least room between a label and any tick, in pixels.
constexpr double TickClearance = 2;
// A label is half the ruler's thickness high (on the side ruler: wide),
// set in from the ruler's outer edge by a twentieth of it.
constexpr double LabelSize = 0.5;
constexpr double LabelInset = 0.05;
}

bool qRuler::Shown::operator==(const Shown& other) const
{
    return lo == other.lo && hi == other.hi && mouse == other.mouse && inch == other.inch;
}

qRuler::qRuler(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_MouseTracking);
    setStyleSheet(
        QStringLiteral("background-color: rgb(255, 255, 255);selection-background-color: rgb(137, 143, 211);"));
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

void qRuler::tupdate() { emit timerupdate(); }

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

void qRuler::refreshmousetick(QPointF pos) { sharedMouse = pos; }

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
    const QVector<Label> labels = placeLabels(lo, hi, length, thick);
    paintRun(painter, scale, lo, hi, length, thick, 0.0, labels);
    paintRun(painter, scale / 2, lo, hi, length, thick, 0.3, labels);
    double minorStep;
    if (isinch)
        minorStep = 3 * majorSpacing <= length ? scale / 8 : scale / 4;
    else
        minorStep = 3 * majorSpacing <= length ? scale / 10 : scale / 5;
    paintRun(painter, minorStep, lo, hi, length, thick, 0.7, labels);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(Qt::black, Qt::SolidPattern));
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const Label& label : labels)
        painter.drawPath(label.outline);
}

namespace {

// Calls visit(pixel, index) for each tick of a run every step scene units,
// from the first multiple of step at or after lo (never below 0) up to the
// ruler's end; for none when they would stand closer than the least
// spacing. Spacing of at least that bounds the count by the ruler's length.
template <class Visit>
void eachTick(double step, double lo, double hi, double length, Visit visit)
{
    const double span = hi - lo;
    const double spacing = length * step / span;
    if (!(spacing >= qRuler::MinimumTickSpacing) || hi <= 0)
        return;
    // First index by division: counting up from 0 takes forever far from
    // the origin.
    const double firstIndex = lo <= 0 ? 0.0 : std::ceil(lo / step - StartSlack);
    if (firstIndex * step >= hi)
        return;
    for (double index = firstIndex;; index += 1) {
        const double pixel = (index * step - lo) * length / span;
        if (pixel > length + StartSlack * length)
            break;
        visit(pixel, index);
    }
}

}

// Building an outline loads each glyph through the font's hinting
// programs: some 0.05 ms a label. What a ruler keeps is bounded by the
// labels of a few screens' worth of scrolling.
QPainterPath qRuler::textOutline(const QString& text) const
{
    constexpr int MaximumKept = 512;
    if (outlineFont != font() || outlines.size() >= MaximumKept) {
        outlines.clear();
        outlineFont = font();
    }
    const auto kept = outlines.constFind(text);
    if (kept != outlines.constEnd())
        return *kept;
    QPainterPath outline;
    outline.addText(QPointF(0, 0), outlineFont, text);
    outlines.insert(text, outline);
    return outline;
}

QVector<qRuler::Label> qRuler::placeLabels(double lo, double hi, double length, double thick) const
{
    QVector<Label> labels;
    double previousEnd = -std::numeric_limits<double>::infinity();
    const double spacing = length * scale / (hi - lo);
    eachTick(scale, lo, hi, length, [&](double pixel, double index) {
        // Only the last major tick shown may have its label before it.
        const bool last = pixel + spacing > length * (1 + StartSlack);
        Label label;
        if (placeLabel(pixel, qint64(index), length, thick, previousEnd, last, label)) {
            labels << label;
            previousEnd = label.end;
            return;
        }
        // Near the ruler's end a label stands before its tick; where it
        // meets labels before it, it is kept in their place (it marks the
        // far end of what is shown).
        for (int kept = labels.size() - 1; last && kept >= 0; --kept) {
            const double earlierEnd = kept > 0 ? labels.at(kept - 1).end : -std::numeric_limits<double>::infinity();
            if (!placeLabel(pixel, qint64(index), length, thick, earlierEnd, last, label))
                continue;
            // Room after its tick: only crowded, the label stays out.
            if (label.end >= pixel)
                return;
            labels.resize(kept);
            labels << label;
            previousEnd = label.end;
            return;
        }
    });
    return labels;
}

// One run of ticks, starting at from x thickness and running to the far
// edge; a tick under a label starts beyond the label's far edge.
void qRuler::paintRun(QPainter& painter, double step, double lo, double hi, double length, double thick, double from,
                      const QVector<Label>& labels)
{
    const bool horizontal = rulertype == Horizontal;
    int next = 0;
    eachTick(step, lo, hi, length, [&](double pixel, double) {
        // Labels are in order along the ruler, and so are the ticks.
        // A tick within half the clearance of a label counts as under it;
        // a label's own tick stands the whole clearance away.
        const double near = TickClearance / 2;
        while (next < labels.size() && labels.at(next).end + near < pixel)
            ++next;
        double tickStart = from * thick;
        for (int i = next; i < labels.size() && labels.at(i).start - near < pixel; ++i)
            tickStart = qMax(tickStart, labels.at(i).farEdge + TickClearance);
        if (tickStart >= thick)
            return;
        if (horizontal)
            painter.drawLine(QPointF(pixel, tickStart), QPointF(pixel, thick));
        else
            painter.drawLine(QPointF(tickStart, pixel), QPointF(thick, pixel));
    });
}

// The label of a major tick, placed just after its tick (or just before
// it where the ruler ends too soon and mayStandBefore); false when it has
// no room there or would run into the label before it (which ends at
// previousEnd).
bool qRuler::placeLabel(double pixel, qint64 number, double length, double thick, double previousEnd,
                        bool mayStandBefore, Label& label) const
{
    // A tick still under the label before has no label: not even built.
    if (pixel < previousEnd)
        return false;
    const bool horizontal = rulertype == Horizontal;
    const qint64 shownNumber = isinch ? number : 10 * number;
    QString text;
    if (horizontal)
        text = isinch ? QStringLiteral("%1 inch").arg(shownNumber) : QStringLiteral("%1 mm").arg(shownNumber);
    else
        text = QString::number(shownNumber);

    QPainterPath outline = textOutline(text);
    const QRectF box = outline.boundingRect();
    if (box.isEmpty())
        return false;

    if (horizontal) {
        // Half the thickness high, its top just inside the edge.
        const double factor = LabelSize * thick / box.height();
        QTransform transform;
        transform.scale(factor, factor);
        outline = transform.map(outline);
    } else {
        // Turned to read upwards, as wide as half the thickness in whole
        // pixels.
        QTransform turn;
        turn.rotate(-90);
        outline = turn.map(outline);
        const QRectF turned = outline.boundingRect();
        if (turned.width() <= 0)
            return false;
        const double factor = double(int(LabelSize * thick)) / turned.width();
        QTransform transform;
        transform.scale(factor, factor);
        outline = transform.map(outline);
    }
    QRectF placed = outline.boundingRect();
    const double size = horizontal ? placed.width() : placed.height();
    double start = pixel + TickClearance;
    if (start + size > length) {
        if (!mayStandBefore)
            return false;
        start = pixel - TickClearance - size;
    }
    if (start < 0 || start < previousEnd + LabelGap)
        return false;
    const QPointF shift = horizontal ? QPointF(start - placed.left(), LabelInset * thick - placed.top())
                                     : QPointF(LabelInset * thick - placed.left(), start - placed.top());
    outline.translate(shift);
    outline.setFillRule(Qt::WindingFill);
    placed.translate(shift);
    label.outline = outline;
    label.start = start;
    label.end = start + size;
    label.farEdge = horizontal ? placed.bottom() : placed.right();
    return true;
}
