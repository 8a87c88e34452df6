/*
 * Runs the emulator as a child process and splits its standard output into complete lines that
 * tests can search. start() takes the announcements in the order TCP, WIFI, PTY, READY, because
 * take() moves a cursor past the line it returns and does not look back. Output is collected
 * inside take(), linesStartingWith() and forget(), not as it arrives.
 */
#include "emulatorprocess.h"

#include <QTest>

EmulatorProcess::~EmulatorProcess() { stop(); }

bool EmulatorProcess::start(const QStringList& arguments)
{
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral(BRIVOLTE_EMULATOR), arguments);
    if (!process.waitForStarted(EmulatorProcess::PatienceMs))
        return false;
    const QString tcp = take(QStringLiteral("TCP "));
    if (tcp.isEmpty())
        return false;
    tcpPort = quint16(tcp.mid(4).toUInt());
    wifiPort = quint16(take(QStringLiteral("WIFI ")).mid(5).toUInt());
    // With --no-pty no PTY line is waited for, which would otherwise use up the full timeout.
    if (!arguments.contains(QStringLiteral("--no-pty")))
        ptyPath = take(QStringLiteral("PTY ")).mid(4);
    return !take(QStringLiteral("READY")).isEmpty();
}

void EmulatorProcess::stop()
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.write("quit\n");
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

void EmulatorProcess::readOutput()
{
    partial += process.readAllStandardOutput();
    int end;
    while ((end = partial.indexOf('\n')) >= 0) {
        lines << QString::fromLatin1(partial.left(end)).trimmed();
        // A line can arrive in pieces, so the rest after the last newline stays in partial until a
        // later read completes it.
        partial.remove(0, end + 1);
    }
}

QString EmulatorProcess::take(const QString& prefix, int timeoutMs)
{
    QString found;
    const auto look = [&] {
        readOutput();
        for (int i = taken; i < lines.size(); ++i) {
            if (lines.at(i).startsWith(prefix)) {
                found = lines.at(i);
                // Lines skipped before the match are passed over too: after a match at index 5 the
                // next search starts at 6.
                taken = i + 1;
                return true;
            }
        }
        return false;
    };
    (void)QTest::qWaitFor([&] { return look() || process.state() == QProcess::NotRunning; }, timeoutMs);
    return found;
}

QStringList EmulatorProcess::linesStartingWith(const QString& prefix)
{
    readOutput();
    QStringList found;
    for (const QString& line : qAsConst(lines)) {
        if (line.startsWith(prefix))
            found << line;
    }
    return found;
}

void EmulatorProcess::forget()
{
    readOutput();
    lines.clear();
    taken = 0;
}

bool EmulatorProcess::control(const QString& line)
{
    process.write(line.toLatin1() + '\n');
    return !take(QStringLiteral("OK ") + line).isEmpty();
}
