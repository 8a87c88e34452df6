// PLT logos: the plotter commands logo files use, their separators and line
// endings, the built-in shapes and the placement on the block.
#include <QtTest>

#include <QDir>
#include <QFile>

#include <cmath>

#include "globals.h"
#include "pltfileimage.h"
#include "testsupport.h"

namespace {

const double Unit = pltfileimage::UnitsPerPathUnit;

// "M0,0 L100,0" in plotter units (y up) -> the path elements they must give
// with the insertion point at the origin.
QString describe(const QPainterPath& path)
{
    QStringList parts;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const char* kind = e.isMoveTo() ? "M" : e.isLineTo() ? "L" : "C";
        // Back to plotter units, rounded so the text compares exactly.
        parts << QStringLiteral("%1%2,%3").arg(QLatin1String(kind))
                     .arg(std::round(e.x * Unit * 1000) / 1000)
                     .arg(std::round(-e.y * Unit * 1000) / 1000);
    }
    return parts.join(QLatin1Char(' ')).replace(QStringLiteral("-0,"), QStringLiteral("0,")).replace(QStringLiteral(",-0 "), QStringLiteral(",0 "));
}

const QStringList BuiltInShapes = {":Circle1.plt", ":Arrow1.plt", ":Triangle1.plt", ":Square1.plt",
                                   ":Logo_Short.plt", ":Logo_Long.plt", ":CELogo1.plt"};

}

class tst_pltlogo : public QObject
{
    Q_OBJECT
private slots:
    void init() { testsupport::resetToDefaults(); }

    void commands_data();
    void commands();
    void trailingPenLiftDropped();
    void builtInShapes_data();
    void builtInShapes();
    void triangleIsAMoveAndThreeLines();
    void placement_data();
    void placement();
    void filesMissingOrUnreadable();
    void fileInPltFolder();
};

void tst_pltlogo::commands_data()
{
    QTest::addColumn<QByteArray>("plt");
    QTest::addColumn<QString>("expected");

    const QString square = QStringLiteral("M0,0 L100,0 L100,100");
    QTest::newRow("blank between coordinates") << QByteArray("PU0 0;PD100 0;PD100 100;") << square;
    QTest::newRow("comma between coordinates") << QByteArray("PU0,0;PD100,0;PD100,100;") << square;
    QTest::newRow("runs of blanks and commas") << QByteArray("PU0 ,  0;PD100,,0;PD100 100;") << square;
    QTest::newRow("blanks around commands") << QByteArray("  PU0 0 ;  PD100 0 ;\tPD100 100 ; ") << square;
    QTest::newRow("LF endings") << QByteArray("PU0 0;\nPD100 0;\nPD100 100;\n") << square;
    QTest::newRow("CR endings") << QByteArray("PU0 0;\rPD100 0;\rPD100 100;\r") << square;
    QTest::newRow("CRLF endings") << QByteArray("PU0 0;\r\nPD100 0;\r\nPD100 100;\r\n") << square;
    QTest::newRow("one per line, no semicolons") << QByteArray("IN\nSP1\nPU0 0\nPD100 0\nPD100 100\n") << square;
    QTest::newRow("glued without separators") << QByteArray("PU0,0PD100,0PD100,100") << square;
    QTest::newRow("several pairs in one command") << QByteArray("PU0,0;PD100,0,100,100;") << square;
    QTest::newRow("lower case") << QByteArray("pu0,0;pd100,0;pd100,100;") << square;
    QTest::newRow("text after NUL ignored") << QByteArray("PU0,0;PD100,0;PD100,100;\0PD500,500;", 34) << square;

    QTest::newRow("PA after PR") << QByteArray("PR;PU10,10;PA;PD20,20;") << QStringLiteral("M10,10 L20,20");
    QTest::newRow("PR steps") << QByteArray("PU0,0;PR;PD10,0,10,0;") << QStringLiteral("M0,0 L10,0 L20,0");
    QTest::newRow("PUPA") << QByteArray("PR;PU5,5;PUPA0,0;PD10,0;") << QStringLiteral("M0,0 L10,0");
    QTest::newRow("PUPR") << QByteArray("PU5,5;PUPR10,0;PD0,10;") << QStringLiteral("M15,5 L15,15");
    QTest::newRow("PDPA") << QByteArray("PR;PU10,10;PDPA0,0;") << QStringLiteral("M10,10 L0,0");
    QTest::newRow("PDPR") << QByteArray("PU5,5;PDPR10,0,0,10;") << QStringLiteral("M5,5 L15,5 L15,15");
    QTest::newRow("PAPU and PAPD") << QByteArray("PR;PAPU5,5;PAPD15,5;") << QStringLiteral("M5,5 L15,5");
    QTest::newRow("PRPU and PRPD") << QByteArray("PU5,5;PRPU5,5;PRPD10,0;") << QStringLiteral("M10,10 L20,10");
    QTest::newRow("pen down before any move starts at the pen")
        << QByteArray("PD10,0;") << QStringLiteral("M0,0 L10,0");

    QTest::newRow("SP and IN change nothing") << QByteArray("SP1;PU0,0;IN;PD10,10;SP0;") << QStringLiteral("M0,0 L10,10");
    QTest::newRow("other commands' numbers move") << QByteArray("IP0,0,50,50;PD10,0;") << QStringLiteral("M50,50 L10,0");
    // SC's first two values are a mirror origin; its own pairs are mirrored
    // moves too.
    QTest::newRow("SC mirrors later points") << QByteArray("SC100,200,0,0;PU0,0;PD10,0;PD10,50;")
                                             << QStringLiteral("M100,200 L90,200 L90,150");
    QTest::newRow("SC with one value changes nothing") << QByteArray("SC100;PU0,0;PD10,0;") << QStringLiteral("M0,0 L10,0");

    QTest::newRow("not a number reads as 0") << QByteArray("PU0,0;PD1O0,50;") << QStringLiteral("M0,0 L0,50");
    QTest::newRow("nan and inf read as 0") << QByteArray("PU5,5;PDnan,7;PD1e400,9;") << QStringLiteral("M5,5 L0,7 L0,9");
    QTest::newRow("value without partner ignored") << QByteArray("PU0,0;PD10,10,20;") << QStringLiteral("M0,0 L10,10");
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("only separators") << QByteArray(";;\r\n;,;") << QString();
}

void tst_pltlogo::commands()
{
    QFETCH(QByteArray, plt);
    QFETCH(QString, expected);
    QCOMPARE(describe(pltfileimage::parsePLT(plt, QPointF(0, 0))), expected);
}

void tst_pltlogo::trailingPenLiftDropped()
{
    const QPainterPath raw = pltfileimage::parsePLT("PU0,0;PD100,0;PU300,300;", QPointF(0, 0));
    QCOMPARE(describe(raw), QStringLiteral("M0,0 L100,0 M300,300"));
    LogoImportStatus status = LogoImportStatus::FileMissing;
    const QPainterPath placed = pltfileimage::PLTImage(LogoPlacement(), "PU0,0;PD100,0;PU300,300;", &status);
    QCOMPARE(status, LogoImportStatus::Ok);
    QCOMPARE(placed.elementCount(), 2);
    QCOMPARE(placed.boundingRect().width(), 100 / Unit);

    // A file of moves only draws nothing, and says so.
    QVERIFY(pltfileimage::PLTImage(LogoPlacement(), "PU0,0;PU50,50;", &status).isEmpty());
    QCOMPARE(status, LogoImportStatus::NothingDrawn);
}

void tst_pltlogo::builtInShapes_data()
{
    QTest::addColumn<QString>("name");
    for (const QString& name : BuiltInShapes)
        QTest::newRow(qPrintable(name)) << name;
}

void tst_pltlogo::builtInShapes()
{
    QFETCH(QString, name);
    LogoPlacement placement;
    placement.insertionPoint = QPointF(200, 300);
    placement.width = 50;
    placement.height = 40;
    LogoImportStatus status = LogoImportStatus::FileMissing;
    const QPainterPath path = pltfileimage::PLTFileimage(placement, name, &status);
    QCOMPARE(status, LogoImportStatus::Ok);
    const QRectF bounds = path.boundingRect();
    QVERIFY(path.elementCount() >= 4);
    QVERIFY(qAbs(bounds.left() - 200) < 1e-9);
    QVERIFY(qAbs(bounds.bottom() - 300) < 1e-9);
    QVERIFY(qAbs(bounds.height() - 40) < 1e-9);
}

void tst_pltlogo::triangleIsAMoveAndThreeLines()
{
    QFile file(QStringLiteral(":/Calbruneth/PLT/Triangle1.plt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("SP1;\r\nPU0 747;\r\nPD748 -1;\r\nPD0 -1;\r\nPD0 747;\r\nSP0;\r\n"));

    LogoPlacement placement;
    placement.insertionPoint = QPointF(10, 20);
    const QPainterPath path = pltfileimage::PLTFileimage(placement, QStringLiteral(":Triangle1.plt"));
    QCOMPARE(path.elementCount(), 4);
    QVERIFY(path.elementAt(0).isMoveTo());
    QVERIFY(path.elementAt(1).isLineTo() && path.elementAt(2).isLineTo() && path.elementAt(3).isLineTo());
    // Bottom-left corner on the insertion point, natural size kept.
    QCOMPARE(path.boundingRect(), QRectF(10, 20 - 748 / Unit, 748 / Unit, 748 / Unit));
}

void tst_pltlogo::placement_data()
{
    QTest::addColumn<QByteArray>("plt");
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<QRectF>("expected");

    // A 567 x 283.5 rectangle is 10 x 5 path units.
    const QByteArray rectangle("PU100,100;PD667,100;PD667,383.5;PD100,383.5;PD100,100;");
    QTest::newRow("natural size") << rectangle << 0.0 << 0.0 << 0.0 << QRectF(50, 25, 10, 5);
    QTest::newRow("height 0 keeps size") << rectangle << 0.0 << 30.0 << 0.0 << QRectF(50, 25, 10, 5);
    QTest::newRow("width 0 keeps size") << rectangle << 0.0 << 0.0 << 30.0 << QRectF(50, 25, 10, 5);
    QTest::newRow("fitted to height") << rectangle << 0.0 << 1.0 << 20.0 << QRectF(50, 10, 40, 20);
    // Turned a quarter counter-clockwise on screen about the insertion point.
    QTest::newRow("turned 90") << rectangle << 90.0 << 0.0 << 0.0 << QRectF(45, 20, 5, 10);
    QTest::newRow("turned 90 then fitted") << rectangle << 90.0 << 1.0 << 20.0 << QRectF(40, 10, 10, 20);
    // A horizontal line has no height to fit: it keeps its length.
    QTest::newRow("horizontal line not fitted") << QByteArray("PU0,0;PD567,0;") << 0.0 << 10.0 << 10.0
                                                << QRectF(50, 30, 10, 0);
}

void tst_pltlogo::placement()
{
    QFETCH(QByteArray, plt);
    QFETCH(double, angle);
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(QRectF, expected);
    LogoPlacement placement{QPointF(50, 30), angle, width, height};
    const QRectF bounds = pltfileimage::PLTImage(placement, plt).boundingRect();
    const auto near = [](double a, double b) { return std::fabs(a - b) < 1e-9; };
    QVERIFY2(near(bounds.left(), expected.left()) && near(bounds.top(), expected.top())
                 && near(bounds.width(), expected.width()) && near(bounds.height(), expected.height()),
             qPrintable(QStringLiteral("got %1 %2 %3 %4").arg(bounds.left()).arg(bounds.top())
                            .arg(bounds.width()).arg(bounds.height())));
}

void tst_pltlogo::filesMissingOrUnreadable()
{
    LogoImportStatus status = LogoImportStatus::Ok;
    QVERIFY(pltfileimage::PLTFileimage(LogoPlacement(), QStringLiteral("nothere.plt"), &status).isEmpty());
    QCOMPARE(status, LogoImportStatus::FileMissing);
    QVERIFY(pltfileimage::PLTFileimage(LogoPlacement(), QStringLiteral(":NoSuchShape.plt"), &status).isEmpty());
    QCOMPARE(status, LogoImportStatus::FileMissing);
    QVERIFY(pltfileimage::PLTFileimage(LogoPlacement(), QString(), &status).isEmpty());
    QCOMPARE(status, LogoImportStatus::FileMissing);
    // A folder in the file's place is not read: only plain files are.
    QVERIFY(QDir().mkpath(gPLTFolder + QStringLiteral("folder.plt")));
    QVERIFY(pltfileimage::PLTFileimage(LogoPlacement(), QStringLiteral("folder.plt"), &status).isEmpty());
    QCOMPARE(status, LogoImportStatus::NotAFile);
}

void tst_pltlogo::fileInPltFolder()
{
    QVERIFY(QDir().mkpath(gPLTFolder));
    QFile file(gPLTFolder + QStringLiteral("mine.plt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("IN;PU0 0;PD567 0;PD567 567;");
    file.close();
    LogoImportStatus status = LogoImportStatus::FileMissing;
    const QPainterPath path = pltfileimage::PLTFileimage(LogoPlacement{QPointF(5, 5), 0, 0, 0}, QStringLiteral("mine.plt"), &status);
    QCOMPARE(status, LogoImportStatus::Ok);
    QCOMPARE(path.boundingRect(), QRectF(5, -5, 10, 10));
}

QTEST_GUILESS_MAIN(tst_pltlogo)
#include "tst_pltlogo.moc"
