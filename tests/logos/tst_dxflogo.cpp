// DXF logos read through dxflib, judged against ezdxf's own geometry of the
// same drawings (data/make_dxf_fixtures.py writes both), and the faults a
// lying or broken file must not turn into a crash, a hang or a wrong logo.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTransform>

#include <cmath>
#include <complex>
#include <random>

#include "bsplinecurve.h"
#include "dxfreference.h"
#include "dxffilechunks.h"
#include "dxfinterface.h"
#include "dxfoutlinelines.h"
#include "dxfprescan.h"
#include "globals.h"
#include "testsupport.h"

Q_DECLARE_METATYPE(LogoPlacement)
Q_DECLARE_METATYPE(LogoImportStatus)

namespace {

using dxfreference::distanceTo;
using dxfreference::placeReference;
using dxfreference::Polylines;

// Our path as polylines: lines as they are, cubics (arcs and circles) sampled
// densely on the curve itself.
Polylines flatten(const QPainterPath& path)
{
    Polylines result;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo() || result.isEmpty()) {
            result.append(QPolygonF() << QPointF(e.x, e.y));
        } else if (e.isLineTo()) {
            result.last() << QPointF(e.x, e.y);
        } else if (e.isCurveTo()) {
            const QPointF p0 = result.last().last();
            const QPointF p1(e.x, e.y);
            const QPointF p2(path.elementAt(i + 1).x, path.elementAt(i + 1).y);
            const QPointF p3(path.elementAt(i + 2).x, path.elementAt(i + 2).y);
            for (int step = 1; step <= 32; ++step) {
                const double t = step / 32.0;
                const double u = 1 - t;
                result.last() << u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
            }
            i += 2;
        }
    }
    return result;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

// "0 LINE 10 0 20 0 ..." as group code / value lines, wrapped in an
// ENTITIES section unless it brings its own sections.
QByteArray dxf(const QString& pairs)
{
    const QStringList tokens = pairs.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QByteArray text;
    const bool ownSections = pairs.startsWith(QLatin1String("0 SECTION"));
    if (!ownSections)
        text += "0\nSECTION\n2\nENTITIES\n";
    for (const QString& token : tokens)
        text += token.toUtf8() + '\n';
    if (!ownSections)
        text += "0\nENDSEC\n";
    return text + "0\nEOF\n";
}

// Path elements as "M1,-2 L3,4" in path units.
QString describe(const QPainterPath& path)
{
    QStringList parts;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const char* kind = e.isMoveTo() ? "M" : e.isLineTo() ? "L" : "C";
        const auto number = [](double v) { return QString::number(std::round(v * 1e6) / 1e6 + 0.0); };
        parts << QLatin1String(kind) + number(e.x) + QLatin1Char(',') + number(e.y);
    }
    return parts.join(QLatin1Char(' '));
}

QPainterPath rawPath(const QByteArray& bytes, QStringList* messages = nullptr)
{
    DXFInterface sink;
    sink.GenerateDXFPathFromBytes(bytes);
    if (messages)
        *messages = sink.messages();
    return sink.getpath();
}

}

class tst_dxflogo : public QObject
{
    Q_OBJECT
private slots:
    void init() { testsupport::resetToDefaults(); }

    void matchesEzdxf_data();
    void matchesEzdxf();
    void mappingBeforePlacement();
    void entities_data();
    void entities();
    void lyingCountsReadAsTheActualOnes_data();
    void lyingCountsReadAsTheActualOnes();
    void openSplineEndsOnItsControlPoints();
    void largeSplineIsEvaluatedLocally();
    void drawingsOfManyShapesAreDrawnWhole_data();
    void drawingsOfManyShapesAreDrawnWhole();
    void splineBezierFollowsTheEvaluatedCurve_data();
    void splineBezierFollowsTheEvaluatedCurve();
    void curvesStayWithinTheToleranceAtTheLargestSize_data();
    void curvesStayWithinTheToleranceAtTheLargestSize();
    void hugeAnglesStayWithinATurn();
    void turnsRoundedByTheFileAreWhole_data();
    void turnsRoundedByTheFileAreWhole();
    void trailingMoveKeepsCurves();
    void horizontalLineIsNotFitted();
    void filesMissingUnreadableOrEmpty();
    void linesBeyondWhatDxflibReads_data();
    void linesBeyondWhatDxflibReads();
    void longestLinesAreRead();
    void countsOutsideCountedEntitiesBounded_data();
    void countsOutsideCountedEntitiesBounded();
    void blankNumbersReadAsZero_data();
    void blankNumbersReadAsZero();
    void notDxfTextIsRefused_data();
    void notDxfTextIsRefused();
    void handlesOwnersAndSubclassesLeftOut_data();
    void handlesOwnersAndSubclassesLeftOut();
    void fileReadInChunksAsFromMemory_data();
    void fileReadInChunksAsFromMemory();
    void chunkFingerprintsTellEveryByte();
    void fileChangedBetweenReadsEndsTheText_data();
    void fileChangedBetweenReadsEndsTheText();
};

void tst_dxflogo::matchesEzdxf_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<bool>("placed");
    QTest::addColumn<LogoPlacement>("placement");
    // Each drawing with ezdxf's reading beside it (the plotter files' readings
    // share the folder).
    const QDir data(QStringLiteral(BRIVOLTE_TEST_DATA));
    QStringList fixtures;
    for (const QString& drawing : data.entryList({ QStringLiteral("*.dxf") }, QDir::Files, QDir::Name)) {
        if (data.exists(drawing.chopped(4) + QStringLiteral(".json")))
            fixtures << drawing.chopped(4);
    }
    QVERIFY(fixtures.size() >= 15);
    for (const QString& name : fixtures) {
        QTest::newRow(qPrintable(name + QStringLiteral(" before placement"))) << name << false << LogoPlacement();
        QTest::newRow(qPrintable(name + QStringLiteral(" turned and fitted")))
            << name << true << LogoPlacement { QPointF(100, 50), 30, 10, 40 };
    }
}

void tst_dxflogo::matchesEzdxf()
{
    QFETCH(QString, fixture);
    QFETCH(bool, placed);
    QFETCH(LogoPlacement, placement);
    const QString base = QStringLiteral(BRIVOLTE_TEST_DATA "/") + fixture;
    const QJsonObject reference = QJsonDocument::fromJson(readFile(base + QStringLiteral(".json"))).object();
    const QByteArray drawing = readFile(base + QStringLiteral(".dxf"));

    // What the sink reports beside the outline: layers and skipped splines.
    DXFInterface sink;
    QVERIFY(sink.GenerateDXFPathFromBytes(drawing));
    for (const QJsonValue& layer : reference.value(QStringLiteral("layers")).toArray())
        QVERIFY2(sink.layers().contains(layer.toString()), qPrintable(layer.toString()));
    QStringList expectedMessages;
    for (const QJsonValue& message : reference.value(QStringLiteral("messages")).toArray())
        expectedMessages << message.toString();
    QCOMPARE(sink.messages(), expectedMessages);

    QStringList labels;
    QVector<double> chordAllowances;
    Polylines outlines;
    for (const QJsonValue& outline : reference.value(QStringLiteral("outlines")).toArray()) {
        labels << outline.toObject().value(QStringLiteral("label")).toString();
        chordAllowances << outline.toObject().value(QStringLiteral("tolerance")).toDouble(0.0);
        QPolygonF line;
        for (const QJsonValue& point : outline.toObject().value(QStringLiteral("points")).toArray())
            line << QPointF(point.toArray().at(0).toDouble(), point.toArray().at(1).toDouble());
        outlines << line;
    }

    // Curves are flattened on both sides (Bezier arcs sampled here, 128
    // segments a full ellipse); 0.03 drawing units covers that. Splines may
    // cut ezdxf's curve by their chord allowance.
    double tolerance = 0.03;
    double slack = 0.0;
    Polylines expected;
    Polylines ours;
    if (!placed) {
        // DXF y up, the path's y down; nothing else changes.
        expected = outlines;
        for (QPolygonF& line : expected)
            for (QPointF& p : line)
                p.setY(-p.y());
        ours = flatten(sink.getpath());
    } else {
        expected = placeReference(outlines, placement);
        LogoImportStatus status = LogoImportStatus::FileMissing;
        ours = flatten(DXFInterface::DXFImage(placement, drawing, &status));
        QCOMPARE(status, LogoImportStatus::Ok);
        QRectF bounds;
        for (const QPolygonF& line : expected)
            bounds = bounds.isNull() ? line.boundingRect() : bounds.united(line.boundingRect());
        QRectF natural;
        for (const QPolygonF& line : placeReference(outlines, LogoPlacement { QPointF(), placement.angle, 0, 0 }))
            natural = natural.isNull() ? line.boundingRect() : natural.united(line.boundingRect());
        const double scale = bounds.height() / natural.height();
        tolerance *= scale;
        // Cut spline corners also shift our bounding box, hence the
        // insertion offset and the height fit, by up to the allowance.
        slack = 4 * *std::max_element(chordAllowances.begin(), chordAllowances.end()) * scale;
        for (double& allowance : chordAllowances)
            allowance *= scale;
    }

    // Every entity ezdxf draws is in our path...
    for (int i = 0; i < expected.size(); ++i) {
        double worst = 0;
        for (const QPointF& p : expected[i])
            worst = std::max(worst, distanceTo(p, ours));
        QVERIFY2(worst <= std::max(tolerance, chordAllowances[i]) + slack,
                 qPrintable(QStringLiteral("%1 is %2 away").arg(labels[i]).arg(worst)));
    }
    // ...and our path holds nothing else (no texts, inserts, block contents);
    // our points lie on ezdxf's curves.
    double worst = 0;
    for (const QPolygonF& line : ours)
        for (const QPointF& p : line)
            worst = std::max(worst, distanceTo(p, expected));
    QVERIFY2(worst <= tolerance + slack, qPrintable(QStringLiteral("our path strays %1").arg(worst)));
}

void tst_dxflogo::mappingBeforePlacement()
{
    // A segment starting at (0, 0) is drawn like any other; y points down.
    const QByteArray line = dxf(QStringLiteral("0 LINE 8 0 10 0 20 0 11 10 21 5"));
    QCOMPARE(describe(rawPath(line)), QStringLiteral("M0,0 L10,-5"));
    DXFInterface sink;
    sink.SetInsertionPoint(QPointF(3, 4));
    sink.GenerateDXFPathFromBytes(line);
    QCOMPARE(describe(sink.getpath()), QStringLiteral("M3,4 L13,-1"));
    // Splines are mapped like every other entity, and their first segment,
    // starting at (0, 0), is kept.
    DXFInterface splineSink;
    splineSink.SetInsertionPoint(QPointF(3, 4));
    splineSink.GenerateDXFPathFromBytes(dxf(QStringLiteral("0 SPLINE 8 0 70 0 71 1 73 2 10 0 20 0 10 10 20 5")));
    QCOMPARE(describe(splineSink.getpath()), QStringLiteral("M3,4 L13,-1"));
}

void tst_dxflogo::entities_data()
{
    QTest::addColumn<QByteArray>("drawing");
    QTest::addColumn<QString>("expected");

    QTest::newRow("closed LWPOLYLINE closes, bulges stay straight")
        << dxf(QStringLiteral("0 LWPOLYLINE 8 0 90 3 70 1 10 0 20 0 42 0.5 10 10 20 0 10 5 20 8"))
        << QStringLiteral("M0,0 L10,0 L5,-8 L0,0");
    QTest::newRow("closed POLYLINE closes")
        << dxf(QStringLiteral("0 POLYLINE 8 0 66 1 70 1 0 VERTEX 8 0 10 1 20 1 0 VERTEX 8 0 10 4 20 6 "
                              "0 VERTEX 8 0 10 7 20 1 0 SEQEND"))
        << QStringLiteral("M1,-1 L4,-6 L7,-1 L1,-1");
    QTest::newRow("polyface mesh left out")
        << dxf(QStringLiteral("0 POLYLINE 8 0 66 1 70 64 0 VERTEX 8 0 10 5 20 5 0 VERTEX 8 0 10 0 20 0 70 128 "
                              "0 SEQEND 0 LINE 8 0 10 0 20 0 11 1 21 0"))
        << QStringLiteral("M0,0 L1,0");
    // Alone in its drawing, the quarter arc may grow to fill the largest
    // outline: two pieces keep it within the curves' tolerance there.
    QTest::newRow("ARC given in degrees")
        << dxf(QStringLiteral("0 ARC 8 0 10 0 20 0 40 2 50 0 51 90"))
        << QStringLiteral("M2,0 C2,-0.530433 C1.78929,-1.03914 C1.41421,-1.41421 C1.03914,-1.78929 C0.530433,-2 C0,-2");
    QTest::newRow("huge coordinates left out")
        << dxf(QStringLiteral("0 LINE 8 0 10 1e13 20 0 11 1 21 1 0 CIRCLE 8 0 10 1e300 20 0 40 1 "
                              "0 LINE 8 0 10 1 20 1 11 2 21 2"))
        << QStringLiteral("M1,-1 L2,-2");
    QTest::newRow("block without end marker ends with its section")
        << dxf(QStringLiteral("0 SECTION 2 BLOCKS 0 BLOCK 8 0 2 B 70 0 10 0 20 0 0 LINE 8 0 10 5 20 5 11 6 21 6 "
                              "0 ENDSEC 0 SECTION 2 ENTITIES 0 LINE 8 0 10 0 20 0 11 40 21 0 0 ENDSEC"))
        << QStringLiteral("M0,0 L40,0");
    // A paper-space entity's flag is its own: the model line after it is drawn.
    QTest::newRow("paper space before model space")
        << dxf(QStringLiteral("0 LINE 8 0 67 1 10 0 20 0 11 400 21 0 0 LINE 8 0 10 0 20 0 11 10 21 5"))
        << QStringLiteral("M0,0 L10,-5");
    // A 2-D polyline's frame is its own record's; its vertices carry none.
    QTest::newRow("mirrored POLYLINE") << dxf(
        QStringLiteral("0 POLYLINE 8 0 66 1 70 0 210 0 220 0 230 -1 0 VERTEX 8 0 10 1 20 1 "
                       "0 VERTEX 8 0 10 4 20 6 0 SEQEND 0 LINE 8 0 10 1 20 1 11 4 21 6"))
                                       << QStringLiteral("M-1,-1 L-4,-6 M1,-1 L4,-6");
    QTest::newRow("mirrored LWPOLYLINE, then one in world coordinates")
        << dxf(QStringLiteral("0 LWPOLYLINE 8 0 90 2 70 0 210 0 220 0 230 -1 10 1 20 1 10 4 20 6 "
                              "0 LWPOLYLINE 8 0 90 2 70 0 10 1 20 1 10 4 20 6"))
        << QStringLiteral("M-1,-1 L-4,-6 M1,-1 L4,-6");
    QTest::newRow("3-D POLYLINE stays in world coordinates")
        << dxf(QStringLiteral("0 POLYLINE 8 0 66 1 70 8 210 0 220 0 230 -1 0 VERTEX 8 0 10 1 20 1 70 32 "
                              "0 VERTEX 8 0 10 4 20 6 70 32 0 SEQEND"))
        << QStringLiteral("M1,-1 L4,-6");
    QTest::newRow("LINE of no length is a dot")
        << dxf(QStringLiteral("0 LINE 8 0 10 5 20 5 11 5 21 5")) << QStringLiteral("M5,-5 L5,-5");
    QTest::newRow("texts, points and inserts draw nothing")
        << dxf(QStringLiteral("0 TEXT 8 0 10 1 20 1 40 2 1 Serial 0 POINT 8 0 10 3 20 3 0 INSERT 8 0 2 B 10 5 20 5"))
        << QString();
}

void tst_dxflogo::entities()
{
    QFETCH(QByteArray, drawing);
    QFETCH(QString, expected);
    QCOMPARE(describe(rawPath(drawing)), expected);
}

void tst_dxflogo::lyingCountsReadAsTheActualOnes_data()
{
    QTest::addColumn<QByteArray>("lying");
    QTest::addColumn<QByteArray>("honest");
    QTest::newRow("vertex count too large")
        << dxf(QStringLiteral("0 LWPOLYLINE 8 0 90 2000000000 70 0 10 0 20 0 10 10 20 0"))
        << dxf(QStringLiteral("0 LWPOLYLINE 8 0 90 2 70 0 10 0 20 0 10 10 20 0"));
    QTest::newRow("vertex count too small")
        << dxf(QStringLiteral("0 LWPOLYLINE 8 0 90 1 70 0 10 0 20 0 10 10 20 0 10 10 20 10"))
        << dxf(QStringLiteral("0 LWPOLYLINE 8 0 90 3 70 0 10 0 20 0 10 10 20 0 10 10 20 10"));
    // Too large a control-point count gave phantom points at the origin.
    QTest::newRow("spline counts") << dxf(QStringLiteral("0 SPLINE 8 0 71 1 72 2000000000 73 4294967298 74 1e12 "
                                                         "10 0 20 5 10 8 20 5 0 LINE 8 0 10 0 20 0 11 1 21 1"))
                                   << dxf(QStringLiteral("0 SPLINE 8 0 71 1 72 0 73 2 74 0 "
                                                         "10 0 20 5 10 8 20 5 0 LINE 8 0 10 0 20 0 11 1 21 1"));
    QTest::newRow("leader count") << dxf(
        QStringLiteral("0 LEADER 8 0 76 -2147483000 10 0 20 0 0 LINE 8 0 10 0 20 0 11 1 21 1"))
                                  << dxf(QStringLiteral("0 LINE 8 0 10 0 20 0 11 1 21 1"));
    // dxflib reads group codes with strtol, which skips form feeds and
    // vertical tabs too: 3 x 1431655766 control points is 2 in 32 bits, and
    // the array of 2 was written far past its end.
    QTest::newRow("control-point count after a form feed")
        << dxf(QStringLiteral("0 SPLINE 8 0 71 1 \f73 1431655766 10 0 20 5 10 8 20 5"))
        << dxf(QStringLiteral("0 SPLINE 8 0 71 1 73 2 10 0 20 5 10 8 20 5"));
    QTest::newRow("knot count after a vertical tab")
        << dxf(QStringLiteral("0 SPLINE 8 0 71 1 \v72 2000000000 73 2 10 0 20 5 10 8 20 5"))
        << dxf(QStringLiteral("0 SPLINE 8 0 71 1 72 0 73 2 10 0 20 5 10 8 20 5"));
    QTest::newRow("vertex count after a form feed")
        << dxf(QStringLiteral("0 LWPOLYLINE 8 0 \f90 1073741825 70 0 10 0 20 0 10 10 20 0"))
        << dxf(QStringLiteral("0 LWPOLYLINE 8 0 90 2 70 0 10 0 20 0 10 10 20 0"));
    QTest::newRow("leader count after a form feed")
        << dxf(QStringLiteral("0 LEADER 8 0 \f76 1431655766 10 0 20 0 10 5 20 5 0 LINE 8 0 10 0 20 0 11 1 21 1"))
        << dxf(QStringLiteral("0 LINE 8 0 10 0 20 0 11 1 21 1"));
    QTest::newRow("count value after a form feed")
        << dxf(QStringLiteral("0 SPLINE 8 0 71 1 73 \f2000000000 10 0 20 5 10 8 20 5"))
        << dxf(QStringLiteral("0 SPLINE 8 0 71 1 73 2 10 0 20 5 10 8 20 5"));
    // dxflib starts its array afresh at the second count: what came before
    // it is gone, and slots beyond what follows would be phantom points.
    QTest::newRow("count declared twice")
        << dxf(QStringLiteral("0 SPLINE 8 0 71 1 73 5 10 9 20 9 73 2 10 0 20 5 10 8 20 5"))
        << dxf(QStringLiteral("0 SPLINE 8 0 71 1 73 2 10 0 20 5 10 8 20 5"));
    // Code 9 ends an entity and names the next one, as code 0 does.
    QTest::newRow("spline begun by code 9")
        << dxf(QStringLiteral("9 SPLINE 8 0 71 1 73 2000000000 10 0 20 5 10 8 20 5"))
        << dxf(QStringLiteral("0 SPLINE 8 0 71 1 73 2 10 0 20 5 10 8 20 5"));
    // A count line longer than dxflib reads is cut, then read as the rest.
    QTest::newRow("count line beyond what dxflib reads")
        << dxf(QStringLiteral("0 LWPOLYLINE 8 0 90 %1 70 0 10 0 20 0 10 10 20 0")
                   .arg(QString(1500, QLatin1Char('0')) + QLatin1Char('9')))
        << dxf(QStringLiteral("0 LWPOLYLINE 8 0 90 2 70 0 10 0 20 0 10 10 20 0"));
}

void tst_dxflogo::lyingCountsReadAsTheActualOnes()
{
    QFETCH(QByteArray, lying);
    QFETCH(QByteArray, honest);
    const QString expected = describe(rawPath(honest));
    QVERIFY(!expected.isEmpty());
    QCOMPARE(describe(rawPath(lying)), expected);
}

void tst_dxflogo::openSplineEndsOnItsControlPoints()
{
    // Four control points of degree 3 are one cubic: the control points
    // themselves.
    const QPainterPath path =
        rawPath(dxf(QStringLiteral("0 SPLINE 8 0 70 0 71 3 73 4 10 1 20 2 10 4 20 9 10 8 20 9 10 12 20 2")));
    QCOMPARE(describe(path), QStringLiteral("M1,-2 C4,-9 C8,-9 C12,-2"));
}

void tst_dxflogo::largeSplineIsEvaluatedLocally()
{
    // Evaluating every basis function at every point made a spline of this
    // size take hours; span by span it is instant.
    QString pairs = QStringLiteral("0 SPLINE 8 0 70 0 71 3 73 20000");
    for (int i = 0; i < 20000; ++i)
        pairs += QStringLiteral(" 10 %1 20 %2").arg(i).arg(i % 2 ? 10 : 0);
    const QPainterPath path = rawPath(dxf(pairs));
    // A move and one cubic for each of the 19997 knot spans.
    QCOMPARE(path.elementCount(), 1 + 3 * 19997);
    QCOMPARE(QPointF(path.elementAt(0)), QPointF(0, 0));
    QCOMPARE(QPointF(path.elementAt(path.elementCount() - 1)), QPointF(19999, -10));
}

// Large drawings are kept in blocks of numbers while they are read; a shape
// that does not fit what is left of a block moves to the next. Whatever the
// sizes, the drawing is drawn as its shapes are one by one (straight and
// spline shapes: how finely a circle is drawn depends on the drawing's
// extent).
void tst_dxflogo::drawingsOfManyShapesAreDrawnWhole_data()
{
    QTest::addColumn<QStringList>("entities");
    const QString line = QStringLiteral("0 LINE 8 0 10 1 20 2 11 3 21 4");
    const auto polyline = [](int vertices, int unusableAt = -1) {
        QString text = QStringLiteral("0 POLYLINE 8 0 66 1 70 0");
        for (int i = 0; i < vertices; ++i)
            text += QStringLiteral(" 0 VERTEX 8 0 10 %1 20 %2").arg(i == unusableAt ? 1e13 : i).arg(i % 3);
        return text + QStringLiteral(" 0 SEQEND");
    };
    const auto lines = [&](int count) { return QStringList(QVector<QString>(count, line).toList()); };
    // A line takes five numbers with its header, a block 65536.
    QTest::newRow("lines over several blocks") << lines(30000);
    QTest::newRow("polyline across a block's end") << lines(13100) + QStringList { polyline(100) } + lines(50);
    QTest::newRow("polyline larger than a block") << QStringList {
        line, polyline(40000), QStringLiteral("0 SPLINE 8 0 70 0 71 3 73 4 10 5 20 5 10 6 20 7 10 7 20 5 10 8 20 7")
    } + lines(10);
    QTest::newRow("polyline left out once moved to the next block")
        << lines(13100) + QStringList { polyline(100, 80) } + lines(20) + QStringList { polyline(5) };
    QTest::newRow("spline across a block's end") << lines(13105)
            + QStringList { QStringLiteral("0 SPLINE 8 0 70 0 71 3 73 6 10 0 20 0 10 1 20 4 10 2 20 0 10 3 20 4 "
                                           "10 4 20 0 10 5 20 4") }
            + lines(3);
}

void tst_dxflogo::drawingsOfManyShapesAreDrawnWhole()
{
    QFETCH(QStringList, entities);
    QHash<QString, QString> alone;
    QStringList expected;
    for (const QString& entity : qAsConst(entities)) {
        auto found = alone.find(entity);
        if (found == alone.end())
            found = alone.insert(entity, describe(rawPath(dxf(entity))));
        if (!found.value().isEmpty())
            expected << found.value();
    }
    const QPainterPath whole = rawPath(dxf(entities.join(QLatin1Char(' '))));
    QCOMPARE(describe(whole), expected.join(QLatin1Char(' ')));
    // The path's storage is sized once, to the element (a path starts with
    // room for a few, which these drawings are far beyond).
    QCOMPARE(whole.capacity(), whole.elementCount());
}

void tst_dxflogo::splineBezierFollowsTheEvaluatedCurve_data()
{
    QTest::addColumn<int>("degree");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<int>("count");
    for (int degree = 1; degree <= 3; ++degree) {
        for (bool closed : { false, true }) {
            for (int count : { degree + 1, degree + 2, 9 }) {
                QTest::addRow("degree %d, %s, %d points", degree, closed ? "closed" : "open", count)
                    << degree << closed << count;
            }
        }
    }
}

void tst_dxflogo::splineBezierFollowsTheEvaluatedCurve()
{
    // The Bezier segments are the same curve as the B-spline evaluated
    // point by point: each evaluated point is the segment of its knot span
    // at the parameter's place in that span.
    QFETCH(int, degree);
    QFETCH(bool, closed);
    QFETCH(int, count);
    std::vector<QPointF> control;
    for (int i = 0; i < count; ++i)
        control.emplace_back(3.0 * i + (i % 3), (i % 2 ? 7.5 : -2.0) + 0.25 * i * i);
    const std::vector<QPointF> evaluated = bsplinecurve::evaluate(control, degree, closed);
    QPainterPath path;
    bsplinecurve::appendBezier(control, degree, closed, &path, [](const QPointF& p) { return p; });
    const int spans = count + (closed ? degree : 0) - degree;
    QCOMPARE(path.elementCount(), int(bsplinecurve::bezierElementCount(count, degree, closed)));
    QCOMPARE(path.elementCount(), 1 + spans * (degree == 1 ? 1 : 3));
    const int perSpan = degree == 1 ? 1 : 3;
    const double step = double(spans) / double(evaluated.size() - 1);
    for (size_t j = 0; j < evaluated.size(); ++j) {
        const double u = std::min(double(j) * step, double(spans));
        const int span = std::min(int(std::floor(u)), spans - 1);
        const double t = u - span;
        const QPointF start = path.elementAt(span * perSpan);
        QPointF onPath;
        if (degree == 1) {
            onPath = (1 - t) * start + t * QPointF(path.elementAt(span + 1));
        } else {
            const QPointF p1 = path.elementAt(span * 3 + 1), p2 = path.elementAt(span * 3 + 2),
                          p3 = path.elementAt(span * 3 + 3);
            const double s = 1 - t;
            onPath = s * s * s * start + 3 * s * s * t * p1 + 3 * s * t * t * p2 + t * t * t * p3;
        }
        const QPointF gap = onPath - evaluated[j];
        QVERIFY2(std::hypot(gap.x(), gap.y()) < 1e-9,
                 qPrintable(QStringLiteral("point %1 is %2 off").arg(j).arg(std::hypot(gap.x(), gap.y()))));
    }
}

namespace {

// A circle, arc or ellipse: centre + cos t major + sin t ratio * (major
// turned a quarter counter-clockwise), t from start over sweep (radians; a
// circle runs clockwise from 0, as Qt draws one). DXF y up.
struct TrueCurve
{
    double cx, cy, mx, my, ratio, start, sweep;

    QPointF at(double t) const
    {
        return QPointF(cx + std::cos(t) * mx - std::sin(t) * ratio * my,
                       cy + std::cos(t) * my + std::sin(t) * ratio * mx);
    }
    QPointF tangent(double t) const
    {
        return QPointF(-std::sin(t) * mx - std::cos(t) * ratio * my, -std::sin(t) * my + std::cos(t) * ratio * mx);
    }
    // Distance from p to the whole ellipse: the nearest of many parameters,
    // then Newton's method on (at(t) - p) . tangent(t) = 0.
    double distance(const QPointF& p) const
    {
        double best = 0, bestDistance = std::numeric_limits<double>::infinity();
        for (int i = 0; i < 360; ++i) {
            const double t = 2 * M_PI * i / 360;
            const QPointF d = at(t) - p;
            if (std::hypot(d.x(), d.y()) < bestDistance) {
                bestDistance = std::hypot(d.x(), d.y());
                best = t;
            }
        }
        for (int i = 0; i < 50; ++i) {
            const QPointF d = at(best) - p, v = tangent(best), a = at(best) - QPointF(cx, cy);
            const double f = QPointF::dotProduct(d, v);
            const double slope = QPointF::dotProduct(v, v) - QPointF::dotProduct(d, a);
            if (slope <= 0)
                break;
            best -= f / slope;
        }
        const QPointF d = at(best) - p;
        return std::min(bestDistance, std::hypot(d.x(), d.y()));
    }
};

// The largest distance from cubics (start point then three points a piece,
// in DXF coordinates) to the true curve, sampled densely.
double largestDistance(const QVector<QPointF>& cubics, const TrueCurve& curve)
{
    double worst = 0;
    for (int i = 0; i + 3 < cubics.size(); i += 3) {
        for (int step = 0; step <= 64; ++step) {
            const double t = step / 64.0, u = 1 - t;
            const QPointF p = u * u * u * cubics[i] + 3 * u * u * t * cubics[i + 1] + 3 * u * t * t * cubics[i + 2]
                + t * t * t * cubics[i + 3];
            worst = std::max(worst, curve.distance(p));
        }
    }
    return worst;
}

// The curve in `pieces` equal cubics with the textbook handles, 4/3 tan of a
// quarter of the piece's angle along the tangents.
QVector<QPointF> textbookCubics(const TrueCurve& curve, int pieces)
{
    const double piece = curve.sweep / pieces;
    const double handle = 4.0 / 3.0 * std::tan(piece / 4);
    QVector<QPointF> points { curve.at(curve.start) };
    for (int i = 0; i < pieces; ++i) {
        const double t0 = curve.start + i * piece, t1 = t0 + piece;
        points << curve.at(t0) + handle * curve.tangent(t0) << curve.at(t1) - handle * curve.tangent(t1)
               << curve.at(t1);
    }
    return points;
}

}

Q_DECLARE_METATYPE(TrueCurve)

void tst_dxflogo::curvesStayWithinTheToleranceAtTheLargestSize_data()
{
    QTest::addColumn<QString>("entity");
    QTest::addColumn<TrueCurve>("curve");
    QTest::addColumn<double>("extent");
    QTest::addColumn<bool>("placed");
    QTest::addColumn<int>("pieces");
    // Each drawing is the curve and a line of the drawing's extent along
    // the bottom of its box: the larger the drawing, the smaller the curve
    // is at the largest size and the fewer pieces it needs.
    const auto circle = [](double cx, double cy, double r) {
        return QStringLiteral("0 CIRCLE 8 0 10 %1 20 %2 40 %3").arg(cx).arg(cy).arg(r);
    };
    const auto arc = [](double cx, double cy, double r, double from, double to) {
        return QStringLiteral("0 ARC 8 0 10 %1 20 %2 40 %3 50 %4 51 %5").arg(cx).arg(cy).arg(r).arg(from).arg(to);
    };
    const auto ellipse = [](double cx, double cy, double mx, double my, double ratio, double from, double to) {
        return QStringLiteral("0 ELLIPSE 8 0 10 %1 20 %2 11 %3 21 %4 40 %5 41 %6 42 %7")
            .arg(cx)
            .arg(cy)
            .arg(mx)
            .arg(my)
            .arg(ratio)
            .arg(from, 0, 'g', 17)
            .arg(to, 0, 'g', 17);
    };
    const double turn = 2 * M_PI, degree = M_PI / 180;
    for (bool placed : { false, true }) {
        const char* how = placed ? "turned and fitted" : "as drawn";
        // A half turn strays 1.8e-2 of the radius, a third 1.5e-3, a
        // quarter 2.7e-4, an eighth 4.2e-6.
        QTest::addRow("small circle, large drawing, %s", how)
            << circle(1000, 1000, 3.5) << TrueCurve { 1000, 1000, 3.5, 0, 1, 0, -turn } << 3337.5 << placed << 3;
        QTest::addRow("tiny circle, large drawing, %s", how)
            << circle(1000, 1000, 0.5) << TrueCurve { 1000, 1000, 0.5, 0, 1, 0, -turn } << 3000.0 << placed << 2;
        QTest::addRow("circle filling the drawing, %s", how)
            << circle(50, 50, 50) << TrueCurve { 50, 50, 50, 0, 1, 0, -turn } << 100.0 << placed << 8;
        QTest::addRow("arc of 130 degrees, large drawing, %s", how)
            << arc(1000, 1000, 4, 350, 120) << TrueCurve { 1000, 1000, 4, 0, 1, 350 * degree, 130 * degree } << 3337.5
            << placed << 1;
        QTest::addRow("quarter arc, the whole drawing, %s", how)
            << arc(0, 0, 2, 0, 90) << TrueCurve { 0, 0, 2, 0, 1, 0, 90 * degree } << 2.0 << placed << 2;
        QTest::addRow("small ellipse, large drawing, %s", how)
            << ellipse(1000, 1000, 4, 1, 0.5, 0, turn) << TrueCurve { 1000, 1000, 4, 1, 0.5, 0, turn } << 3337.5
            << placed << 3;
        QTest::addRow("turned ellipse filling the drawing, %s", how)
            << ellipse(50, 50, 30, 40, 0.4, 2, 2) << TrueCurve { 50, 50, 30, 40, 0.4, 2, turn } << 100.0 << placed << 8;
        QTest::addRow("ellipse with a ratio over 1, %s", how)
            << ellipse(1000, 1000, 0, 3, 2, 0, turn) << TrueCurve { 1000, 1000, 0, 3, 2, 0, turn } << 3000.0 << placed
            << 3;
        QTest::addRow("part of an ellipse across 0, %s", how)
            << ellipse(1000, 1000, 0, 3, 2, 5.5, 1.0) << TrueCurve { 1000, 1000, 0, 3, 2, 5.5, 1.0 + turn - 5.5 }
            << 3000.0 << placed << 1;
    }
}

void tst_dxflogo::curvesStayWithinTheToleranceAtTheLargestSize()
{
    // A logo is resized by scaling its path, so its curves must hold at the
    // largest size it can be marked at: within a square of 3276.8 scene
    // units, turned any way, so its drawing units can become at most
    // 3276.8 * sqrt(2) / extent scene units. There every piece stays within
    // 0.02 scene units (2 um) of the true curve, and one piece fewer would not.
    QFETCH(QString, entity);
    QFETCH(TrueCurve, curve);
    QFETCH(double, extent);
    QFETCH(bool, placed);
    QFETCH(int, pieces);
    const QByteArray drawing = dxf(QStringLiteral("0 LINE 8 0 10 0 20 0 11 %1 21 0 ").arg(extent) + entity);
    const LogoPlacement placement { QPointF(100, 50), 30, 10, 40 };
    const QPainterPath path = placed ? DXFInterface::DXFImage(placement, drawing) : rawPath(drawing);
    QCOMPARE(path.elementCount(), 2 + 1 + 3 * pieces);
    // Back to DXF coordinates: the line's ends say how the path was placed
    // (a turn, a uniform scale and a shift, after y was turned down).
    const QPointF lineStart = path.elementAt(0), lineEnd = path.elementAt(1);
    const std::complex<double> from(lineStart.x(), lineStart.y());
    const std::complex<double> factor =
        std::complex<double>(lineEnd.x() - lineStart.x(), lineEnd.y() - lineStart.y()) / extent;
    if (!placed)
        QVERIFY(factor == std::complex<double>(1, 0));
    QVector<QPointF> cubics;
    for (int i = 2; i < path.elementCount(); ++i) {
        const std::complex<double> p = (std::complex<double>(path.elementAt(i).x, path.elementAt(i).y) - from) / factor;
        cubics << QPointF(p.real(), -p.imag());
    }
    QVERIFY(path.elementAt(2).isMoveTo());
    for (int i = 3; i < path.elementCount(); i += 3)
        QVERIFY(path.elementAt(i).isCurveTo());

    const double largest = 3276.8 * std::sqrt(2.0) / extent;
    const double tolerance = 0.02;
    const double worst = largestDistance(cubics, curve) * largest;
    QVERIFY2(worst <= tolerance, qPrintable(QStringLiteral("strays %1 scene units").arg(worst)));
    // Ends on the curve's own ends.
    const QPointF start = curve.at(curve.start), end = curve.at(curve.start + curve.sweep);
    QVERIFY(QLineF(cubics.first(), start).length() * largest < 1e-6);
    QVERIFY(QLineF(cubics.last(), end).length() * largest < 1e-6);
    // As few pieces as that allows (never a piece over half a turn).
    if (pieces - 1 >= std::ceil(std::fabs(curve.sweep) / M_PI - 1e-9)) {
        const double fewer = largestDistance(textbookCubics(curve, pieces - 1), curve) * largest;
        QVERIFY2(fewer > tolerance, qPrintable(QStringLiteral("%1 pieces would do: %2").arg(pieces - 1).arg(fewer)));
    }
}

void tst_dxflogo::hugeAnglesStayWithinATurn()
{
    // Normalising 7e37 by subtraction left a sweep of many turns (a hang);
    // every ellipse and arc is at most a turn, in no more pieces than a
    // full turn filling the drawing takes (eight).
    const QPainterPath ellipse =
        rawPath(dxf(QStringLiteral("0 ELLIPSE 8 0 10 0 20 0 11 5 21 0 40 0.5 41 7e37 42 1e-300")));
    QVERIFY(ellipse.elementCount() > 1 && ellipse.elementCount() <= 1 + 3 * 8);
    const QPainterPath arc = rawPath(dxf(QStringLiteral("0 ARC 8 0 10 0 20 0 40 5 50 7e37 51 -3e38")));
    QVERIFY(arc.elementCount() > 1 && arc.elementCount() <= 1 + 3 * 8);
    QVERIFY(arc.boundingRect().width() <= 10 + 1e-9);
}

// A full turn's end rounded by the writing program is a full turn, as far
// as the digits it wrote can tell; ends that are not a turn apart, or off by
// more than a millionth of a turn, are the arc they say. (The fixtures
// rounded_turns_* hold the cases ezdxf reads alike; ezdxf takes an end
// rounded at six decimals for a sliver.)
void tst_dxflogo::turnsRoundedByTheFileAreWhole_data()
{
    QTest::addColumn<QString>("entity");
    QTest::addColumn<double>("width");
    const QString ellipse = QStringLiteral("0 ELLIPSE 8 0 10 0 20 0 11 10 21 0 40 0.5 41 %1 42 %2");
    const QString arc = QStringLiteral("0 ARC 8 0 10 0 20 0 40 10 50 %1 51 %2");
    QTest::newRow("ELLIPSE to 2 pi rounded up at six decimals") << ellipse.arg("0", "6.283186") << 20.0;
    QTest::newRow("ELLIPSE two rounded turns on") << ellipse.arg("-1.5", "11.066370615") << 20.0;
    QTest::newRow("ARC to 360 rounded up at six decimals") << arc.arg("0", "360.000001") << 20.0;
    QTest::newRow("ARC from -180 to 180 rounded") << arc.arg("-180", "180.0000001") << 20.0;
    // A millionth of a turn is 6.3e-6 radians, 3.6e-4 degrees.
    QTest::newRow("ELLIPSE 1.5e-5 past a turn stays a sliver") << ellipse.arg("0", "6.2832") << 0.0;
    QTest::newRow("ARC 0.001 degrees past a turn stays a sliver") << arc.arg("0", "360.001") << 0.0;
    QTest::newRow("ARC of 0.0001 degrees stays one") << arc.arg("10.5", "10.5001") << 0.0;
}

void tst_dxflogo::turnsRoundedByTheFileAreWhole()
{
    QFETCH(QString, entity);
    QFETCH(double, width);
    const QPainterPath path = rawPath(dxf(entity));
    QVERIFY(path.elementCount() > 1);
    QVERIFY2(std::fabs(path.boundingRect().width() - width) < 0.01,
             qPrintable(QStringLiteral("%1 wide").arg(path.boundingRect().width())));
}

void tst_dxflogo::trailingMoveKeepsCurves()
{
    // A one-vertex polyline leaves a lone move at the end; dropping it must
    // keep the arc before it.
    const QByteArray drawing =
        dxf(QStringLiteral("0 ARC 8 0 10 0 20 0 40 5 50 0 51 180 0 LWPOLYLINE 8 0 90 1 70 0 10 50 20 50"));
    LogoImportStatus status = LogoImportStatus::FileMissing;
    const QPainterPath path = DXFInterface::DXFImage(LogoPlacement { QPointF(0, 0), 0, 0, 0 }, drawing, &status);
    QCOMPARE(status, LogoImportStatus::Ok);
    QVERIFY(!path.elementAt(path.elementCount() - 1).isMoveTo());
    QCOMPARE(path.boundingRect().size(), QSizeF(10, 5));
}

void tst_dxflogo::horizontalLineIsNotFitted()
{
    const QByteArray drawing = dxf(QStringLiteral("0 LINE 8 0 10 0 20 0 11 10 21 0"));
    const QPainterPath path = DXFInterface::DXFImage(LogoPlacement { QPointF(5, 5), 0, 20, 20 }, drawing);
    QCOMPARE(describe(path), QStringLiteral("M5,5 L15,5"));
}

void tst_dxflogo::filesMissingUnreadableOrEmpty()
{
    LogoImportStatus status = LogoImportStatus::Ok;
    QVERIFY(DXFInterface::DXFFileImage(LogoPlacement(), QStringLiteral("nothere.dxf"), &status).isEmpty());
    QCOMPARE(status, LogoImportStatus::FileMissing);

    QVERIFY(QDir().mkpath(gDXFFolder));
    const auto write = [](const QString& name, const QByteArray& bytes) {
        QFile file(gDXFFolder + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write(QStringLiteral("words.dxf"), "this is not a drawing\n");
    QVERIFY(DXFInterface::DXFFileImage(LogoPlacement(), QStringLiteral("words.dxf"), &status).isEmpty());
    QVERIFY(status == LogoImportStatus::NotReadable || status == LogoImportStatus::NothingDrawn);
    write(QStringLiteral("text.dxf"), dxf(QStringLiteral("0 TEXT 8 0 10 1 20 1 40 2 1 Serial")));
    QVERIFY(DXFInterface::DXFFileImage(LogoPlacement(), QStringLiteral("text.dxf"), &status).isEmpty());
    QCOMPARE(status, LogoImportStatus::NothingDrawn);
    // Ten megabytes of circles of radius 1 in one place, each the whole
    // drawing and so drawn in eight pieces, could ask for some 17 million
    // path elements: refused, and said so.
    QByteArray ellipses("0\nSECTION\n2\nENTITIES\n");
    ellipses.reserve(700000 * 14 + 64);
    for (int i = 0; i < 700000; ++i)
        ellipses += "0\nCIRCLE\n40\n1\n";
    write(QStringLiteral("ellipses.dxf"), ellipses + "0\nENDSEC\n0\nEOF\n");
    QVERIFY(DXFInterface::DXFFileImage(LogoPlacement(), QStringLiteral("ellipses.dxf"), &status).isEmpty());
    QCOMPARE(status, LogoImportStatus::TooLarge);
    write(QStringLiteral("line.dxf"), dxf(QStringLiteral("0 LINE 8 0 10 0 20 0 11 10 21 5")));
    QCOMPARE(DXFInterface::DXFFileImage(LogoPlacement { QPointF(1, 1), 0, 0, 0 }, QStringLiteral("line.dxf"), &status)
                 .boundingRect(),
             QRectF(1, -4, 10, 5));
    QCOMPARE(status, LogoImportStatus::Ok);
}

void tst_dxflogo::linesBeyondWhatDxflibReads_data()
{
    QTest::addColumn<QByteArray>("drawing");
    QTest::addColumn<QStringList>("notes");
    const QByteArray line = "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n10\n21\n5\n";
    const QByteArray head = "0\nSECTION\n2\nENTITIES\n";
    const QByteArray tail = "0\nENDSEC\n0\nEOF\n";
    QTest::newRow("1023 characters") << head + "999\n" + QByteArray(1023, 'c') + '\n' + line + tail << QStringList();
    QTest::newRow("1023 and a carriage return")
        << head + "999\n" + QByteArray(1022, 'c') + "\r\n" + line + tail << QStringList();
    QTest::newRow("1024 characters") << head + "999\n" + QByteArray(1024, 'c') + '\n' + line
            + tail << QStringList { QStringLiteral("Line 6 has 1024 characters; only the first 1023 are read.") };
    QTest::newRow("2 KB comment first") << "999\n" + QByteArray(2000, 'c') + '\n' + head + line
            + tail << QStringList { QStringLiteral("Line 2 has 2000 characters; only the first 1023 are read.") };
    QTest::newRow("long layer name, carriage returns")
        << QByteArray(head + "0\nLINE\n8\n" + QByteArray(2049, 'L') + "\n10\n0\n20\n0\n11\n10\n21\n5\n" + tail)
               .replace("\n", "\r\n")
        << QStringList { QStringLiteral("Line 8 has 2050 characters; only the first 1023 are read.") };
    QTest::newRow("last line without its end")
        << head + line + tail + "999\n" + QByteArray(1500, 'c')
        << QStringList { QStringLiteral("Line 22 has 1500 characters; only the first 1023 are read.") };
}

void tst_dxflogo::linesBeyondWhatDxflibReads()
{
    // dxflib reads 1023 characters of a line; a longer one left its stream
    // failed and the import looping for ever. The line is cut to what it
    // reads, and the drawing after it is read in step.
    QFETCH(QByteArray, drawing);
    QFETCH(QStringList, notes);
    DXFInterface sink;
    QVERIFY(sink.GenerateDXFPathFromBytes(drawing));
    QCOMPARE(describe(sink.getpath()), QStringLiteral("M0,0 L10,-5"));
    QCOMPARE(sink.messages(), notes);
}

void tst_dxflogo::notDxfTextIsRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<LogoImportStatus>("expected");
    QTest::addColumn<QString>("detail");
    const QByteArray drawing = dxf(QStringLiteral("0 LINE 8 0 10 0 20 0 11 10 21 5"));
    QTest::newRow("empty") << QByteArray() << LogoImportStatus::FileEmpty << QStringLiteral("the file is empty");
    QTest::newRow("binary DXF") << QByteArray("AutoCAD Binary DXF\r\n\x1a", 21) + '\0' + drawing
                                << LogoImportStatus::BinaryDxf << QStringLiteral("a binary DXF");
    QTest::newRow("NUL byte") << QByteArray(drawing).insert(30, '\0') << LogoImportStatus::NotText
                              << QStringLiteral("a NUL byte at offset 30");
    QTest::newRow("2050 characters") << "999\n" + QByteArray(2050, 'c') + '\n' + drawing
                                     << LogoImportStatus::LineTooLong
                                     << QStringLiteral("line 2 has 2050 characters, more than the 2049 of a DXF line");
    // Deep in a large drawing, and just over the limit before a carriage return.
    const QByteArray lines = QByteArray("999\nx\n").repeated(5000);
    QTest::newRow("long line deep in the file")
        << lines + QByteArray(3000, 'c') + '\n' + drawing << LogoImportStatus::LineTooLong
        << QStringLiteral("line 10001 has 3000 characters, more than the 2049 of a DXF line");
    QTest::newRow("2050 characters and a carriage return")
        << lines + "999\n" + QByteArray(2050, 'c') + "\r\n" + drawing << LogoImportStatus::LineTooLong
        << QStringLiteral("line 10002 has 2050 characters, more than the 2049 of a DXF line");
    const QByteArray carriageReturns = QByteArray(drawing).replace('\n', '\r').repeated(60);
    QTest::newRow("line feeds missing")
        << carriageReturns << LogoImportStatus::LineTooLong
        << QStringLiteral("line 1 has %1 characters, more than the 2049 of a DXF line").arg(carriageReturns.size() - 1);
    QTest::newRow("over the size limit") << QByteArray(int(logoimport::MaximumFileSize) + 1, '\n')
                                         << LogoImportStatus::FileTooLarge
                                         << QStringLiteral("%1 bytes, more than %2")
                                                .arg(logoimport::MaximumFileSize + 1)
                                                .arg(logoimport::MaximumFileSize);
}

void tst_dxflogo::longestLinesAreRead()
{
    // Lines of the longest DXF text, with or without a carriage return, at
    // the start and deep in a large drawing, pass the check.
    const QByteArray drawing = dxf(QStringLiteral("0 LINE 8 0 10 0 20 0 11 10 21 5"));
    const QByteArray longest = "999\n" + QByteArray(dxfprescan::MaximumLineLength, 'c');
    for (const QByteArray& bytes :
         { longest + '\n' + drawing, longest + "\r\n" + drawing,
           QByteArray("999\nx\n").repeated(5000) + longest + "\r\n" + drawing, drawing + longest }) {
        QString detail = QStringLiteral("not checked");
        QCOMPARE(dxfprescan::check(bytes, &detail), LogoImportStatus::Ok);
        QCOMPARE(detail, QString());
    }
}

void tst_dxflogo::countsOutsideCountedEntitiesBounded_data()
{
    // A count outside the entities whose values are counted is cut to the
    // lines the file holds (at least 2048): no more values can follow it.
    QTest::addColumn<QByteArray>("count");
    QTest::addColumn<int>("filler");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("small") << QByteArray("2048") << 0 << QByteArray("2048");
    QTest::newRow("too large, small file") << QByteArray("2049") << 0 << QByteArray("2048");
    QTest::newRow("within a large file") << QByteArray("6000") << 3000 << QByteArray("6000");
    QTest::newRow("beyond a large file") << QByteArray("2000000000") << 3000 << QByteArray("6015");
    QTest::newRow("after a form feed") << QByteArray("\f5") << 0 << QByteArray("2048");
    QTest::newRow("negative") << QByteArray("-5") << 0 << QByteArray("0");
    QTest::newRow("not a number") << QByteArray("many") << 0 << QByteArray("0");
}

void tst_dxflogo::countsOutsideCountedEntitiesBounded()
{
    QFETCH(QByteArray, count);
    QFETCH(int, filler);
    QFETCH(QByteArray, expected);
    const auto drawing = [&](const QByteArray& value) {
        return "0\nSECTION\n2\nENTITIES\n0\nHATCH\n8\n0\n90\n" + value + '\n' + QByteArray("999\nx\n").repeated(filler)
            + "0\nENDSEC\n0\nEOF\n";
    };
    QCOMPARE(dxfprescan::repairForDxflib(drawing(count)), drawing(expected));
}

void tst_dxflogo::blankNumbersReadAsZero_data()
{
    // dxflib left a number read from blanks unset: the line ended wherever
    // the memory said, another place on every import.
    QTest::addColumn<QByteArray>("blank");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("spaces") << QByteArray("   ");
    QTest::newRow("form feed") << QByteArray("\f");
    QTest::newRow("vertical tab and tab") << QByteArray("\v\t");
    QTest::newRow("carriage return") << QByteArray("\r");
}

void tst_dxflogo::blankNumbersReadAsZero()
{
    QFETCH(QByteArray, blank);
    // Numbers (a coordinate, flags) become 0; a text stays as it is.
    const auto drawing = [&blank](const QByteArray& number) {
        return "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n" + number + "\n20\n0\n11\n10\n21\n5\n"
            + "0\nLWPOLYLINE\n8\n0\n90\n2\n70\n" + number + "\n10\n1\n20\n1\n10\n3\n20\n1\n" + "0\nTEXT\n1\n" + blank
            + "\n0\nENDSEC\n0\nEOF\n";
    };
    QCOMPARE(dxfprescan::repairForDxflib(drawing(blank)), drawing("0"));
    DXFInterface sink;
    QVERIFY(sink.GenerateDXFPathFromBytes(drawing(blank)));
    QCOMPARE(describe(sink.getpath()), QStringLiteral("M0,0 L10,-5 M1,-1 L3,-1"));
}

void tst_dxflogo::notDxfTextIsRefused()
{
    // Refused before dxflib sees the bytes (its stream reader loops on most
    // of them), with the cause; nothing is drawn.
    QFETCH(QByteArray, bytes);
    QFETCH(LogoImportStatus, expected);
    QFETCH(QString, detail);
    DXFInterface sink;
    QVERIFY(!sink.GenerateDXFPathFromBytes(bytes));
    QCOMPARE(sink.refusal(), expected);
    QCOMPARE(sink.messages(), QStringList { detail });
    QVERIFY(sink.getpath().isEmpty());
    LogoImportStatus status = LogoImportStatus::Ok;
    QVERIFY(DXFInterface::DXFImage(LogoPlacement(), bytes, &status).isEmpty());
    QCOMPARE(status, expected);
    QVERIFY(!logoimport::statusMessage(status).isEmpty());
}

void tst_dxflogo::handlesOwnersAndSubclassesLeftOut_data()
{
    // The pairs dxflib is not handed (codes 5, 330, 100 and 8) as a CAD
    // program writes them, and values that read like those codes.
    QTest::addColumn<QByteArray>("extra");
    QTest::newRow("plain") << QByteArray("5\n2A\n330\n1F\n100\nAcDbEntity\n");
    QTest::newRow("padded and CRLF") << QByteArray("  5\r\n2A\r\n330 \n1F\n\t100\t\r\nAcDbEntity\n");
    // A value line reading 100 or 5 is a value: the walk keeps to the pairs.
    QTest::newRow("values like codes") << QByteArray("1000\n100\n5\n5\n1001\n330\n100\n5\n");
    // Codes dxflib reads as others (1005, 3300) or as the same (05).
    QTest::newRow("look-alikes") << QByteArray("05\n2A\n1005\n7\n3300\nX\n");
    QTest::newRow("layers") << QByteArray("8\nHidden\n  8\r\n0\r\n08\nDefpoints\n");
}

void tst_dxflogo::handlesOwnersAndSubclassesLeftOut()
{
    QFETCH(QByteArray, extra);
    // An arc's angles (50, 51) and a line ending at y 5 and 100 sit beside
    // the left-out pairs; a text of "100" and a layer named "5" too.
    const auto drawing = [](const QByteArray& more) {
        return "0\nSECTION\n2\nENTITIES\n0\nLINE\n" + more + "8\n5\n10\n0\n20\n5\n11\n100\n21\n100\n" + "0\nARC\n"
            + more + "10\n0\n20\n0\n40\n5\n50\n0\n51\n90\n0\nTEXT\n" + more + "1\n100\n0\nLWPOLYLINE\n" + more
            + "90\n2\n70\n0\n10\n1\n20\n1\n10\n3\n20\n1\n0\nENDSEC\n" + more + "0\nEOF\n" + more.left(4);
    };
    DXFInterface plain;
    QVERIFY(plain.GenerateDXFPathFromBytes(drawing(QByteArray())));
    DXFInterface full;
    QVERIFY(full.GenerateDXFPathFromBytes(drawing(extra)));
    QCOMPARE(describe(full.getpath()), describe(plain.getpath()));
    QCOMPARE(full.layers(), plain.layers());
    QVERIFY(describe(plain.getpath()).startsWith(QStringLiteral("M0,-5 L100,-100 M5,0 C")));
}

void tst_dxflogo::fileReadInChunksAsFromMemory_data()
{
    // A file is read a chunk at a time, twice (checked and its repair
    // planned, then repaired into dxflib), never held whole. Whatever the
    // chunks' size, it reads as the same bytes from memory: the same path,
    // layers, notes and refusals. Small chunks put every line, pair, cut
    // and repair across a chunk's end somewhere.
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray head = "0\nSECTION\n2\nENTITIES\n";
    const QByteArray tail = "0\nENDSEC\n0\nEOF\n";
    const QByteArray line = "0\nLINE\n5\n2A\n330\n1F\n100\nAcDbEntity\n8\nOutline\n10\n0\n20\n0\n11\n10\n21\n5\n";
    const QByteArray arc = "0\nARC\n5\n2B\n100\nAcDbCircle\n8\n0\n10\n3\n20\n4\n40\n2\n50\n10\n51\n200\n";
    QTest::newRow("handles, owners and subclasses") << head + (line + arc).repeated(40) + tail;
    QTest::newRow("carriage returns") << QByteArray(head + (line + arc).repeated(10) + tail).replace("\n", "\r\n");
    QTest::newRow("lines cut to what dxflib reads") << head + line + "999\n" + QByteArray(1500, 'c') + '\n' + arc
            + "0\nLINE\n8\n" + QByteArray(2049, 'L') + "\r\n10\n1\n20\n1\n11\n2\n21\n2\n" + tail + "999\n"
            + QByteArray(1200, 'e');
    QTest::newRow("lying counts") << head
            + "0\nLWPOLYLINE\n8\n0\n90\n99999999\n70\n1\n10\n1\n20\n1\n10\n4\n20\n1\n10\n4\n20\n3\n"
            + "0\nSPLINE\n8\n0\n70\n8\n71\n3\n72\n3\n73\n 9\n74\n0\n40\n0\n40\n0\n40\n1\n"
            + "10\n0\n20\n0\n10\n1\n20\n2\n10\n2\n20\n0\n10\n3\n20\n1\n0\nHATCH\n8\n0\n90\n2000000000\n" + tail;
    QTest::newRow("blank numbers and a block without its end")
        << "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nB\n0\nLINE\n10\n0\n20\n0\n11\n1\n21\n1\n0\nENDSEC\n" + head
            + "0\nLINE\n8\n0\n10\n \n20\n0\n11\n10\n21\n5\n" + "\f70\n\t\n" + tail;
    QTest::newRow("last pair without its value") << head + line + tail + "5";
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("binary DXF") << QByteArray("AutoCAD Binary DXF\r\n\x1a", 21) + '\0' + head + line + tail;
    QTest::newRow("long line, then a NUL byte")
        << head + "999\n" + QByteArray(3000, 'c') + '\n' + line + QByteArray(1, '\0') + tail;
    QTest::newRow("2050 characters and a carriage return")
        << head + line.repeated(30) + "999\n" + QByteArray(2050, 'c') + "\r\n" + tail;
    QTest::newRow("2049 characters and a carriage return")
        << head + line.repeated(30) + "999\n" + QByteArray(2049, 'c') + "\r\n" + tail;
    QTest::newRow("last line too long") << head + line + tail + QByteArray(70000, 'x');
    QTest::newRow("line feeds missing") << QByteArray(head + line + tail).replace('\n', '\r').repeated(60);
}

void tst_dxflogo::fileReadInChunksAsFromMemory()
{
    QFETCH(QByteArray, bytes);
    DXFInterface fromMemory;
    const bool memoryRead = fromMemory.GenerateDXFPathFromBytes(bytes);
    QVERIFY(QDir().mkpath(gDXFFolder));
    const QString path = gDXFFolder + QStringLiteral("chunks.dxf");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
    }
    for (int chunkSize : { 1, 2, 3, 7, 64, 1000, 1024, 4096, DxfFileChunks::ChunkSize }) {
        DXFInterface fromFile;
        QCOMPARE(fromFile.GenerateDXFPath(path, chunkSize), memoryRead);
        QCOMPARE(fromFile.refusal(), fromMemory.refusal());
        QCOMPARE(fromFile.messages(), fromMemory.messages());
        QCOMPARE(fromFile.layers(), fromMemory.layers());
        QCOMPARE(describe(fromFile.getpath()), describe(fromMemory.getpath()));
        if (fromFile.getpath().elementCount() > 16)
            QCOMPARE(fromFile.getpath().capacity(), fromFile.getpath().elementCount());
    }
    LogoImportStatus fileStatus = LogoImportStatus::Ok;
    LogoImportStatus memoryStatus = LogoImportStatus::Ok;
    QCOMPARE(describe(DXFInterface::DXFFileImage(LogoPlacement { QPointF(3, 4), 20, 30, 20 },
                                                 QStringLiteral("chunks.dxf"), &fileStatus)),
             describe(DXFInterface::DXFImage(LogoPlacement { QPointF(3, 4), 20, 30, 20 }, bytes, &memoryStatus)));
    QCOMPARE(fileStatus, memoryStatus);
}

void tst_dxflogo::chunkFingerprintsTellEveryByte()
{
    // The second read takes a chunk for the one planned when the two
    // fingerprints agree: one byte changed anywhere (in any lane of whole
    // words, the words after them or the last bytes), two words swapped or
    // only the length changed must tell.
    std::mt19937 random(62);
    for (int size : { 0, 1, 7, 8, 9, 31, 32, 33, 40, 63, 64, 100, 4096, DxfFileChunks::ChunkSize }) {
        QByteArray bytes(size, Qt::Uninitialized);
        for (char& c : bytes)
            c = char(random());
        const quint64 planned = DxfFileWindows::fingerprint(bytes.constData(), size);
        const int step = size > 256 ? 61 : 1;
        for (int at = 0; at < size; at += step) {
            for (char flip : { char(0x01), char(0x80) }) {
                QByteArray changed = bytes;
                changed[at] = char(changed[at] ^ flip);
                QVERIFY2(DxfFileWindows::fingerprint(changed.constData(), size) != planned,
                         qPrintable(QStringLiteral("byte %1 of %2").arg(at).arg(size)));
            }
        }
        for (int word = 1; (word + 1) * 8 <= size && word <= 8; ++word) {
            QByteArray swapped = bytes;
            std::swap_ranges(swapped.begin(), swapped.begin() + 8, swapped.begin() + word * 8);
            if (swapped != bytes)
                QVERIFY2(DxfFileWindows::fingerprint(swapped.constData(), size) != planned,
                         qPrintable(QStringLiteral("words 0 and %1 of %2").arg(word).arg(size)));
        }
    }
    const QByteArray zeros(100, '\0');
    QSet<quint64> lengths;
    for (int size = 0; size <= zeros.size(); ++size)
        lengths.insert(DxfFileWindows::fingerprint(zeros.constData(), size));
    QCOMPARE(lengths.size(), zeros.size() + 1);
}

void tst_dxflogo::fileChangedBetweenReadsEndsTheText_data()
{
    // Where the file is written to after its first read: an offset into
    // it (-1: nowhere, -2: its last byte, -3: its end) and what is written
    // there (nothing: the bytes it holds there).
    QTest::addColumn<int>("at");
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<bool>("changed");
    QTest::newRow("unchanged") << -1 << QByteArray() << false;
    QTest::newRow("the same bytes again") << 100 << QByteArray() << false;
    QTest::newRow("a byte in the first chunk") << 11 << QByteArray("7") << true;
    QTest::newRow("a byte in the middle") << 1000 << QByteArray("7") << true;
    QTest::newRow("the last byte") << -2 << QByteArray("x") << true;
    QTest::newRow("appended") << -3 << QByteArray("0\nEOF\n") << true;
}

void tst_dxflogo::fileChangedBetweenReadsEndsTheText()
{
    QFETCH(int, at);
    QFETCH(QByteArray, written);
    QFETCH(bool, changed);
    QVERIFY(QDir().mkpath(gDXFFolder));
    const QString path = gDXFFolder + QStringLiteral("changing.dxf");
    QByteArray bytes;
    for (int i = 0; i < 60; ++i)
        bytes += dxf(QStringLiteral("0 LINE 8 0 10 %1 20 0 11 %1 21 5").arg(i));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
    }
    // The first read, as the import plans it, in chunks of 256 bytes.
    DxfFileChunks chunks(256);
    QVERIFY(chunks.open(path));
    DxfFileWindows::Chunks planned;
    QByteArray chunk(chunks.chunkSize(), Qt::Uninitialized);
    for (qint64 index = 0;; ++index) {
        const int got = chunks.read(index, chunk.data());
        QVERIFY(got >= 0);
        if (got > 0)
            planned.emplace_back(got, DxfFileWindows::fingerprint(chunk.constData(), got));
        if (got < chunks.chunkSize())
            break;
    }
    QVERIFY(planned.size() > 4);
    // Written over in place, as another program saving it might.
    if (at != -1) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        const qint64 offset = at == -2 ? bytes.size() - 1 : at == -3 ? bytes.size() : at;
        if (written.isEmpty())
            written = bytes.mid(int(offset), 8);
        QVERIFY(file.seek(offset));
        QCOMPARE(file.write(written), qint64(written.size()));
    }
    // The second read gives the text up to the changed chunk and no further.
    dxfprescan::Edits none;
    DxfFileWindows windows(chunks, planned, none);
    QByteArray text;
    const char* begin = nullptr;
    const char* end = nullptr;
    while (windows.next(&begin, &end))
        text.append(begin, int(end - begin));
    QCOMPARE(windows.changed(), changed);
    if (!changed)
        QCOMPARE(text, bytes);
    else if (at >= 0)
        QVERIFY(text.size() <= at);
}

QTEST_GUILESS_MAIN(tst_dxflogo)
#include "tst_dxflogo.moc"
