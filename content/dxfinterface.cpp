#include "dxfinterface.h"
#include "contentlog.h"

#include <QDebug>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <iostream>
#include <istream>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-copy"
#include <dl_dxf.h>
#pragma GCC diagnostic pop

#include "bsplinecurve.h"
#include "commonfunctions.h"
#include "dxfarcsplit.h"
#include "dxffilechunks.h"
#include "dxfoutlinelines.h"
#include "dxfprescan.h"
#include "globals.h"

namespace {

constexpr double FullTurn = 2 * M_PI;
// Sixteen million path elements are some 400 MB; a logo far beyond any
// marking job.
constexpr size_t MaximumPathElements = 16u * 1024 * 1024;

bool usable(double value) { return std::isfinite(value) && logoimport::isUsableCoordinate(value); }

// A curve is drawn only when every point of its pieces is usable: they lie
// within 5/3 of its largest radius of its centre (a half turn's handles),
// so within twice.
bool usableCurve(double cx, double cy, double radius)
{
    return usable(radius) && usable(cx - 2 * radius) && usable(cx + 2 * radius) && usable(cy - 2 * radius)
        && usable(cy + 2 * radius);
}

// The largest radius of an ellipse: the major axis's length or, for a ratio
// over 1, the minor's.
double semiMajor(double mx, double my, double ratio) { return std::hypot(mx, my) * std::max(1.0, std::fabs(ratio)); }

// The elements DXFInterface::drawPoints makes of a polyline's points (x y
// pairs): none for a single point, a dot for points that all coincide,
// else a move and a line to each further point (and back to the first
// when closed).
size_t polylineElements(const double* values, size_t points, bool closed)
{
    if (points < 2)
        return 0;
    for (size_t i = 1; i < points; ++i) {
        if (values[2 * i] != values[0] || values[2 * i + 1] != values[1])
            return points + (closed ? 1 : 0);
    }
    return 2;
}

// Points known to lie on the drawing, for its extent: a smaller extent only
// asks for more curve pieces.
struct Extent
{
    double left = std::numeric_limits<double>::infinity();
    double right = -std::numeric_limits<double>::infinity();
    double top = std::numeric_limits<double>::infinity();
    double bottom = -std::numeric_limits<double>::infinity();

    void add(double x, double y)
    {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    double size() const { return left <= right ? std::max(right - left, bottom - top) : 0.0; }
};

// Adds an elliptical arc's ends and the points within it where x or y is
// largest or smallest: its bounding box exactly. Parameters as
// DXFInterface::appendEllipse takes them (the sweep may be negative).
void addEllipseExtent(Extent& extent, double cx, double cy, double ux, double uy, double vx, double vy, double start,
                      double sweep)
{
    const auto at = [&](double t) {
        const double c = std::cos(t), s = std::sin(t);
        extent.add(cx + c * ux + s * vx, cy + c * uy + s * vy);
    };
    at(start);
    at(start + sweep);
    const double from = std::min(start, start + sweep);
    const double span = std::fabs(sweep);
    // x is largest where its derivative -sin t ux + cos t vx is 0, y where
    // -sin t uy + cos t vy is.
    for (double turning : { std::atan2(vx, ux), std::atan2(vy, uy) }) {
        for (double t : { turning, turning + M_PI }) {
            const double into = std::fmod(t - from, FullTurn);
            if ((into < 0 ? into + FullTurn : into) <= span)
                at(t);
        }
    }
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

bool DXFInterface::parseStream(std::istream& stream)
{
    bool ok = false;
    try {
        DL_Dxf reader;
        ok = reader.in(stream, this);
    } catch (const std::exception& error) {
        qCDebug(lcContent) << "DXF reader gave up:" << error.what();
        ok = false;
    } catch (...) {
        qCDebug(lcContent) << "DXF reader gave up";
        ok = false;
    }
    finishPending();
    reportLeftOut();
    return ok;
}

void DXFInterface::reportLeftOut()
{
    QStringList leftOut;
    if (m_paperSpaceEntities > 0)
        leftOut << QStringLiteral("%1 entities in paper space (a layout) left out").arg(m_paperSpaceEntities);
    if (m_badRadii > 0)
        leftOut << QStringLiteral("%1 circles or arcs with a radius not above zero left out").arg(m_badRadii);
    for (const QString& message : qAsConst(leftOut))
        qCDebug(lcContent).noquote() << "DXF logo:" << message;
    m_messages << leftOut;
}

bool DXFInterface::readBytes(QByteArray bytes)
{
    // What dxflib's stream reader would loop on or misread never reaches it.
    QString why;
    m_refusal = dxfprescan::check(bytes, &why);
    if (m_refusal != LogoImportStatus::Ok) {
        m_messages << why;
        return false;
    }
    QByteArray repaired;
    {
        dxfprescan::Plan plan(&m_messages);
        plan.addChunk(bytes.constData(), bytes.size());
        plan.finish();
        repaired = dxfprescan::applyEdits(bytes, plan.edits());
    }
    bool ok = false;
    {
        bool given = false;
        DxfOutlineLines lines([&](const char** begin, const char** end) {
            if (given)
                return false;
            given = true;
            *begin = repaired.constData();
            *end = repaired.constData() + repaired.size();
            return true;
        });
        std::istream stream(&lines);
        ok = parseStream(stream);
    }
    // The text is not needed once read: a large drawing's bytes are given
    // back before its path takes their place (a caller that handed them
    // over keeps no other copy).
    repaired = QByteArray();
    bytes = QByteArray();
    buildPath();
    return ok;
}

bool DXFInterface::readFile(const QString& path, int chunkSize)
{
    DxfFileChunks file(chunkSize);
    if (!file.open(path) || file.size() > logoimport::MaximumFileSize) {
        // Not a plain file that opens, too large, or a resource: the
        // whole-file reader says why (reading nothing), or reads it after all.
        QByteArray bytes;
        m_refusal = logoimport::readLogoFile(path, &bytes);
        if (m_refusal != LogoImportStatus::Ok)
            return false;
        return readBytes(std::move(bytes));
    }
    const int messagesBefore = m_messages.size();
    // First pass: the checks and the repair's plan, chunk by chunk; each
    // chunk's length and fingerprint are kept so that the second pass reads
    // the same text.
    DxfFileWindows::Chunks chunks;
    dxfprescan::Plan plan(&m_messages);
    {
        QByteArray chunk(file.chunkSize(), Qt::Uninitialized);
        for (qint64 index = 0;; ++index) {
            const int got = file.read(index, chunk.data());
            if (got < 0) {
                qCDebug(lcContent).noquote() << "DXF logo cannot be read:" << path;
                m_refusal = LogoImportStatus::FileUnreadable;
                return false;
            }
            if (got > 0) {
                plan.addChunk(chunk.constData(), got);
                chunks.emplace_back(got, DxfFileWindows::fingerprint(chunk.constData(), got));
            }
            if (got < file.chunkSize() || plan.size() > logoimport::MaximumFileSize)
                break;
        }
    }
    plan.finish();
    QString why;
    m_refusal = plan.status(&why);
    if (m_refusal != LogoImportStatus::Ok) {
        qCDebug(lcContent) << "DXF logo refused:" << why;
        while (m_messages.size() > messagesBefore)
            m_messages.removeLast();
        m_messages << why;
        return false;
    }
    // Second pass: the same chunks, repaired, into dxflib.
    bool ok = false;
    bool changed = false;
    {
        DxfFileWindows windows(file, chunks, plan.edits());
        DxfOutlineLines lines([&](const char** begin, const char** end) { return windows.next(begin, end); });
        std::istream stream(&lines);
        ok = parseStream(stream);
        changed = windows.changed();
    }
    if (changed) {
        // Half of one drawing and half of another is neither.
        qCDebug(lcContent).noquote() << "DXF logo changed while it was read:" << path;
        m_refusal = LogoImportStatus::FileUnreadable;
        m_shapes.clear();
        return false;
    }
    buildPath();
    return ok;
}

bool DXFInterface::GenerateDXFPathFromBytes(const QByteArray& bytes) { return readBytes(bytes); }

bool DXFInterface::GenerateDXFPath(const QString& filename, int chunkSize) { return readFile(filename, chunkSize); }

QPainterPath DXFInterface::DXFImage(const LogoPlacement& placement, const QByteArray& bytes, LogoImportStatus* status)
{
    return imageFrom(placement, bytes, status);
}

QPainterPath DXFInterface::imageFrom(const LogoPlacement& placement, QByteArray bytes, LogoImportStatus* status)
{
    DXFInterface sink;
    const bool read = sink.readBytes(std::move(bytes));
    return sink.placedImage(placement, read, status);
}

QPainterPath DXFInterface::placedImage(const LogoPlacement& placement, bool read, LogoImportStatus* status)
{
    if (refusal() != LogoImportStatus::Ok) {
        if (status)
            *status = refusal();
        return QPainterPath();
    }
    // Shared, not copied, unless there is a move to drop.
    QPainterPath path = logoimport::removeTrailingMove(takePath());
    if (path.isEmpty()) {
        if (status)
            *status = tooLarge() ? LogoImportStatus::TooLarge
                : onlyInLayout() ? LogoImportStatus::InLayout
                : read           ? LogoImportStatus::NothingDrawn
                                 : LogoImportStatus::NotReadable;
        qCDebug(lcContent) << (read ? "DXF logo draws nothing" : "DXF logo cannot be read");
        return QPainterPath();
    }
    if (!read)
        qCDebug(lcContent) << "DXF logo read only in part";
    logoimport::placeLogoPathInPlace(path, placement);
    if (status)
        *status = path.isEmpty() ? LogoImportStatus::NotReadable : LogoImportStatus::Ok;
    return path;
}

QPainterPath DXFInterface::DXFFileImage(const LogoPlacement& placement, const QString& targetfilename,
                                        LogoImportStatus* status)
{
    if (targetfilename.isEmpty()) {
        if (status)
            *status = LogoImportStatus::FileMissing;
        return QPainterPath();
    }
    // Read a chunk at a time: the file is never held whole.
    DXFInterface sink;
    const bool read = sink.readFile(gDXFFolder + targetfilename, DxfFileChunks::ChunkSize);
    return sink.placedImage(placement, read, status);
}

void DXFInterface::addShape(ShapeKind kind, std::initializer_list<double> values)
{
    m_shapes.open();
    for (double value : values)
        m_shapes.append(value);
    m_shapes.finish({ static_cast<unsigned char>(kind), false, 0, 0 });
}

void DXFInterface::addLayer(const DL_LayerData& data) { m_layers << QString::fromStdString(data.name); }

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

bool DXFInterface::leftOutOfModel()
{
    if (m_inBlock)
        return true;
    // Sheets, title blocks and viewports of a layout: not the drawing.
    if (attributes.isInPaperSpace()) {
        ++m_paperSpaceEntities;
        return true;
    }
    ++m_modelSpaceEntities;
    return false;
}

bool DXFInterface::badRadius(double radius)
{
    if (radius > 0 && std::isfinite(radius))
        return false;
    ++m_badRadii;
    return true;
}

void DXFInterface::addLine(const DL_LineData& data)
{
    finishPending();
    if (leftOutOfModel() || !usable(data.x1) || !usable(data.y1) || !usable(data.x2) || !usable(data.y2))
        return;
    addShape(ShapeKind::Line, { data.x1, data.y1, data.x2, data.y2 });
}

void DXFInterface::addObjectArc(double cx, double cy, double cz, double radius, double start, double sweep)
{
    // An arc in its own plane, seen from above: an elliptical arc whose axes
    // are the plane's x and y axes (a mirrored arc's x axis points left, so
    // it runs clockwise in the world).
    const DxfObjectFrame frame(getExtrusion());
    const double x = frame.worldX(cx, cy, cz), y = frame.worldY(cx, cy, cz);
    if (!usableCurve(x, y, radius))
        return;
    addShape(ShapeKind::Ellipse,
             { x, y, radius * frame.ax[0], radius * frame.ax[1], radius * frame.ay[0], radius * frame.ay[1], start,
               sweep, radius });
}

void DXFInterface::addArc(const DL_ArcData& data)
{
    finishPending();
    if (leftOutOfModel() || badRadius(data.radius) || !usableCurve(data.cx, data.cy, data.radius) || !usable(data.cz)
        || !std::isfinite(data.angle1) || !std::isfinite(data.angle2))
        return;
    // Arcs run counter-clockwise from the start angle to the end angle
    // (degrees), across 0 when the end is the smaller.
    // fmod is exact, so huge angles cannot leave a sweep beyond a turn.
    double sweep = std::fmod(data.angle2 - data.angle1, 360.0);
    if (sweep < 0)
        sweep += 360.0;
    if (!(sweep > 0.0 && sweep <= 360.0) || dxfarcsplit::wholeTurnsApart(data.angle1, data.angle2, 360.0))
        sweep = data.angle2 != data.angle1 ? 360.0 : 0.0;
    const double start = std::fmod(data.angle1, 360.0);
    if (DxfObjectFrame(getExtrusion()).world)
        addShape(ShapeKind::Arc, { data.cx, data.cy, data.radius, start, sweep });
    else
        addObjectArc(data.cx, data.cy, data.cz, data.radius, start * M_PI / 180.0, sweep * M_PI / 180.0);
}

void DXFInterface::addCircle(const DL_CircleData& data)
{
    finishPending();
    if (leftOutOfModel() || badRadius(data.radius) || !usableCurve(data.cx, data.cy, data.radius) || !usable(data.cz))
        return;
    if (DxfObjectFrame(getExtrusion()).world)
        addShape(ShapeKind::Circle, { data.cx, data.cy, data.radius });
    else
        addObjectArc(data.cx, data.cy, data.cz, data.radius, 0.0, -FullTurn);
}

void DXFInterface::addEllipse(const DL_EllipseData& data)
{
    finishPending();
    if (leftOutOfModel() || !usable(data.mx) || !usable(data.my) || !usable(data.mz) || !std::isfinite(data.ratio)
        || std::fabs(data.ratio) > 1e6
        || !usableCurve(data.cx, data.cy, semiMajor(std::hypot(data.mx, data.my), data.mz, data.ratio))
        || !std::isfinite(data.angle1) || !std::isfinite(data.angle2))
        return;
    // Parameters in radians, counter-clockwise about the extrusion from the
    // major axis (world coordinates); equal start and end, or ends a full
    // turn apart as the file rounded them, make a full ellipse. The minor
    // axis is the extrusion times the major axis, scaled by the ratio: for a
    // mirrored ellipse, clockwise seen from above.
    double sweep = std::fmod(data.angle2 - data.angle1, FullTurn);
    if (sweep < 0)
        sweep += FullTurn;
    if (!(sweep > 1e-12 && sweep <= FullTurn) || dxfarcsplit::wholeTurnsApart(data.angle1, data.angle2, FullTurn))
        sweep = FullTurn;
    const DxfObjectFrame frame(getExtrusion());
    const double* n = frame.n;
    const double vx = data.ratio * (n[1] * data.mz - n[2] * data.my);
    const double vy = data.ratio * (n[2] * data.mx - n[0] * data.mz);
    addShape(ShapeKind::Ellipse,
             { data.cx, data.cy, data.mx, data.my, vx, vy, std::fmod(data.angle1, FullTurn), sweep,
               semiMajor(std::hypot(data.mx, data.my), data.mz, data.ratio) });
}

void DXFInterface::addPolyline(const DL_PolylineData& data)
{
    finishPending();
    // Polygon meshes (16) and polyface meshes (64) are 3-D surfaces whose
    // face records would draw lines to the origin.
    if (leftOutOfModel() || (data.flags & (16 | 64)))
        return;
    m_pending = Pending::Polyline;
    m_shapes.open();
    m_pendingClosed = (data.flags & 1) != 0;
    // A 3-D polyline (8) has its vertices in world coordinates; a 2-D one
    // and a light-weight one in the frame of their extrusion, at their
    // elevation (the vertices' own records carry none).
    m_polylineFrame = (data.flags & 8) ? DxfObjectFrame() : DxfObjectFrame(getExtrusion());
}

void DXFInterface::addVertex(const DL_VertexData& data)
{
    if (m_pending != Pending::Polyline)
        return;
    if (!usable(data.x) || !usable(data.y)) {
        m_shapes.dropOpen();
        m_pending = Pending::None;
        return;
    }
    // Bulges are not read: every segment is straight.
    if (m_polylineFrame.world) {
        m_shapes.append(data.x);
        m_shapes.append(data.y);
        return;
    }
    const double z = m_polylineFrame.elevation;
    const double x = m_polylineFrame.worldX(data.x, data.y, z);
    const double y = m_polylineFrame.worldY(data.x, data.y, z);
    if (!usable(x) || !usable(y)) {
        m_shapes.dropOpen();
        m_pending = Pending::None;
        return;
    }
    m_shapes.append(x);
    m_shapes.append(y);
}

void DXFInterface::addSpline(const DL_SplineData& data)
{
    finishPending();
    if (leftOutOfModel())
        return;
    m_pending = Pending::Spline;
    m_shapes.open();
    m_pendingClosed = (data.flags & 1) != 0;
    m_splineDegree = data.degree;
}

void DXFInterface::addControlPoint(const DL_ControlPointData& data)
{
    if (m_pending != Pending::Spline)
        return;
    m_shapes.append(data.x);
    m_shapes.append(data.y);
}

void DXFInterface::endEntity() { finishPending(); }

void DXFInterface::endSequence() { finishPending(); }

void DXFInterface::finishPending()
{
    const Pending pending = m_pending;
    m_pending = Pending::None;
    if (pending == Pending::None)
        return;
    const size_t count = m_shapes.openCount();
    if (count > std::numeric_limits<std::uint32_t>::max()) {
        m_shapes.dropOpen();
        return;
    }
    if (pending == Pending::Polyline) {
        m_shapes.finish({ static_cast<unsigned char>(ShapeKind::Polyline), m_pendingClosed, 0, 0 });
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
        const double* values = m_shapes.openValues();
        for (size_t i = 0; i < count; ++i) {
            if (!usable(values[i])) {
                qCDebug(lcContent) << "DXF spline with unusable control points left out";
                valid = false;
                break;
            }
        }
    }
    if (valid)
        m_shapes.finish({ static_cast<unsigned char>(ShapeKind::Spline), m_pendingClosed,
                          static_cast<unsigned char>(m_splineDegree), 0 });
    else
        m_shapes.dropOpen();
}

void DXFInterface::leaveOut(const QString& message)
{
    std::cout << message.toStdString() << std::endl;
    m_messages << message;
}

void DXFInterface::drawPoints(QPolygonF& points, bool closed)
{
    // A single point draws nothing: its move would be replaced by the next
    // shape's, or left at the end of the path.
    if (points.size() < 2)
        return;
    // A polyline whose vertices all coincide is a dot.
    if (std::all_of(points.cbegin() + 1, points.cend(), [&](const QPointF& p) { return p == points.constFirst(); })) {
        CommonFunctions::appendDot(m_path, points.constFirst());
        return;
    }
    if (closed)
        points.append(points.constFirst());
    // One move and its lines appended at once (the points are all usable).
    m_path.addPolygon(points);
}

void DXFInterface::appendEllipse(double cx, double cy, double ux, double uy, double vx, double vy, double start,
                                 double sweep, int pieces)
{
    // Every shape starts with its own move, even where the last one ended.
    m_path.moveTo(
        mapPoint(cx + std::cos(start) * ux + std::sin(start) * vx, cy + std::cos(start) * uy + std::sin(start) * vy));
    dxfarcsplit::appendArc(m_path, QPointF(cx, cy), QPointF(ux, uy), QPointF(vx, vy), start, sweep, pieces,
                           [this](const QPointF& p) { return mapPoint(p.x(), p.y()); });
}

int DXFInterface::curvePieces(const DxfShapeStore::Header& shape, const double* v, double scale)
{
    switch (ShapeKind(shape.kind)) {
    case ShapeKind::Arc:
        return dxfarcsplit::pieces(v[4] * M_PI / 180.0, v[2], scale);
    case ShapeKind::Circle:
        return dxfarcsplit::pieces(FullTurn, v[2], scale);
    case ShapeKind::Ellipse:
        return dxfarcsplit::pieces(v[7], v[8], scale);
    default:
        return 0;
    }
}

void DXFInterface::buildPath()
{
    // The drawing's extent first: it says how large the logo can grow, and
    // so how finely its curves are drawn.
    DxfShapeStore::Header shape {};
    const double* v = nullptr;
    Extent extent;
    {
        DxfShapeStore::Reader shapes(m_shapes, false);
        while (shapes.next(&shape, &v)) {
            switch (ShapeKind(shape.kind)) {
            case ShapeKind::Line:
                extent.add(v[0], v[1]);
                extent.add(v[2], v[3]);
                break;
            case ShapeKind::Arc:
                addEllipseExtent(extent, v[0], v[1], v[2], 0.0, 0.0, v[2], v[3] * M_PI / 180.0, v[4] * M_PI / 180.0);
                break;
            case ShapeKind::Circle:
                extent.add(v[0] - v[2], v[1] - v[2]);
                extent.add(v[0] + v[2], v[1] + v[2]);
                break;
            case ShapeKind::Ellipse:
                addEllipseExtent(extent, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
                break;
            case ShapeKind::Polyline:
                for (size_t i = 0; i + 1 < shape.count; i += 2)
                    extent.add(v[i], v[i + 1]);
                break;
            case ShapeKind::Spline:
                // An open spline starts and ends on its end control points; a
                // closed one passes through none of them for sure.
                if (!shape.closed && shape.count >= 2) {
                    extent.add(v[0], v[1]);
                    extent.add(v[shape.count - 2], v[shape.count - 1]);
                }
                break;
            }
        }
    }
    const double scale = dxfarcsplit::largestScale(extent.size());

    // Elements each shape adds: a curve is a move and three a piece.
    size_t elements = 0;
    {
        DxfShapeStore::Reader count(m_shapes, false);
        while (count.next(&shape, &v)) {
            switch (ShapeKind(shape.kind)) {
            case ShapeKind::Line:
                elements += 2;
                break;
            case ShapeKind::Arc:
            case ShapeKind::Circle:
            case ShapeKind::Ellipse:
                elements += 1 + 3 * size_t(curvePieces(shape, v, scale));
                break;
            case ShapeKind::Polyline:
                elements += polylineElements(v, shape.count / 2, shape.closed);
                break;
            case ShapeKind::Spline:
                elements += size_t(bsplinecurve::bezierElementCount(shape.count / 2, shape.degree, shape.closed));
                break;
            }
        }
    }
    // A few bytes of DXF can ask for a full ellipse: a file of nothing else
    // would ask for gigabytes. No logo needs this many.
    if (elements > MaximumPathElements) {
        qCDebug(lcContent) << "DXF drawing too large to draw:" << elements << "path elements";
        m_tooLarge = true;
        m_shapes.clear();
        return;
    }
    m_path.reserve(m_path.elementCount() + int(elements));

    QPolygonF points;
    std::vector<QPointF> controlPoints;
    DxfShapeStore::Reader shapes(m_shapes, true);
    while (shapes.next(&shape, &v)) {
        switch (ShapeKind(shape.kind)) {
        case ShapeKind::Line: {
            const QPointF from = mapPoint(v[0], v[1]);
            const QPointF to = mapPoint(v[2], v[3]);
            // A line of no length is a dot the machine strikes.
            if (from == to) {
                CommonFunctions::appendDot(m_path, from);
            } else {
                m_path.moveTo(from);
                m_path.lineTo(to);
            }
            break;
        }
        case ShapeKind::Arc:
            // A circle's arc, in the same balanced pieces as an ellipse (Qt's
            // arcTo cuts at every quarter of the circle and adds a line).
            appendEllipse(v[0], v[1], v[2], 0.0, 0.0, v[2], v[3] * M_PI / 180.0, v[4] * M_PI / 180.0,
                          curvePieces(shape, v, scale));
            break;
        case ShapeKind::Circle:
            // From its rightmost point, clockwise in the drawing (down first on
            // the screen), as Qt draws an ellipse.
            appendEllipse(v[0], v[1], v[2], 0.0, 0.0, v[2], 0.0, -FullTurn, curvePieces(shape, v, scale));
            break;
        case ShapeKind::Ellipse:
            appendEllipse(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], curvePieces(shape, v, scale));
            break;
        case ShapeKind::Polyline:
            points.clear();
            for (size_t i = 0; i + 1 < shape.count; i += 2)
                points.append(mapPoint(v[i], v[i + 1]));
            drawPoints(points, shape.closed);
            break;
        case ShapeKind::Spline:
            controlPoints.clear();
            for (size_t i = 0; i + 1 < shape.count; i += 2)
                controlPoints.emplace_back(v[i], v[i + 1]);
            bsplinecurve::appendBezier(controlPoints, shape.degree, shape.closed, &m_path,
                                       [this](const QPointF& p) { return mapPoint(p.x(), p.y()); });
            break;
        }
    }
}
