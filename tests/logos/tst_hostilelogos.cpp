// Logo files that are not what their name says, or that lie: each import
// returns, says why through its status, and places nothing when refused.
// A watchdog turns an import that never returns into a failure.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>

#include <sys/stat.h>
#include <sys/types.h>

#include "commonviewfunc.h"
#include "dxfinterface.h"
#include "globals.h"
#include "linecurvepathitem.h"
#include "pltfileimage.h"
#include "testsupport.h"

Q_DECLARE_METATYPE(LogoImportStatus)

namespace {

// Ends the test run with a message when the guarded import has not returned
// in time, so a hang fails instead of holding the run.
class HangGuard
{
public:
    HangGuard(const QByteArray& what, std::chrono::seconds limit)
        : m_what(what)
    {
        m_thread = std::thread([this, limit] {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (!m_changed.wait_for(lock, limit, [this] { return m_finished; })) {
                std::fprintf(stderr, "FAIL: %s did not return within %lld s\n", m_what.constData(),
                             static_cast<long long>(limit.count()));
                std::fflush(stderr);
                std::_Exit(EXIT_FAILURE);
            }
        });
    }
    ~HangGuard()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_finished = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }

private:
    QByteArray m_what;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_finished = false;
    std::thread m_thread;
};

// Far beyond any of these imports, even under AddressSanitizer.
constexpr std::chrono::seconds ImportLimit(60);

enum class Maker {
    Bytes,        // the content column as it is
    Folder,       // a folder of that name
    Pipe,         // a FIFO nobody writes to
    LinkToZero,   // a link to /dev/zero
    LinkToRandom, // a link to /dev/urandom
    Random,       // 1 MB of random bytes
    LongLine,     // 64 MB without a line end
    OverLimit,    // a file one byte over the limit
    Digits,       // 50 MB of digits
    MidLine       // 3 MB without a line end: under the size limit
};

QByteArray section(const QByteArray& entities)
{
    return "0\nSECTION\n2\nENTITIES\n" + entities + "0\nENDSEC\n0\nEOF\n";
}

const QByteArray Line = "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n10\n21\n5\n";

bool make(Maker maker, const QString& path, const QByteArray& content)
{
    QFile file(path);
    switch (maker) {
    case Maker::Folder:
        return QDir().mkpath(path);
    case Maker::Pipe:
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    case Maker::LinkToZero:
        return QFile::link(QStringLiteral("/dev/zero"), path);
    case Maker::LinkToRandom:
        return QFile::link(QStringLiteral("/dev/urandom"), path);
    case Maker::OverLimit:
        // A sparse file: its size is what counts.
        return file.open(QIODevice::WriteOnly) && file.write(Line) == Line.size()
            && file.resize(logoimport::MaximumFileSize + 1);
    default:
        break;
    }
    QByteArray bytes = content;
    switch (maker) {
    case Maker::Random: {
        QRandomGenerator random(29);
        bytes.resize(1 << 20);
        random.fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
        break;
    }
    case Maker::LongLine:
        bytes = QByteArray(64 << 20, 'A');
        break;
    case Maker::MidLine:
        bytes = QByteArray(3 << 20, '7');
        break;
    case Maker::Digits:
        bytes = QByteArray(50 << 20, '5');
        break;
    default:
        break;
    }
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

linecurvepathitem* logoBlock()
{
    auto* block = new linecurvepathitem;
    block->SetTypeofBlock(CommonFunctions::Vector);
    block->SetInsertPoint(QPointF(0, 0));
    block->SetWidth(20);
    block->SetHeight(20);
    return block;
}

}

class tst_hostilelogos : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void importEndsWithItsCause_data();
    void importEndsWithItsCause();

private:
    std::unique_ptr<QTemporaryDir> m_folder;
};

void tst_hostilelogos::init()
{
    testsupport::resetToDefaults();
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    gDXFFolder = m_folder->path() + QLatin1Char('/');
    gPLTFolder = gDXFFolder;
}

void tst_hostilelogos::importEndsWithItsCause_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("maker");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<LogoImportStatus>("expected");

    const auto row = [](const char* name, const char* fileName, Maker maker, const QByteArray& content,
                        LogoImportStatus expected) {
        QTest::newRow(name) << QString::fromLatin1(fileName) << int(maker) << content << expected;
    };
    // The spline's control-point count behind a form feed overflowed dxflib's
    // array size (3 x 1431655766 is 2 in 32 bits) and wrote past the array.
    row("control points after a form feed", "formfeed.dxf", Maker::Bytes,
        section("0\nSPLINE\n8\n0\n71\n1\n\f73\n1431655766\n10\n0\n20\n0\n10\n5\n20\n5\n"), LogoImportStatus::Ok);
    // The knot count behind a vertical tab asked for 16 GB.
    row("knots after a vertical tab", "verticaltab.dxf", Maker::Bytes,
        section("0\nSPLINE\n8\n0\n71\n1\n\v72\n2000000000\n73\n2\n10\n0\n20\n0\n10\n5\n20\n5\n" + Line),
        LogoImportStatus::Ok);
    // dxflib reads 1023 characters of a line; a longer one looped for ever.
    row("1024-character line", "longname.dxf", Maker::Bytes,
        section("0\nLINE\n8\n" + QByteArray(1024, 'L') + "\n10\n0\n20\n0\n11\n10\n21\n5\n"), LogoImportStatus::Ok);
    row("2 KB comment", "comment.dxf", Maker::Bytes, "999\n" + QByteArray(2000, 'c') + '\n' + section(Line),
        LogoImportStatus::Ok);
    row("random bytes", "random.dxf", Maker::Random, QByteArray(), LogoImportStatus::NotText);
    static const char binary[] = "AutoCAD Binary DXF\r\n\x1a\0\0\0SECTION\0\2ENTITIES\0";
    row("binary DXF", "binary.dxf", Maker::Bytes, QByteArray(binary, sizeof binary - 1), LogoImportStatus::BinaryDxf);
    row("64 MB line", "longline.dxf", Maker::LongLine, QByteArray(), LogoImportStatus::FileTooLarge);
    row("3 MB line", "midline.dxf", Maker::MidLine, QByteArray(), LogoImportStatus::LineTooLong);
    row("line ends of carriage returns only", "oldmac.dxf", Maker::Bytes,
        section(Line + Line + Line + Line + Line + Line + Line + Line).replace('\n', '\r').repeated(8),
        LogoImportStatus::LineTooLong);
    static const char nul[] = "0\nLINE\n8\n0\n10\n0\0\n20\n0\n11\n10\n21\n5\n";
    row("NUL bytes", "nul.dxf", Maker::Bytes, section(QByteArray(nul, sizeof nul - 1)), LogoImportStatus::NotText);
    row("/dev/zero as DXF", "zero.dxf", Maker::LinkToZero, QByteArray(), LogoImportStatus::NotAFile);
    row("/dev/urandom as DXF", "urandom.dxf", Maker::LinkToRandom, QByteArray(), LogoImportStatus::NotAFile);
    row("FIFO as DXF", "fifo.dxf", Maker::Pipe, QByteArray(), LogoImportStatus::NotAFile);
    row("folder as DXF", "x.dxf", Maker::Folder, QByteArray(), LogoImportStatus::NotAFile);
    row("empty DXF", "empty.dxf", Maker::Bytes, QByteArray(), LogoImportStatus::FileEmpty);
    row("DXF over the limit", "huge.dxf", Maker::OverLimit, QByteArray(), LogoImportStatus::FileTooLarge);
    row("/dev/zero as PLT", "zero.plt", Maker::LinkToZero, QByteArray(), LogoImportStatus::NotAFile);
    row("/dev/urandom as PLT", "urandom.plt", Maker::LinkToRandom, QByteArray(), LogoImportStatus::NotAFile);
    row("FIFO as PLT", "fifo.plt", Maker::Pipe, QByteArray(), LogoImportStatus::NotAFile);
    row("folder as PLT", "x.plt", Maker::Folder, QByteArray(), LogoImportStatus::NotAFile);
    row("empty PLT", "empty.plt", Maker::Bytes, QByteArray(), LogoImportStatus::FileEmpty);
    row("PLT of 50 MB of digits", "digits.plt", Maker::Digits, QByteArray(), LogoImportStatus::FileTooLarge);
}

void tst_hostilelogos::importEndsWithItsCause()
{
    QFETCH(QString, fileName);
    QFETCH(int, maker);
    QFETCH(QByteArray, content);
    QFETCH(LogoImportStatus, expected);
    QVERIFY(make(Maker(maker), gDXFFolder + fileName, content));
    const bool dxf = fileName.endsWith(QLatin1String(".dxf"));

    LogoImportStatus status = LogoImportStatus::Ok;
    QPainterPath path;
    {
        HangGuard guard(QTest::currentDataTag(), ImportLimit);
        path = dxf ? DXFInterface::DXFFileImage(LogoPlacement(), fileName, &status)
                   : pltfileimage::PLTFileimage(LogoPlacement(), fileName, &status);
    }
    QCOMPARE(status, expected);
    QCOMPARE(path.isEmpty(), expected != LogoImportStatus::Ok);
    if (expected != LogoImportStatus::Ok)
        QVERIFY(!logoimport::statusMessage(status).isEmpty());

    // Through a logo block, as the user imports: a refused file changes
    // nothing on the block.
    std::unique_ptr<linecurvepathitem> block(logoBlock());
    QVERIFY(block->ApplyLogoFile(QStringLiteral(":Square1.plt")));
    const QPainterPath before = block->path();
    bool applied = false;
    {
        HangGuard guard(QTest::currentDataTag(), ImportLimit);
        applied = block->ApplyLogoFile(fileName);
    }
    QCOMPARE(applied, expected == LogoImportStatus::Ok);
    if (!applied) {
        QCOMPARE(block->path(), before);
        QCOMPARE(block->PLTFileName(), QStringLiteral(":Square1.plt"));
    }
}

QTEST_MAIN(tst_hostilelogos)
#include "tst_hostilelogos.moc"
