#ifndef DAMAGEDENTRIES_H
#define DAMAGEDENTRIES_H

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QString>

#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// Tools for tests that put pipes, devices and links where the program
// expects its files, and check that nothing they lead to changes.
namespace testsupport {

struct EntryState
{
    quint64 inode = 0;
    quint32 mode = 0;
    quint64 device = 0;
    QByteArray bytes;
    bool operator==(const EntryState& other) const
    {
        return inode == other.inode && mode == other.mode && device == other.device && bytes == other.bytes;
    }
};

// Inode, type, device number and (for plain files) bytes of every entry
// below root, links not followed.
inline QMap<QString, EntryState> entryStates(const QString& root)
{
    QMap<QString, EntryState> states;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat status
        {
        };
        if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
            continue;
        EntryState state;
        state.inode = status.st_ino;
        state.mode = status.st_mode;
        state.device = status.st_rdev;
        if (S_ISREG(status.st_mode)) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                state.bytes = file.readAll();
        }
        states.insert(QDir(root).relativeFilePath(path), state);
    }
    return states;
}

// Opens the pipe's other end once the time is up, so code that waits on it
// goes on and the case fails instead of hanging.
class PipeWatchdog
{
public:
    PipeWatchdog(const QString& pipe, int milliseconds)
        : path(QFile::encodeName(pipe))
        , thread([this, milliseconds] {
            for (int waited = 0; waited < milliseconds && !done; waited += 10)
                ::usleep(10000);
            if (done)
                return;
            fired = true;
            const int descriptor = ::open(path.constData(), O_RDWR | O_NONBLOCK);
            if (descriptor >= 0)
                ::close(descriptor);
        })
    {
    }
    ~PipeWatchdog()
    {
        done = true;
        thread.join();
    }
    PipeWatchdog(const PipeWatchdog&) = delete;
    PipeWatchdog& operator=(const PipeWatchdog&) = delete;
    bool hasFired() const { return fired; }

private:
    QByteArray path;
    std::atomic<bool> done { false };
    std::atomic<bool> fired { false };
    std::thread thread;
};

}

#endif
