// A design sent to the machine emulator over a pseudo-terminal opened as a
// serial port, against the pacing limit: every byte on the line takes its
// own time at 115200 baud plus the 800 microsecond pause after it. Beside
// it: the longest hold of the caller's thread, the shortest silence the
// line can have had after a byte by the sender's own write times (from a
// write's return plus one byte time to the next write's start; at least
// the 800 us pause), what the emulator's side of the line saw, and where
// the time over the limit went (before the first byte, inside the write
// calls, bytes the sender wrote late, the line waiting for each piece's
// answer, the end: the last pause and the machine's confirmation; what is
// left unaccounted should be near nothing). The second argument keeps
// every other core busy meanwhile.
//
// Its peer, in alternated rounds (at least 9, or BRIVOLTE_BENCH_ROUNDS;
// the ratio is the median of the rounds' ratios): a bare program
// (bench/linechildren/)
// writing as many bytes, one per write, by the same rule to a
// pseudo-terminal read as the emulator reads it. The line's limit counts
// no time for the write calls, and on a computer where a write to a
// pseudo-terminal takes tens of microseconds no program reaches it; the
// peer shows what the line costs any program here, ours over the peer
// what ours adds. Every run checks that its side wrote the bytes the line
// must carry, one per write, and ours that the machine confirmed the
// design. BRIVOLTE_BENCH_SERIAL_PLAIN=1 adds a third side: ours with the
// sender kept an ordinary thread (no real-time scheduling).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "globals.h"
#include "portmasterallports.h"
#include "serialpacer.h"
#include "sidebyside.h"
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

struct SideSums
{
    int runs = 0;
    double seconds = 0.0;
    double writing = 0.0;
    double writes = 0.0;
    double late = 0.0;
    double lateBytes = 0.0;
    double waiting = 0.0;
    double beforeFirstByte = 0.0;
    double end = 0.0;
    qint64 shortestSilence = -1;
    std::vector<double> runSeconds;

    void keepSilence(qint64 silence)
    {
        if (silence >= 0 && (shortestSilence < 0 || silence < shortestSilence))
            shortestSilence = silence;
    }
    double perRun(double sum) const { return runs ? sum / runs : 0.0; }
    double writeCallUs() const { return writes > 0 ? writing / writes * 1e6 : 0.0; }
};

// One run of the peer, added to its sums; false when it did not run or
// did not write every byte, one per write.
bool runPeer(qint64 bytes, SideSums& peer)
{
    QProcess child;
    child.start(QStringLiteral(BRIVOLTE_BAREPACER),
                { QString::number(bytes), QString::number(10LL * 1000000000LL / 115200), QStringLiteral("800000"),
                  QStringLiteral("150000") });
    if (!child.waitForFinished(120000) || child.exitCode() != 0)
        return false;
    // "LINE <ns> <writing ns> <writes> <shortest silence ns> <late ns>"
    const QStringList seen = QString::fromLatin1(child.readAllStandardOutput()).trimmed().split(QLatin1Char(' '));
    if (seen.size() != 6 || seen.at(0) != QLatin1String("LINE") || seen.at(3).toLongLong() != bytes)
        return false;
    const double seconds = seen.at(1).toDouble() / 1e9;
    ++peer.runs;
    peer.seconds += seconds;
    peer.runSeconds.push_back(seconds);
    peer.writing += seen.at(2).toDouble() / 1e9;
    peer.writes += seen.at(3).toDouble();
    peer.keepSilence(seen.at(4).toLongLong());
    peer.late += seen.at(5).toDouble() / 1e9;
    return true;
}

double medianRatio(const std::vector<double>& ours, const std::vector<double>& peer, double* lowest, double* highest)
{
    std::vector<double> ratios;
    for (size_t i = 0; i < ours.size() && i < peer.size(); ++i)
        ratios.push_back(peer[i] > 0 ? ours[i] / peer[i] : 0.0);
    if (ratios.empty())
        return *lowest = *highest = 0.0;
    std::sort(ratios.begin(), ratios.end());
    *lowest = ratios.front();
    *highest = ratios.back();
    const size_t middle = ratios.size() / 2;
    return ratios.size() % 2 ? ratios[middle] : (ratios[middle - 1] + ratios[middle]) / 2;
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
    const double pacingSeconds = 800e-6 + 10.0 / 115200.0;
    const double limitSeconds = bytesOnLine * pacingSeconds;
    // The caller's thread stays free while the sender thread paces the
    // bytes: a 10 ms timer in it shows the longest it was held up at once.
    windowgap::Ticker ticker;
    qint64 longestHoldMs = 0;
    qint64 longestWallMs = 0;
    SerialPacer* sender = port.serialSender();
    qint64 shortestGap = -1;
    qint64 shortestSpacing = -1;
    const auto keepLeast = [](qint64& kept, qint64 seen) {
        if (seen >= 0 && (kept < 0 || seen < kept))
            kept = seen;
    };
    // Ours as it runs, ours kept an ordinary thread, the peer.
    SideSums ours;
    SideSums plain;
    SideSums peer;
    const bool withPlain = qEnvironmentVariableIntValue("BRIVOLTE_BENCH_SERIAL_PLAIN") != 0;

    const auto runOurs = [&](SideSums& side, bool realTime) {
        sender->setRealTimeAllowed(realTime);
        sender->resetTally();
        sender->resetGaps();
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
        const qint64 confirmed = SerialPacer::clockNs();
        QObject::disconnect(connection);
        ticker.stop();
        longestHoldMs = qMax(longestHoldMs, ticker.longestGapMs());
        longestWallMs = qMax(longestWallMs, ticker.longestWallGapMs());
        // Confirmed, and written as the peer writes: every byte on the
        // line, one per write.
        if (!done || sender->writes() != bytesOnLine)
            return false;
        const double seconds = clock.nsecsElapsed() / 1e9;
        ++side.runs;
        side.seconds += seconds;
        side.runSeconds.push_back(seconds);
        side.beforeFirstByte += (sender->firstWriteNs() - called) / 1e9;
        side.writing += sender->writingNs() / 1e9;
        side.writes += double(sender->writes());
        side.late += sender->lateNs() / 1e9;
        side.lateBytes += double(sender->lateBytes());
        side.waiting += sender->waitingNs() / 1e9;
        // After the last byte's return the line needs its own time and the
        // pause, as the limit counts for every byte; the rest is the end's.
        side.end += (confirmed - sender->lastReturnNs()) / 1e9 - pacingSeconds;
        side.keepSilence(sender->shortestSilenceNs());
        keepLeast(shortestGap, sender->shortestGapNs());
        keepLeast(shortestSpacing, sender->shortestSpacingNs());
        return true;
    };

    int round = 0;
    for (auto _ : state) {
        // Each side leads in turn.
        std::vector<int> order { 0, 2 };
        if (withPlain)
            order.insert(order.begin() + 1, 1);
        std::rotate(order.begin(), order.begin() + round % int(order.size()), order.end());
        bool ran = true;
        for (const int side : order) {
            if (side == 0)
                ran = ran && runOurs(ours, true);
            else if (side == 1)
                ran = ran && runOurs(plain, false);
            else
                ran = ran && runPeer(bytesOnLine, peer);
        }
        if (!ran) {
            state.SkipWithError("a side did not write every byte on the line, one per write (or ours was not "
                                "confirmed)");
            break;
        }
        state.SetIterationTime(ours.runSeconds.back());
        ++round;
    }
    sender->setRealTimeAllowed(true);
    state.counters["bytes_on_line"] = double(bytesOnLine);
    state.counters["limit_s"] = limitSeconds;
    state.counters["ratio_to_limit"] = ours.perRun(ours.seconds) / limitSeconds;
    state.counters["before_first_byte_ms"] = ours.perRun(ours.beforeFirstByte) * 1000.0;
    state.counters["write_calls_ms"] = ours.perRun(ours.writing) * 1000.0;
    state.counters["write_call_us"] = ours.writeCallUs();
    state.counters["writes"] = ours.perRun(ours.writes);
    state.counters["late_ms"] = ours.perRun(ours.late) * 1000.0;
    state.counters["late_bytes"] = ours.perRun(ours.lateBytes);
    state.counters["waiting_for_pieces_ms"] = ours.perRun(ours.waiting) * 1000.0;
    state.counters["end_ms"] = ours.perRun(ours.end) * 1000.0;
    const double oursOver = ours.perRun(ours.seconds) - limitSeconds;
    const double accounted = ours.perRun(ours.beforeFirstByte + ours.writing + ours.late + ours.waiting + ours.end);
    state.counters["unaccounted_ms"] = (oursOver - accounted) * 1000.0;
    state.counters["piece_limit_ms"] = (1 + 320 + 3) * pacingSeconds * 1000.0;
    double lowest = 0.0;
    double highest = 0.0;
    const double oursOverPeer = medianRatio(ours.runSeconds, peer.runSeconds, &lowest, &highest);
    state.counters["peer_ratio_to_limit"] = peer.perRun(peer.seconds) / limitSeconds;
    state.counters["peer_write_call_us"] = peer.writeCallUs();
    state.counters["peer_write_calls_ms"] = peer.perRun(peer.writing) * 1000.0;
    state.counters["peer_late_ms"] = peer.perRun(peer.late) * 1000.0;
    state.counters["peer_shortest_silence_us"] = peer.shortestSilence / 1e3;
    state.counters["ours_over_peer"] = oursOverPeer;
    state.counters["ours_over_peer_min"] = lowest;
    state.counters["ours_over_peer_max"] = highest;
    char line[400];
    std::snprintf(line, sizeof line,
                  "  serial line, %d bytes, busy %d: ours/peer %.3f [%.3f..%.3f] over %d rounds; to the line's "
                  "limit ours %.3f (write calls %.1f us), peer %.3f (%.1f us); shortest silence %.2f / %.2f us",
                  length, int(state.range(1)), oursOverPeer, lowest, highest, ours.runs,
                  ours.perRun(ours.seconds) / limitSeconds, ours.writeCallUs(),
                  peer.perRun(peer.seconds) / limitSeconds, peer.writeCallUs(), ours.shortestSilence / 1e3,
                  peer.shortestSilence / 1e3);
    std::string summary = line;
    if (withPlain) {
        const double plainOverPeer = medianRatio(plain.runSeconds, peer.runSeconds, &lowest, &highest);
        state.counters["plain_ratio_to_limit"] = plain.perRun(plain.seconds) / limitSeconds;
        state.counters["plain_write_call_us"] = plain.writeCallUs();
        state.counters["plain_late_ms"] = plain.perRun(plain.late) * 1000.0;
        state.counters["plain_end_ms"] = plain.perRun(plain.end) * 1000.0;
        state.counters["plain_shortest_silence_us"] = plain.shortestSilence / 1e3;
        state.counters["plain_over_peer"] = plainOverPeer;
        std::snprintf(line, sizeof line,
                      "; ours as an ordinary thread: /peer %.3f [%.3f..%.3f], to the limit %.3f (write calls %.1f "
                      "us), shortest silence %.2f us",
                      plainOverPeer, lowest, highest, plain.perRun(plain.seconds) / limitSeconds, plain.writeCallUs(),
                      plain.shortestSilence / 1e3);
        summary += line;
    }
    sidebyside::addSummaryLine(summary);
    // Held: the gap less the time the thread stood in the processor's
    // queue; by the clock: as the gap was seen.
    state.counters["longest_hold_ms"] = double(longestHoldMs);
    state.counters["longest_gap_by_clock_ms"] = double(longestWallMs);
    busyEnd = true;
    for (std::thread& thread : busy)
        thread.join();
    state.counters["shortest_silence_us"] = ours.shortestSilence / 1e3;
    state.counters["shortest_gap_us"] = shortestGap / 1e3;
    state.counters["shortest_spacing_us"] = shortestSpacing / 1e3;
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
    ->Iterations(std::max(9, sidebyside::roundCount()))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

#endif
