/*
 * Turns the times of two sides, taken round by round, into a median ratio and one line of text per
 * comparison. report() pairs the rounds, sets the counters and appends its line to a list that
 * lives as long as the process; printSummary() writes the list out at the end. addToSummary()
 * extends whichever line is last, so it has to come straight after the report() it belongs to. The
 * list has no lock, so calls must not overlap between threads.
 */
#include "sidebyside.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace sidebyside {

namespace {

// The unit changes at 10000 microseconds: 9999 gives "9999.0 us", 12500 gives "12.5 ms".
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

// Takes a copy because sorting reorders it. Infinite ratios sort last, so {1, 2, inf} still gives
// 2, but {1, inf} averages to infinity.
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
    // Read once, so the iterations registered and the number in the summary's heading agree.
    // Unset, zero, negative or non-numeric text gives 9; 3 is raised to 5.
    static const int count = [] {
        const char* wanted = std::getenv("BRIVOLTE_BENCH_ROUNDS");
        const int asked = wanted ? std::atoi(wanted) : 0;
        return asked > 0 ? std::max(5, asked) : 9;
    }();
    return count;
}

void rounds(benchmark::internal::Benchmark* benchmark) { benchmark->Iterations(roundCount())->UseManualTime(); }

void report(benchmark::State& state, const Names& names, const Rounds& rounds)
{
    // Every round counts, on both sides alike. A peer time of nothing or
    // less (the part of the peer's call left out took, by its median, as
    // long as the whole call did in that round) is a round where ours
    // cannot be shown faster: it counts as an infinite ratio, never dropped,
    // and the summary says how many there were.
    const std::size_t total = std::min(rounds.ours.size(), rounds.peer.size());
    std::vector<double> ratios;
    std::size_t nothingLeft = 0;
    for (std::size_t i = 0; i < total; ++i) {
        if (rounds.peer[i] > 0) {
            // Below 1 means ours was faster: 2 us against 4 us is 0.5.
            ratios.push_back(rounds.ours[i] / rounds.peer[i]);
        } else {
            ratios.push_back(std::numeric_limits<double>::infinity());
            ++nothingLeft;
        }
    }
    // Cut to the paired rounds, so the medians cover the same rounds as the ratios.
    const std::vector<double> ours(rounds.ours.begin(), rounds.ours.begin() + std::ptrdiff_t(total));
    const std::vector<double> peer(rounds.peer.begin(), rounds.peer.begin() + std::ptrdiff_t(total));
    state.counters["rounds"] = double(total);
    state.counters["rounds_peer_nothing_left"] = double(nothingLeft);
    state.SetLabel(names.note);
    char line[640];
    if (ratios.empty()) {
        std::snprintf(line, sizeof line, "%-34s   no ratio: no rounds%s%s", names.what.c_str(),
                      names.note.empty() ? "" : "; ", names.note.c_str());
        summary().push_back(line);
        return;
    }
    // The median of the ratios, not the ratio of the medians, since the two times of one round
    // were taken next to each other. Ours 1, 2, 6 against peer 4, 2, 3 gives ratios 0.25, 1, 2 and
    // so 1, where the medians would give 2/3.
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

    char counted[160];
    if (nothingLeft)
        std::snprintf(counted, sizeof counted,
                      " [all %zu rounds counted; %zu left nothing of the peer's call, counted as infinite ratios]",
                      total, nothingLeft);
    else
        std::snprintf(counted, sizeof counted, " [all %zu rounds counted]", total);
    std::snprintf(line, sizeof line, "%-34s %6.2fx [%5.2f..%5.2f]  %s %s, %s %s%s%s%s", names.what.c_str(), ratio,
                  lowest, highest, names.ours.c_str(), shortTime(oursUs).c_str(), names.peer.c_str(),
                  shortTime(peerUs).c_str(), names.note.empty() ? "" : "; ", names.note.c_str(), counted);
    summary().push_back(line);
}

void addToSummary(const std::string& more)
{
    // With no line yet, the text is dropped.
    if (!summary().empty())
        summary().back() += more;
}

void addSummaryLine(const std::string& line) { summary().push_back(line); }

void printSummary()
{
    if (summary().empty())
        return;
    std::fprintf(stderr,
                 "\nSide by side: ours / peer, median of %d alternated rounds [min..max]; "
                 "times are medians per call over all rounds\n",
                 roundCount());
    for (const std::string& line : summary())
        std::fprintf(stderr, "%s\n", line.c_str());
}

}
