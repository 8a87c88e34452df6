#ifndef DXFINTERFACE_H
#define DXFINTERFACE_H

#include <QByteArray>
#include <QObject>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// dxflib's headers trip warnings that are not ours to fix.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-copy"
#include <dl_creationadapter.h>
#pragma GCC diagnostic pop

#include "dxfshapestore.h"
#include "logoplacement.h"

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
    // them; it is fed from memory only.
    bool GenerateDXFPath(const QString& filename);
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
    enum class ShapeKind : unsigned char { Line, Arc, Circle, Ellipse, Polyline, Spline };
    enum class Pending { None, Polyline, Spline };

    // Reads bytes it holds the only reference to (when the caller handed
    // them over), and frees them before the path is built.
    bool readBytes(QByteArray bytes);
    bool parseStream(std::istream& stream);
    static QPainterPath imageFrom(const LogoPlacement& placement, QByteArray bytes, LogoImportStatus* status);
    // Parameters in radians from the major axis (mx, my), counter-clockwise
    // (clockwise for a negative sweep), in that many equal cubic pieces.
    void appendEllipse(double cx, double cy, double mx, double my, double ratio, double start, double sweep,
                       int pieces);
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
};

#endif
