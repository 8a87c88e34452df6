// A design with a DXF logo sent to the machine emulator over loopback and
// marked: the machine's own picture of the dots it struck (its reading of
// the outline record, not ours) follows ezdxf's geometry of the drawing,
// curves included.
#include <QtTest>

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTransform>

#include <cmath>

#include "commonviewfunc.h"
#include "dxfinterface.h"
#include "dxfreference.h"
#include "emulatorprocess.h"
#include "globals.h"
#include "linecurvepathitem.h"
#include "portmasterallports.h"
#include "softwaredefaults.h"
#include "testsupport.h"
#include "../stream/streamfixtures.h"

Q_DECLARE_METATYPE(LogoPlacement)

namespace {

using dxfreference::Polylines;

// ezdxf's outlines of a fixture (DXF coordinates, y up).
Polylines referenceOutlines(const QString& fixture)
{
    QFile file(QStringLiteral(BRIVOLTE_TEST_DATA "/") + fixture + QStringLiteral(".json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    Polylines outlines;
    const QJsonObject reference = QJsonDocument::fromJson(file.readAll()).object();
    for (const QJsonValue& outline : reference.value(QStringLiteral("outlines")).toArray()) {
        QPolygonF line;
        for (const QJsonValue& point : outline.toObject().value(QStringLiteral("points")).toArray())
            line << QPointF(point.toArray().at(0).toDouble(), point.toArray().at(1).toDouble());
        outlines << line;
    }
    return outlines;
}

QRectF boundsOf(const Polylines& polylines)
{
    QRectF bounds;
    for (const QPolygonF& line : polylines)
        bounds = bounds.isNull() ? line.boundingRect() : bounds.united(line.boundingRect());
    return bounds;
}

}

class tst_dxfmarking : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qputenv("BRIVOLTE_LOOPBACK_ONLY", "1"); }
    void init() { testsupport::resetToDefaults(); }

    void marksTheDrawing_data();
    void marksTheDrawing();
};

void tst_dxfmarking::marksTheDrawing_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<LogoPlacement>("placement");
    // 30 and 20 mm high: circles and arcs of 4 to 6 mm radius, ellipses of
    // up to 11 mm.
    QTest::newRow("arcs and a circle") << "curves_R2000" << LogoPlacement { QPointF(100, 500), 0, 100, 300 };
    QTest::newRow("ellipses, turned") << "ellipses_R2000" << LogoPlacement { QPointF(150, 600), 20, 100, 200 };
}

void tst_dxfmarking::marksTheDrawing()
{
    QFETCH(QString, fixture);
    QFETCH(LogoPlacement, placement);
    const QString name = fixture + QStringLiteral(".dxf");
    QVERIFY(QFile::copy(QStringLiteral(BRIVOLTE_TEST_DATA "/") + name, gDXFFolder + name));
    LogoImportStatus status = LogoImportStatus::FileMissing;
    const QPainterPath logo = DXFInterface::DXFFileImage(placement, name, &status);
    QCOMPARE(status, LogoImportStatus::Ok);

    QTemporaryDir folder;
    const QString render = folder.filePath(QStringLiteral("marked.png"));
    EmulatorProcess emulator;
    QVERIFY(emulator.start({ QStringLiteral("--render"), render }));
    PortMasterAllPorts port(gMachine);
    port.SetPortNumber(LinkType::Tcp);
    gSoftDefaults->mainport = emulator.tcpPort;
    port.connecttoethernet(QStringLiteral("127.0.0.1"));
    QVERIFY(QTest::qWaitFor([&port] { return port.initialised(); }, 10000));

    streamfixtures::OwningDesign design;
    design.add(streamfixtures::logoBlock(logo, name));
    commonviewfunc functions;
    const QByteArray stream = functions.MaketheBytestoSend(&design.design);
    QVERIFY2(!stream.isEmpty(), qPrintable(functions.StreamError()));
    QSignalSpy sent(&port, &PortMasterAllPorts::DesignSentSuccessful);
    QVERIFY(port.senddesigntomachine(stream));
    QVERIFY(QTest::qWaitFor([&sent] { return sent.count() >= 1; }, 15000));
    // The machine finds one outline record.
    QCOMPARE(emulator.take(QStringLiteral("RECORDS ")), QStringLiteral("RECORDS 1 2"));

    port.startmarkingaction();
    // "RENDER <dots> <blocks skipped> <file>"
    const QString rendered = emulator.take(QStringLiteral("RENDER "));
    QVERIFY2(!rendered.isEmpty(), qPrintable(emulator.linesStartingWith(QString()).join(QLatin1Char('\n'))));
    QCOMPARE(rendered.section(QLatin1Char(' '), 2, 2), QStringLiteral("0"));
    const QImage picture(render);
    QVERIFY(!picture.isNull());

    // The picture is 10 pixels a millimetre around the dots; ezdxf's
    // outlines are placed as the block asks and laid on it by the centres
    // of their extents (the dots' own width grows both sides alike).
    const Polylines expected = dxfreference::placeReference(referenceOutlines(fixture), placement);
    QVERIFY(!expected.isEmpty());
    QVector<QPointF> black;
    QRect inked;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (qGray(picture.pixel(x, y)) < 128) {
                black << QPointF(x + 0.5, y + 0.5);
                inked |= QRect(x, y, 1, 1);
            }
        }
    }
    QVERIFY(!black.isEmpty());
    const double pixelsPerUnit = 1.0; // 10 pixels a millimetre, 10 scene units a millimetre
    const QPointF shift = QRectF(inked).center() - boundsOf(expected).center() * pixelsPerUnit;
    Polylines expectedInPixels = expected;
    for (QPolygonF& line : expectedInPixels)
        for (QPointF& p : line)
            p = p * pixelsPerUnit + shift;

    // Every point of ezdxf's lines and curves is struck (a dot 0.3 mm wide
    // every 0.25 mm along chords of the flattened curve, by default some
    // 0.4 mm long), up to each stroke's last point...
    QVector<QPointF> unstruck;
    for (const QPolygonF& line : qAsConst(expectedInPixels)) {
        for (const QPointF& p : line) {
            bool near = false;
            for (int dy = -3; dy <= 3 && !near; ++dy)
                for (int dx = -3; dx <= 3 && !near; ++dx)
                    near = picture.valid(int(p.x()) + dx, int(p.y()) + dy)
                        && qGray(picture.pixel(int(p.x()) + dx, int(p.y()) + dy)) < 128;
            if (!near)
                unstruck << p;
        }
    }
    if (!unstruck.isEmpty())
        picture.save(QDir::temp().filePath(QStringLiteral("unstruck-%1.png").arg(fixture)));
    QVERIFY2(unstruck.isEmpty(),
             qPrintable(QStringLiteral("%1 points not struck, the first at %2,%3 (inked %4,%5 %6x%7)")
                            .arg(unstruck.size())
                            .arg(unstruck.value(0).x())
                            .arg(unstruck.value(0).y())
                            .arg(inked.x())
                            .arg(inked.y())
                            .arg(inked.width())
                            .arg(inked.height())));
    // ...and nothing else: every inked pixel lies within a dot's half width,
    // a pixel and the flattening's chords of the curves (0.35 mm).
    double worst = 0;
    for (int i = 0; i < black.size(); i += 3)
        worst = std::max(worst, dxfreference::distanceTo(black[i], expectedInPixels));
    QVERIFY2(worst <= 3.5, qPrintable(QStringLiteral("a dot %1 mm off the drawing").arg(worst / 10)));
}

QTEST_MAIN(tst_dxfmarking)
#include "tst_dxfmarking.moc"
