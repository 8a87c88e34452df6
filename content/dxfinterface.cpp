#include "dxfinterface.h"

#include <QDebug>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <iostream>
#include <istream>
#include <streambuf>

// dxflib's headers trip warnings that are not ours to fix.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-copy"
#include <dl_dxf.h>
#pragma GCC diagnostic pop

#include "bsplinecurve.h"
#include "globals.h"

namespace {

constexpr double FullTurn = 2 * M_PI;
// A full ellipse is drawn with this many straight segments.
constexpr int EllipseSegments = 128;

// Lets dxflib read bytes held in memory without copying them.
class MemoryBuffer : public std::streambuf
{
public:
    MemoryBuffer(const char* data, size_t size)
    {
        char* begin = const_cast<char*>(data);
        setg(begin, begin, begin + size);
    }
};

bool usable(double value)
{
    return std::isfinite(value) && logoimport::isUsableCoordinate(value);
}

// Reads a line's leading integer the way the C library does (blanks, sign,
// digits, anything after ignored), saturating instead of overflowing.
// Returns false when there is no digit.
bool leadingInteger(const char* begin, const char* end, long long* value, bool* plain)
{
    const char* p = begin;
    while (p < end && (*p == ' ' || *p == '\t' || *p == '\r'))
        ++p;
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-'))
        negative = *p++ == '-';
    const char* digits = p;
    unsigned long long magnitude = 0;
    bool saturated = false;
    while (p < end && *p >= '0' && *p <= '9') {
        if (magnitude > (ULLONG_MAX - 9) / 10)
            saturated = true;
        else
            magnitude = magnitude * 10 + unsigned(*p - '0');
        ++p;
    }
    if (p == digits)
        return false;
    const char* rest = p;
    while (rest < end && (*rest == ' ' || *rest == '\t' || *rest == '\r'))
        ++rest;
    *plain = rest == end && !saturated && magnitude <= (unsigned long long)LLONG_MAX;
    if (saturated || magnitude > (unsigned long long)LONG_MAX)
        *value = negative ? LONG_MIN : LONG_MAX;
    else
        *value = negative ? -(long long)magnitude : (long long)magnitude;
    return true;
}

// Group codes whose value dxflib takes as the size of an array it allocates:
// LWPOLYLINE vertices (90), SPLINE knots, control and fit points (72-74),
// LEADER vertices (76).
bool isCountCode(const char* begin, const char* end)
{
    long long value = 0;
    bool plain = false;
    if (!leadingInteger(begin, end, &value, &plain))
        return false;
    const unsigned int code = static_cast<unsigned int>(value);
    return code == 90 || code == 72 || code == 73 || code == 74 || code == 76;
}

}

DXFInterface::DXFInterface(QObject* parent)
    : QObject(parent)
{
}

QByteArray DXFInterface::limitDeclaredCounts(const QByteArray& bytes)
{
    struct Replacement {
        int begin;
        int end;
        QByteArray text;
    };
    std::vector<Replacement> replacements;
    const char* data = bytes.constData();
    const int size = bytes.size();
    const long long bound = std::max<long long>(bytes.count('\n') + 1, 65536);
    const QByteArray boundText = QByteArray::number(bound);
    bool afterCountCode = false;
    int position = 0;
    while (position < size) {
        const char* found = static_cast<const char*>(std::memchr(data + position, '\n', size_t(size - position)));
        const int lineEnd = found ? int(found - data) : size;
        const char* begin = data + position;
        const char* end = data + lineEnd;
        if (afterCountCode) {
            long long value = 0;
            bool plain = false;
            const bool number = leadingInteger(begin, end, &value, &plain);
            if (!number || !plain || value < 0 || value > bound)
                replacements.push_back({position, lineEnd, number && value > 0 ? boundText : QByteArray("0")});
        }
        afterCountCode = isCountCode(begin, end);
        position = lineEnd + 1;
    }
    if (replacements.empty())
        return bytes;
    QByteArray limited;
    limited.reserve(size);
    int copied = 0;
    for (const Replacement& replacement : replacements) {
        limited.append(data + copied, replacement.begin - copied);
        limited.append(replacement.text);
        copied = replacement.end;
    }
    limited.append(data + copied, size - copied);
    return limited;
}

bool DXFInterface::readStream(std::istream& stream)
{
    bool ok = false;
    try {
        DL_Dxf reader;
        ok = reader.in(stream, this);
    } catch (const std::exception& error) {
        qDebug() << "DXF reader gave up:" << error.what();
        ok = false;
    } catch (...) {
        qDebug() << "DXF reader gave up";
        ok = false;
    }
    finishPending();
    return ok;
}

bool DXFInterface::GenerateDXFPathFromBytes(const QByteArray& bytes)
{
    const QByteArray limited = limitDeclaredCounts(bytes);
    MemoryBuffer buffer(limited.constData(), size_t(limited.size()));
    std::istream stream(&buffer);
    return readStream(stream);
}

bool DXFInterface::GenerateDXFPath(const QString& filename)
{
    QByteArray bytes;
    if (logoimport::readLogoFile(filename, &bytes) != LogoImportStatus::Ok)
        return false;
    return GenerateDXFPathFromBytes(bytes);
}

QPainterPath DXFInterface::DXFImage(const LogoPlacement& placement, const QByteArray& bytes,
                                    LogoImportStatus* status)
{
    DXFInterface sink;
    const bool read = sink.GenerateDXFPathFromBytes(bytes);
    QPainterPath path = logoimport::removeTrailingMove(sink.getpath());
    if (path.isEmpty()) {
        if (status)
            *status = read ? LogoImportStatus::NothingDrawn : LogoImportStatus::NotReadable;
        qDebug() << (read ? "DXF logo draws nothing" : "DXF logo cannot be read");
        return QPainterPath();
    }
    if (!read)
        qDebug() << "DXF logo read only in part";
    path = logoimport::placeLogoPath(path, placement);
    if (status)
        *status = path.isEmpty() ? LogoImportStatus::NotReadable : LogoImportStatus::Ok;
    return path;
}

QPainterPath DXFInterface::DXFFileImage(const LogoPlacement& placement, const QString& targetfilename,
                                        LogoImportStatus* status)
{
    QByteArray bytes;
    const LogoImportStatus readStatus = targetfilename.isEmpty()
        ? LogoImportStatus::FileMissing
        : logoimport::readLogoFile(gDXFFolder + targetfilename, &bytes);
    if (readStatus != LogoImportStatus::Ok) {
        if (status)
            *status = readStatus;
        return QPainterPath();
    }
    return DXFImage(placement, bytes, status);
}

void DXFInterface::processCodeValuePair(unsigned int groupCode, const std::string& groupValue)
{
    // A block definition never runs into the next section, even when its
    // end marker is missing.
    if (groupCode == 0 && groupValue == "SECTION")
        m_inBlock = false;
}

void DXFInterface::addLayer(const DL_LayerData& data)
{
    m_layers << QString::fromStdString(data.name);
}

void DXFInterface::addBlock(const DL_BlockData&)
{
    finishPending();
    m_inBlock = true;
}

void DXFInterface::endBlock()
{
    finishPending();
    m_inBlock = false;
}

void DXFInterface::addLine(const DL_LineData& data)
{
    finishPending();
    if (m_inBlock || !usable(data.x1) || !usable(data.y1) || !usable(data.x2) || !usable(data.y2))
        return;
    m_path.moveTo(mapPoint(data.x1, data.y1));
    m_path.lineTo(mapPoint(data.x2, data.y2));
}

void DXFInterface::addArc(const DL_ArcData& data)
{
    finishPending();
    if (m_inBlock || !usable(data.cx) || !usable(data.cy) || !usable(data.radius)
        || !std::isfinite(data.angle1) || !std::isfinite(data.angle2))
        return;
    // Arcs run counter-clockwise from the start angle to the end angle
    // (degrees), across 0 when the end is the smaller.
    const double start = data.angle1;
    double sweep = data.angle2 - data.angle1;
    sweep -= 360.0 * std::floor(sweep / 360.0);
    if (sweep == 0.0 && data.angle2 != data.angle1)
        sweep = 360.0;
    const double radius = std::fabs(data.radius);
    const QPointF centre = mapPoint(data.cx, data.cy);
    const QRectF square(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    const double startInTurn = std::fmod(start, 360.0);
    m_path.arcMoveTo(square, startInTurn);
    m_path.arcTo(square, startInTurn, sweep);
}

void DXFInterface::addCircle(const DL_CircleData& data)
{
    finishPending();
    if (m_inBlock || !usable(data.cx) || !usable(data.cy) || !usable(data.radius))
        return;
    const double radius = std::fabs(data.radius);
    const QPointF centre = mapPoint(data.cx, data.cy);
    m_path.addEllipse(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius));
}

void DXFInterface::addEllipse(const DL_EllipseData& data)
{
    finishPending();
    if (m_inBlock || !usable(data.cx) || !usable(data.cy) || !usable(data.mx) || !usable(data.my)
        || !std::isfinite(data.ratio) || std::fabs(data.ratio) > 1e6 || !std::isfinite(data.angle1)
        || !std::isfinite(data.angle2))
        return;
    // Parameters in radians, counter-clockwise from the major axis; equal
    // start and end make a full ellipse.
    const double start = std::fmod(data.angle1, FullTurn);
    double sweep = data.angle2 - data.angle1;
    sweep -= FullTurn * std::floor(sweep / FullTurn);
    if (sweep <= 1e-12)
        sweep = FullTurn;
    const bool full = std::fabs(sweep - FullTurn) < 1e-10;
    const auto pointAt = [&data](double parameter) {
        const double c = std::cos(parameter);
        const double s = std::sin(parameter);
        // Minor axis: the major axis turned a quarter counter-clockwise.
        return QPointF(data.cx + c * data.mx - s * data.ratio * data.my,
                       data.cy + c * data.my + s * data.ratio * data.mx);
    };
    // Points at every 1/128 of a turn between the ends, plus the ends.
    const double step = FullTurn / EllipseSegments;
    std::vector<QPointF> points;
    points.push_back(pointAt(start));
    for (double k = std::floor(start / step) + 1; k * step < start + sweep - 1e-9; ++k)
        points.push_back(pointAt(k * step));
    points.push_back(full ? points.front() : pointAt(start + sweep));
    for (QPointF& point : points) {
        if (!usable(point.x()) || !usable(point.y()))
            return;
        point = mapPoint(point.x(), point.y());
    }
    drawPolyline(points, false);
}

void DXFInterface::addPolyline(const DL_PolylineData& data)
{
    finishPending();
    // Polygon meshes (16) and polyface meshes (64) are 3-D surfaces whose
    // face records would draw lines to the origin.
    if (m_inBlock || (data.flags & (16 | 64)))
        return;
    m_pending = Pending::Polyline;
    m_pendingClosed = (data.flags & 1) != 0;
}

void DXFInterface::addVertex(const DL_VertexData& data)
{
    if (m_pending != Pending::Polyline)
        return;
    if (!usable(data.x) || !usable(data.y)) {
        m_pending = Pending::None;
        m_pendingPoints.clear();
        return;
    }
    // Bulges are not read: every segment is straight.
    m_pendingPoints.emplace_back(data.x, data.y);
}

void DXFInterface::addSpline(const DL_SplineData& data)
{
    finishPending();
    if (m_inBlock)
        return;
    m_pending = Pending::Spline;
    m_pendingClosed = (data.flags & 1) != 0;
    m_splineDegree = data.degree;
}

void DXFInterface::addControlPoint(const DL_ControlPointData& data)
{
    if (m_pending != Pending::Spline)
        return;
    m_pendingPoints.emplace_back(data.x, data.y);
}

void DXFInterface::endEntity()
{
    finishPending();
}

void DXFInterface::endSequence()
{
    finishPending();
}

void DXFInterface::finishPending()
{
    if (m_pending == Pending::Polyline) {
        std::vector<QPointF> mapped;
        mapped.reserve(m_pendingPoints.size());
        for (const QPointF& point : m_pendingPoints)
            mapped.push_back(mapPoint(point.x(), point.y()));
        drawPolyline(mapped, m_pendingClosed);
    } else if (m_pending == Pending::Spline) {
        drawSpline();
    }
    m_pending = Pending::None;
    m_pendingPoints.clear();
}

void DXFInterface::drawPolyline(const std::vector<QPointF>& points, bool closed)
{
    if (points.empty())
        return;
    m_path.moveTo(points.front());
    for (size_t i = 1; i < points.size(); ++i)
        m_path.lineTo(points[i]);
    if (closed && points.size() > 1)
        m_path.lineTo(points.front());
}

void DXFInterface::leaveOut(const QString& message)
{
    std::cout << message.toStdString() << std::endl;
    m_messages << message;
}

void DXFInterface::drawSpline()
{
    if (m_splineDegree < 1 || m_splineDegree > 3) {
        leaveOut(QStringLiteral("RS_Spline::update: invalid degree: ") + QString::number(m_splineDegree));
        return;
    }
    if (m_pendingPoints.size() < m_splineDegree + 1) {
        leaveOut(QStringLiteral("RS_Spline::update: not enough control points"));
        return;
    }
    for (const QPointF& point : m_pendingPoints) {
        if (!usable(point.x()) || !usable(point.y())) {
            qDebug() << "DXF spline with unusable control points left out";
            return;
        }
    }
    const std::vector<QPointF> curve = bsplinecurve::evaluate(m_pendingPoints, int(m_splineDegree), m_pendingClosed);
    std::vector<QPointF> mapped;
    mapped.reserve(curve.size());
    for (const QPointF& point : curve)
        mapped.push_back(mapPoint(point.x(), point.y()));
    drawPolyline(mapped, false);
}
