// SPDX-License-Identifier: MIT
// StartUp_FreshProcess - the viewer's program as built, started in a fresh process, from
// exec to its window's first frame painted (the reported time, the median of kStartRuns),
// beside the same for a Qt Widgets program of one window (bench/one_window_main.cpp), the
// two started in turn so that both meet the same machine. Into both is preloaded the probe
// that prints the moment of the first frame (bench/first_frame_probe.cpp).

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

namespace {

constexpr int kStartRuns = 7;
constexpr int kRepetitions = 3;
constexpr char kFloorProgram[] = "vfv_start_up_floor";

qint64 steadyNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Seconds from starting the program to its first frame; nothing when it failed.
std::optional<double> startSeconds(const QString &program)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(VFV_FIRST_FRAME_PROBE));
    process.setProcessEnvironment(environment);
    const qint64 started = steadyNanoseconds();
    process.start(program, {});
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return std::nullopt;
    bool number = false;
    const qint64 painted = process.readAllStandardOutput().trimmed().toLongLong(&number);
    if (!number)
        return std::nullopt;
    return (painted - started) / 1e9;
}

double median(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

void StartUp_FreshProcess(benchmark::State &state)
{
    double viewerSum = 0;
    double floorSum = 0;
    for (auto _ : state) {
        std::vector<double> viewer;
        std::vector<double> floor;
        for (int run = 0; run < kStartRuns; ++run) {
            const std::optional<double> floorRun =
                startSeconds(QCoreApplication::applicationDirPath() + '/' + QLatin1String(kFloorProgram));
            const std::optional<double> viewerRun = startSeconds(QStringLiteral(VFV_VIEWER_PROGRAM));
            if (!floorRun || !viewerRun) {
                state.SkipWithError("a probe failed");
                return;
            }
            floor.push_back(*floorRun);
            viewer.push_back(*viewerRun);
        }
        const double viewerSeconds = median(viewer);
        state.SetIterationTime(viewerSeconds);
        viewerSum += viewerSeconds;
        floorSum += median(floor);
    }
    state.counters["floor_ms"] = benchmark::Counter(1e3 * floorSum, benchmark::Counter::kAvgIterations);
    state.counters["per_floor"] = viewerSum / floorSum;
}

} // namespace

BENCHMARK(StartUp_FreshProcess)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly();
