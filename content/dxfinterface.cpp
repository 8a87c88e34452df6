#include "dxfinterface.h"

#include <QDebug>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <istream>
#include <streambuf>

// dxflib's headers trip warnings that are not ours to fix.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-copy"
#include <dl_dxf.h>
#pragma GCC diagnostic pop

#include "bsplinecurve.h"
#include "dxfprescan.h"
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

}

DXFInterface::DXFInterface(QObject* parent)
    : QObject(parent)
{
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
    const QByteArray limited = dxfprescan::repairForDxflib(bytes);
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
