#include "sidebyside.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace sidebyside {

namespace {

std::string shortTime(double microseconds)
{
    char text[32];
    if (microseconds >= 10000)
        std::snprintf(text, sizeof text, "%.1f ms", microseconds / 1000);
    else
        std::snprintf(text, sizeof text, "%.1f us", microseconds);
    return text;
}

std::vector<std::string>& summary()
{
    static std::vector<std::string> lines;
    return lines;
}

}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

int roundCount()
{
    static const int count = [] {
        const char* wanted = std::getenv("BRIVOLTE_BENCH_ROUNDS");
        const int asked = wanted ? std::atoi(wanted) : 0;
        return asked > 0 ? std::max(5, asked) : 9;
    }();
    return count;
}

void rounds(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Iterations(roundCount())->UseManualTime();
}

void report(benchmark::State& state, const Names& names, const Rounds& rounds)
{
    // A round counts when the peer's time is positive: with part of the
    // peer's call timed apart and taken off, noise on a busy machine can
    // leave nothing. Such a round is dropped, and said so.
    const std::size_t total = std::min(rounds.ours.size(), rounds.peer.size());
    std::vector<double> ratios;
    std::vector<double> ours;
    std::vector<double> peer;
    for (std::size_t i = 0; i < total; ++i) {
        if (rounds.peer[i] > 0) {
            ratios.push_back(rounds.ours[i] / rounds.peer[i]);
            ours.push_back(rounds.ours[i]);
            peer.push_back(rounds.peer[i]);
        }
    }
    const std::size_t dropped = total - ratios.size();
    state.counters["rounds"] = double(ratios.size());
    state.counters["rounds_dropped"] = double(dropped);
    state.SetLabel(names.note);
    char line[640];
    if (ratios.empty()) {
        std::snprintf(line, sizeof line, "%-34s   no ratio: all %zu rounds dropped (peer time not positive)%s%s",
                      names.what.c_str(), total, names.note.empty() ? "" : "; ", names.note.c_str());
        summary().push_back(line);
        return;
    }
    const double ratio = median(ratios);
    const double lowest = *std::min_element(ratios.begin(), ratios.end());
    const double highest = *std::max_element(ratios.begin(), ratios.end());
    const double oursUs = median(ours) * 1e6;
    const double peerUs = median(peer) * 1e6;
    state.counters["ours_us"] = oursUs;
    state.counters["peer_us"] = peerUs;
    state.counters["ratio"] = ratio;
    state.counters["ratio_min"] = lowest;
    state.counters["ratio_max"] = highest;

    char counted[112];
    std::snprintf(counted, sizeof counted, " [%zu of %zu rounds counted%s]", ratios.size(), total,
                  dropped ? "; the rest dropped: peer time not positive" : "");
    std::snprintf(line, sizeof line, "%-34s %6.2fx [%5.2f..%5.2f]  %s %s, %s %s%s%s%s", names.what.c_str(), ratio,
                  lowest, highest, names.ours.c_str(), shortTime(oursUs).c_str(), names.peer.c_str(),
                  shortTime(peerUs).c_str(), names.note.empty() ? "" : "; ", names.note.c_str(), counted);
    summary().push_back(line);
}

void addToSummary(const std::string& more)
{
    if (!summary().empty())
        summary().back() += more;
}

void addSummaryLine(const std::string& line)
{
    summary().push_back(line);
}

void printSummary()
{
    if (summary().empty())
        return;
    std::fprintf(stderr,
                 "\nSide by side: ours / peer, median of %d alternated rounds [min..max]; "
                 "times are medians per call over the rounds counted\n",
                 roundCount());
    for (const std::string& line : summary())
        std::fprintf(stderr, "%s\n", line.c_str());
}

}
