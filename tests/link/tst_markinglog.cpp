// The marking log the machine sends becomes CSV lines in the CSV folder;
// on a full disk the log and the dump of a design sent keep their previous
// files whole and say so.
#include <QtTest>

#include "commonviewfunc.h"
#include "globals.h"
#include "portmasterallports.h"
#include "smallfilesystem.h"
#include "testfiles.h"
#include "testsupport.h"

namespace {
using testsupport::fileBytes;
using testsupport::writeFile;

// The log as the machine frames it: its 2-byte length, then the records.
QByteArray logOf(const QByteArray& recordsHex)
{
    const QByteArray records = QByteArray::fromHex(recordsHex);
    QByteArray log(2, '\0');
    log[0] = char((records.size() + 2) & 0xFF);
    log[1] = char((records.size() + 2) >> 8);
    return log + records;
}

// The same record count times.
QByteArray logOfRecords(int count)
{
    QByteArray records;
    for (int i = 0; i < count; ++i)
        records += "9e9d1c6a";
    return logOf(records);
}

// The files in a folder other than the filler, so a left-over temporary file
// shows.
QStringList filesBesideFiller(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    names.removeAll(QStringLiteral("filler"));
    return names;
}
}

class tst_markinglog : public QObject
{
    Q_OBJECT

private slots:
    void init() { testsupport::resetToDefaults(); }

    void linesFromRecords_data()
    {
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<QByteArray>("csv");
        // Words: 0x6A1C9D9E; 2005-03-07 01:02:03 = 0x14CE1083;
        // 2040-12-31 23:59:59 = 0xA33F7EFB (top bit set); 2032-01-01 = 0x80420000.
        QTest::newRow("worked example") << logOf("9e9d1c6a") << QByteArray("14/8/2026,9:54:30\r\n");
        QTest::newRow("2005, no leading zeros") << logOf("8310ce14") << QByteArray("7/3/2005,1:2:3\r\n");
        QTest::newRow("2040, top bit set") << logOf("fb7e3fa3") << QByteArray("31/12/2040,23:59:59\r\n");
        QTest::newRow("several in order") << logOf("9e9d1c6a000042808310ce14")
                                          << QByteArray("14/8/2026,9:54:30\r\n1/1/2032,0:0:0\r\n7/3/2005,1:2:3\r\n");
        QTest::newRow("every bit set") << logOf("ffffffff") << QByteArray("31/15/2063,31:63:63\r\n");
        QTest::newRow("truncated record left out") << logOf("9e9d1c6a9e9d1c") << QByteArray("14/8/2026,9:54:30\r\n");
        QTest::newRow("length bytes are not read")
            << QByteArray::fromHex("ffff9e9d1c6a") << QByteArray("14/8/2026,9:54:30\r\n");
    }
    void linesFromRecords()
    {
        QFETCH(QByteArray, log);
        QFETCH(QByteArray, csv);
        const QString path = gCSVFolder + QStringLiteral("Job 7.csv");
        QVERIFY(QDir().mkpath(gCSVFolder));
        QVERIFY(writeFile(path, "an older, longer log\r\nwith a second line\r\nand a third\r\n"));
        commonviewfunc helper;
        QVERIFY(helper.CreateLogfilefrombytes(log, QStringLiteral("Job 7")));
        QCOMPARE(fileBytes(path), csv);
    }

    void eachLogReplacesTheFile()
    {
        QVERIFY(QDir().mkpath(gCSVFolder));
        commonviewfunc helper;
        QVERIFY(helper.CreateLogfilefrombytes(logOf("9e9d1c6a8310ce14fb7e3fa3"), QStringLiteral("log")));
        QVERIFY(helper.CreateLogfilefrombytes(logOf("8310ce14"), QStringLiteral("log")));
        QCOMPARE(fileBytes(gCSVFolder + QStringLiteral("log.csv")), QByteArray("7/3/2005,1:2:3\r\n"));
    }

    // No whole record: the machine had nothing to add, and the markings
    // already kept stay byte for byte (or no file appears).
    void logWithoutRecordsKeepsTheFile_data()
    {
        QTest::addColumn<QByteArray>("log");
        QTest::newRow("only the 2 length bytes") << logOf("");
        QTest::newRow("length bytes and a partial record") << logOf("9e9d1c");
    }
    void logWithoutRecordsKeepsTheFile()
    {
        QFETCH(QByteArray, log);
        QVERIFY(QDir().mkpath(gCSVFolder));
        const QString path = gCSVFolder + QStringLiteral("log.csv");
        const QByteArray kept("14/8/2026,9:54:30\r\n7/3/2005,1:2:3\r\n");
        QVERIFY(writeFile(path, kept));
        commonviewfunc helper;
        QVERIFY(helper.CreateLogfilefrombytes(log, QStringLiteral("log")));
        QCOMPARE(fileBytes(path), kept);
        QVERIFY(helper.CreateLogfilefrombytes(log, QStringLiteral("new")));
        QVERIFY(!QFile::exists(gCSVFolder + QStringLiteral("new.csv")));
    }

    // 300 records (5700 bytes) already kept, 4 KB free, a longer log: the
    // save fails and the old log stays whole.
    void fullDiskKeepsTheOldLog()
    {
        SmallFilesystem disk;
        if (!disk.isMounted())
            QSKIP(qPrintable(QStringLiteral("no small filesystem to fill: ") + disk.whyNot()));
        gCSVFolder = disk.path();
        commonviewfunc helper;
        QVERIFY(helper.CreateLogfilefrombytes(logOfRecords(300), QStringLiteral("log")));
        const QByteArray kept = fileBytes(gCSVFolder + QStringLiteral("log.csv"));
        QCOMPARE(kept.size(), 5700);
        QVERIFY(disk.fillLeaving(4096));
        QVERIFY2(disk.freeBytes() < 5700, qPrintable(QString::number(disk.freeBytes())));

        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^Marking log .*log\\.csv was not written")));
        QVERIFY(!helper.CreateLogfilefrombytes(logOfRecords(400), QStringLiteral("log")));
        QCOMPARE(fileBytes(gCSVFolder + QStringLiteral("log.csv")), kept);
        QCOMPARE(filesBesideFiller(gCSVFolder), QStringList { QStringLiteral("log.csv") });
    }

    // The dump of a design sent is only a record: on a full disk the
    // previous dump stays whole, the failure is logged and the transfer
    // goes on (here it then fails for want of a link).
    void fullDiskKeepsTheOldDesignDump()
    {
        SmallFilesystem disk;
        if (!disk.isMounted())
            QSKIP(qPrintable(QStringLiteral("no small filesystem to fill: ") + disk.whyNot()));
        gDesignsFolder = disk.path();
        const QString path = gDesignsFolder + QStringLiteral("sendingbytes.txt");
        const QByteArray kept("1\r\n-2\r\n3\r\n");
        QVERIFY(writeFile(path, kept));
        QVERIFY(disk.fillLeaving(4096));

        PortMasterAllPorts port(gMachine);
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^Design dump .*sendingbytes\\.txt not written")));
        QVERIFY(!port.senddesigntomachine(QByteArray(3000, '\x85'))); // "-123\r\n" each: 18 kB
        QCOMPARE(fileBytes(path), kept);
        QCOMPARE(filesBesideFiller(gDesignsFolder), QStringList { QStringLiteral("sendingbytes.txt") });
    }

    void refusesWithoutTouchingFiles_data()
    {
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<QString>("name");
        QTest::newRow("one byte is no log") << QByteArray(1, '\x06') << "log";
        QTest::newRow("no bytes") << QByteArray() << "log";
        QTest::newRow("climbs out") << logOf("9e9d1c6a") << "../log";
        QTest::newRow("separator") << logOf("9e9d1c6a") << "sub/log";
        QTest::newRow("empty name") << logOf("9e9d1c6a") << "";
    }
    void refusesWithoutTouchingFiles()
    {
        QFETCH(QByteArray, log);
        QFETCH(QString, name);
        QVERIFY(QDir().mkpath(gCSVFolder + QStringLiteral("sub")));
        const QString kept = gCSVFolder + QStringLiteral("log.csv");
        QVERIFY(writeFile(kept, "kept\r\n"));
        commonviewfunc helper;
        QVERIFY(!helper.CreateLogfilefrombytes(log, name));
        QCOMPARE(fileBytes(kept), QByteArray("kept\r\n"));
        QVERIFY(!QFile::exists(gCSVFolder + QStringLiteral("../log.csv")));
        QVERIFY(!QFile::exists(gCSVFolder + QStringLiteral("sub/log.csv")));
        QVERIFY(!QFile::exists(gCSVFolder + QStringLiteral(".csv")));
    }

    void missingFolderIsAFailure()
    {
        QDir(gCSVFolder).removeRecursively();
        commonviewfunc helper;
        QVERIFY(!helper.CreateLogfilefrombytes(logOf("9e9d1c6a"), QStringLiteral("log")));
    }
};

QTEST_GUILESS_MAIN(tst_markinglog)
#include "tst_markinglog.moc"
