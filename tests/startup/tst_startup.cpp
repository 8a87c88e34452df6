// Start-up on a data folder: what is created, what is kept, what ends the
// start, and where the data folder is.
#include <QCryptographicHash>
#include <QDoubleSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <stdexcept>
#include <unistd.h>

#include "childprocess.h"
#include "datafolders.h"
#include "globals.h"
#include "machinetype.h"
#include "portmasterallports.h"
#include "startuptesthelpers.h"
#include "vantuapplication.h"

using namespace startuptest;

namespace {

// Runs the program's real start again and again on temporary data folders and checks what it
// leaves on disk. Most tests start once to fill the folder, change something in it, take a
// snapshot, start again and compare. BRIVOLTE_HOME leads each start to the test's own folder, so
// it must be set before startAndQuit is called. State of the running program is collected in a
// callback during the start and checked after the program has quit. All tests share the one
// application object made in main.
const QStringList Folders = { "PLT",    "DXF",    "CSV",   "Designs", "Languages",
                              "Videos", "Manual", "Fonts", "Machine", "Settings" };
const QStringList PreferenceFiles = { "Settings/Soft_Preferences.sep", "Settings/Block_Preferences.sep",
                                      "Settings/Design_Preferences.sep", "Settings/Mach_Preferences.sep" };

// Returns lower-case hex text, 64 characters long, the form in which the checksum table and the
// stamp file hold it, so tests can search those files for it.
QByteArray sha256(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// Captures what is written to stderr while it lives.
class StderrCapture
{
public:
    // Works on the file descriptor, not on the stdio stream, so everything the process writes to
    // descriptor 2 is caught, whichever library writes it. The old target is kept as a duplicate
    // for finish.
    StderrCapture()
    {
        // Text still buffered from before belongs to the old target, so it goes out before the
        // descriptor is switched.
        std::fflush(stderr);
        saved = ::dup(STDERR_FILENO);
        file.open();
        ::dup2(file.handle(), STDERR_FILENO);
    }
    // Call this exactly once for each capture: it alone puts stderr back, and it closes the saved
    // descriptor.
    QByteArray finish()
    {
        // Pending stdio text has to reach the file before the descriptor points elsewhere again.
        std::fflush(stderr);
        ::dup2(saved, STDERR_FILENO);
        ::close(saved);
        // The duplicated descriptor shares its offset with the file, so after the writes it stands
        // at the end and reading from there would give nothing.
        file.seek(0);
        return file.readAll();
    }

private:
    QTemporaryFile file;
    int saved = -1;
};

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir* root = nullptr;
    QString home() const { return root->path(); }

private slots:
    // Each test and each data row gets a new empty folder. Deleting the QTemporaryDir in cleanup
    // removes the whole tree, so nothing carries over from one row to the next.
    void init()
    {
        root = new QTemporaryDir;
        QVERIFY(root->isValid());
        qputenv("BRIVOLTE_HOME", QFile::encodeName(home()));
    }
    void cleanup()
    {
        delete root;
        root = nullptr;
        qunsetenv("BRIVOLTE_HOME");
    }

    void emptyDataFolderIsFilledThenLeftAlone()
    {
        bool quitThroughShortcut = false;
        QString machineName;
        QString applicationName;
        // Starts with a shape other than the expected arrow, so a missing override cursor fails
        // the check below.
        Qt::CursorShape cursor = Qt::BlankCursor;
        bool portMade = false;
        QCOMPARE(startAndQuit(
                     [&](RuvarUrovUrorurud*) {
                         // Only copies values here. A failing QCOMPARE returns from the function
                         // it stands in, which would be this lambda and not the test.
                         machineName = gMachine->MachineName();
                         applicationName = QCoreApplication::applicationName();
                         cursor = QGuiApplication::overrideCursor() ? QGuiApplication::overrideCursor()->shape()
                                                                    : Qt::BlankCursor;
                         portMade = gPort != nullptr;
                     },
                     QString(), &quitThroughShortcut),
                 0);
        QVERIFY(quitThroughShortcut);
        QCOMPARE(machineName, QStringLiteral("Quendaric Machine"));
        QCOMPARE(applicationName, QStringLiteral("Brivolte V1.4"));
        QCOMPARE(cursor, Qt::ArrowCursor);
        QVERIFY(portMade);
        for (const QString& folder : Folders)
            QVERIFY2(QFileInfo(home() + "/" + folder).isDir(), qPrintable(folder));
        QCOMPARE(gSettingsFolder, home() + "/Settings/");

        const QStringList translations = QDir(home() + "/Languages").entryList({ "*.qm" }, QDir::Files);
        QCOMPARE(translations.size(), 21);
        for (const QString code : { "es", "de", "zh_CN", "zh_TW", "cz", "sk", "jv", "tr" })
            QVERIFY(translations.contains(QStringLiteral("mynewcalbruneth_%1.qm").arg(code)));
        const QFileInfo list(home() + "/Languages/LanguageList.csv");
        QVERIFY(list.isFile());
        // Qt resources are read-only, and a plain copy of one can take over that permission. The
        // user must be able to edit the list.
        QVERIFY(list.permissions() & QFileDevice::WriteOwner);
        QCOMPARE(readFile(list.filePath()), readFile(BRIVOLTE_SOURCE_DIR "/resources/languages/LanguageList.csv"));

        QCOMPARE(QDir(home() + "/Fonts").entryList(QDir::Files), QStringList { "Krillic Sans.shm" });
        QCOMPARE(readFile(home() + "/Fonts/Krillic Sans.shm"), readFile(":/Calbruneth/Fonts/Krillic Sans.shm"));

        QStringList xmlFiles = PreferenceFiles;
        xmlFiles << "Machine/Quendaric_Machine.sem";
        for (const QString& name : xmlFiles) {
            const QString path = home() + "/" + name;
            QVERIFY2(QFileInfo(path).isFile(), qPrintable(name));
            QProcess xmllint;
            // Needs the xmllint program on the path. With --noout it prints no document, only
            // errors, and its exit code tells whether the file is well-formed.
            xmllint.start("xmllint", { "--noout", path });
            QVERIFY(testsupport::childFinishes(xmllint));
            QVERIFY2(xmllint.exitStatus() == QProcess::NormalExit && xmllint.exitCode() == 0,
                     qPrintable(name + ": " + xmllint.readAllStandardError()));
        }
        QVERIFY(readFile(home() + "/Machine/Quendaric_Machine.sem").contains("Quendaric Machine"));
        QCOMPARE(QDir(home() + "/Machine").entryList(QDir::Files).size(), 1);

        // The second start finds everything in place and must not write, replace or remove a
        // single file.
        const auto before = snapshot(home());
        QCOMPARE(startAndQuit(), 0);
        QCOMPARE(changedFiles(before, snapshot(home())), QStringList());
    }

    // Paths are relative to the data folder, and an empty remove or add leaves that step out. The
    // expected changes are those of the second start alone.
    void onlyWhatIsMissingIsWritten_data()
    {
        QTest::addColumn<QString>("remove");
        QTest::addColumn<QString>("add");
        QTest::addColumn<QStringList>("expectedChanges");
        QTest::newRow("block preferences missing")
            << "Settings/Block_Preferences.sep" << QString() << QStringList { "Settings/Block_Preferences.sep" };
        QTest::newRow("machine preferences missing")
            << "Settings/Mach_Preferences.sep" << QString() << QStringList { "Settings/Mach_Preferences.sep" };
        // One machine file of any name is enough: the default one is not written again beside it,
        // so no change is expected.
        QTest::newRow("only another machine's file") << "Machine/Quendaric_Machine.sem"
                                                     << "Machine/Other_Machine.sem" << QStringList();
        QTest::newRow("language list deleted")
            << "Languages/LanguageList.csv" << QString() << QStringList { "Languages/LanguageList.csv" };
        // Here the added file overwrites the copied list. It differs from the shipped one and
        // still has to stay.
        QTest::newRow("language list edited") << QString() << "Languages/LanguageList.csv" << QStringList();
    }
    void onlyWhatIsMissingIsWritten()
    {
        QFETCH(QString, remove);
        QFETCH(QString, add);
        QFETCH(QStringList, expectedChanges);
        QCOMPARE(startAndQuit(), 0);
        if (!remove.isEmpty())
            QVERIFY(QFile::remove(home() + "/" + remove));
        // The CR LF ending would also reveal a start that rewrites the file with other line ends.
        const QByteArray added = "added by the user\r\n";
        if (!add.isEmpty())
            QVERIFY(writeFile(home() + "/" + add, added));
        // Taken after the removal, so a file that the start creates again counts as a change.
        const auto before = snapshot(home());
        QString machineName;
        QCOMPARE(startAndQuit([&](RuvarUrovUrorurud*) { machineName = gMachine->MachineName(); }), 0);
        QCOMPARE(changedFiles(before, snapshot(home())), expectedChanges);
        if (!add.isEmpty())
            QCOMPARE(readFile(home() + "/" + add), added);
        // Only the row with another machine's file adds a .sem file, and that row has also removed
        // the default one.
        if (add.endsWith(".sem")) {
            // The machine the preferences name is missing: its defaults.
            QVERIFY(!QFileInfo::exists(home() + "/Machine/Quendaric_Machine.sem"));
            QCOMPARE(machineName, machinetype().MachineName());
        }
    }

    void unwritableSettingsEndsTheStart()
    {
        const QString settings = home() + "/Settings";
        QVERIFY(QDir().mkpath(settings));
        // If the folder stays writable the start simply succeeds and the test would prove nothing,
        // so it is skipped.
        if (!makeReadOnly(settings)) {
            makeWritableAgain(settings);
            QSKIP("cannot make a folder read-only here");
        }
        const auto before = snapshot(home());
        // Has to exist before the start, because a message box waits for an answer and nobody is
        // there to give one.
        MessageBoxAnswerer answerer;
        StderrCapture errors;
        bool windowShown = false;
        const int exitCode = startAndQuit([&](RuvarUrovUrorurud*) { windowShown = true; });
        const QByteArray errorText = errors.finish();
        const auto after = snapshot(home());
        // Comes before the checks, as does finish above: a failing check returns at once and would
        // leave the folder read-only and stderr redirected.
        makeWritableAgain(settings);

        // The failure has to show in three places: the exit code, one message box and stderr, the
        // last two naming the folder. No window may appear before that.
        QCOMPARE(exitCode, 1);
        QVERIFY(!windowShown);
        QCOMPARE(answerer.texts.size(), 1);
        QVERIFY2(answerer.texts.first().contains(settings), qPrintable(answerer.texts.first()));
        QVERIFY2(errorText.contains(QFile::encodeName(settings)), errorText.constData());
        QCOMPARE(changedFiles(before, after), QStringList());
    }

    // The checksums the build writes are those of the translations it
    // ships, one line each.
    void shippedChecksumsAreTheTranslations()
    {
        const QString folder = QStringLiteral(":/Calbruneth/Languages/");
        const QByteArray table = readFile(folder + shippedChecksumsName());
        const QStringList names = QDir(folder).entryList({ QStringLiteral("*.qm") }, QDir::Files);
        QVERIFY(!names.isEmpty());
        // Equal counts, together with a matching line for each file below, rule out lines for
        // translations that are not shipped.
        QCOMPARE(table.count('\n'), names.size());
        for (const QString& name : names) {
            // A line is the file name, one space, the checksum in hex and a newline. Searching for
            // it with the newline makes sure nothing follows the checksum.
            const QByteArray line = name.toUtf8() + ' ' + sha256(readFile(folder + name)) + '\n';
            QVERIFY2(table.contains(line), qPrintable(name));
        }
    }

    // The stamp file holds the checksum of each translation as it was shipped. A file that still
    // matches its stamp is the program's own and may be replaced by a newer one. A file that does
    // not match, or that the stamp does not know, belongs to the user and is kept.
    void shippedTranslationsAreRefreshedOnlyWhenOurs()
    {
        QCOMPARE(startAndQuit(), 0);
        const QString languages = home() + "/Languages/";
        const QString stampPath = languages + shippedTranslationsStampName();
        const QByteArray shippedSpanish = readFile(":/Calbruneth/Languages/mynewcalbruneth_es.qm");
        const QByteArray shippedGerman = readFile(":/Calbruneth/Languages/mynewcalbruneth_de.qm");
        QVERIFY(!shippedSpanish.isEmpty());

        // Spanish as an older build copied it: the stamp holds its checksum.
        const QByteArray olderSpanish = "older Spanish translation";
        QVERIFY(writeFile(languages + "mynewcalbruneth_es.qm", olderSpanish));
        QByteArray stamp = readFile(stampPath);
        // Without this check a stamp in another form would make the replacement below do nothing,
        // and the test would no longer stand for an older copy.
        QVERIFY(stamp.contains(sha256(shippedSpanish)));
        // File and stamp now agree with each other but not with the shipped translation, which is
        // the case that calls for a refresh.
        stamp.replace(sha256(shippedSpanish), sha256(olderSpanish));
        QVERIFY(writeFile(stampPath, stamp));
        // German changed by someone else since it was copied.
        const QByteArray foreignGerman = "someone's own German translation";
        // The stamp keeps the checksum of the shipped German file, so content and stamp disagree
        // and the file counts as changed.
        QVERIFY(writeFile(languages + "mynewcalbruneth_de.qm", foreignGerman));
        // A translation the program never shipped.
        QVERIFY(writeFile(languages + "mynewcalbruneth_xx.qm", "own"));

        QCOMPARE(startAndQuit(), 0);
        QCOMPARE(readFile(languages + "mynewcalbruneth_es.qm"), shippedSpanish);
        QCOMPARE(readFile(languages + "mynewcalbruneth_de.qm"), foreignGerman);
        QCOMPARE(readFile(languages + "mynewcalbruneth_xx.qm"), QByteArray("own"));
        QVERIFY(readFile(stampPath).contains(sha256(shippedSpanish)));
        // The stamp holds the shipped checksum, not that of the foreign file. Otherwise the
        // foreign file would match its stamp and be replaced later as the program's own.
        QVERIFY(readFile(stampPath).contains(sha256(shippedGerman)));

        // With kept and refreshed files side by side, a further start must find nothing left to
        // do.
        const auto before = snapshot(home());
        QCOMPARE(startAndQuit(), 0);
        QCOMPARE(changedFiles(before, snapshot(home())), QStringList());
    }

    // Qt's event loop does not catch exceptions that leave a slot, so the application has to do so
    // around the delivery of events. The message names the receiving object, not the text of the
    // exception.
    void exceptionsInSlotsAreShownAndTheRunGoesOn()
    {
        MessageBoxAnswerer answerer;
        QStringList seen;
        bool stillRunning = false;
        const int exitCode = startAndQuit([&](RuvarUrovUrorurud* window) {
            // Lives until the end of this lambda. The wait below runs the event loop meanwhile, so
            // both timers fire while their receiver still exists.
            QObject thrower;
            thrower.setObjectName("thrower");
            // Two throws, because the second can only be reported if the event loop survived the
            // first.
            for (int i = 0; i < 2; ++i)
                QTimer::singleShot(0, &thrower, [] { throw std::runtime_error("slot failed"); });
            (void)QTest::qWaitFor([&] { return answerer.texts.size() >= 2; }, 5000);
            // Copied before the program quits, so messages from the shutdown cannot add to the
            // list. If the wait ran out, the comparison below shows what is lacking.
            seen = answerer.texts;
            stillRunning = window->isVisible();
        });
        QCOMPARE(exitCode, 0);
        QCOMPARE(seen, QStringList({ "Exception Thrown = thrower", "Exception Thrown = thrower" }));
        QVERIFY(stillRunning);
    }

    void dataFolderChoice_data()
    {
        QTest::addColumn<bool>("setHome");
        // A value ending in a slash becomes a folder beside the program, any other an empty file,
        // and an empty string nothing at all.
        QTest::addColumn<QString>("executableContent");
        QTest::addColumn<bool>("executableWritable");
        QTest::addColumn<QString>("expected");
        // The marker is present as well, so this row shows that the variable goes first.
        QTest::newRow("BRIVOLTE_HOME") << true << "portable" << true << "home";
        QTest::newRow("portable marker") << false << "portable" << true << "executable";
        QTest::newRow("Settings folder") << false << "Settings/" << true << "executable";
        QTest::newRow("neither: user data folder") << false << QString() << true << "xdg";
        // The marker alone does not suffice: in a program folder that cannot be written, the user
        // data folder is taken instead.
        QTest::newRow("read-only program folder") << false << "portable" << false << "xdg";
    }
    void dataFolderChoice()
    {
        QFETCH(bool, setHome);
        QFETCH(QString, executableContent);
        QFETCH(bool, executableWritable);
        QFETCH(QString, expected);
        const QString executable = home() + "/program";
        const QString xdg = home() + "/xdg";
        QVERIFY(QDir().mkpath(executable));
        if (executableContent.endsWith('/'))
            QVERIFY(QDir().mkpath(executable + "/" + executableContent));
        else if (!executableContent.isEmpty())
            QVERIFY(writeFile(executable + "/" + executableContent, ""));
        if (!executableWritable && !makeReadOnly(executable)) {
            makeWritableAgain(executable);
            QSKIP("cannot make a folder read-only here");
        }
        if (setHome)
            qputenv("BRIVOLTE_HOME", QFile::encodeName(home() + "/home"));
        else
            qunsetenv("BRIVOLTE_HOME");
        const QByteArray savedXdg = qgetenv("XDG_DATA_HOME");
        // Keeps the rows that fall back to the user data folder inside the temporary folder, away
        // from the real one of whoever runs the test.
        qputenv("XDG_DATA_HOME", QFile::encodeName(xdg));
        const int exitCode = startAndQuit({}, executable);
        qputenv("XDG_DATA_HOME", savedXdg);
        if (!executableWritable)
            makeWritableAgain(executable);

        QCOMPARE(exitCode, 0);
        // For example, "xdg" stands for xdg/brivolte below the temporary folder, while
        // "executable" is the program folder itself with nothing added.
        const QString expectedRoot = expected == "home" ? home() + "/home"
            : expected == "executable"                  ? executable
                                                        : xdg + "/brivolte";
        QCOMPARE(startupDataRoot(), expectedRoot);
        QVERIFY(QFileInfo(expectedRoot + "/Settings/Soft_Preferences.sep").isFile());
        QVERIFY(QFileInfo(expectedRoot + "/Machine/Quendaric_Machine.sem").isFile());
        // When the data lives elsewhere, the program folder must not receive data folders too.
        if (expected != "executable")
            QVERIFY(!QFileInfo::exists(executable + "/Machine"));
    }
};

// Written out because QTEST_MAIN would create a plain QApplication, while these tests run the
// start on a VantuApplication.
int main(int argc, char** argv)
{
    VantuApplication app(argc, argv);
    TestStartup test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"
