#ifndef DXFINTERFACE_H
#define DXFINTERFACE_H

#include <QByteArray>
#include <QObject>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QString>
#include <QStringList>

#include <cmath>
#include <cstdint>
#include <vector>

// dxflib's headers trip warnings that are not ours to fix.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-copy"
#include <dl_creationadapter.h>
#include <dl_extrusion.h>
#pragma GCC diagnostic pop

#include "dxffilechunks.h"
#include "dxfshapestore.h"
#include "logoplacement.h"

// The arbitrary-axis frame of an entity stored in object coordinates
// (ARC, CIRCLE, LWPOLYLINE, 2-D POLYLINE): its x and y axes and its normal,
// the extrusion, in world coordinates. A mirrored entity has the normal
// (0, 0, -1) and so an x axis pointing left. The logo is the drawing seen
// from above: world x and y are kept, z is dropped.
struct DxfObjectFrame
{
    double ax[3] = { 1, 0, 0 };
    double ay[3] = { 0, 1, 0 };
    double n[3] = { 0, 0, 1 };
    bool world = true; // the frame is the world's own
    double elevation = 0;

    DxfObjectFrame() = default;
    explicit DxfObjectFrame(const DL_Extrusion* extrusion)
    {
        if (!extrusion)
            return;
        const double* d = extrusion->getDirection();
        elevation = std::isfinite(extrusion->getElevation()) ? extrusion->getElevation() : 0.0;
        const double length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
        // No usable normal: taken as the world's, as CAD programs do.
        if (!std::isfinite(length) || !(length > 1e-12))
            return;
        const double nx = d[0] / length, ny = d[1] / length, nz = d[2] / length;
        if (nx == 0 && ny == 0 && nz > 0)
            return;
        world = false;
        n[0] = nx;
        n[1] = ny;
        n[2] = nz;
        // The x axis is world y (or, for a normal far from z, world z) times
        // the normal; the y axis the normal times the x axis.
        constexpr double Near = 1.0 / 64.0;
        double x[3];
        if (std::fabs(nx) < Near && std::fabs(ny) < Near) {
            x[0] = nz;
            x[1] = 0;
            x[2] = -nx;
        } else {
            x[0] = -ny;
            x[1] = nx;
            x[2] = 0;
        }
        const double xl = std::sqrt(x[0] * x[0] + x[1] * x[1] + x[2] * x[2]);
        for (int i = 0; i < 3; ++i)
            ax[i] = x[i] / xl;
        ay[0] = n[1] * ax[2] - n[2] * ax[1];
        ay[1] = n[2] * ax[0] - n[0] * ax[2];
        ay[2] = n[0] * ax[1] - n[1] * ax[0];
    }
    // World x and y of the object point (x, y, z).
    double worldX(double x, double y, double z) const { return x * ax[0] + y * ay[0] + z * n[0]; }
    double worldY(double x, double y, double z) const { return x * ax[1] + y * ay[1] + z * n[1]; }
};

// Entity sink for dxflib that draws a DXF drawing's outline entities (LINE,
// ARC, CIRCLE, ELLIPSE, LWPOLYLINE, POLYLINE, SPLINE) into one painter path.
// DXF y points up, the path's y down: a DXF point (x, y) lands at
// (x + insertion x, insertion y - y). Texts, points, hatches, dimensions,
// block inserts and everything inside block definitions are left out.
class DXFInterface : public QObject, public DL_CreationAdapter
{
    Q_OBJECT
public:
    explicit DXFInterface(QObject* parent = nullptr);

    // Reads the named file in the DXF folder and returns the placed outline;
    // an empty path, with the reason in status, when there is nothing to show.
    static QPainterPath DXFFileImage(const LogoPlacement& placement, const QString& targetfilename,
                                     LogoImportStatus* status = nullptr);
    // The same for DXF text already in memory.
    static QPainterPath DXFImage(const LogoPlacement& placement, const QByteArray& bytes,
                                 LogoImportStatus* status = nullptr);

    // Reads a DXF file (a path) through dxflib into this sink; false when the
    // file cannot be read, is refused (see refusal()) or dxflib gives up (the
    // path holds what came first). Bytes are checked before dxflib sees
    // them; a file is read a chunk at a time, never held whole (chunks of
    // another size than the import's own only for tests).
    bool GenerateDXFPath(const QString& filename, int chunkSize = DxfFileChunks::ChunkSize);
    bool GenerateDXFPathFromBytes(const QByteArray& bytes);

    // Why the file or bytes were not read at all; Ok when they were.
    LogoImportStatus refusal() const { return m_refusal; }
    QStringList layers() const { return m_layers; }
    // Why the drawing was refused, or what of it was left out (bad splines,
    // lines cut to what dxflib reads), in the order met.
    QStringList messages() const { return m_messages; }
    // True when the drawing asked for more than any logo needs and was
    // not drawn.
    bool tooLarge() const { return m_tooLarge; }
    // True when every outline entity lies in a layout, none in model space.
    bool onlyInLayout() const { return m_paperSpaceEntities > 0 && m_modelSpaceEntities == 0; }
    // Hands the drawing path over, leaving this sink's empty.
    QPainterPath takePath();

public slots:
    QPainterPath getpath() const { return m_path; }
    void SetInsertionPoint(QPointF value) { m_insertion = value; }

public:
    // dxflib callbacks.
    void addLayer(const DL_LayerData& data) override;
    void addBlock(const DL_BlockData& data) override;
    void endBlock() override;
    void addLine(const DL_LineData& data) override;
    void addArc(const DL_ArcData& data) override;
    void addCircle(const DL_CircleData& data) override;
    void addEllipse(const DL_EllipseData& data) override;
    void addPolyline(const DL_PolylineData& data) override;
    void addVertex(const DL_VertexData& data) override;
    void addSpline(const DL_SplineData& data) override;
    void addControlPoint(const DL_ControlPointData& data) override;
    void endEntity() override;
    void endSequence() override;

private:
    // Entities are kept as their few numbers while dxflib reads, and drawn
    // into a path reserved at its final size once the drawing is complete:
    // a large drawing's path is then written once, never regrown, and the
    // numbers are given back block by block as it is drawn.
    // Numbers kept: Line x1 y1 x2 y2; Arc cx cy r start sweep (degrees);
    // Circle cx cy r; Ellipse cx cy ux uy vx vy start sweep (radians) and
    // its largest radius (also a mirrored or tilted arc or circle);
    // Polyline and Spline their points' x y.
    enum class ShapeKind : unsigned char { Line, Arc, Circle, Ellipse, Polyline, Spline };
    enum class Pending { None, Polyline, Spline };

    // Reads bytes it holds the only reference to (when the caller handed
    // them over), and frees them before the path is built.
    bool readBytes(QByteArray bytes);
    // Reads a file a chunk at a time, twice: checked and its repair planned,
    // then repaired into dxflib. Never holds the whole file.
    bool readFile(const QString& path, int chunkSize);
    // The placed path of what was read, or why there is none.
    QPainterPath placedImage(const LogoPlacement& placement, bool read, LogoImportStatus* status);
    bool parseStream(std::istream& stream);
    static QPainterPath imageFrom(const LogoPlacement& placement, QByteArray bytes, LogoImportStatus* status);
    // The points centre + cos t u + sin t v, t from start through sweep
    // (radians; u and v are a circle's or an ellipse's axes as seen from
    // above), in that many equal cubic pieces.
    void appendEllipse(double cx, double cy, double ux, double uy, double vx, double vy, double start, double sweep,
                       int pieces);
    // True (and counted) for an entity that is not drawn because it lies in
    // a block definition or in paper space.
    bool leftOutOfModel();
    // True (and counted) for a radius not above zero or not finite.
    bool badRadius(double radius);
    // An arc in the plane of the current extrusion (angles in radians).
    void addObjectArc(double cx, double cy, double cz, double radius, double start, double sweep);
    // What was left out, for messages().
    void reportLeftOut();
    // The pieces a circle, arc or ellipse is drawn with (see
    // dxfarcsplit.h) when the drawing can be scaled by at most scale.
    static int curvePieces(const DxfShapeStore::Header& shape, const double* values, double scale);
    QPointF mapPoint(double x, double y) const { return QPointF(x + m_insertion.x(), m_insertion.y() - y); }
    void addShape(ShapeKind kind, std::initializer_list<double> values);
    // Polylines and splines arrive in pieces; they are kept once complete.
    void finishPending();
    void buildPath();
    void drawPoints(QPolygonF& points, bool closed);
    void leaveOut(const QString& message);

    QPainterPath m_path;
    QStringList m_layers;
    QStringList m_messages;
    QPointF m_insertion;
    bool m_inBlock = false;
    bool m_tooLarge = false;
    LogoImportStatus m_refusal = LogoImportStatus::Ok;
    DxfShapeStore m_shapes;
    Pending m_pending = Pending::None;
    bool m_pendingClosed = false;
    unsigned int m_splineDegree = 0;
    DxfObjectFrame m_polylineFrame;
    int m_paperSpaceEntities = 0;
    int m_modelSpaceEntities = 0;
    int m_badRadii = 0;
};

#endif
