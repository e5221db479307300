// SPDX-License-Identifier: MIT
#pragma once

#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include <algorithm>
#include <vector>

// The goals the benchmarks report as ratios, each beside the figure it must stay within:
//   per_floor      - a list action against its floor (8-bit scan + one repaint of a plain
//                    QListView of the rows on screen): ≤ 3;
//   per_key_read   - a list action against one single-core read of every key byte and
//                    that plain repaint: ≤ 1.5 at 10M;
//   per_frame      - a list action against one frame, 16 ms: ≤ 1 at 10M;
//   per_limit      - a time against the most it may take (a list action 16 ms at 1M
//                    records, 50 at 3M, 150 at 10M; navigation 2 ms; File > Load 20 ms
//                    at 10k): ≤ 1;
//   per_read_floor - File > Load against reading the file into fresh memory: ≤ 1.5 from
//                    100k;
//   second_per_first
//                  - a second File > Load over the first against the first: ≤ 1.3 at 10M;
//   first_peak_per_file, second_peak_per_file
//                  - peak memory against the file: ≤ 1.2 first load, ≤ 2.3 second load;
//   per_floor      - also the start-up against a one-label Qt Widgets program's: ≤ 1.1;
//   extra_MiB      - steady memory after a small load over a big one, beyond a fresh
//                    start's: ≤ 50.
inline constexpr double kNavigationMs = 2.0;
inline constexpr double kFrameMs = 16.0;
inline constexpr double kSmallLoadMs = 20.0;
// Floors are the median of this many runs.
inline constexpr int kFloorRuns = 5;

// 0 when no time is set for that size.
inline double listActionLimitMs(int records)
{
    switch (records) {
    case 1'000'000:
        return 16;
    case 3'000'000:
        return 50;
    case 10'000'000:
        return 150;
    default:
        return 0;
    }
}

// The median of that many runs of the work, in seconds.
template <typename Work> double medianSeconds(int runs, Work work)
{
    std::vector<double> seconds;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        seconds.push_back(timer.nsecsElapsed() / 1e9);
    }
    std::nth_element(seconds.begin(), seconds.begin() + runs / 2, seconds.end());
    return seconds[runs / 2];
}

// Times each iteration's step with the benchmark's manual clock and gives the total.
template <typename Prepare, typename Step>
double timeSteps(benchmark::State &state, Prepare prepare, Step step)
{
    double total = 0;
    for (auto _ : state) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        step();
        const double seconds = timer.nsecsElapsed() / 1e9;
        state.SetIterationTime(seconds);
        total += seconds;
    }
    return total;
}

// What a list action is held against, in seconds: the floor's scan, a single-core read of
// every key byte, and the repaint of a plain list of the rows on screen.
struct ListActionFloor {
    double scan = 0;
    double read = 0;
    double repaint = 0;
};

// Counters of a list action that took windowSeconds on average, beside its floors.
inline void reportListAction(benchmark::State &state, double windowSeconds, const ListActionFloor &floor,
                             int records)
{
    const double floorSeconds = floor.scan + floor.repaint;
    state.counters["scan_ms"] = 1e3 * floor.scan;
    state.counters["read_ms"] = 1e3 * floor.read;
    state.counters["repaint_ms"] = 1e3 * floor.repaint;
    state.counters["floor_ms"] = 1e3 * floorSeconds;
    state.counters["per_floor"] = windowSeconds / floorSeconds;
    state.counters["per_key_read"] = windowSeconds / (floor.read + floor.repaint);
    state.counters["per_frame"] = 1e3 * windowSeconds / kFrameMs;
    if (const double limitMs = listActionLimitMs(records); limitMs > 0)
        state.counters["per_limit"] = 1e3 * windowSeconds / limitMs;
}
