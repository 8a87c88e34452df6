// Writing the machine file and the four preference files: exact bytes of the
// default files, value forms, file and root names, and failed writes.
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "createmachinexml.h"
#include "globals.h"
#include "machinetype.h"
#include "readallxml.h"
#include "softwaredefaults.h"
#include "standardblock.h"
#include "standarddesign.h"
#include "standardmach.h"
#include "testsupport.h"
#include "xmltesthelpers.h"

using xmltest::fileBytes;

namespace {

// Each value selects one case in failedWriteKeepsOldFile. The first two share their names with the
// guard classes below, which works because the enumerators are scoped and have to be written as
// Failure::ReadOnlyFolder.
enum class Failure { ReadOnlyFolder, FileSizeLimit, DirectoryInPlace, MissingSubfolder };

// Makes the Settings folder unwritable for the write that follows. Root
// ignores file modes, so as root the write runs under another user id.
class ReadOnlyFolder
{
public:
    // Both modes are set before the user switch, because afterwards the process may no longer be
    // allowed to change them. The 0755 on the application folder lets the other user pass through
    // it, so the write is stopped by the 0555 folder itself.
    ReadOnlyFolder(const QString& appFolder, const QString& folder)
        : folder(folder)
    {
        ::chmod(QFile::encodeName(appFolder).constData(), 0755);
        ::chmod(QFile::encodeName(folder).constData(), 0555);
        // Only the effective id changes. The saved id stays 0, which is what lets the destructor
        // switch back.
        if (::geteuid() == 0)
            switchedUser = ::seteuid(65534) == 0;
    }
    ~ReadOnlyFolder()
    {
        // The id is restored before the mode, since only the owner or root may change it. A failed
        // return aborts the run, as all later tests would otherwise go on under the wrong user.
        if (switchedUser && ::seteuid(0) != 0)
            qFatal("cannot return to the original user");
        ::chmod(QFile::encodeName(folder).constData(), 0755);
    }
    // True from the start for an ordinary user, and for root only once the switch has worked. When
    // false, the folder mode has no effect and the caller must skip.
    bool effective() const { return ::geteuid() != 0; }

private:
    QString folder;
    bool switchedUser = false;
};

// Lets no file grow past limit bytes, as a full disk would.
class FileSizeLimit
{
public:
    // The limit applies to the whole process, including a test log written to a file, so an object
    // of this class should live just for the one write under test.
    explicit FileSizeLimit(rlim_t limit)
    {
        ::getrlimit(RLIMIT_FSIZE, &saved);
        // Going past the limit raises SIGXFSZ, which ends the process by default. With the signal
        // ignored, the write call returns an error instead, and that is the path to be tested.
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = saved;
        // Only the soft limit is lowered. The hard limit stays as saved, so the destructor can
        // raise the soft one again without privileges.
        lowered.rlim_cur = limit;
        ::setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &saved);
        // The handler comes back last, so the signal stays ignored for as long as the lowered
        // limit is in force.
        std::signal(SIGXFSZ, previousHandler);
    }

private:
    rlimit saved {};
    void (*previousHandler)(int) = nullptr;
};

// Maps an element name from the data table to the field of the same name. An unlisted tag aborts,
// so a mistyped row cannot pass by checking an untouched default value.
void setBlockValue(standardblock& block, const QString& tag, const QVariant& value)
{
    if (tag == QLatin1String("markingtext"))
        block.markingtext = value.toString();
    else if (tag == QLatin1String("fontheight"))
        block.fontheight = value.toDouble();
    else if (tag == QLatin1String("spacing"))
        block.spacing = value.toDouble();
    else if (tag == QLatin1String("length"))
        block.length = value.toDouble();
    else if (tag == QLatin1String("angle"))
        block.angle = value.toDouble();
    else if (tag == QLatin1String("timerdelay"))
        block.timerdelay = value.toInt();
    else if (tag == QLatin1String("shift1time"))
        block.shift1time = value.toTime();
    else
        qFatal("no such field in this test");
}

}

// Lets Failure be a column type for addColumn and QFETCH. The macro specialises a Qt template and
// so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Failure)

class tst_xmlwriters : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before every data row, not just once per test function, so no row sees
    // files or settings left by the one before. ReadOnlyFolder needs the stored path.
    void init() { appFolder = testsupport::resetToDefaults(); }

    void defaultFiles_data();
    void defaultFiles();
    void valueForms_data();
    void valueForms();
    void machineNames_data();
    void machineNames();
    void failedWriteKeepsOldFile_data();
    void failedWriteKeepsOldFile();

private:
    QString appFolder;
};

void tst_xmlwriters::defaultFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("machine") << "Quendaric_Machine.sem";
    QTest::newRow("software") << "Soft_Preferences.sep";
    QTest::newRow("block") << "Block_Preferences.sep";
    QTest::newRow("design") << "Design_Preferences.sep";
    QTest::newRow("machine preferences") << "Mach_Preferences.sep";
}

// A new object of each kind gives exactly its committed file; an older,
// longer file in its place leaves no tail behind.
void tst_xmlwriters::defaultFiles()
{
    QFETCH(QString, file);
    const QString folder = file.endsWith(QLatin1String(".sem")) ? gMachineFolder : gSettingsFolder;
    QVERIFY(xmltest::writeBytes(folder + file, QByteArray(20000, 'x')));

    createmachinexml writer;
    bool written = false;
    if (file == QLatin1String("Quendaric_Machine.sem")) {
        machinetype machine;
        // The space becomes an underscore in the file name, which gives the Quendaric_Machine.sem
        // that is read back below.
        machine.SetMachineName(QStringLiteral("Quendaric Machine"));
        written = writer.CreateMXML(&machine);
    } else if (file == QLatin1String("Soft_Preferences.sep")) {
        softwaredefaults soft;
        written = writer.CreateSoftPrefXML(&soft);
    } else if (file == QLatin1String("Block_Preferences.sep")) {
        standardblock block;
        written = writer.CreateBlockPrefXML(&block);
    } else if (file == QLatin1String("Design_Preferences.sep")) {
        standarddesign design;
        written = writer.CreateDesignPrefXML(&design);
    } else {
        // A row added without its own branch would end up here. Its file would then still hold the
        // filler bytes, and the comparison would fail.
        standardmach mach;
        written = writer.CreateMachPrefXML(&mach);
    }
    QVERIFY(written);

    const QByteArray expected = xmltest::fixture(file);
    QVERIFY(!expected.isEmpty());
    const QByteArray actual = fileBytes(folder + file);
    // Comparing line lists first makes a failure name the first differing line. The byte
    // comparison after it catches what decoding can hide, such as different invalid bytes that
    // turn into the same replacement character.
    QCOMPARE(QString::fromUtf8(actual).split(QLatin1Char('\n')), QString::fromUtf8(expected).split(QLatin1Char('\n')));
    QCOMPARE(actual, expected);
}

void tst_xmlwriters::valueForms_data()
{
    // The tag serves both as the key for setBlockValue and as the element name to look for;
    // expected holds the raw bytes between the start and end tags.
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("real rounded to 4 decimals") << "fontheight" << QVariant(12.7323954) << QByteArray("12.7324");
    QTest::newRow("negative real") << "fontheight" << QVariant(-2.0) << QByteArray("-2.0000");
    QTest::newRow("half") << "spacing" << QVariant(0.5) << QByteArray("0.5000");
    QTest::newRow("large real, no exponent or groups")
        << "length" << QVariant(1234567.875) << QByteArray("1234567.8750");
    QTest::newRow("angle with 2 decimals") << "angle" << QVariant(45.678) << QByteArray("45.68");
    QTest::newRow("int timer delay with 2 decimals") << "timerdelay" << QVariant(7) << QByteArray("7.00");
    // Quotes stay as they are, since they need escaping in attribute values but not in element
    // text.
    QTest::newRow("markup escaped") << "markingtext" << QVariant(QStringLiteral("a&b<c>d\"'"))
                                    << QByteArray("a&amp;b&lt;c>d\"'");
    QTest::newRow("one space") << "markingtext" << QVariant(QStringLiteral(" ")) << QByteArray(" ");
    QTest::newRow("tab") << "markingtext" << QVariant(QStringLiteral("\t")) << QByteArray("\t");
    // XML parsers turn a literal CR LF into a single LF, so the CR is written as a character
    // reference to survive.
    QTest::newRow("carriage return survives reading")
        << "markingtext" << QVariant(QStringLiteral("\r\n")) << QByteArray("&#xd;\n");
    // The literals are split because a hex escape takes in every hex digit that follows: "\x01b"
    // would be the single character 0x1B. Each control character becomes U+FFFD, bytes EF BF BD,
    // as XML 1.0 forbids them even as references.
    QTest::newRow("control character replaced") << "markingtext"
                                                << QVariant(QStringLiteral("a\x01"
                                                                           "b\x1f"))
                                                << QByteArray("a\xEF\xBF\xBD"
                                                              "b\xEF\xBF\xBD");
    QTest::newRow("unpaired surrogate replaced")
        << "markingtext" << QVariant(QString(QChar(0xD800)) + QLatin1Char('x')) << QByteArray("\xEF\xBF\xBDx");
    // The last character is a surrogate pair in a QString and must come out as one four-byte
    // sequence, unlike the lone surrogate in the row above.
    QTest::newRow("non-ASCII as UTF-8") << "markingtext" << QVariant(QString::fromUtf8("Zürich \xF0\x9F\x98\x80"))
                                        << QByteArray("Z\xC3\xBCrich \xF0\x9F\x98\x80");
    QTest::newRow("time") << "shift1time" << QVariant(QTime(23, 59, 7)) << QByteArray("23:59:07");
    // Expects a start and an end tag with nothing between them, not a self-closing element.
    QTest::newRow("null time") << "shift1time" << QVariant(QTime()) << QByteArray();
}

// Each value form in a written file, which must parse again.
void tst_xmlwriters::valueForms()
{
    QFETCH(QString, tag);
    QFETCH(QVariant, value);
    QFETCH(QByteArray, expected);

    standardblock block;
    setBlockValue(block, tag, value);
    QVERIFY(createmachinexml().CreateBlockPrefXML(&block));
    const QByteArray bytes = fileBytes(gSettingsFolder + QStringLiteral("Block_Preferences.sep"));
    const QByteArray element = '<' + tag.toLatin1() + '>' + expected + "</" + tag.toLatin1() + '>';
    // The surrounding bytes also pin the layout: one space of indentation and each element on its
    // own line.
    QVERIFY2(bytes.contains("\n " + element + '\n'), element.constData());

    bool loaded = false;
    readallxml().readxmlbytes(bytes, &loaded);
    QVERIFY(loaded);
}

void tst_xmlwriters::machineNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("root");

    QTest::newRow("spaces") << "Line 2"
                            << "Line_2.sem"
                            << "Line_2";
    // Each space gives its own underscore, so two in a row give two.
    QTest::newRow("several spaces") << "A  B C"
                                    << "A__B_C.sem"
                                    << "A__B_C";
    QTest::newRow("non-ASCII") << QString::fromUtf8("Maschine Ü") << QString::fromUtf8("Maschine_Ü.sem")
                               << QString::fromUtf8("Maschine_Ü");
    // Names that are no XML names still give a file that parses.
    QTest::newRow("leading digit") << "2 Line"
                                   << "2_Line.sem"
                                   << "_2_Line";
    // File name and root name are repaired separately: the ampersand stays in the first and
    // becomes an underscore in the second.
    QTest::newRow("ampersand") << "Line&1"
                               << "Line&1.sem"
                               << "Line_1";
    // Names that are no usable file names are refused before anything is
    // written (the root is still repaired in the document itself).
    QTest::newRow("empty") << ""
                           << ""
                           << "Machine";
    QTest::newRow("markup") << "Line<1>&"
                            << ""
                            << "Line_1__";
    QTest::newRow("colon") << "A:B"
                           << ""
                           << "A_B";
    // Dots are allowed inside an XML name but not at its start, so an underscore is put in front
    // and each slash becomes another: "_" + ".." + "_" + ".." + "_" + "x".
    QTest::newRow("parent folder") << "../../x"
                                   << ""
                                   << "_.._.._x";
    QTest::newRow("separator") << "a/b"
                               << ""
                               << "a_b";
}

void tst_xmlwriters::machineNames()
{
    QFETCH(QString, name);
    QFETCH(QString, file);
    QFETCH(QString, root);

    machinetype machine;
    machine.SetMachineName(name);
    QByteArray bytes;
    if (file.isEmpty()) {
        QVERIFY(!createmachinexml().CreateMXML(&machine));
        // Listing hidden entries as well shows that no temporary file was left; the next line
        // looks for a .sem file in the folder above.
        QCOMPARE(QDir(gMachineFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
        QCOMPARE(QDir(gMachineFolder + QStringLiteral("..")).entryList({ QStringLiteral("*.sem") }), QStringList());
        // Builds the document in memory, so the root name can be checked even though the write was
        // refused.
        bytes = createmachinexml().createMachinePropXML(&machine);
    } else {
        QVERIFY(createmachinexml().CreateMXML(&machine));
        bytes = fileBytes(gMachineFolder + file);
    }
    QVERIFY(bytes.contains("<!DOCTYPE " + root.toUtf8() + ">\n<" + root.toUtf8() + ">\n"));

    readallxml reader;
    bool loaded = false;
    QCOMPARE(reader.readxmlbytes(bytes, &loaded).tagName(), root);
    QVERIFY(loaded);
    // The repair touches just the root and file names; the MachineName element must give back the
    // name exactly as set, repeated spaces and markup included.
    QCOMPARE(readallxml::readtagstring(reader.readxmlbytes(bytes, &loaded), QStringLiteral("MachineName")), name);
}

void tst_xmlwriters::failedWriteKeepsOldFile_data()
{
    QTest::addColumn<Failure>("failure");
    QTest::newRow("read-only folder") << Failure::ReadOnlyFolder;
    QTest::newRow("disk full") << Failure::FileSizeLimit;
    QTest::newRow("directory in the file's place") << Failure::DirectoryInPlace;
    QTest::newRow("missing subfolder") << Failure::MissingSubfolder;
}

// A write that cannot complete reports false and leaves what was on disk
// exactly as it was, with no temporary file behind.
void tst_xmlwriters::failedWriteKeepsOldFile()
{
    QFETCH(Failure, failure);
    createmachinexml writer;
    standarddesign design;
    const QString path = gSettingsFolder + QStringLiteral("Design_Preferences.sep");
    QVERIFY(writer.CreateDesignPrefXML(&design));
    const QByteArray old = fileBytes(path);
    // Makes the second document differ from the first and outgrow the size limit used below.
    design.designpassword = QString(4000, QLatin1Char('p'));

    // Starts as true so that a case which forgets to assign it fails the final check.
    bool written = true;
    switch (failure) {
    case Failure::ReadOnlyFolder: {
        // The braces end the guard's life before the checks after the switch, which therefore run
        // with the user id and folder mode restored. QSKIP returns from the function, and the
        // destructor runs then too.
        ReadOnlyFolder readOnly(appFolder, gSettingsFolder);
        if (!readOnly.effective())
            QSKIP("cannot take away write access here");
        written = writer.CreateDesignPrefXML(&design);
        break;
    }
    case Failure::FileSizeLimit: {
        // The 100 bytes of room let the write begin and then fail partway, instead of at the first
        // byte.
        FileSizeLimit limit(old.size() + 100);
        written = writer.CreateDesignPrefXML(&design);
        break;
    }
    // The old file is removed to make room for the directory, so there are no old bytes to compare
    // and the case returns early.
    case Failure::DirectoryInPlace:
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkpath(path));
        written = writer.CreateDesignPrefXML(&design);
        QVERIFY(QFileInfo(path).isDir());
        QVERIFY(!written);
        return;
    // The slash would place the file in a subfolder that does not exist. The write must be refused
    // without creating that folder.
    case Failure::MissingSubfolder: {
        machinetype machine;
        machine.SetMachineName(QStringLiteral("missing/Line 2"));
        QVERIFY(!writer.CreateMXML(&machine));
        QVERIFY(!QFileInfo::exists(gMachineFolder + QStringLiteral("missing")));
        return;
    }
    }
    QVERIFY(!written);
    QCOMPARE(fileBytes(path), old);
    // Hidden files are listed too, so a leftover temporary file with a leading dot would show up
    // here.
    QCOMPARE(QDir(gSettingsFolder).entryList(QDir::Files | QDir::Hidden),
             QStringList { QStringLiteral("Design_Preferences.sep") });
}

// Runs the tests under QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tst_xmlwriters)
#include "tst_xmlwriters.moc"
