// The one file reader and replacer on every kind of entry a data folder may
// hold in a file's place: plain files, links to them, pipes, devices,
// folders, links that lead nowhere. Nothing outside the test folder is
// touched: the pipe and the device are made here.
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "boundedfile.h"
#include "checkedfile.h"

namespace {

// The system calls below want the path in the file system's encoding. Callers take constData() of
// the temporary within the same expression, as it is gone afterwards.
QByteArray name(const QString& path) { return QFile::encodeName(path); }

// Uses lstat, so a link reports itself and not what it leads to. The struct starts out zeroed and
// the call's result is not looked at: for a missing entry the mode stays 0 and no S_IS test
// matches.
struct stat statusOf(const QString& path)
{
    struct stat status
    {
    };
    ::lstat(name(path).constData(), &status);
    return status;
}

// Follows links, unlike statusOf. A file that cannot be opened gives the same empty result as an
// empty one, so the tests compare with contents that are not empty.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writePlain(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}

class TestBoundedFile : public QObject
{
    Q_OBJECT

private:
    // Made by init and deleted by cleanup around each test and row, which also removes whatever
    // the test put into it.
    QTemporaryDir* dir = nullptr;
    QString at(const QString& entry) const { return dir->path() + "/" + entry; }

    // Makes entry the kind asked for; false when this system does not allow
    // it (device nodes need root).
    bool make(const QString& kind, const QString& entry)
    {
        const QString path = at(entry);
        // Eight bytes long; the limits of 8 and 7 in read_data depend on that.
        if (kind == "plain")
            return writePlain(path, "<a>1</a>");
        if (kind == "pipe")
            return ::mkfifo(name(path).constData(), 0600) == 0;
        if (kind == "device")
            return ::mknod(name(path).constData(), S_IFCHR | 0600, makedev(1, 5)) == 0;
        if (kind == "folder")
            return QDir().mkdir(path);
        // symlink does not check its target, so a link to nowhere is made without an error.
        if (kind == "dangling")
            return ::symlink("nowhere/at/all", name(path).constData()) == 0;
        // Makes the target first, by calling itself with the rest of the kind: "link to pipe"
        // makes a pipe named entry.target and then the link entry. The link holds the bare file
        // name, which is resolved from the link's own folder.
        if (kind.startsWith("link to ")) {
            if (!make(kind.mid(8), entry + ".target"))
                return false;
            return ::symlink(name(QFileInfo(path).fileName() + ".target").constData(), name(path).constData()) == 0;
        }
        // For "missing" there is nothing to make and that counts as done; an unknown kind gives
        // false, and the callers in the tables then skip the row.
        return kind == "missing";
    }

private slots:
    void init()
    {
        dir = new QTemporaryDir;
        QVERIFY(dir->isValid());
    }
    void cleanup()
    {
        delete dir;
        dir = nullptr;
    }

    void read_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<qint64>("limit");
        // The status is kept as an int, so the table and QCOMPARE need no meta type for the enum.
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("reason");
        using S = BoundedFile::ReadStatus;
        QTest::newRow("plain") << "plain" << qint64(100) << int(S::Ok) << "";
        // The limit is inclusive: 8 bytes pass a limit of 8, and a limit of 7 refuses them as a
        // whole instead of cutting them.
        QTest::newRow("plain at the limit") << "plain" << qint64(8) << int(S::Ok) << "";
        QTest::newRow("plain over the limit") << "plain" << qint64(7) << int(S::TooLarge) << "larger than 7 bytes";
        QTest::newRow("link to plain") << "link to plain" << qint64(100) << int(S::Ok) << "";
        QTest::newRow("pipe") << "pipe" << qint64(100) << int(S::NotAFile) << "a pipe";
        QTest::newRow("link to a pipe") << "link to pipe" << qint64(100) << int(S::NotAFile) << "a pipe";
        QTest::newRow("link to a device") << "link to device" << qint64(100) << int(S::NotAFile) << "a device";
        QTest::newRow("folder") << "folder" << qint64(100) << int(S::NotAFile) << "a folder";
        QTest::newRow("missing") << "missing" << qint64(100) << int(S::Missing) << "No such file or directory";
        // A link that leads nowhere reads as missing, with the same words as no entry at all.
        QTest::newRow("dangling link") << "dangling" << qint64(100) << int(S::Missing) << "No such file or directory";
    }

    void read()
    {
        QFETCH(QString, kind);
        QFETCH(qint64, limit);
        QFETCH(int, status);
        QFETCH(QString, reason);
        if (!make(kind, "entry"))
            QSKIP("this kind of entry cannot be made here (device nodes need root)");
        // Filled beforehand, so a failed read that leaves the caller's old bytes in place is
        // noticed.
        QByteArray bytes = "left over";
        QString why;
        QCOMPARE(int(BoundedFile::read(at("entry"), limit, &bytes, &why)), status);
        if (status == int(BoundedFile::ReadStatus::Ok)) {
            QCOMPARE(bytes, QByteArray("<a>1</a>"));
        } else {
            QVERIFY(bytes.isEmpty());
            QVERIFY2(why.contains(reason), qPrintable(why));
        }
    }

    // Differs from reading in one kind: a missing file is simply created, while a link that leads
    // nowhere is refused.
    void replace_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("replaced");
        QTest::addColumn<QString>("reason");
        QTest::newRow("plain") << "plain" << true << "";
        QTest::newRow("missing") << "missing" << true << "";
        QTest::newRow("link to plain") << "link to plain" << true << "";
        QTest::newRow("pipe") << "pipe" << false << "a pipe";
        QTest::newRow("link to a pipe") << "link to pipe" << false << "a pipe";
        QTest::newRow("device") << "device" << false << "a device";
        QTest::newRow("link to a device") << "link to device" << false << "a device";
        QTest::newRow("folder") << "folder" << false << "a folder";
        QTest::newRow("dangling link") << "dangling" << false << "No such file or directory";
    }

    void replace()
    {
        QFETCH(QString, kind);
        QFETCH(bool, replaced);
        QFETCH(QString, reason);
        if (!make(kind, "entry"))
            QSKIP("this kind of entry cannot be made here (device nodes need root)");
        const bool link = kind.startsWith("link to ");
        // The place where the bytes should arrive: the target for a link, else the entry itself. A
        // dangling link counts as the entry, as its kind does not begin with "link to ".
        const QString lands = link ? at("entry.target") : at("entry");
        const struct stat before = statusOf(lands);
        // Taken apart from the status of the target, so a link swapped for another entry is
        // noticed even if the target is untouched.
        const struct stat entryBefore = statusOf(at("entry"));
        QString why;
        QCOMPARE(BoundedFile::replace(at("entry"), "<b>new</b>", &why), replaced);
        const struct stat after = statusOf(lands);
        if (replaced) {
            QVERIFY(S_ISREG(after.st_mode));
            QCOMPARE(bytesOf(lands), QByteArray("<b>new</b>"));
            if (link) // the link stays and leads to the new file
                QVERIFY(S_ISLNK(statusOf(at("entry")).st_mode));
        } else {
            QVERIFY2(why.contains(reason), qPrintable(why));
            // Same inode, mode and device number: the refused entry is still the very one made
            // above and was not exchanged for a similar one.
            QCOMPARE(after.st_ino, before.st_ino);
            QCOMPARE(after.st_mode, before.st_mode);
            QCOMPARE(after.st_rdev, before.st_rdev);
            QCOMPARE(statusOf(at("entry")).st_ino, entryBefore.st_ino);
        }
        // No new file is left behind beside it.
        const QStringList left =
            QDir(dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        // The listing asks for hidden and system entries too, since the new files begin with a dot
        // and pipes, devices and broken links would otherwise be left out.
        for (const QString& entry : left)
            QVERIFY2(!entry.contains(".new-"), qPrintable(entry));
    }

    // Files the program names in its own folders are replaced only when
    // their links stay inside the folder (which may itself be reached by a link).
    void replaceInFolder_data()
    {
        QTest::addColumn<QString>("link"); // where inner/entry leads; "" for a plain file
        QTest::addColumn<bool>("viaLinkedFolder");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("plain") << "" << false << true;
        QTest::newRow("plain, folder reached by a link") << "" << true << true;
        QTest::newRow("link within the folder") << "sub/target" << false << true;
        QTest::newRow("link within, folder reached by a link") << "sub/target" << true << true;
        // The test turns a leading @ into an absolute path in the test folder, which is not known
        // yet when the table is filled.
        QTest::newRow("link out by an absolute path") << "@outside" << false << false;
        QTest::newRow("link out by ..") << "../outside" << false << false;
        QTest::newRow("link out, folder reached by a link") << "../outside" << true << false;
    }

    void replaceInFolder()
    {
        QFETCH(QString, link);
        QFETCH(bool, viaLinkedFolder);
        QFETCH(bool, replaced);
        // The folder under test is inner, with outside lying next to it; from inner/entry,
        // "../outside" therefore leads out and "sub/target" stays in.
        QVERIFY(QDir().mkpath(at("inner/sub")));
        QVERIFY(writePlain(at("outside"), "outside"));
        QVERIFY(writePlain(at("inner/sub/target"), "target"));
        if (link.isEmpty())
            QVERIFY(writePlain(at("inner/entry"), "old"));
        else
            QVERIFY(QFile::link(link.startsWith('@') ? at(link.mid(1)) : link, at("inner/entry")));
        QVERIFY(QFile::link(at("inner"), at("linked")));
        const QString folder = viaLinkedFolder ? at("linked") : at("inner");

        QString why;
        // The path is built on the folder as given, so in the linked rows its first part is a link
        // as well. That link is allowed, as the limit applies to links inside the folder.
        QCOMPARE(BoundedFile::replaceInFolder(folder, folder + "/entry", "new", &why), replaced);
        // Checked in each row, refused or not: nothing may be written through a link that leads
        // out.
        QCOMPARE(bytesOf(at("outside")), QByteArray("outside"));
        if (replaced) {
            // Reads through the link where there is one, so the new bytes must have reached
            // sub/target.
            QCOMPARE(bytesOf(at("inner/entry")), QByteArray("new"));
        } else {
            QVERIFY2(why.contains("is not followed"), qPrintable(why));
            QVERIFY(S_ISLNK(statusOf(at("inner/entry")).st_mode));
        }
    }

    // A save cut short by a kill leaves its hidden new file behind; the
    // next save of that file removes it, and only what such saves leave.
    void staleNewFilesGoAtTheNextSave()
    {
        QVERIFY(writePlain(at("design.sim"), "old"));
        QVERIFY(writePlain(at("other.sim"), "other"));
        // The pattern is a dot, the file's name, ".new-" and an ending of letters or digits.
        const QStringList stale = { ".design.sim.new-1x9k2", ".design.sim.new-a" };
        // Each name misses the pattern in one way: another file's name, no ending, a second
        // ".new-" in the ending (which would belong to a file called design.sim.new-1x), a link
        // instead of a plain file, and no leading dot.
        const QStringList kept = { ".other.sim.new-1x9k2", ".design.sim.new-", ".design.sim.new-1x.new-2",
                                   ".design.sim.new-link", "design.sim.new-plain" };
        for (const QString& name : stale)
            QVERIFY(writePlain(at(name), "cut short"));
        for (const QString& name : kept) {
            if (name.endsWith("-link"))
                QVERIFY(QFile::link(at("other.sim"), at(name)));
            else
                QVERIFY(writePlain(at(name), "kept"));
        }
        QVERIFY(BoundedFile::replace(at("design.sim"), "new"));
        QCOMPARE(bytesOf(at("design.sim")), QByteArray("new"));
        for (const QString& name : stale)
            QVERIFY2(!QFileInfo::exists(at(name)), qPrintable(name));
        for (const QString& name : kept)
            QVERIFY2(QFileInfo(at(name)).exists() || QFileInfo(at(name)).isSymLink(), qPrintable(name));
        // The kept link leads to this file, so its contents also show that nothing was done
        // through the link.
        QCOMPARE(bytesOf(at("other.sim")), QByteArray("other"));
        // The same through the way the program saves its own files.
        QVERIFY(writePlain(at(".design.sim.new-zz"), "cut short"));
        QVERIFY(CheckedFile::replace(at("design.sim"), "newer"));
        QVERIFY(!QFileInfo::exists(at(".design.sim.new-zz")));
    }

    void permissions()
    {
        QVERIFY(writePlain(at("shared"), "x"));
        QVERIFY(QFile::setPermissions(at("shared"),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                          | QFileDevice::ReadOther));
        QVERIFY(BoundedFile::replace(at("shared"), "y"));
        // Without permissions given, the new file takes over those of the old one: read and write
        // for the owner, read for group and others, 0644. The u matches the unsigned mode, as
        // QCOMPARE wants equal types.
        QCOMPARE(statusOf(at("shared")).st_mode & 0777, 0644u);
        // Permissions passed in win over those of the file being replaced, so 0644 becomes 0600.
        QVERIFY(BoundedFile::replace(at("shared"), "z", nullptr, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QCOMPARE(statusOf(at("shared")).st_mode & 0777, 0600u);
        // No file named secret exists yet, so the permissions have to hold for a new file too.
        QVERIFY(CheckedFile::replace(at("secret"), "p", nullptr, QIODevice::Text,
                                     QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QCOMPARE(statusOf(at("secret")).st_mode & 0777, 0600u);
    }

    // Moves the entry itself to a free name, whatever kind it is. With .damaged already taken, the
    // next name tried is .damaged.1, and the older file is not overwritten.
    void keepAside()
    {
        QVERIFY(make("link to pipe", "entry"));
        QVERIFY(writePlain(at("entry.damaged"), "older"));
        QString why;
        const QString aside = BoundedFile::keepAside(at("entry"), &why);
        QCOMPARE(aside, at("entry.damaged.1"));
        // The link was moved and not what it leads to; the pipe is still in its old place.
        QVERIFY(S_ISLNK(statusOf(aside).st_mode));
        QVERIFY(S_ISFIFO(statusOf(at("entry.target")).st_mode));
        QCOMPARE(bytesOf(at("entry.damaged")), QByteArray("older"));
        // Nothing is left under the old name, which kindAt reports as an empty text.
        QVERIFY(BoundedFile::kindAt(at("entry")).isEmpty());
    }

    // A full disk is named as such, and the old file stays whole. Needs a
    // small file system of its own: a private mount namespace (root).
    void fullDiskSaysSo()
    {
        // From here on the process has its own view of the mounts, so the small file system does
        // not appear to the rest of the machine.
        if (::unshare(CLONE_NEWNS) != 0)
            QSKIP("no private mount namespace here");
        // Order matters: the mounts are made private first, since a shared one would pass the new
        // tmpfs on to other namespaces. If that step fails, the || keeps the second mount from
        // being tried.
        if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || ::mount("tmpfs", name(dir->path()).constData(), "tmpfs", 0, "size=64k") != 0)
            QSKIP("no small file system can be mounted here");
        // Written after the mount, so the old file lies on the small file system and not in the
        // folder now hidden beneath it.
        QVERIFY(writePlain(at("kept"), "old bytes"));
        QString why;
        // 1048576 bytes against the 65536 the file system holds, so the write has to run out of
        // room.
        const bool replaced = BoundedFile::replace(at("kept"), QByteArray(1024 * 1024, 'x'), &why);
        // Everything is read before the unmount and checked after it: a failing check returns at
        // once and would leave the mount in place for cleanup.
        const QByteArray kept = bytesOf(at("kept"));
        const int left = QDir(dir->path()).entryList(QDir::Files | QDir::Hidden).size();
        ::umount2(name(dir->path()).constData(), MNT_DETACH);
        QCOMPARE(kept, QByteArray("old bytes"));
        // Just the old file remains; the part of the new one already written has been removed.
        QCOMPARE(left, 1);
        QVERIFY(!replaced);
        QVERIFY2(why.contains("No space left on device"), qPrintable(why));
    }
};

QTEST_MAIN(TestBoundedFile)
#include "tst_boundedfile.moc"
