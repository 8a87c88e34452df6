#include "dxfinterface.h"

#include <QDebug>

#include <cmath>
#include <iostream>
#include <istream>
#include <streambuf>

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
// Sixteen million path elements are some 400 MB; a logo far beyond any
// marking job.
constexpr size_t MaximumPathElements = 16u * 1024 * 1024;

// A number in DXF text takes a group code line and a value line, some 20
// bytes; an entity some ten of them.
constexpr size_t BytesPerValue = 16;
constexpr size_t BytesPerShape = 128;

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

QPainterPath DXFInterface::takePath()
{
    QPainterPath taken;
    taken.swap(m_path);
    return taken;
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
    buildPath();
    return ok;
}

bool DXFInterface::GenerateDXFPathFromBytes(const QByteArray& bytes)
{
    // What dxflib's stream reader would loop on or misread never reaches it.
    QString why;
    m_refusal = dxfprescan::check(bytes, &why);
    if (m_refusal != LogoImportStatus::Ok) {
        m_messages << why;
        return false;
    }
    const QByteArray repaired = dxfprescan::repairForDxflib(bytes, &m_messages);
    // Room for what a drawing of this size usually holds, so that the
    // entities of a large one are not copied over and over as they come.
    m_values.reserve(m_values.size() + size_t(repaired.size()) / BytesPerValue);
    m_shapes.reserve(m_shapes.size() + size_t(repaired.size()) / BytesPerShape);
    MemoryBuffer buffer(repaired.constData(), size_t(repaired.size()));
    std::istream stream(&buffer);
    return readStream(stream);
}

bool DXFInterface::GenerateDXFPath(const QString& filename)
{
    QByteArray bytes;
    m_refusal = logoimport::readLogoFile(filename, &bytes);
    if (m_refusal != LogoImportStatus::Ok)
        return false;
    return GenerateDXFPathFromBytes(bytes);
}

QPainterPath DXFInterface::DXFImage(const LogoPlacement& placement, const QByteArray& bytes,
                                    LogoImportStatus* status)
{
    DXFInterface sink;
    const bool read = sink.GenerateDXFPathFromBytes(bytes);
    if (sink.refusal() != LogoImportStatus::Ok) {
        if (status)
            *status = sink.refusal();
        return QPainterPath();
    }
    QPainterPath path = logoimport::removeTrailingMove(sink.takePath());
    if (path.isEmpty()) {
        if (status)
            *status = sink.tooLarge() ? LogoImportStatus::TooLarge
                : read                ? LogoImportStatus::NothingDrawn
                                      : LogoImportStatus::NotReadable;
        qDebug() << (read ? "DXF logo draws nothing" : "DXF logo cannot be read");
        return QPainterPath();
    }
    if (!read)
        qDebug() << "DXF logo read only in part";
    logoimport::placeLogoPathInPlace(path, placement);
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

void DXFInterface::addShape(ShapeKind kind, std::initializer_list<double> values)
{
    m_shapes.push_back(Shape{kind, false, 0, m_values.size(), values.size()});
    m_values.insert(m_values.end(), values);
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
    addShape(ShapeKind::Line, {data.x1, data.y1, data.x2, data.y2});
}

void DXFInterface::addArc(const DL_ArcData& data)
{
    finishPending();
    if (m_inBlock || !usable(data.cx) || !usable(data.cy) || !usable(data.radius)
        || !std::isfinite(data.angle1) || !std::isfinite(data.angle2))
        return;
    // Arcs run counter-clockwise from the start angle to the end angle
    // (degrees), across 0 when the end is the smaller.
    // fmod is exact, so huge angles cannot leave a sweep beyond a turn.
    double sweep = std::fmod(data.angle2 - data.angle1, 360.0);
    if (sweep < 0)
        sweep += 360.0;
    if (!(sweep > 0.0 && sweep <= 360.0))
        sweep = data.angle2 != data.angle1 ? 360.0 : 0.0;
    addShape(ShapeKind::Arc, {data.cx, data.cy, std::fabs(data.radius), std::fmod(data.angle1, 360.0), sweep});
}

void DXFInterface::addCircle(const DL_CircleData& data)
{
    finishPending();
    if (m_inBlock || !usable(data.cx) || !usable(data.cy) || !usable(data.radius))
        return;
    addShape(ShapeKind::Circle, {data.cx, data.cy, std::fabs(data.radius)});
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
    double sweep = std::fmod(data.angle2 - data.angle1, FullTurn);
    if (sweep < 0)
        sweep += FullTurn;
    if (!(sweep > 1e-12 && sweep <= FullTurn))
        sweep = FullTurn;
    addShape(ShapeKind::Ellipse,
             {data.cx, data.cy, data.mx, data.my, data.ratio, std::fmod(data.angle1, FullTurn), sweep});
}

void DXFInterface::addPolyline(const DL_PolylineData& data)
{
    finishPending();
    // Polygon meshes (16) and polyface meshes (64) are 3-D surfaces whose
    // face records would draw lines to the origin.
    if (m_inBlock || (data.flags & (16 | 64)))
        return;
    m_pending = Pending::Polyline;
    m_pendingFirst = m_values.size();
    m_pendingClosed = (data.flags & 1) != 0;
}

void DXFInterface::addVertex(const DL_VertexData& data)
{
    if (m_pending != Pending::Polyline)
        return;
    if (!usable(data.x) || !usable(data.y)) {
        m_values.resize(m_pendingFirst);
        m_pending = Pending::None;
        return;
    }
    // Bulges are not read: every segment is straight.
    m_values.push_back(data.x);
    m_values.push_back(data.y);
}

void DXFInterface::addSpline(const DL_SplineData& data)
{
    finishPending();
    if (m_inBlock)
        return;
    m_pending = Pending::Spline;
    m_pendingFirst = m_values.size();
    m_pendingClosed = (data.flags & 1) != 0;
    m_splineDegree = data.degree;
}

void DXFInterface::addControlPoint(const DL_ControlPointData& data)
{
    if (m_pending != Pending::Spline)
        return;
    m_values.push_back(data.x);
    m_values.push_back(data.y);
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
    const Pending pending = m_pending;
    m_pending = Pending::None;
    if (pending == Pending::None)
        return;
    const size_t count = m_values.size() - m_pendingFirst;
    if (pending == Pending::Polyline) {
        m_shapes.push_back(Shape{ShapeKind::Polyline, m_pendingClosed, 0, m_pendingFirst, count});
        return;
    }
    const size_t points = count / 2;
    bool valid = true;
    if (m_splineDegree < 1 || m_splineDegree > 3) {
        leaveOut(QStringLiteral("RS_Spline::update: invalid degree: ") + QString::number(m_splineDegree));
        valid = false;
    } else if (points < m_splineDegree + 1) {
        leaveOut(QStringLiteral("RS_Spline::update: not enough control points"));
        valid = false;
    } else {
        for (size_t i = m_pendingFirst; i < m_values.size(); ++i) {
            if (!usable(m_values[i])) {
                qDebug() << "DXF spline with unusable control points left out";
                valid = false;
                break;
            }
        }
    }
    if (valid)
        m_shapes.push_back(Shape{ShapeKind::Spline, m_pendingClosed, static_cast<unsigned char>(m_splineDegree), m_pendingFirst, count});
    else
        m_values.resize(m_pendingFirst);
}

void DXFInterface::leaveOut(const QString& message)
{
    std::cout << message.toStdString() << std::endl;
    m_messages << message;
}

void DXFInterface::drawPoints(QPolygonF& points, bool closed)
{
    if (points.isEmpty())
        return;
    if (closed && points.size() > 1)
        points.append(points.constFirst());
    // One move and its lines appended at once (the points are all usable).
    m_path.addPolygon(points);
}

void DXFInterface::buildPath()
{
    // Elements each shape adds at most: an arc or a circle is a move, a line
    // and up to four cubics of three elements each.
    size_t elements = 0;
    for (const Shape& shape : m_shapes) {
        switch (shape.kind) {
        case ShapeKind::Line: elements += 2; break;
        case ShapeKind::Arc:
        case ShapeKind::Circle: elements += 15; break;
        case ShapeKind::Ellipse: elements += EllipseSegments + 2; break;
        case ShapeKind::Polyline: elements += shape.count / 2 + 1; break;
        case ShapeKind::Spline:
            elements += bsplinecurve::PointsPerControlPoint * (shape.count / 2 + (shape.closed ? shape.degree : 0));
            break;
        }
    }
    // A few bytes of DXF can ask for a full ellipse of 128 segments: a file
    // of nothing else would ask for gigabytes. No logo needs this many.
    if (elements > MaximumPathElements) {
        qDebug() << "DXF drawing too large to draw:" << elements << "path elements";
        m_tooLarge = true;
        m_shapes.clear();
        m_values.clear();
        return;
    }
    m_path.reserve(m_path.elementCount() + int(elements));

    QPolygonF points;
    for (const Shape& shape : m_shapes) {
        const double* v = m_values.data() + shape.first;
        switch (shape.kind) {
        case ShapeKind::Line:
            m_path.moveTo(mapPoint(v[0], v[1]));
            m_path.lineTo(mapPoint(v[2], v[3]));
            break;
        case ShapeKind::Arc: {
            const QPointF centre = mapPoint(v[0], v[1]);
            const double radius = v[2];
            const QRectF square(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
            m_path.arcMoveTo(square, v[3]);
            m_path.arcTo(square, v[3], v[4]);
            break;
        }
        case ShapeKind::Circle: {
            const QPointF centre = mapPoint(v[0], v[1]);
            m_path.addEllipse(QRectF(centre.x() - v[2], centre.y() - v[2], 2 * v[2], 2 * v[2]));
            break;
        }
        case ShapeKind::Ellipse: {
            const double cx = v[0], cy = v[1], mx = v[2], my = v[3], ratio = v[4], start = v[5], sweep = v[6];
            const bool full = std::fabs(sweep - FullTurn) < 1e-10;
            // Minor axis: the major axis turned a quarter counter-clockwise.
            const auto pointFrom = [=](double c, double s) {
                return QPointF(cx + c * mx - s * ratio * my, cy + c * my + s * ratio * mx);
            };
            const auto pointAt = [&](double parameter) { return pointFrom(std::cos(parameter), std::sin(parameter)); };
            // Points at every 1/128 of a turn between the ends, plus the ends.
            static const std::vector<QPointF> turnSteps = [] {
                std::vector<QPointF> steps;
                for (int k = 0; k < EllipseSegments; ++k)
                    steps.emplace_back(std::cos(k * FullTurn / EllipseSegments), std::sin(k * FullTurn / EllipseSegments));
                return steps;
            }();
            const double step = FullTurn / EllipseSegments;
            points.clear();
            points.append(pointAt(start));
            const long long firstStep = static_cast<long long>(std::floor(start / step)) + 1;
            for (long long k = firstStep; k * step < start + sweep - 1e-9 && k - firstStep <= EllipseSegments; ++k) {
                const QPointF& turn = turnSteps[size_t(((k % EllipseSegments) + EllipseSegments) % EllipseSegments)];
                points.append(pointFrom(turn.x(), turn.y()));
            }
            points.append(full ? points.constFirst() : pointAt(start + sweep));
            bool drawable = true;
            for (QPointF& point : points) {
                drawable = drawable && usable(point.x()) && usable(point.y());
                point = mapPoint(point.x(), point.y());
            }
            if (drawable)
                drawPoints(points, false);
            break;
        }
        case ShapeKind::Polyline:
            points.clear();
            for (size_t i = 0; i + 1 < shape.count; i += 2)
                points.append(mapPoint(v[i], v[i + 1]));
            drawPoints(points, shape.closed);
            break;
        case ShapeKind::Spline: {
            std::vector<QPointF> controlPoints;
            controlPoints.reserve(shape.count / 2);
            for (size_t i = 0; i + 1 < shape.count; i += 2)
                controlPoints.emplace_back(v[i], v[i + 1]);
            bsplinecurve::evaluate(controlPoints, shape.degree, shape.closed, &points);
            for (QPointF& point : points)
                point = mapPoint(point.x(), point.y());
            drawPoints(points, false);
            break;
        }
        }
    }
    m_shapes.clear();
    m_values.clear();
}
