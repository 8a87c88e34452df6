// Each kind of file the program reads or writes by a name from a design or
// a folder (fonts, logo drawings, barcode printer templates, barcode jobs,
// the marking log), with a pipe, a device, a link out of its folder or an
// oversize file in its place. A refusal names the cause, nothing waits on a
// pipe, and nothing outside the folder changes.
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "barcodejob.h"
#include "boundedfile.h"
#include "commonviewfunc.h"
#include "createmachinexml.h"
#include "designfiles.h"
#include "designobj.h"
#include "designtransfer.h"
#include "damagedentries.h"
#include "fontfile.h"
#include "globals.h"
#include "logoplacement.h"
#include "testsupport.h"

using testsupport::entryStates;
using testsupport::PipeWatchdog;

namespace {

QByteArray encoded(const QString& path) { return QFile::encodeName(path); }

bool writePlain(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A sparse file one byte over the limit: large on paper, nothing on disk.
bool makeOversize(const QString& path, qint64 limit)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(limit + 1);
}

const QByteArray PrinterTemplate = "^XA^FDSERIAL^FS^XZ\n";
const QByteArray OutsideBytes = "outside, not ours\n";

// One marking record, framed as the machine sends it.
QByteArray oneRecordLog() { return QByteArray::fromHex("06009e9d1c6a"); }

BarcodeJob::MarkingStringAt serialNumber()
{
    return [](int position, QString* markingString) {
        if (position != 1)
            return false;
        *markingString = QStringLiteral("SN-0042");
        return true;
    };
}

// Log lines gathered while a case runs: the refusal must be told.
QStringList* gathered = nullptr;
QtMessageHandler previousHandler = nullptr;
void gather(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (gathered)
        gathered->append(message);
    previousHandler(type, context, message);
}

}

class tst_filekinds : public QObject
{
    Q_OBJECT

    QString outside;
    QStringList messages;

    // Where each kind of file lives, and the limit a reader applies.
    static QString entryFor(const QString& kind)
    {
        if (kind == "font")
            return gFontsFolder + "Damaged_en.shm";
        if (kind == "logo")
            return gPLTFolder + "Damaged.plt";
        if (kind == "printer template")
            return gDesignsFolder + "Damaged.prn";
        if (kind == "barcode job")
            return gSettingsFolder + "Damaged.ba1";
        if (kind == "design dump")
            return gDesignsFolder + "sendingbytes.txt";
        if (kind == "design file")
            return gDesignsFolder + "Damaged.sim";
        if (kind == "machine file")
            return gSettingsFolder + "Damaged.xml";
        return gCSVFolder + "Damaged.csv";
    }
    static qint64 limitFor(const QString& kind)
    {
        if (kind == "font")
            return MaxFontFileBytes;
        if (kind == "logo")
            return logoimport::MaximumFileSize;
        return BoundedFile::PrinterTemplateLimit;
    }

    // Uses the file the way the program does; true when it was taken
    // (read, or written in its place).
    static bool use(const QString& kind, const QString& entry)
    {
        if (kind == "font") {
            QByteArray bytes;
            return readFontFile(entry, bytes);
        }
        if (kind == "logo") {
            QByteArray bytes;
            return logoimport::readLogoFile(entry, &bytes) == LogoImportStatus::Ok;
        }
        if (kind == "printer template" || kind == "barcode job")
            return BarcodeJob::print("Damaged.prn", "SERIAL:1;", "LPT1", serialNumber(), 2000) == BarcodeJob::Printed;
        if (kind == "design dump") {
            DesignTransfer::dumpDesign(QByteArray::fromHex("01ff"));
            // Read only when it is a plain file: reading a pipe would wait.
            const QFileInfo dump(entry);
            return dump.isFile() && !dump.isSymLink() && bytesOf(entry) == "1\r\n-1\r\n";
        }
        if (kind == "design file") {
            designobj design;
            design.SetDesignDefaults();
            design.SetDesignName(QStringLiteral("Damaged"));
            QString reason;
            const bool written = DesignFiles::writeDesign(&design, &reason);
            if (!written)
                qWarning().noquote() << entry << reason;
            return written;
        }
        if (kind == "machine file")
            return createmachinexml::saveFile(entry, "<Machine/>\n");
        commonviewfunc writer;
        return writer.CreateLogfilefrombytes(oneRecordLog(), "Damaged");
    }

private slots:
    void initTestCase()
    {
        previousHandler = qInstallMessageHandler(gather);
        gathered = &messages;
    }
    void cleanupTestCase()
    {
        gathered = nullptr;
        qInstallMessageHandler(previousHandler);
    }
    void init()
    {
        outside = testsupport::resetToDefaults() + "/outside";
        QVERIFY(QDir().mkpath(outside));
        QVERIFY(writePlain(outside + "/printer", QByteArray()));
        // The printer is a plain file here; a job that is printed lands in it.
        qputenv("BRIVOLTE_PRINTER_DEVICE_LPT1", encoded(outside + "/printer"));
        messages.clear();
    }
    void cleanup() { qunsetenv("BRIVOLTE_PRINTER_DEVICE_LPT1"); }

    void damagedEntry_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("damage");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("cause"); // in the log when refused

        // Files read by a name from a design or a folder: a link to a plain
        // file elsewhere is the user's choice and is read.
        for (const char* kind : { "font", "logo", "printer template" }) {
            const QString k = QString::fromLatin1(kind);
            QTest::addRow("%s: a pipe", kind) << k << "pipe" << false << "a pipe";
            QTest::addRow("%s: a device", kind) << k << "device" << false << "a device";
            QTest::addRow("%s: link out to a pipe", kind) << k << "link to pipe" << false << "a pipe";
            QTest::addRow("%s: link out to a file", kind) << k << "link to file" << true << "";
            QTest::addRow("%s: oversize", kind) << k << "oversize" << false << "larger than";
            QTest::addRow("%s: a folder", kind) << k << "folder" << false << "a folder";
        }
        // Files the program writes under its own names in its own folders:
        // never through a link leading out of the folder.
        for (const char* kind : { "barcode job", "marking log", "design dump", "design file", "machine file" }) {
            const QString k = QString::fromLatin1(kind);
            QTest::addRow("%s: a pipe", kind) << k << "pipe" << false << "a pipe";
            QTest::addRow("%s: a device", kind) << k << "device" << false << "a device";
            QTest::addRow("%s: link out to a pipe", kind) << k << "link to pipe" << false << "not followed";
            QTest::addRow("%s: link out to a file", kind) << k << "link to file" << false << "not followed";
            QTest::addRow("%s: a folder", kind) << k << "folder" << false << "a folder";
            QTest::addRow("%s: a plain file", kind) << k << "plain" << true << "";
        }
    }

    void damagedEntry()
    {
        QFETCH(QString, kind);
        QFETCH(QString, damage);
        QFETCH(bool, taken);
        QFETCH(QString, cause);

        const QString entry = entryFor(kind);
        if (kind == "barcode job")
            QVERIFY(writePlain(gDesignsFolder + "Damaged.prn", PrinterTemplate));
        const QString outsidePipe = outside + "/pipe";
        const QString outsideFile = outside + "/file";
        QCOMPARE(::mkfifo(encoded(outsidePipe).constData(), 0600), 0);
        QVERIFY(writePlain(outsideFile, kind == "printer template" ? PrinterTemplate : OutsideBytes));

        QString pipe = outsidePipe;
        if (damage == "pipe") {
            QCOMPARE(::mkfifo(encoded(entry).constData(), 0600), 0);
            pipe = entry;
        } else if (damage == "device") {
            if (::mknod(encoded(entry).constData(), S_IFCHR | 0600, makedev(1, 5)) != 0)
                QSKIP("device nodes cannot be made here (not root)");
        } else if (damage == "link to pipe") {
            QCOMPARE(::symlink(encoded(outsidePipe).constData(), encoded(entry).constData()), 0);
        } else if (damage == "link to file") {
            QCOMPARE(::symlink(encoded(outsideFile).constData(), encoded(entry).constData()), 0);
        } else if (damage == "oversize") {
            QVERIFY(makeOversize(entry, limitFor(kind)));
        } else if (damage == "folder") {
            QVERIFY(QDir().mkpath(entry));
        } else {
            QVERIFY(writePlain(entry, OutsideBytes));
        }
        auto outsideBefore = entryStates(outside);
        outsideBefore.remove("printer");
        struct stat before
        {
        };
        QCOMPARE(::lstat(encoded(entry).constData(), &before), 0);

        bool wasTaken = false;
        {
            PipeWatchdog watchdog(pipe, 10000);
            wasTaken = use(kind, entry);
            QVERIFY2(!watchdog.hasFired(), "waited on the pipe");
        }
        QCOMPARE(wasTaken, taken);

        // What the entry leads to outside is as it was, the printer's output
        // file aside (a job that was printed lands there).
        auto outsideAfter = entryStates(outside);
        outsideAfter.remove("printer");
        QCOMPARE(outsideAfter, outsideBefore);
        if (!taken) {
            const QString log = messages.join('\n');
            QVERIFY2(log.contains(cause), qPrintable(log));
            QVERIFY2(log.contains(QFileInfo(entry).fileName()), qPrintable(log));
            // A refused entry is left exactly as it was.
            struct stat after
            {
            };
            QCOMPARE(::lstat(encoded(entry).constData(), &after), 0);
            QCOMPARE(after.st_ino, before.st_ino);
            QCOMPARE(after.st_mode, before.st_mode);
        } else if (kind == "barcode job") {
            QCOMPARE(bytesOf(entry), QByteArray("^XA^FDSN-0042^FS^XZ\n"));
        } else if (kind == "marking log") {
            QCOMPARE(bytesOf(entry), QByteArray("14/8/2026,9:54:30\r\n"));
        }
        if (taken && (kind == "barcode job" || kind == "printer template"))
            QCOMPARE(bytesOf(outside + "/printer"), QByteArray("^XA^FDSN-0042^FS^XZ\n"));
    }
};

QTEST_GUILESS_MAIN(tst_filekinds)
#include "tst_filekinds.moc"
