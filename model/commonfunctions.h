#ifndef COMMONFUNCTIONS_H
#define COMMONFUNCTIONS_H

#include <QLineF>
#include <QList>
#include <QObject>
#include <QPainterPath>
#include <QPointF>

// Stateless helper built on the caller's stack for path geometry: closedness,
// distances, node insertion and removal, splitting paths, the dots a stylus
// strikes along a path, and millimetre/inch conversion. It also declares the
// block type enumeration that every block carries.
class CommonFunctions : public QObject
{
    Q_OBJECT
public:
    // A fixed underlying type: numbers read from files outside 0-20 stay valid
    // values that every predicate answers false for.
    enum entities : int {
        PolyLine = 0,
        Curve = 1,
        Rectangle = 2,
        Circle = 3,
        Ellipse = 4,
        Polygon = 5,
        Arc = 6,
        Unset = 7,
        Hatch = 8,
        Vector = 9,
        Text = 10,
        Timer = 11,
        Point = 12,
        StartSwitch = 13,
        Bitmap = 14,
        BarPrinter = 15,
        Group = 16,
        Line = 17,
        Scale = 18,
        Table = 19,
        SerialOutput = 20
    };
    Q_ENUM(entities)

    explicit CommonFunctions(QObject* parent = nullptr);
    ~CommonFunctions() override;

    // Graphic types are 0-6, 8, 9, 10 and 17: bit v of this mask, v <= 17.
    static constexpr int GraphicTypeMask = 0x2077F;
    static bool isGraphicType(int type);
    // The name a block of this type gets in the block list; empty when the
    // type has none (7, 14, 16, 18, 19 and unknown numbers).
    static QString defaultListName(int type);

    // A line to the point, kept when it has no length: QPainterPath::lineTo
    // drops a line to the current point, and a point an outline holds twice
    // (two points a tenth of a millimetre cannot tell apart) is still one
    // the machine goes to. After a move to the point, use appendDot.
    static void appendLine(QPainterPath& path, const QPointF& point);

    // The path with every cubic replaced by lines to points sampled at a
    // fixed step of its parameter: 1/8 for curve resolution 1 up to 1/512
    // for 7, one point every 4 units of its length for 0, its end alone
    // for any other value. Moves and lines are kept as they are, a dot
    // (see appendDot) and a line of no length too.
    static QPainterPath flattenedPath(const QPainterPath& curpath, int splineseg);

    // QPainterPath ignores a move or a line to a point whose coordinates are
    // not finite or reach this far either way.
    static constexpr double MaxPathCoordinate = 1e128;
    // Whether a path can hold the point (see MaxPathCoordinate).
    static bool holdsPoint(const QPointF& point);

    // A dot: a move and a line of no length to the same point, which the
    // machine marks as one strike and the canvas shows as the pen's square.
    // QPainterPath::lineTo drops a line to the current point; this keeps it.
    // False, the path as it was, for a point a path cannot hold.
    static bool appendDot(QPainterPath& path, const QPointF& point);

    // Returned by the distance functions when the point has no usable foot.
    static constexpr double NoDistance = 9999.0;

public slots:
    // True when every subpath ends on its own start point; false when empty.
    bool ispathclosed(QPainterPath curpath);
    // A copy without node elementnumber (control points of a cubic stay).
    QPainterPath removepathelement(QPainterPath curpath, int elementnumber);
    // A copy with a new node on every segment lying closer than 1.0 to the
    // point; cubics are split where they pass nearest.
    QPainterPath insertpathelement(QPainterPath curpath, QPointF insertpoint);
    // Distance to the segment where the perpendicular foot falls on it (the
    // foot goes to exactpoint), NoDistance otherwise.
    double distancepointline(QPointF* insertpoint, QLineF myline, QPointF* exactpoint);
    // Nearest of 100 samples of the curve; the sample's percent goes to
    // percent (0.00 to 0.99).
    double distancepointcurve(QPointF insertpoint, QPainterPath mycurve, qreal* percent);
    // The path as the stylus strikes it: squares of dotsize when dotsize is
    // positive, otherwise circles sized by the force code and the current
    // machine's repeats, at every node (isdotmark) or at the machine's pitch.
    QPainterPath dotisepath(QPainterPath curpath, double dotsize, bool isdotmark, int forcecode);
    // One new path per subpath; the caller owns them.
    QList<QPainterPath*> explodepath(QPainterPath curpath);
    // One new path per line or cubic segment; the caller owns them.
    QList<QPainterPath*> explodepolycurve(QPainterPath curpath);
    double giveinchvalue(double valuemm);
    double givemmvalue(double valueinch);
};

#endif
