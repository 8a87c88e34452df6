// A design sent to the machine emulator over a pseudo-terminal opened as a
// serial port, against the pacing limit: every byte on the line takes its
// own time at 115200 baud plus the 800 microsecond pause after it. Beside
// it: the longest hold of the caller's thread, the shortest silence the
// line can have had after a byte by the sender's own write times (from a
// write's return plus one byte time to the next write's start; at least
// the 800 us pause), what the emulator's side of the line saw,
// and where the time over the limit went (before the first byte, bytes the
// sender wrote late, the line waiting for each piece's answer). The second
// argument keeps every other core busy meanwhile.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <atomic>
#include <thread>
#include <vector>

#include "globals.h"
#include "portmasterallports.h"
#include "serialpacer.h"
#include "windowgap.h"

#ifdef BRIVOLTE_EMULATOR

namespace {

QString readLine(QProcess& process, const QString& prefix)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 10000) {
        while (process.canReadLine()) {
            const QString line = QString::fromLatin1(process.readLine()).trimmed();
            if (line.startsWith(prefix))
                return line;
        }
        process.waitForReadyRead(200);
    }
    return QString();
}

QByteArray designOf(int length)
{
    QByteArray stream(length, '\0');
    for (int i = 0; i < length; ++i)
        stream[i] = char(i * 7);
    stream[0] = char(length & 0xFF);
    stream[1] = char(length >> 8);
    return stream;
}

void BM_DesignOverSerialLine(benchmark::State& state)
{
    QLoggingCategory::setFilterRules(QStringLiteral("brivolte.link.debug=false"));
    QTemporaryDir folder;
    resetGlobals(folder.path());
    QDir().mkpath(gDesignsFolder);

    QProcess emulator;
    emulator.start(QStringLiteral(BRIVOLTE_EMULATOR), QStringList());
    const QString pty = readLine(emulator, QStringLiteral("PTY ")).mid(4);
    if (pty.isEmpty() || readLine(emulator, QStringLiteral("READY")).isEmpty()) {
        state.SkipWithError("the machine emulator did not start");
        return;
    }

    PortMasterAllPorts port(gMachine);
    port.SetPortNumber(LinkType::Serial);
    port.ConntoSerialPort(pty);
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&port, &PortMasterAllPorts::MachineStatusChanged, &loop, &QEventLoop::quit);
    QObject::connect(&port, &PortMasterAllPorts::DesignSentSuccessful, &loop, &QEventLoop::quit);
    QObject::connect(&port, &PortMasterAllPorts::LinkFailure, &loop, &QEventLoop::quit);
    limit.start(5000);
    loop.exec();
    if (!port.initialised()) {
        state.SkipWithError("no link to the emulator");
        return;
    }

    // Other work on every other core, as on a busy computer.
    std::atomic<bool> busyEnd { false };
    std::vector<std::thread> busy;
    if (state.range(1) != 0) {
        const unsigned cores = qMax(2u, std::thread::hardware_concurrency());
        for (unsigned core = 1; core < cores; ++core)
            busy.emplace_back([&busyEnd] {
                volatile quint64 sink = 0;
                while (!busyEnd.load(std::memory_order_relaxed))
                    sink = sink + 1;
            });
    }
    port.resetSerialGaps();
    emulator.write("gaps\n");
    readLine(emulator, QStringLiteral("GAPS"));

    const int length = int(state.range(0));
    const QByteArray design = designOf(length);
    const int pieces = qMax(1, (length + 319) / 320);
    const qint64 bytesOnLine = length + 1 + 3 * pieces;
    const double limitSeconds = bytesOnLine * (800e-6 + 10.0 / 115200.0);
    double total = 0.0;
    // The caller's thread stays free while the sender thread paces the
    // bytes: a 10 ms timer in it shows the longest it was held up at once.
    windowgap::Ticker ticker;
    qint64 longestHoldMs = 0;
    qint64 longestWallMs = 0;
    // Where the time over the limit went, summed over the runs: before the
    // first byte, the sender's late bytes, the line waiting for the next
    // piece (each piece's answer). The rest is the end: the last pause and
    // the machine's confirmation.
    SerialPacer* sender = port.serialSender();
    double beforeFirstByte = 0.0;
    double late = 0.0;
    double waiting = 0.0;
    double lateBytes = 0.0;
    for (auto _ : state) {
        sender->resetTally();
        const qint64 called = SerialPacer::clockNs();
        QElapsedTimer clock;
        clock.start();
        ticker.start();
        bool done = false;
        const auto connection =
            QObject::connect(&port, &PortMasterAllPorts::DesignSentSuccessful, [&done] { done = true; });
        port.senddesigntomachine(design);
        limit.start(120000);
        while (!done && limit.isActive())
            loop.exec();
        QObject::disconnect(connection);
        ticker.stop();
        longestHoldMs = qMax(longestHoldMs, ticker.longestGapMs());
        longestWallMs = qMax(longestWallMs, ticker.longestWallGapMs());
        if (!done) {
            state.SkipWithError("the design was not confirmed");
            break;
        }
        const double seconds = clock.nsecsElapsed() / 1e9;
        total += seconds;
        beforeFirstByte += (sender->firstWriteNs() - called) / 1e9;
        late += sender->lateNs() / 1e9;
        waiting += sender->waitingNs() / 1e9;
        lateBytes += double(sender->lateBytes());
        state.SetIterationTime(seconds);
    }
    state.counters["bytes_on_line"] = double(bytesOnLine);
    state.counters["limit_s"] = limitSeconds;
    state.counters["ratio_to_limit"] = state.iterations() ? total / state.iterations() / limitSeconds : 0.0;
    const double runs = qMax<double>(1.0, double(state.iterations()));
    state.counters["before_first_byte_ms"] = beforeFirstByte / runs * 1000.0;
    state.counters["late_ms"] = late / runs * 1000.0;
    state.counters["late_bytes"] = lateBytes / runs;
    state.counters["waiting_for_pieces_ms"] = waiting / runs * 1000.0;
    state.counters["piece_limit_ms"] = (1 + 320 + 3) * (800e-6 + 10.0 / 115200.0) * 1000.0;
    // Held: the gap less the time the thread stood in the processor's
    // queue; by the clock: as the gap was seen.
    state.counters["longest_hold_ms"] = double(longestHoldMs);
    state.counters["longest_gap_by_clock_ms"] = double(longestWallMs);
    busyEnd = true;
    for (std::thread& thread : busy)
        thread.join();
    state.counters["shortest_silence_us"] = sender->shortestSilenceNs() / 1e3;
    state.counters["shortest_gap_us"] = port.shortestSerialGapNs() / 1e3;
    state.counters["shortest_spacing_us"] = port.shortestSerialSpacingNs() / 1e3;
    // "GAPS <reads> <bytes> <shortest us> <reads of more than one byte>":
    // the emulator may itself be kept from reading on a busy computer.
    emulator.write("gaps\n");
    const QStringList seen = readLine(emulator, QStringLiteral("GAPS")).split(QLatin1Char(' '));
    if (seen.size() == 5) {
        state.counters["line_reads"] = seen.at(1).toDouble();
        state.counters["line_shortest_gap_us"] = seen.at(3).toDouble();
        state.counters["line_batched_reads"] = seen.at(4).toDouble();
    }
    emulator.write("quit\n");
    emulator.waitForFinished(5000);
}

}

BENCHMARK(BM_DesignOverSerialLine)
    ->Args({ 2560, 0 })
    ->Args({ 10240, 0 })
    ->Args({ 10240, 1 })
    ->ArgNames({ "bytes", "busy" })
    ->Iterations(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

#endif
