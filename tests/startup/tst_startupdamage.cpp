// The real start-up on a damaged data folder: files replaced by links to a
// pipe or a device, damaged contents, a machine file name that leads out of
// the Machine folder. Each start must end with a window and a message or a
// kept file, must never wait on a pipe, and must leave everything outside
// the data folder exactly as it was.
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "damagedentries.h"
#include "globals.h"
#include "machinetype.h"
#include "standardmach.h"
#include "startuptesthelpers.h"

using namespace startuptest;
using testsupport::entryStates;
using testsupport::PipeWatchdog;

namespace {

// Runs the real start on data folders that hold links to a pipe or a device, broken contents or a
// path leading outside, and checks that it still ends in a usable program. Each test has a
// temporary root with two sides, the data folder and a folder outside it, whose state is compared
// before and after the start. The damage has to be in place before startAndQuit is called. The
// message boxes are answered and their texts collected, and a watchdog notices a start that hangs
// on the pipe.
const QByteArray OutsideMachine = "<?xml version='1.0' encoding='UTF-8'?>\n<!DOCTYPE Outside>\n<Outside>\n"
                                  " <MachineName>Outside Machine</MachineName>\n</Outside>\n";

}

class TestStartupDamage : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir* root = nullptr;
    // Not created in init, because the permission test needs a start that makes this folder
    // itself.
    QString data() const { return root->path() + "/data"; }
    // Lies beside the data folder on purpose: from data/Machine, the name ../../outside/passwd
    // climbs two levels and ends at outside/passwd.
    QString outside() const { return root->path() + "/outside"; }

private slots:
    void init()
    {
        root = new QTemporaryDir;
        QVERIFY(root->isValid());
        QVERIFY(QDir().mkpath(outside()));
        qputenv("BRIVOLTE_HOME", QFile::encodeName(data()));
    }
    void cleanup()
    {
        delete root;
        root = nullptr;
        qunsetenv("BRIVOLTE_HOME");
    }

    void damagedDataFolder_data()
    {
        QTest::addColumn<QString>("entry");  // below the data folder
        QTest::addColumn<QString>("target"); // "pipe", "device", or "" for bytes
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("kept");       // the entry is set aside as .damaged
        QTest::addColumn<QString>("message"); // in the notice, "" for none

        // Breaks off inside a closing tag, as a file does when writing it was interrupted, so an
        // XML parser must reject it.
        const QByteArray garbage = "<Soft_Preferences><Unit>1</Un";
        QTest::newRow("software preferences link to a device")
            << "Settings/Soft_Preferences.sep"
            << "device" << QByteArray() << true << "Soft_Preferences.sep.damaged";
        QTest::newRow("software preferences link to a pipe") << "Settings/Soft_Preferences.sep"
                                                             << "pipe" << QByteArray() << true << "a pipe";
        QTest::newRow("block preferences link to a pipe")
            << "Settings/Block_Preferences.sep"
            << "pipe" << QByteArray() << true << "Block_Preferences.sep.damaged";
        QTest::newRow("machine preferences link to a device") << "Settings/Mach_Preferences.sep"
                                                              << "device" << QByteArray() << true << "a device";
        QTest::newRow("language list link to a pipe") << "Languages/LanguageList.csv"
                                                      << "pipe" << QByteArray() << true << "LanguageList.csv.damaged";
        QTest::newRow("language list link to a device") << "Languages/LanguageList.csv"
                                                        << "device" << QByteArray() << true << "a device";
        QTest::newRow("translation link to a pipe")
            << "Languages/mynewcalbruneth_de.qm"
            << "pipe" << QByteArray() << true << "mynewcalbruneth_de.qm.damaged";
        QTest::newRow("translation link to a device") << "Languages/mynewcalbruneth_fr.qm"
                                                      << "device" << QByteArray() << true << "a device";
        QTest::newRow("machine file link to a pipe")
            << "Machine/Quendaric_Machine.sem"
            << "pipe" << QByteArray() << true << "Quendaric_Machine.sem.damaged";
        QTest::newRow("machine file link to a device") << "Machine/Quendaric_Machine.sem"
                                                       << "device" << QByteArray() << true << "a device";
        QTest::newRow("damaged software preferences") << "Settings/Soft_Preferences.sep"
                                                      << "" << garbage << true << "not well-formed";
        QTest::newRow("damaged machine file") << "Machine/Quendaric_Machine.sem"
                                              << "" << QByteArray("\x01\x02not xml") << true << "not well-formed";
        // The preferences file itself is well-formed and only the name in it is refused. It is
        // therefore not set aside, and the notice quotes the refused name.
        QTest::newRow("machine file named outside the Machine folder")
            << "Settings/Mach_Preferences.sep"
            << ""
            << QByteArray("<?xml version='1.0' encoding='UTF-8'?>\n<Mach_Preferences>\n"
                          " <defaultmachine>../../outside/passwd</defaultmachine>\n</Mach_Preferences>\n")
            << false << "../../outside/passwd";
    }

    void damagedDataFolder()
    {
        QFETCH(QString, entry);
        QFETCH(QString, target);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, kept);
        QFETCH(QString, message);

        const QString pipe = outside() + "/pipe";
        const QString device = outside() + "/zero";
        // Opening a pipe for reading normally blocks until a writer appears. None ever does here,
        // so a start that simply opened the link would hang.
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        // Device 1, 5 is the zero device on Linux. It delivers bytes without end, so reading it to
        // the end never finishes. Creating the node needs privileges, and without them every row
        // is skipped, even those that use no device.
        if (::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0600, makedev(1, 5)) != 0)
            QSKIP("device nodes cannot be made here (not root)");
        QVERIFY(writeFile(outside() + "/passwd", OutsideMachine));

        const QString path = data() + "/" + entry;
        // Only the folder of the damaged entry exists beforehand. The start has to create the rest
        // of the data folder around it.
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        if (target.isEmpty())
            QVERIFY(writeFile(path, bytes));
        else
            QCOMPARE(::symlink(QFile::encodeName(target == "pipe" ? pipe : device).constData(),
                               QFile::encodeName(path).constData()),
                     0);
        // Taken once the links are in place, so anything the start writes through one of them
        // shows up as a difference.
        const auto before = entryStates(outside());

        MessageBoxAnswerer answerer;
        bool windowShown = false;
        int exitCode = -1;
        {
            // The inner block limits the watchdog to the start itself, and it is asked for its
            // verdict before it goes away.
            PipeWatchdog watchdog(pipe, 20000);
            exitCode = startAndQuit([&](RuvarUrovUrorurud*) { windowShown = true; });
            QVERIFY2(!watchdog.hasFired(), "the start waited on the pipe");
        }
        QCOMPARE(exitCode, 0);
        QVERIFY(windowShown);
        QCOMPARE(entryStates(outside()), before);

        // Joined into one text, so the checks depend neither on the number of boxes nor on their
        // order.
        const QString notices = answerer.texts.join("\n");
        QVERIFY2(notices.contains(message), qPrintable(notices));
        // Some rows expect only words such as "a pipe", which would not tell the user which file
        // is meant, so the name is required separately.
        QVERIFY2(notices.contains(QFileInfo(path).fileName()), qPrintable(notices));
        const QString aside = path + ".damaged";
        if (kept) {
            struct stat status
            {
            };
            // lstat looks at the link itself. stat would follow it and describe the pipe or device
            // behind it.
            QCOMPARE(::lstat(QFile::encodeName(aside).constData(), &status), 0);
            // Damaged contents must survive byte for byte. A link has to be moved as a link, not
            // replaced by a copy of what it leads to.
            if (target.isEmpty())
                QCOMPARE(readFile(aside), bytes);
            else
                QVERIFY(S_ISLNK(status.st_mode));
            // The entry is a plain file again.
            QCOMPARE(::lstat(QFile::encodeName(path).constData(), &status), 0);
            // A link to a regular file would fail here too, since lstat does not follow it.
            QVERIFY(S_ISREG(status.st_mode));
        } else {
            QVERIFY(!QFileInfo::exists(aside));
        }
        QVERIFY(gMachine);
        // The file outside is well-formed and carries its own machine name, so a start that had
        // followed the path would give itself away here.
        QVERIFY(gMachine->MachineName() != QStringLiteral("Outside Machine"));
        // Holds for every row: even when the preferences name another path, the program goes on
        // with the default file inside the Machine folder.
        QCOMPARE(gMachineFilePath, data() + "/Machine/" + standardmach().defaultmachine);
    }

    // A second start on what the first one left says nothing more.
    void repairedFolderStartsQuietly()
    {
        const QString pipe = outside() + "/pipe";
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QVERIFY(QDir().mkpath(data() + "/Settings"));
        QCOMPARE(::symlink(QFile::encodeName(pipe).constData(),
                           QFile::encodeName(data() + "/Settings/Soft_Preferences.sep").constData()),
                 0);
        {
            // The block ends the first answerer before the second is made, so each one counts the
            // messages of its own start only.
            MessageBoxAnswerer answerer;
            QCOMPARE(startAndQuit(), 0);
            // Exactly one message shows that the damage was noticed, without which the silence of
            // the second start would mean little.
            QCOMPARE(answerer.texts.size(), 1);
        }
        MessageBoxAnswerer answerer;
        QCOMPARE(startAndQuit(), 0);
        QCOMPARE(answerer.texts, QStringList());
    }

    // New data folders are the user's alone; files holding passwords too.
    void privateFoldersAndFiles()
    {
        QCOMPARE(startAndQuit(), 0);
        const auto mode = [](const QString& path) {
            struct stat status
            {
            };
            ::stat(QFile::encodeName(path).constData(), &status);
            // Drops the file type and keeps the permission bits: a regular file with mode 0100600
            // gives 0600.
            return status.st_mode & 0777;
        };
        // Folders made with a common umask of 022 would get 0755, so this holds only if the start
        // narrows the permissions itself.
        QCOMPARE(mode(data()), 0700u);
        for (const char* folder : { "Settings", "Designs", "Machine", "Languages", "Fonts" })
            QCOMPARE(mode(data() + "/" + folder), 0700u);
        for (const char* file : { "Settings/Soft_Preferences.sep", "Settings/Block_Preferences.sep",
                                  "Settings/Design_Preferences.sep", "Machine/Quendaric_Machine.sem" })
            QCOMPARE(mode(data() + "/" + file), 0600u);
    }
};

QTEST_MAIN(TestStartupDamage)
#include "tst_startupdamage.moc"
