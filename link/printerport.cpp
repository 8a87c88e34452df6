/*
 * Turns the printer location named in a barcode block into a device path and writes a job to that
 * device as raw bytes. Two patterns decide what counts as a location, and both the check and the
 * path lookup go through the same normalised form, so they cannot disagree. The write takes the
 * resulting path, not the location, and an empty path from a failed lookup ends there as an
 * ordinary failure with a reason. Nothing is kept between calls; configuration is read afresh on
 * each lookup.
 */
#include "printerport.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSettings>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>
#endif

namespace {
const QRegularExpression& parallelPort()
{
    static const QRegularExpression pattern(QStringLiteral("^LPT([1-9]):?$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

const QRegularExpression& printerShare()
{
    // The eight backslashes in the source are four in the pattern and match the two that open a
    // share name.
    static const QRegularExpression pattern(QStringLiteral("^\\\\\\\\([A-Za-z0-9._$-]+)\\\\([A-Za-z0-9._$-]+)$"));
    return pattern;
}

// Returns false in every case, so a caller can set the reason and leave in one statement; a null
// reason is allowed.
bool fail(QString* reason, const QString& text)
{
    if (reason)
        *reason = text;
    return false;
}
}

QString PrinterPort::normalisedLocation(const QString& location)
{
    const QString trimmed = location.trimmed();
    const QRegularExpressionMatch port = parallelPort().match(trimmed);
    // Rebuilt from the digit alone, so "lpt3:" and " LPT3 " both give "LPT3" and share one
    // configuration key.
    if (port.hasMatch())
        return QStringLiteral("LPT") + port.captured(1);
    const QRegularExpressionMatch share = printerShare().match(trimmed);
    // ".." alone as host or share names no printer.
    if (share.hasMatch() && share.captured(1) != QLatin1String("..") && share.captured(2) != QLatin1String("..")
        && share.captured(1) != QLatin1String(".") && share.captured(2) != QLatin1String("."))
        return trimmed;
    return QString();
}

bool PrinterPort::isAcceptedLocation(const QString& location) { return !normalisedLocation(location).isEmpty(); }

QString PrinterPort::devicePath(const QString& location)
{
    const QString normal = normalisedLocation(location);
    if (normal.isEmpty())
        return QString();
    const QRegularExpressionMatch port = parallelPort().match(normal);
    if (port.hasMatch()) {
        const QString fromEnvironment =
            qEnvironmentVariable(qPrintable(QStringLiteral("BRIVOLTE_PRINTER_DEVICE_") + normal)).trimmed();
        // A variable that is set but blank counts as not set, and the lookup goes on to the
        // settings.
        if (!fromEnvironment.isEmpty())
            return fromEnvironment;
        const QString fromSettings = QSettings().value(QStringLiteral("Printer/") + normal).toString().trimmed();
        if (!fromSettings.isEmpty())
            return fromSettings;
        // Ports count from 1 and devices from 0: "LPT3" becomes /dev/lp2.
        return QStringLiteral("/dev/lp") + QString::number(port.captured(1).toInt() - 1);
    }
    // A normalised location that is not a port can only be a share, so both captures are filled.
    // They keep the spelling they were given in, and so does the key.
    const QRegularExpressionMatch share = printerShare().match(normal);
    return QSettings()
        .value(QStringLiteral("Printer/Share/%1/%2").arg(share.captured(1), share.captured(2)))
        .toString()
        .trimmed();
}

bool PrinterPort::write(const QString& devicePath, const QByteArray& job, int timeoutMs, QString* reason)
{
    if (devicePath.isEmpty())
        return fail(reason, QStringLiteral("no device is configured for this printer location"));
#ifdef Q_OS_UNIX
    const QByteArray path = devicePath.toLocal8Bit();
    // Without O_CREAT a mistyped path fails instead of leaving a new file behind. O_NOCTTY keeps a
    // terminal device from becoming the program's controlling terminal.
    const int fd = ::open(path.constData(), O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return fail(
            reason,
            QStringLiteral("%1 cannot be opened: %2").arg(devicePath, QString::fromLocal8Bit(std::strerror(errno))));
    if (::isatty(fd)) {
        termios settings {};
        if (::tcgetattr(fd, &settings) == 0) {
            // The speeds are saved and put back so that raw mode leaves the line's baud rate as
            // configured.
            const speed_t inSpeed = cfgetispeed(&settings);
            const speed_t outSpeed = cfgetospeed(&settings);
            cfmakeraw(&settings);
            cfsetispeed(&settings, inSpeed);
            cfsetospeed(&settings, outSpeed);
            ::tcsetattr(fd, TCSANOW, &settings);
        }
    }
    // A reader that goes away mid-job must fail the write, not end the
    // program: SIGPIPE is held back while writing and one it raised dropped.
    sigset_t pipeSignal;
    sigset_t previousMask;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &previousMask);
    sigset_t pendingBefore;
    sigpending(&pendingBefore);
    // A SIGPIPE already waiting before the job was not raised here and must stay pending
    // afterwards.
    const bool pipeSignalWasPending = sigismember(&pendingBefore, SIGPIPE) == 1;
    bool brokenPipe = false;

    QElapsedTimer waited;
    waited.start();
    qint64 written = 0;
    QString failure;
    while (written < job.size()) {
        // A device may take only part: after 600 of 1000 bytes the next call offers the remaining
        // 400.
        const ssize_t count = ::write(fd, job.constData() + written, size_t(job.size() - written));
        if (count > 0) {
            written += count;
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            brokenPipe = errno == EPIPE;
            failure = QString::fromLocal8Bit(std::strerror(errno));
            break;
        }
        // The limit covers the whole job, not each wait: with 5000 ms allowed and 3200 gone, poll
        // gets at most 1800.
        const qint64 left = timeoutMs - waited.elapsed();
        if (left <= 0) {
            failure = QStringLiteral("the printer took no more bytes within %1 ms").arg(timeoutMs);
            break;
        }
        pollfd ready { fd, POLLOUT, 0 };
        const int polled = ::poll(&ready, 1, int(left));
        if (polled < 0 && errno != EINTR) {
            failure = QString::fromLocal8Bit(std::strerror(errno));
            break;
        }
        // On POLLERR or POLLHUP the next write says what went wrong.
    }
    ::close(fd);
    // The pending signal has to be taken before the old mask returns, or it would be delivered the
    // moment it is unblocked.
    if (brokenPipe && !pipeSignalWasPending) {
        const timespec noWait { 0, 0 };
        while (sigtimedwait(&pipeSignal, nullptr, &noWait) < 0 && errno == EINTR) {
        }
    }
    pthread_sigmask(SIG_SETMASK, &previousMask, nullptr);
    if (!failure.isEmpty())
        return fail(
            reason,
            QStringLiteral("%1: %2 of %3 bytes written, %4").arg(devicePath).arg(written).arg(job.size()).arg(failure));
    return true;
#else
    Q_UNUSED(job)
    Q_UNUSED(timeoutMs)
    return fail(reason, QStringLiteral("printing to %1 is not supported on this system").arg(devicePath));
#endif
}
