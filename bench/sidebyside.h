// Our code and a peer library timed on the same work, alternately: a busy
// machine makes one run of each side worth little (a ratio swung from 0.97
// to 2.25 between single runs), so every side-by-side benchmark runs a
// number of rounds, each timing a batch of calls of both sides with the side
// that goes first swapping every round, and reports the median ratio with
// its minimum and maximum. Register with ->Apply(sidebyside::rounds).
#ifndef BENCH_SIDEBYSIDE_H
#define BENCH_SIDEBYSIDE_H

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

namespace sidebyside {

// Rounds of every side-by-side benchmark: 9, or BRIVOLTE_BENCH_ROUNDS
// (at least 5).
int roundCount();

// One iteration per round, its time set by hand to ours per call.
void rounds(benchmark::internal::Benchmark* benchmark);

struct Names
{
    // The line of the summary: "QR, medium text".
    std::string what;
    std::string ours = "ours";
    std::string peer;
    // What is compared, printed with the result ("in memory", "encoding
    // only, libdmtx's RGB image timed apart and left out", ...).
    std::string note;
};

// Seconds per call of each side in every round. When part of the peer's
// call is left out, peer is the rest and peerWhole the whole call.
struct Rounds
{
    std::vector<double> ours;
    std::vector<double> peer;
    std::vector<double> peerWhole;
    std::vector<double> peerLeftOut;
};

// Sets the counters (ours_us, peer_us, ratio, ratio_min, ratio_max,
// rounds), the label, and keeps the line for the summary. Every round
// counts: one whose peer time is nothing or less (what is left of the
// peer's call once the part left out is taken off) counts as the round
// least favourable to ours, an infinite ratio.
void report(benchmark::State& state, const Names& names, const Rounds& rounds);

double median(std::vector<double> values);

// Adds to the summary line of the last report.
void addToSummary(const std::string& more);
// A summary line of its own, for comparisons that are not times.
void addSummaryLine(const std::string& line);

// Prints every result of this run, one line each, to standard error (the
// standard output may be a JSON report).
void printSummary();

namespace detail {

using Clock = std::chrono::steady_clock;

struct Nothing
{
    void operator()() const {}
};

template <typename Side>
double timeCalls(Side& side, long calls)
{
    const auto start = Clock::now();
    for (long i = 0; i < calls; ++i)
        side();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

}

// Times ours and peer alternately, one round per benchmark iteration. A
// round runs each side `calls` times in a row, `calls` chosen so a side
// takes about 50 ms; even rounds run ours first, odd rounds the peer.
//
// A peer that does more than the work compared (libdmtx draws an image of
// each symbol) gets peerLeftOut: that extra work alone, timed in a batch of
// its own right after every peer batch. Its median over all rounds is taken
// off every round's peer time alike (one batch's noise would otherwise make
// some rounds' peer time nothing or less); see report() for such rounds.
template <typename Ours, typename Peer, typename LeftOut = detail::Nothing>
Rounds alternate(benchmark::State& state, const Names& names, Ours ours, Peer peer, LeftOut peerLeftOut = LeftOut())
{
    constexpr bool leavesOut = !std::is_same_v<LeftOut, detail::Nothing>;
    // Warm both up (first touches of memory, lazy tables), then size the
    // batches on the slower side.
    detail::timeCalls(ours, 1);
    detail::timeCalls(peer, 1);
    detail::timeCalls(peerLeftOut, 1);
    const double slower = std::max(detail::timeCalls(ours, 1), detail::timeCalls(peer, 1));
    const long calls = slower > 0 ? std::max(1L, std::min(100000L, long(std::ceil(0.05 / slower)))) : 1000;

    Rounds measured;
    long round = 0;
    for (auto _ : state) {
        double oursSeconds = 0;
        double peerSeconds = 0;
        double leftOutSeconds = 0;
        const auto runPeer = [&] {
            peerSeconds = detail::timeCalls(peer, calls);
            if constexpr (leavesOut)
                leftOutSeconds = detail::timeCalls(peerLeftOut, calls);
        };
        if (round % 2 == 0) {
            oursSeconds = detail::timeCalls(ours, calls);
            runPeer();
        } else {
            runPeer();
            oursSeconds = detail::timeCalls(ours, calls);
        }
        measured.ours.push_back(oursSeconds / double(calls));
        measured.peerWhole.push_back(peerSeconds / double(calls));
        measured.peerLeftOut.push_back(leftOutSeconds / double(calls));
        state.SetIterationTime(oursSeconds / double(calls));
        ++round;
    }
    const double leftOut = median(measured.peerLeftOut);
    for (const double whole : measured.peerWhole)
        measured.peer.push_back(whole - leftOut);
    report(state, names, measured);
    return measured;
}

}

#endif
