#ifndef STARTUPTESTHELPERS_H
#define STARTUPTESTHELPERS_H

// Helpers of the start-up tests: a driver that answers message boxes by
// their button text, a run of the program's start-up that quits through the
// window's Quit shortcut, and snapshots of a data folder.

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QSet>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include "modaldriver.h"
#include "ruvarurovurorurud.h"
#include "startup.h"

namespace startuptest {

// Watches for a modal message box and presses the button with the given
// text (mnemonic "&" ignored), recording each box's text.
class MessageBoxAnswerer : public QObject
{
public:
    explicit MessageBoxAnswerer(const QString& buttonText = QStringLiteral("OK"))
        : answer(buttonText)
    {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, this, [this] { poll(); });
        timer.start();
    }

    QStringList texts;

private:
    void poll()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || answered.contains(box))
            return;
        for (QAbstractButton* button : box->buttons()) {
            if (button->text().remove(QLatin1Char('&')) == answer) {
                answered.insert(box);
                texts << box->text();
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
    }

    QString answer;
    QTimer timer;
    QSet<QMessageBox*> answered;
};

// Runs the program's start-up; once the window shows, calls whileRunning
// and then quits as a user would, with the Quit shortcut.
inline int startAndQuit(const std::function<void(RuvarUrovUrorurud*)>& whileRunning = {},
                        const QString& executableFolder = QString(), bool* quitThroughShortcut = nullptr)
{
    StartupOptions options;
    options.showSplash = false;
    options.executableFolder = executableFolder;
    options.whileRunning = [&](RuvarUrovUrorurud* window) {
        if (whileRunning)
            whileRunning(window);
        QApplication::setActiveWindow(window);
        // Not fatal: the shortcut check below tells whether the key arrived.
        (void)QTest::qWaitForWindowActive(window, 2000);
        // Quit asks first; the user confirms, in the language on show.
        const modaldriver::Reply confirmed =
            modaldriver::clickButton(QCoreApplication::translate("DesignFileSession", "Yes"));
        // Through the window system, as a key press arrives, so that the
        // shortcut map sees it.
        QTest::keyClick(window->windowHandle(), Qt::Key_Q, Qt::ControlModifier);
        // Bounded generously: a closing window returns at once, and a
        // loaded machine may take seconds to get there.
        const bool closed = QTest::qWaitFor([window] { return !window->isVisible(); }, 15000);
        if (quitThroughShortcut)
            *quitThroughShortcut = closed && confirmed->acted;
        if (!confirmed->acted)
            qWarning().noquote() << "quitting:" << confirmed->why();
        if (!closed)
            window->close();
    };
    return runStartup(options);
}

struct FileState
{
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    bool operator==(const FileState& other) const
    {
        return inode == other.inode && size == other.size && modifiedNs == other.modifiedNs;
    }
};

// Every file and folder below root with what would change on a write.
inline QMap<QString, FileState> snapshot(const QString& root)
{
    QMap<QString, FileState> files;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat status
        {
        };
        if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
            continue;
        FileState state;
        state.inode = status.st_ino;
        // A folder changes with every file added to it; the files say what.
        if (S_ISDIR(status.st_mode)) {
            files.insert(QDir(root).relativeFilePath(path), state);
            continue;
        }
        state.size = status.st_size;
        state.modifiedNs = qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
        files.insert(QDir(root).relativeFilePath(path), state);
    }
    return files;
}

// Names that differ between two snapshots (added, removed or rewritten).
inline QStringList changedFiles(const QMap<QString, FileState>& before, const QMap<QString, FileState>& after)
{
    QStringList changed;
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        if (!before.contains(it.key()) || !(before.value(it.key()) == it.value()))
            changed << it.key();
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (!after.contains(it.key()))
            changed << it.key();
    changed.sort();
    return changed;
}

inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Makes folder refuse new files for everyone, root included (permission
// bits do not hold for root; the immutable attribute does). Returns false
// when that cannot be arranged here.
inline bool makeReadOnly(const QString& folder)
{
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                              | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
    if (::geteuid() == 0)
        QProcess::execute(QStringLiteral("chattr"), { QStringLiteral("+i"), folder });
    QFile probe(folder + QStringLiteral("/probe"));
    if (probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        return false;
    }
    return true;
}

inline void makeWritableAgain(const QString& folder)
{
    if (::geteuid() == 0)
        QProcess::execute(QStringLiteral("chattr"), { QStringLiteral("-i"), folder });
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                              | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                              | QFileDevice::ExeOther);
}

} // namespace startuptest

#endif
