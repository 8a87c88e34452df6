/*
 * Derives a factor and an offset for each axis from the scaling points and the scale values. Each
 * accepted change ends in update, which works the result out afresh, so the two may be set in
 * either order.
 */
#include "hpgluserunits.h"

#include <algorithm>
#include <cmath>

namespace {

double typeOf(const QVector<double>& v) { return v.size() >= 5 ? v[4] : 0; }

// Reads four values, so the caller checks the count first. Equal ends are refused because update
// divides by the range.
bool validScale(const QVector<double>& v)
{
    if (typeOf(v) == 0 || typeOf(v) == 1)
        return v[1] != v[0] && v[3] != v[2];
    return typeOf(v) == 2 && v[1] != 0 && v[3] != 0;
}

}

void HpglUserUnits::setScalingPoints(const QVector<double>& v)
{
    if (v.size() >= 4) {
        m_p1 = QPointF(v[0], v[1]);
        m_p2 = QPointF(v[2], v[3]);
        m_scalingPointsGiven = true;
    } else if (v.size() >= 2) {
        const QPointF offset = m_p2 - m_p1;
        m_p1 = QPointF(v[0], v[1]);
        m_p2 = m_p1 + offset;
    } else if (v.isEmpty()) {
        m_p1 = m_p2 = QPointF();
        m_scalingPointsGiven = false;
    }
    update();
}

void HpglUserUnits::setScale(const QVector<double>& v)
{
    if (v.isEmpty() || (v.size() >= 4 && validScale(v))) {
        m_scale = v;
        update();
    }
}

double HpglUserUnits::lengthToPlotter(double length) const { return length * std::fabs(m_factor.x()); }

void HpglUserUnits::update()
{
    m_factor = QPointF(1, 1);
    m_offset = QPointF();
    if (m_scale.isEmpty())
        return;
    const QPointF userMinimum(m_scale[0], m_scale[2]);
    if (typeOf(m_scale) == 2) {
        m_factor = QPointF(m_scale[1], m_scale[3]);
    } else {
        const QPointF userRange(m_scale[1] - m_scale[0], m_scale[3] - m_scale[2]);
        const QPointF room = m_p2 - m_p1;
        if (!m_scalingPointsGiven || room.x() == 0 || room.y() == 0) {
            // Without usable points a user unit stays one plotter unit, and only the direction of
            // each axis is taken over.
            m_factor = QPointF(userRange.x() > 0 ? 1 : -1, userRange.y() > 0 ? 1 : -1);
        } else if (typeOf(m_scale) == 0) {
            m_factor = QPointF(room.x() / userRange.x(), room.y() / userRange.y());
        } else {
            const double x = room.x() / userRange.x(), y = room.y() / userRange.y();
            // Room of 200 by 100 for a range of 10 by 10 gives 20 and 10, so both become 10; x has
            // 100 to spare, and 50 percent shifts it by 50.
            const double both = std::min(std::fabs(x), std::fabs(y));
            m_factor = QPointF(std::copysign(both, x), std::copysign(both, y));
            const double left = m_scale.size() >= 6 ? m_scale[5] : 50;
            const double bottom = m_scale.size() >= 7 ? m_scale[6] : 50;
            const QPointF spare(room.x() - m_factor.x() * userRange.x(), room.y() - m_factor.y() * userRange.y());
            m_offset = QPointF(spare.x() * left / 100, spare.y() * bottom / 100);
        }
    }
    // Added, to keep the type 1 margin. With P1 at 100, minimum 5 and factor 10 the offset is 50,
    // and 5 maps to 100.
    m_offset += m_p1 - QPointF(userMinimum.x() * m_factor.x(), userMinimum.y() * m_factor.y());
}
