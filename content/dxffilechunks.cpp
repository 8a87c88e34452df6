/*
 * Opens a regular file once and serves it in chunks of fixed size by index. The object owns the
 * descriptor from a successful open until its destructor closes it.
 */
#include "dxffilechunks.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

DxfFileChunks::~DxfFileChunks()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

bool DxfFileChunks::open(const QString& path)
{
    // An object opens one file in its lifetime: a second call would otherwise leak the first
    // descriptor.
    if (path.startsWith(QLatin1Char(':')) || m_descriptor >= 0)
        return false;
    const QByteArray name = QFile::encodeName(path);
    // Looked at before opening: opening a device can act on it, and opening
    // a pipe waits for a writer.
    struct stat before
    {
    };
    if (::stat(name.constData(), &before) != 0 || !S_ISREG(before.st_mode))
        return false;
    int descriptor;
    do
        descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0)
        return false;
    // What was opened, in case something else took the name meanwhile.
    struct stat opened
    {
    };
    if (::fstat(descriptor, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(descriptor);
        return false;
    }
    m_descriptor = descriptor;
    m_size = qint64(opened.st_size);
    return true;
}

int DxfFileChunks::read(qint64 index, char* into) const
{
    if (m_descriptor < 0)
        return -1;
    // pread takes an absolute offset, so chunks can be read in any order and again. With
    // 65536-byte chunks, index 2 of a 150000-byte file starts at 131072 and returns 18928.
    const off_t start = off_t(index) * m_chunkSize;
    int total = 0;
    while (total < m_chunkSize) {
        const ssize_t got = ::pread(m_descriptor, into + total, size_t(m_chunkSize - total), start + total);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        // End of file: the count so far is returned, 0 past the end.
        if (got == 0)
            break;
        total += int(got);
    }
    return total;
}
