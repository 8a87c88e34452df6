// The parsed fonts kept between layouts: the same paths and stream bytes as
// a font read afresh for every text, a font file changed on disk read again
// (also when its times cannot tell), and only a few fonts kept.
#include <QtTest>

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <thread>

#include "clocksource.h"
#include "commonviewfunc.h"
#include "fontcache.h"
#include "globals.h"
#include "streamfixtures.h"
#include "testsupport.h"
#include "textpathitem.h"

using namespace streamfixtures;

namespace {

const QString FontResources = QStringLiteral(":/Calbruneth/Fonts/");

// Every element with full precision: a path that differs in any bit shows.
QString exactText(const QPainterPath& path)
{
    QStringList parts;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        parts << QStringLiteral("%1 %2 %3").arg(int(e.type)).arg(e.x, 0, 'g', 17).arg(e.y, 0, 'g', 17);
    }
    return parts.join(QLatin1Char(';'));
}

QByteArray resource(const QString& name)
{
    QFile file(FontResources + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// STANDARD.mod with the advance width of "A" changed: same size, other font.
QByteArray wideA()
{
    QByteArray bytes = resource(QStringLiteral("STANDARD.mod"));
    const int count = quint8(bytes.at(0)) | (quint8(bytes.at(1)) << 8);
    const int first = qint8(bytes.at(2));
    const int widthAt = 13 + 2 * count + ('A' - first);
    bytes[widthAt] = char(quint8(bytes.at(widthAt)) + 5);
    return bytes;
}

bool writeFile(const QString& path, const QByteArray& bytes, const QDateTime& modified)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return false;
    file.flush();
    return file.setFileTime(modified, QFileDevice::FileModificationTime);
}

QPainterPath layOut(const QString& font, const QString& text, int fontType = StrokeFont)
{
    textpathitem block;
    block.SetTypeofFont(fontType);
    block.SetFontFile(font);
    block.SetMarkingString(text);
    block.SetFontHeight(3);
    block.SetSpacing(0.5);
    block.SetCircularText(false);
    block.SetTextonCurve(false);
    return commonviewfunc().AddFontText(&block, QPointF(10, 20));
}

// Every kind of block, two texts in a font file of the Fonts folder, laid
// out and encoded: the paths of the texts and the stream.
QString encodeEveryKind()
{
    OwningDesign d;
    fillEveryKind(d);
    QStringList paths;
    d.add(textBlock(StrokeFont, QStringLiteral("Wide.mod"), QStringLiteral("AB AB"), QPointF(100, 200), 3));
    d.add(textBlock(ShmFont, QStringLiteral(":English Sans.shm"), QStringLiteral("Ok A B"), QPointF(300, 200), 3));
    auto* circular =
        d.add(textBlock(StrokeFont, QStringLiteral(":STANDARD.mod"), QStringLiteral("ROUND 12"), QPointF(300, 400), 2));
    QPainterPath circle;
    circle.addEllipse(QPointF(300, 300), 80, 80);
    circular->SetBaseCurve(circle);
    circular->SetCircularText(true);
    circular->SetCircleDiameter(16);
    circular->SetCurvePercentage(0.25);
    circular->setmyPath(commonviewfunc().AddFontText(circular, circular->InsertionPoint()));
    for (baseblockentity* block : d.design.blocks()) {
        if (auto* text = dynamic_cast<textpathitem*>(block))
            paths << exactText(text->path());
    }
    const QByteArray stream = commonviewfunc().MaketheBytestoSend(&d.design);
    return paths.join(QLatin1Char('\n')) + QLatin1Char('\n') + QString::fromLatin1(stream.toHex());
}

}

class tst_fontcache : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sameBytesAsReadingAfresh();
    void unchangedFileIsParsedOnce();
    void changedFileIsReadAgain_data();
    void changedFileIsReadAgain();
    void youngFileIsComparedByBytes();
    void removedFileIsDropped();
    void keepsOnlyAFewFonts();
};

void tst_fontcache::init()
{
    testsupport::resetToDefaults();
    clocksource::setNowFunction([] { return QDateTime(QDate(2026, 2, 1), QTime(10, 20)); });
    FontCache::clear();
    // Font files written here are old by this clock, so their times decide.
    FontCache::setClock([] { return QDateTime(QDate(2100, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch(); });
}

void tst_fontcache::cleanup()
{
    FontCache::clear();
    FontCache::setClock({});
    clocksource::setNowFunction({});
}

// A thread other than the application's reads every font afresh, as every
// layout did before fonts were kept: its paths and stream are the reference.
void tst_fontcache::sameBytesAsReadingAfresh()
{
    QVERIFY(writeFile(gFontsFolder + "Wide.mod", wideA(), QDateTime(QDate(2025, 3, 4), QTime(5, 6), Qt::UTC)));
    QString afresh;
    int parsesBefore = FontCache::parseCount();
    std::thread worker([&afresh] { afresh = encodeEveryKind(); });
    worker.join();
    QCOMPARE(FontCache::parseCount(), parsesBefore);
    QVERIFY(afresh.contains(QLatin1Char('\n')));

    const QString cold = encodeEveryKind();
    const int parsesCold = FontCache::parseCount();
    QCOMPARE(parsesCold - parsesBefore, 3); // STANDARD.mod, English Sans.shm, Wide.mod
    const QString warm = encodeEveryKind();
    QCOMPARE(FontCache::parseCount(), parsesCold);
    QCOMPARE(cold, afresh);
    QCOMPARE(warm, afresh);
}

void tst_fontcache::unchangedFileIsParsedOnce()
{
    const QString path = gFontsFolder + "Mine.mod";
    QVERIFY(writeFile(path, resource("STANDARD.mod"), QDateTime(QDate(2025, 3, 4), QTime(5, 6), Qt::UTC)));
    const QString first = exactText(layOut(path, "AB"));
    const int parses = FontCache::parseCount();
    for (int i = 0; i < 20; ++i)
        QCOMPARE(exactText(layOut(path, "AB")), first);
    QCOMPARE(FontCache::parseCount(), parses);
    QCOMPARE(first, exactText(layOut(":STANDARD.mod", "AB")));
}

void tst_fontcache::changedFileIsReadAgain_data()
{
    QTest::addColumn<QByteArray>("replacement");
    QTest::addColumn<QString>("expectedFont");
    QTest::newRow("other size") << resource("FASTFTLAN.MOD") << ":FASTFTLAN.MOD";
    QTest::newRow("same size") << wideA() << "Wide.mod";
}

void tst_fontcache::changedFileIsReadAgain()
{
    QFETCH(QByteArray, replacement);
    QFETCH(QString, expectedFont);
    const QDateTime when(QDate(2025, 3, 4), QTime(5, 6), Qt::UTC);
    QVERIFY(writeFile(gFontsFolder + "Wide.mod", wideA(), when));
    const QString path = gFontsFolder + "Mine.mod";
    QVERIFY(writeFile(path, resource("STANDARD.mod"), when));
    const QString before = exactText(layOut(path, "AB"));
    QCOMPARE(before, exactText(layOut(":STANDARD.mod", "AB")));

    QVERIFY(writeFile(path, replacement, when.addSecs(60)));
    const int parses = FontCache::parseCount();
    const QString after = exactText(layOut(path, "AB"));
    QCOMPARE(FontCache::parseCount(), parses + 1);
    QVERIFY(after != before);
    QCOMPARE(after, exactText(layOut(expectedFont, "AB")));
}

// A file read in the moment it was written may change again without its
// times showing it: until it is older, its bytes decide.
void tst_fontcache::youngFileIsComparedByBytes()
{
    const QString path = gFontsFolder + "Mine.mod";
    const QDateTime when(QDate(2025, 3, 4), QTime(5, 6), Qt::UTC);
    QVERIFY(writeFile(path, resource("STANDARD.mod"), when));
    // The clock stands at the file's last status change: the file is young.
    FontCache::setClock([path] { return QFileInfo(path).metadataChangeTime().toMSecsSinceEpoch(); });
    const QString standard = exactText(layOut(path, "AB"));
    QCOMPARE(standard, exactText(layOut(":STANDARD.mod", "AB")));

    int parses = FontCache::parseCount();
    QVERIFY(writeFile(path, resource("STANDARD.mod"), when));
    QCOMPARE(exactText(layOut(path, "AB")), standard);
    QCOMPARE(FontCache::parseCount(), parses);

    // Same size, same modification time: only the bytes tell.
    QVERIFY(writeFile(path, wideA(), when));
    QVERIFY(writeFile(gFontsFolder + "Wide.mod", wideA(), when));
    const QString wide = exactText(layOut(path, "AB"));
    QVERIFY(wide != standard);
    QCOMPARE(wide, exactText(layOut("Wide.mod", "AB")));
}

void tst_fontcache::removedFileIsDropped()
{
    const QString path = gFontsFolder + "Mine.mod";
    QVERIFY(writeFile(path, resource("STANDARD.mod"), QDateTime(QDate(2025, 3, 4), QTime(5, 6), Qt::UTC)));
    QVERIFY(!layOut(path, "AB").isEmpty());
    QVERIFY(QFile::remove(path));
    QVERIFY(layOut(path, "AB").isEmpty());
    QVERIFY(layOut("Mine.mod", "AB").isEmpty());
}

void tst_fontcache::keepsOnlyAFewFonts()
{
    const QDateTime when(QDate(2025, 3, 4), QTime(5, 6), Qt::UTC);
    const int fonts = FontCache::MaxEntries + 2;
    for (int i = 0; i < fonts; ++i) {
        QVERIFY(writeFile(gFontsFolder + QStringLiteral("F%1.mod").arg(i), resource("STANDARD.mod"), when));
        QVERIFY(!layOut(QStringLiteral("F%1.mod").arg(i), "A").isEmpty());
    }
    int parses = FontCache::parseCount();
    QVERIFY(!layOut(QStringLiteral("F%1.mod").arg(fonts - 1), "A").isEmpty());
    QCOMPARE(FontCache::parseCount(), parses);
    QVERIFY(!layOut(QStringLiteral("F0.mod"), "A").isEmpty());
    QCOMPARE(FontCache::parseCount(), parses + 1);
}

QTEST_MAIN(tst_fontcache)
#include "tst_fontcache.moc"
