// The barcode-printer job: the template filled with the marking strings of
// the named text blocks, kept as a .ba1 file and written raw to the port's
// device (here a regular file, a FIFO or a pseudo-terminal).
#include <QtTest>

#include <QMap>

#include <memory>
#include <vector>

#include <fcntl.h>
#include <pty.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "barcodejob.h"
#include "commonviewfunc.h"
#include "designobj.h"
#include "globals.h"
#include "linecurvepathitem.h"
#include "nongraphicentity.h"
#include "printerport.h"
#include "smallfilesystem.h"
#include "testfiles.h"
#include "testsupport.h"
#include "textpathitem.h"

// Lets the resultCodes table carry the enum in a column, since test data travels through QVariant.
// The macro has to stand at global scope and before the first use of the type in addColumn.
Q_DECLARE_METATYPE(BarcodeJob::Result)

namespace {
using Replacements = QVector<QPair<QString, QString>>;

// A template in a printer language with the bytes a careless copy would
// lose: NUL, a lone LF, CR LF, ESC, 0xFF and non-UTF-8 Latin-1.
const char TemplateText[] = "\x1b"
                            "A\x00\x01"
                            "^FD"
                            "SERIAL"
                            "^FS\n"
                            "^FD"
                            "PART"
                            "^FS\r\n"
                            "\xff\xfe"
                            "GR\xd6SSE\x00"
                            "SERIAL"
                            "\n";
// The size is given explicitly because the text contains NUL bytes, and a constructor that looks
// for the terminator would stop after ESC and A. The 1 taken off is the terminator that sizeof
// counts. The literal is split after \x1b because A is a hex digit and would be read as part of
// the escape.
const QByteArray Template(TemplateText, sizeof TemplateText - 1);

// Marking strings of the text blocks of a design, by marking position.
BarcodeJob::MarkingStringAt blocks(const QMap<int, QString>& texts)
{
    // The map is captured by value, so the callback stays usable after the caller's map is gone.
    // For an unknown position it returns false and leaves markingString untouched.
    return [texts](int position, QString* markingString) {
        if (!texts.contains(position))
            return false;
        *markingString = texts.value(position);
        return true;
    };
}

// The second text holds a letter outside ASCII, so a job that uses it also shows how marking
// strings are encoded: the u with diaeresis must come out as the single byte 0xFC.
const QMap<int, QString> DesignTexts { { 1, QStringLiteral("SN-0042") }, { 2, QStringLiteral("M\u00fcller") } };

QByteArray filledTemplate()
{
    // The expected bytes come from BarcodeJob::fill itself, so tests that use them check the
    // transport only. What fill produces is checked against literal bytes in the fill test.
    return BarcodeJob::fill(Template,
                            { { QStringLiteral("SERIAL"), QStringLiteral("SN-0042") },
                              { QStringLiteral("PART"), QStringLiteral("M\u00fcller") } });
}

using testsupport::fileBytes;
using testsupport::writeFile;

// Collects bytes until atLeast have come or 5 seconds have passed, and returns whatever is there,
// so a short job shows up as a failed comparison and not as a hang. The descriptor must be
// non-blocking: the inner loop ends only when read returns 0 or an error, and on a blocking
// descriptor it would sleep there, out of reach of the time limit.
QByteArray readAvailable(int fd, int atLeast)
{
    QByteArray received;
    char chunk[4096];
    (void)QTest::qWaitFor(
        [&] {
            ssize_t count;
            while ((count = ::read(fd, chunk, sizeof chunk)) > 0)
                received.append(chunk, int(count));
            return received.size() >= atLeast;
        },
        5000);
    return received;
}
}

// Each private slot is a test, and a slot with a _data partner runs once for every row the partner
// adds. The tests share the folder and the device variables that init() prepares, so a test may
// change them without affecting the next one.
class tst_barcodeprinter : public QObject
{
    Q_OBJECT

    QString folder;

private slots:
    // Runs before every test and every data row. LPT1 becomes an empty regular file, LPT2 a path
    // that does not exist and LPT3 a FIFO that nobody reads. Setting the variables each time also
    // undoes the changes made by devicesFromConfiguration and jobArrivesUnchanged.
    void init()
    {
        folder = testsupport::resetToDefaults();
        QVERIFY(QDir().mkpath(gDesignsFolder));
        QVERIFY(QDir().mkpath(gSettingsFolder));
        QVERIFY(writeFile(gDesignsFolder + QStringLiteral("label.prn"), Template));
        qputenv("BRIVOLTE_PRINTER_DEVICE_LPT1", (folder + QStringLiteral("/printer")).toLocal8Bit());
        qputenv("BRIVOLTE_PRINTER_DEVICE_LPT2", (folder + QStringLiteral("/no-such-printer")).toLocal8Bit());
        qputenv("BRIVOLTE_PRINTER_DEVICE_LPT3", (folder + QStringLiteral("/fifo")).toLocal8Bit());
        // The file has to exist beforehand, because a missing device counts as a failed write, as
        // the LPT2 row of resultCodes expects. It starts empty so that a test can tell when
        // nothing was printed.
        QVERIFY(writeFile(folder + QStringLiteral("/printer"), QByteArray()));
        // mkfifo fails on an existing path, so this also requires a folder without the FIFO of the
        // previous row.
        QCOMPARE(::mkfifo(QFile::encodeName(folder + QStringLiteral("/fifo")).constData(), 0600), 0);
    }

    // An empty second column means that the location is refused. Accepted are LPT1 to LPT9,
    // brought to upper case without colon or spaces, and shares made of exactly a host and a share
    // name. Anything after the port makes the whole text invalid; it is not cut off.
    void locations_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("normal");
        QTest::newRow("LPT1") << "LPT1"
                              << "LPT1";
        QTest::newRow("any case, colon, spaces") << " lpt2: "
                                                 << "LPT2";
        QTest::newRow("LPT9") << "LPT9"
                              << "LPT9";
        QTest::newRow("printer share") << "\\\\office-1\\labels$"
                                       << "\\\\office-1\\labels$";
        QTest::newRow("command after the port") << "LPT1 & del C:\\*.*"
                                                << "";
        QTest::newRow("command chained") << "LPT1;reboot"
                                         << "";
        QTest::newRow("quote") << "LPT1\" x"
                               << "";
        QTest::newRow("LPT0") << "LPT0"
                              << "";
        QTest::newRow("LPT10") << "LPT10"
                               << "";
        QTest::newRow("COM1") << "COM1"
                              << "";
        QTest::newRow("device path") << "/dev/sda"
                                     << "";
        // Without the C++ escapes this is \\..\x: it has the shape of a share, but the host part
        // is a parent-folder step.
        QTest::newRow("share climbing out") << "\\\\..\\x"
                                            << "";
        QTest::newRow("share with a folder") << "\\\\host\\share\\..\\x"
                                             << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void locations()
    {
        QFETCH(QString, location);
        QFETCH(QString, normal);
        QCOMPARE(PrinterPort::normalisedLocation(location), normal);
    }

    void devicesFromConfiguration()
    {
        QCOMPARE(PrinterPort::devicePath(QStringLiteral("lpt1:")), folder + QStringLiteral("/printer"));
        // Without a variable the path follows from the port number less one: LPT1 gives /dev/lp0
        // and LPT4 gives /dev/lp3.
        qunsetenv("BRIVOLTE_PRINTER_DEVICE_LPT1");
        QCOMPARE(PrinterPort::devicePath(QStringLiteral("LPT1")), QStringLiteral("/dev/lp0"));
        QCOMPARE(PrinterPort::devicePath(QStringLiteral("LPT4")), QStringLiteral("/dev/lp3"));
        QCOMPARE(PrinterPort::devicePath(QStringLiteral("LPT1 & x")), QString());
    }

    void fill_data()
    {
        QTest::addColumn<QByteArray>("templateBytes");
        QTest::addColumn<Replacements>("replacements");
        QTest::addColumn<QByteArray>("filled");
        QTest::newRow("every occurrence")
            << QByteArray("A-XYZ-XYZ") << Replacements { { "XYZ", "7" } } << QByteArray("A-7-7");
        QTest::newRow("case-sensitive") << QByteArray("xyz XYZ") << Replacements { { "XYZ", "7" } }
                                        << QByteArray("xyz 7");
        // An empty search text would otherwise match between all the bytes. It is skipped, and the
        // entries after it still apply.
        QTest::newRow("empty template text matches nothing")
            << QByteArray("ABC") << Replacements { { "", "7" }, { "B", "b" } } << QByteArray("AbC");
        // Each replacement works on the result of the one before: AB becomes BB, then CC.
        // Reordering the entries therefore changes the job.
        QTest::newRow("in order") << QByteArray("AB") << Replacements { { "A", "B" }, { "B", "C" } }
                                  << QByteArray("CC");
        // The lengths include the terminator of each literal: 8 written bytes and 1 make 9, and
        // each of the two replacements adds one byte, which gives 11.
        QTest::newRow("binary bytes kept") << QByteArray("\x00X\xff\r\n\x1bX\x00", 9) << Replacements { { "X", "yy" } }
                                           << QByteArray("\x00yy\xff\r\n\x1byy\x00", 11);
        QTest::newRow("Latin-1 marking string")
            << QByteArray("[N]") << Replacements { { "N", "M\u00fcller" } } << QByteArray("[M\xfcller]");
        // This character has no Latin-1 code, so the marking string goes out as its three UTF-8
        // bytes, while the row above stays at one byte per letter.
        QTest::newRow("other scripts as UTF-8")
            << QByteArray("[N]") << Replacements { { "N", "\u6771" } } << QByteArray("[\xe6\x9d\xb1]");
        // The same search text has to be found in either encoding of the template: the O with
        // diaeresis is the one byte D6 here and the two bytes C3 96 in the next row.
        QTest::newRow("template text stored as Latin-1")
            << QByteArray("GR\xd6SSE") << Replacements { { "GR\u00d6SSE", "L" } } << QByteArray("L");
        QTest::newRow("template text stored as UTF-8")
            << QByteArray("GR\xc3\x96SSE") << Replacements { { "GR\u00d6SSE", "L" } } << QByteArray("L");
    }
    void fill()
    {
        QFETCH(QByteArray, templateBytes);
        QFETCH(Replacements, replacements);
        QFETCH(QByteArray, filled);
        QCOMPARE(BarcodeJob::fill(templateBytes, replacements), filled);
    }

    void combination()
    {
        // Of the six entries three survive. a:b:3 has a second colon, NOPOS has no position and
        // BAD has one that is not a number, so these are dropped without stopping the parse. The
        // entry :4 is kept with an empty text; it is up to the job to make nothing of it.
        const QVector<BarcodeJob::Entry> entries =
            BarcodeJob::parseCombination(QStringLiteral("ABC123:2;XYZ:5;a:b:3;NOPOS:;BAD:x;:4;"));
        QCOMPARE(entries.size(), 3);
        QCOMPARE(entries.at(0).text, QStringLiteral("ABC123"));
        QCOMPARE(entries.at(0).position, 2);
        QCOMPARE(entries.at(1).text, QStringLiteral("XYZ"));
        QCOMPARE(entries.at(1).position, 5);
        QCOMPARE(entries.at(2).text, QString());
        QCOMPARE(entries.at(2).position, 4);
    }

    void resultCodes_data()
    {
        QTest::addColumn<QString>("prn");
        QTest::addColumn<QString>("combination");
        QTest::addColumn<QString>("location");
        QTest::addColumn<BarcodeJob::Result>("result");
        const QString ok("SERIAL:1;PART:2;");
        QTest::newRow("0 printed") << "label.prn" << ok << "LPT1" << BarcodeJob::Printed;
        // One entry that finds a text block is enough for a job; position 9 does not exist and is
        // passed over.
        QTest::newRow("0 one of two entries names a text block") << "label.prn"
                                                                 << "SERIAL:1;X:9"
                                                                 << "LPT1" << BarcodeJob::Printed;
        QTest::newRow("1 template missing") << "missing.prn" << ok << "LPT1" << BarcodeJob::TemplateUnreadable;
        QTest::newRow("1 template outside the folder")
            << "../label.prn" << ok << "LPT1" << BarcodeJob::TemplateUnreadable;
        // resultCodes creates this very file, so the refusal is due to the folder in the name and
        // not to a missing template.
        QTest::newRow("1 template in a sub-folder")
            << "sub/label.prn" << ok << "LPT1" << BarcodeJob::TemplateUnreadable;
        QTest::newRow("1 template given as a path") << "/etc/passwd" << ok << "LPT1" << BarcodeJob::TemplateUnreadable;
        // The job file takes the template's base name, here blocked.ba1, and resultCodes puts a
        // directory at that path.
        QTest::newRow("2 job file cannot be written") << "blocked.prn" << ok << "LPT1" << BarcodeJob::JobFileUnwritable;
        QTest::newRow("3 no combination") << "label.prn"
                                          << ""
                                          << "LPT1" << BarcodeJob::NoTemplateOrCombination;
        QTest::newRow("3 no template") << "" << ok << "LPT1" << BarcodeJob::NoTemplateOrCombination;
        // Both the combination and the location are blank here, and the result is 4 and not 3, so
        // the location is checked first.
        QTest::newRow("4 no location") << "label.prn"
                                       << ""
                                       << "  " << BarcodeJob::NoLocation;
        QTest::newRow("5 serial port") << "label.prn" << ok << "COM1" << BarcodeJob::UnknownLocation;
        QTest::newRow("5 command in the location")
            << "label.prn" << ok << "LPT1 & del *.*" << BarcodeJob::UnknownLocation;
        QTest::newRow("6 position of no text block") << "label.prn"
                                                     << "SERIAL:3"
                                                     << "LPT1" << BarcodeJob::NoTextBlockNamed;
        QTest::newRow("6 only an empty template text") << "label.prn"
                                                       << ":1"
                                                       << "LPT1" << BarcodeJob::NoTextBlockNamed;
        // A combination without a colon yields no entry, yet it is not an empty combination, hence
        // 6 and not 3.
        QTest::newRow("6 no entry at all") << "label.prn"
                                           << "SERIAL"
                                           << "LPT1" << BarcodeJob::NoTextBlockNamed;
        QTest::newRow("7 device missing") << "label.prn" << ok << "LPT2" << BarcodeJob::PrinterWriteFailed;
        // No process has the FIFO open for reading, and the job must fail instead of waiting for a
        // reader without end.
        QTest::newRow("7 nobody at the FIFO") << "label.prn" << ok << "LPT3" << BarcodeJob::PrinterWriteFailed;
        QTest::newRow("7 share with no device")
            << "label.prn" << ok << "\\\\host\\labels" << BarcodeJob::PrinterWriteFailed;
    }
    void resultCodes()
    {
        QFETCH(QString, prn);
        QFETCH(QString, combination);
        QFETCH(QString, location);
        QFETCH(BarcodeJob::Result, result);
        QVERIFY(QDir().mkpath(gDesignsFolder + QStringLiteral("sub")));
        QVERIFY(writeFile(gDesignsFolder + QStringLiteral("sub/label.prn"), Template));
        QVERIFY(writeFile(gDesignsFolder + QStringLiteral("blocked.prn"), Template));
        // A directory blocks the job file for every user, whereas file permissions would not stop
        // root.
        QVERIFY(QDir().mkpath(gSettingsFolder + QStringLiteral("blocked.ba1")));
        QCOMPARE(BarcodeJob::print(prn, combination, location, blocks(DesignTexts), 200), result);
        const QByteArray printed = fileBytes(folder + QStringLiteral("/printer"));
        // On success the device holds the same bytes as the job file. After any failure the LPT1
        // file must still be empty, even when the job was meant for another location.
        QCOMPARE(printed,
                 result == BarcodeJob::Printed ? fileBytes(gSettingsFolder + QStringLiteral("label.ba1"))
                                               : QByteArray());
    }

    // The job lands byte for byte on each kind of device.
    void jobArrivesUnchanged_data()
    {
        QTest::addColumn<QString>("device");
        QTest::newRow("file") << "file";
        QTest::newRow("fifo") << "fifo";
        QTest::newRow("pseudo-terminal") << "pty";
    }
    void jobArrivesUnchanged()
    {
        QFETCH(QString, device);
        const QByteArray expected = filledTemplate();
        // Makes sure that the expected job really contains the delicate bytes, or the comparison
        // below would prove little. The length 8 is the seven characters of SN-0042 and the lone
        // LF.
        QVERIFY(expected.contains(QByteArray("SN-0042\n", 8)) && expected.contains('\0')
                && expected.contains("M\xfcller"));
        int readEnd = -1;
        int otherEnd = -1;
        QString path = folder + QStringLiteral("/printer");
        if (device == QLatin1String("fifo")) {
            path = folder + QStringLiteral("/fifo");
            // The read end must be open before the job starts, since a FIFO without a reader is a
            // failed write. Non-blocking mode lets this open return with no writer there yet, and
            // readAvailable needs it as well.
            readEnd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
        } else if (device == QLatin1String("pty")) {
            char name[256] = {};
            // readEnd is the master and otherEnd the slave, whose path lands in name. The slave
            // stays open until the bytes are read, so the master does not report a hang-up once
            // print has closed the device. A terminal normally turns LF into CR LF on output, so
            // this row passes only if that processing is off.
            QCOMPARE(::openpty(&readEnd, &otherEnd, name, nullptr, nullptr), 0);
            ::fcntl(readEnd, F_SETFL, ::fcntl(readEnd, F_GETFL) | O_NONBLOCK);
            path = QString::fromLocal8Bit(name);
        }
        qputenv("BRIVOLTE_PRINTER_DEVICE_LPT1", path.toLocal8Bit());
        const BarcodeJob::Result result =
            BarcodeJob::print(QStringLiteral("label.prn"), QStringLiteral("SERIAL:1;PART:2"), QStringLiteral("LPT1"),
                              blocks(DesignTexts), 2000);
        // Nobody reads while print runs, so the whole job, 49 bytes, has to fit into the kernel's
        // buffer for the FIFO or the terminal.
        const QByteArray received = readEnd >= 0 ? readAvailable(readEnd, expected.size()) : fileBytes(path);
        // The descriptors are closed before the comparisons, because a failing QCOMPARE leaves the
        // function at once.
        if (readEnd >= 0)
            ::close(readEnd);
        if (otherEnd >= 0)
            ::close(otherEnd);
        QCOMPARE(result, BarcodeJob::Printed);
        QCOMPARE(received.toHex(), expected.toHex());
        QCOMPARE(fileBytes(gSettingsFolder + QStringLiteral("label.ba1")).toHex(), expected.toHex());
    }

    // A design's job: the text blocks at the named marking positions give
    // the texts; any other block there names nothing.
    void designJob_data()
    {
        QTest::addColumn<QString>("combination");
        QTest::addColumn<int>("index"); // -1: the design's barcode-printer block
        QTest::addColumn<int>("result");
        QTest::addColumn<QByteArray>("printed");
        // The expected results differ in PART: where its position names no text block, the word
        // stays in the printed template as it is.
        const QByteArray both = BarcodeJob::fill(Template, { { "SERIAL", "SN-7" }, { "PART", "P-9" } });
        const QByteArray serialOnly = BarcodeJob::fill(Template, { { "SERIAL", "SN-7" } });
        // Marking positions count from 1: the timer is 1, the texts 2 and 4,
        // the point 3.
        QTest::newRow("first barcode-printer block, after a timer") << "SERIAL:2;PART:4;" << -1 << 0 << both;
        QTest::newRow("a point block names nothing") << "SERIAL:2;PART:3;" << -1 << 0 << serialOnly;
        // 6 is the number that the resultCodes rows give for NoTextBlockNamed.
        QTest::newRow("only a point block named") << "ABC:3" << -1 << 6 << QByteArray();
        QTest::newRow("only the timer named") << "ABC:1" << -1 << 6 << QByteArray();
        QTest::newRow("position 0 names nothing") << "SERIAL:0" << -1 << 6 << QByteArray();
        // The index counts blocks from 0, unlike the marking positions: the printer block is index
        // 4 but position 5. An index that does not point to a barcode-printer block gives 0 and
        // prints nothing, so 0 alone does not prove that a job went out.
        QTest::newRow("by index") << "SERIAL:2;PART:4;" << 4 << 0 << both;
        QTest::newRow("index of a text block") << "SERIAL:2" << 1 << 0 << QByteArray();
        QTest::newRow("index of the timer") << "SERIAL:2" << 0 << 0 << QByteArray();
        QTest::newRow("index past the end") << "SERIAL:2" << 5 << 0 << QByteArray();
    }
    void designJob()
    {
        QFETCH(QString, combination);
        QFETCH(int, index);
        QFETCH(int, result);
        QFETCH(QByteArray, printed);
        // Declared before design and therefore destroyed after it, so the blocks outlive the
        // design that is given plain pointers to them.
        std::vector<std::unique_ptr<baseblockentity>> owned;
        const auto add = [&owned](baseblockentity* block, CommonFunctions::entities type) {
            block->SetTypeofBlock(type);
            owned.emplace_back(block);
            return block;
        };
        auto* timer = add(new nongraphicentity, CommonFunctions::Timer);
        auto* serial = static_cast<textpathitem*>(add(new textpathitem, CommonFunctions::Text));
        auto* point = add(new linecurvepathitem, CommonFunctions::Point);
        auto* part = static_cast<textpathitem*>(add(new textpathitem, CommonFunctions::Text));
        auto* printer = static_cast<nongraphicentity*>(add(new nongraphicentity, CommonFunctions::BarPrinter));
        serial->SetMarkingString(QStringLiteral("SN-7"));
        part->SetMarkingString(QStringLiteral("P-9"));
        printer->SetPRNFileName(QStringLiteral("label.prn"));
        printer->SetBarCombination(combination);
        printer->SetPrinterLocation(QStringLiteral("LPT1"));
        designobj design;
        // The order of this list sets the marking positions and indexes used in the table. The
        // casts are needed because a braced list in a range-for must have a single element type.
        for (baseblockentity* block : { timer, static_cast<baseblockentity*>(serial), point,
                                        static_cast<baseblockentity*>(part), static_cast<baseblockentity*>(printer) })
            design.AddBlocktoList(block);
        commonviewfunc helper;
        QCOMPARE(index < 0 ? helper.GenPRNTempFile(&design) : helper.GenPRNTempFile(&design, index), result);
        QCOMPARE(fileBytes(folder + QStringLiteral("/printer")), printed);
        // A design without any block has nothing to print, and that counts as 0, not as an error.
        designobj empty;
        QCOMPARE(helper.GenPRNTempFile(&empty), 0);
    }

    // A job that does not fit on the disk is not kept half-written and not
    // printed: the previous job file stays whole.
    void fullDiskKeepsTheOldJobFile()
    {
        SmallFilesystem disk;
        if (!disk.isMounted())
            QSKIP(qPrintable(QStringLiteral("no small filesystem to fill: ") + disk.whyNot()));
        // Only the settings folder moves to the small disk; the template and the printer file stay
        // where init() put them. File names are appended directly, so the path has to end with a
        // slash.
        gSettingsFolder = disk.path();
        const QString jobPath = gSettingsFolder + QStringLiteral("label.ba1");
        const QByteArray kept("an earlier job\r\n");
        QVERIFY(writeFile(jobPath, kept));
        // The padding makes the filled job 12049 bytes long, well above the 4096 left free, so the
        // write fails for lack of space and not because the file cannot be opened.
        QVERIFY(writeFile(gDesignsFolder + QStringLiteral("label.prn"), Template + QByteArray(12000, 'x')));
        QVERIFY(disk.fillLeaving(4096));

        // The test also fails if this warning does not come, so the failure has to be logged with
        // the name of the job file.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Barcode printer job .*label\\.ba1")));
        QCOMPARE(BarcodeJob::print(QStringLiteral("label.prn"), QStringLiteral("SERIAL:1;PART:2"),
                                   QStringLiteral("LPT1"), blocks(DesignTexts), 200),
                 BarcodeJob::JobFileUnwritable);
        QCOMPARE(fileBytes(jobPath), kept);
        QCOMPARE(fileBytes(folder + QStringLiteral("/printer")), QByteArray());
        // Hidden files are listed too, so a temporary file left behind fails the test even if its
        // name starts with a dot.
        QStringList names = QDir(gSettingsFolder).entryList(QDir::Files | QDir::Hidden);
        names.removeAll(QStringLiteral("filler"));
        QCOMPARE(names, QStringList { QStringLiteral("label.ba1") });
    }

    // A printer that stops taking bytes, or goes away mid-job, is a failure
    // within the bounded wait, and never ends the program.
    void stalledOrVanishedPrinterFails_data()
    {
        QTest::addColumn<bool>("readerLeaves");
        QTest::newRow("stalled") << false;
        QTest::newRow("vanished") << true;
    }
    void stalledOrVanishedPrinterFails()
    {
        QFETCH(bool, readerLeaves);
        const QString path = folder + QStringLiteral("/fifo");
        // The reader comes first, because a non-blocking open for writing fails on a FIFO that
        // nobody has open for reading.
        const int reader = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(reader >= 0);
        std::thread leaving;
        // A second writer keeps the reader's read waiting for the job
        // instead of seeing an end of file before the job starts.
        const int otherWriter = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
        QVERIFY(otherWriter >= 0);
        // Back in blocking mode, the thread's read sleeps until the first byte of the job and then
        // closes the only read end. Writing on raises SIGPIPE, which by default ends the process,
        // so this row also shows that the signal is dealt with.
        if (readerLeaves) {
            ::fcntl(reader, F_SETFL, ::fcntl(reader, F_GETFL) & ~O_NONBLOCK);
            leaving = std::thread([reader] {
                char byte;
                (void)::read(reader, &byte, 1); // the job has started
                ::close(reader);
            });
        }
        QString reason;
        // 1 << 20 is 1048576 bytes, more than a FIFO holds by default, so the write cannot finish
        // unless someone keeps reading. The larger limit for a leaving reader lets its departure,
        // not the time limit, end the write.
        const bool written = PrinterPort::write(path, QByteArray(1 << 20, 'x'), readerLeaves ? 10000 : 100, &reason);
        // The thread is joined before the checks, because a failing QVERIFY returns and destroying
        // a joinable std::thread terminates the program. The thread closes the reader itself, so
        // it is closed here only when no thread was started.
        if (leaving.joinable())
            leaving.join();
        else
            ::close(reader);
        ::close(otherWriter);
        QVERIFY(!written);
        // The message must give the total size of the job, which shows that the failure came while
        // writing and not at opening.
        QVERIFY2(reason.contains(QLatin1String("of 1048576 bytes written")), qPrintable(reason));
    }
};

// Generates main(), which runs the slots in the order of their declaration. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_barcodeprinter)
#include "tst_barcodeprinter.moc"
