// Dots and layouts in imported logos. A pen lowered and lifted without
// moving (plotter files) and a line of no length (DXF) are marks a dot-peen
// machine strikes: the logo keeps each as a line of no length, the stream
// sends it and the canvas shows it. A DXF drawing that lies wholly in a
// layout is refused with a sentence that says so.
#include <QtTest>

#include <QFile>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>

#include "commonfunctions.h"
#include "commonviewfunc.h"
#include "dxfinterface.h"
#include "linecurvepathitem.h"
#include "pltfileimage.h"
#include "testsupport.h"

namespace {

QByteArray readFixture(const QString& name)
{
    QFile file(QStringLiteral(BRIVOLTE_TEST_DATA "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(name));
    return file.readAll();
}

// The dots of a path: a move followed by a line to the same point.
QList<QPointF> dotsOf(const QPainterPath& path)
{
    QList<QPointF> dots;
    for (int i = 0; i + 1 < path.elementCount(); ++i) {
        if (path.elementAt(i).isMoveTo() && path.elementAt(i + 1).isLineTo()
            && QPointF(path.elementAt(i)) == QPointF(path.elementAt(i + 1)))
            dots << QPointF(path.elementAt(i));
    }
    return dots;
}

QPainterPath imported(const QString& kind, const QByteArray& bytes, const LogoPlacement& placement,
                      LogoImportStatus* status)
{
    return kind == QLatin1String("plt") ? pltfileimage::PLTImage(placement, bytes, status)
                                        : DXFInterface::DXFImage(placement, bytes, status);
}

}

Q_DECLARE_METATYPE(LogoImportStatus)

class tst_logodots : public QObject
{
    Q_OBJECT
private slots:
    void init() { testsupport::resetToDefaults(); }

    void dotOnlyFilesImport_data();
    void dotOnlyFilesImport();
    void dotsKeptWhenTheLastMoveIsDropped();
    void dotsKeptWhereCurvesAreFlattened();
    void streamSendsEachDot();
    void canvasShowsTheDot();
    void layoutOnlyDrawingIsRefused_data();
    void layoutOnlyDrawingIsRefused();
};

void tst_logodots::dotOnlyFilesImport_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("bytes");
    // Dots at (0, 0), (10, 0) and (10, 10), y up, in drawing units.
    QTest::newRow("PLT: PD and PU without coordinates")
        << "plt" << QByteArray("IN;SP1;PU0,0;PD;PU;PU567,0;PD;PU;PU567,567;PD;PU;SP0;");
    QTest::newRow("PLT: PD to where the pen is")
        << "plt" << QByteArray("IN;PA0,0;PD0,0;PU567,0;PD567,0;PU567,567;PD567,567;PU;");
    for (const char* version : { "R12", "R2000", "R2013" })
        QTest::newRow(qPrintable(QStringLiteral("DXF %1: lines of no length").arg(QLatin1String(version))))
            << "dxf" << readFixture(QStringLiteral("dot_only_%1.dxf").arg(QLatin1String(version)));
}

void tst_logodots::dotOnlyFilesImport()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, bytes);
    LogoImportStatus status = LogoImportStatus::FileMissing;
    const QPainterPath path = imported(kind, bytes, LogoPlacement { QPointF(100, 50), 0, 0, 0 }, &status);
    QCOMPARE(status, LogoImportStatus::Ok);
    QCOMPARE(dotsOf(path), (QList<QPointF> { QPointF(100, 50), QPointF(110, 50), QPointF(110, 40) }));
    QCOMPARE(path.elementCount(), 6);
}

// A drawing that ends with a pen lift (a circle leaves the pen at its
// centre) has that move dropped; its dots stay.
void tst_logodots::dotsKeptWhenTheLastMoveIsDropped()
{
    LogoImportStatus status = LogoImportStatus::FileMissing;
    const QPainterPath path =
        pltfileimage::PLTImage(LogoPlacement { QPointF(100, 50), 0, 0, 0 }, "PU0,0;PD;PU;PU567,567;CI567;", &status);
    QCOMPARE(status, LogoImportStatus::Ok);
    // The circle touches the dot's height: the dot is the bottom-left corner.
    QCOMPARE(dotsOf(path), QList<QPointF> { QPointF(100, 50) });
    QVERIFY(!path.elementAt(path.elementCount() - 1).isMoveTo());
}

// The stream and the dot display flatten a logo's curves into lines; a dot
// must come through as a dot, not vanish as a line to where the pen is.
void tst_logodots::dotsKeptWhereCurvesAreFlattened()
{
    QPainterPath path(QPointF(0, 0));
    path.cubicTo(10, 40, 30, 40, 40, 0);
    CommonFunctions::appendDot(path, QPointF(60, 5));
    path.lineTo(70, 5);
    CommonFunctions::appendDot(path, QPointF(80, 5));
    const QPainterPath flat = CommonFunctions::flattenedPath(path, 1);
    QCOMPARE(dotsOf(flat), (QList<QPointF> { QPointF(60, 5), QPointF(80, 5) }));
    // The line after the first dot still starts at it.
    const int last = flat.elementCount() - 1;
    QCOMPARE(QPointF(flat.elementAt(last - 2)), QPointF(70, 5));
}

// Each dot goes to the machine as a move to its point and a strike there.
void tst_logodots::streamSendsEachDot()
{
    LogoImportStatus status = LogoImportStatus::FileMissing;
    const QPainterPath path =
        pltfileimage::PLTImage(LogoPlacement { QPointF(100, 50), 0, 0, 0 }, "PU0,0;PD;PU;PU567,0;PD;PU;", &status);
    QCOMPARE(status, LogoImportStatus::Ok);
    commonviewfunc functions;
    const QByteArray points = functions.MakeBytesfromPath(path);
    QCOMPARE(points.size(), 4 * 4);
    // Coordinates without the flag bits (the top bit of x and of y).
    const auto at = [&points](int i) {
        QByteArray point = points.mid(4 * i, 4);
        point[0] = char(point[0] & 0x7F);
        point[2] = char(point[2] & 0x7F);
        return point;
    };
    QCOMPARE(at(0), at(1));
    QCOMPARE(at(2), at(3));
    QVERIFY(at(1) != at(2));
}

// A logo of many dots: the canvas strokes a long outline in pieces, and
// every dot in every piece shows as the pen's square.
void tst_logodots::canvasShowsTheDot()
{
    QByteArray plt("IN;");
    for (int i = 0; i < 12; ++i)
        plt += "PU" + QByteArray::number(567 * i) + ",0;PD;PU;";
    LogoImportStatus status = LogoImportStatus::FileMissing;
    const QPainterPath path = pltfileimage::PLTImage(LogoPlacement { QPointF(100, 50), 0, 0, 0 }, plt, &status);
    QCOMPARE(status, LogoImportStatus::Ok);
    QCOMPARE(dotsOf(path).size(), 12);

    QGraphicsScene scene(0, 0, 300, 100);
    auto* block = new linecurvepathitem;
    block->SetTypeofBlock(CommonFunctions::Vector);
    block->SetInsertPoint(QPointF(100, 50));
    block->setmyPath(path);
    scene.addItem(block);
    QImage image(300, 100, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        scene.render(&painter, QRectF(0, 0, 300, 100), QRectF(0, 0, 300, 100));
    }
    for (int i = 0; i < 12; ++i) {
        int dark = 0;
        for (int y = 47; y <= 53; ++y)
            for (int x = 97 + 10 * i; x <= 103 + 10 * i; ++x)
                dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        QVERIFY2(dark >= 4, qPrintable(QStringLiteral("dot %1: %2 dark pixels").arg(i).arg(dark)));
    }
    // Nothing between the dots.
    QVERIFY(qGray(image.pixel(105, 50)) >= 128);
}

void tst_logodots::layoutOnlyDrawingIsRefused_data()
{
    QTest::addColumn<QString>("fixture");
    for (const char* version : { "R12", "R2000", "R2013" })
        QTest::newRow(version) << QStringLiteral("layout_only_%1.dxf").arg(QLatin1String(version));
}

void tst_logodots::layoutOnlyDrawingIsRefused()
{
    QFETCH(QString, fixture);
    LogoImportStatus status = LogoImportStatus::Ok;
    QVERIFY(DXFInterface::DXFImage(LogoPlacement(), readFixture(fixture), &status).isEmpty());
    QCOMPARE(status, LogoImportStatus::InLayout);
    QCOMPARE(logoimport::statusMessage(status), QStringLiteral("The drawing is in a layout, not in model space."));
}

QTEST_MAIN(tst_logodots)
#include "tst_logodots.moc"
