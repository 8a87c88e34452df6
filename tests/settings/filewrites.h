#ifndef FILEWRITES_H
#define FILEWRITES_H

// Counts the times a file of a folder was replaced, from the kernel's own
// record (inotify): every save puts a new file in place by a rename, so each
// rename onto the name is one write.

#include <QByteArray>
#include <QDir>
#include <QString>

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>

class FileWrites
{
public:
    explicit FileWrites(const QString& folder)
    {
        descriptor = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (descriptor >= 0)
            inotify_add_watch(descriptor, QDir(folder).absolutePath().toLocal8Bit().constData(),
                              IN_MOVED_TO | IN_CLOSE_WRITE);
    }
    ~FileWrites()
    {
        if (descriptor >= 0)
            ::close(descriptor);
    }
    FileWrites(const FileWrites&) = delete;
    FileWrites& operator=(const FileWrites&) = delete;

    bool isValid() const { return descriptor >= 0; }

    // Writes of name since the last call.
    int take(const QString& name)
    {
        int count = 0;
        alignas(inotify_event) char buffer[8192];
        for (;;) {
            const ssize_t length = ::read(descriptor, buffer, sizeof buffer);
            if (length <= 0)
                break;
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if ((event->mask & IN_MOVED_TO) && event->len > 0 && QString::fromLocal8Bit(event->name) == name)
                    ++count;
                at += ssize_t(sizeof(inotify_event)) + event->len;
            }
        }
        return count;
    }

private:
    int descriptor = -1;
};

#endif
