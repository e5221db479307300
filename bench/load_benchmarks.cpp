// SPDX-License-Identifier: MIT
// File > Load beside its floors, each measured in a fresh process, where no memory of an
// earlier case is handed back warm:
//   FileLoad_FreshProcess - from the chosen name to the lists filled, the window already
//       painted (the reported time), beside the floors measured on the same file just
//       before it: mapping the file, and reading it into fresh memory, each walking every
//       count and noting each record's offset (bench/load_floor.h); then the same load
//       once more over the loaded library, and the peak memory of both;
//   FileLoad_SmallOverBig - File > Load of a library of the smallest size over one of the
//       given size (the reported time), and the resident memory it leaves beside that of
//       a fresh start that loads only the small one.
// LoadLibraryFile alone runs in the benchmark's own process, one load after another.

#include "goals.h"
#include "library_files.h"
#include "load_floor.h"
#include "loaded_window.h"
#include "peak_memory.h"
#include "probe_run.h"

#include "library/function_library.h"

#include <optional>

namespace {

constexpr double kMiB = 1024.0 * 1024.0;

void measureLoad(benchmark::State &state, int categories)
{
    const int records = static_cast<int>(state.range(0));
    measureLoads(state, libraryFile(records, categories));
    state.SetBytesProcessed(state.iterations() * libraryFileSize(records, categories));
}

void LoadLibraryFile(benchmark::State &state)
{
    measureLoad(state, kFewCategories);
}

void LoadLibraryFile_HalfAsManyCategories(benchmark::State &state)
{
    measureLoad(state, halfAsManyCategories(static_cast<int>(state.range(0))));
}

// The time a floor probe measured itself, in seconds, so that starting a process is not
// counted; nothing when the probe failed.
std::optional<double> floorSeconds(const char *floor, const QString &fileName)
{
    const std::optional<QList<double>> figures = runProbe(kLoadFloorProbe, {QLatin1String(floor), fileName});
    if (!figures || figures->isEmpty())
        return std::nullopt;
    return figures->constFirst() / 1e9;
}

// What the peak-memory probe printed (see peak_memory.h).
struct ProbedLoad {
    double startMiB;
    double peakMiB;
    double seconds;
    double settledMiB;
};

std::optional<ProbedLoad> probedLoad(const QStringList &arguments)
{
    const std::optional<QList<double>> figures = runProbe(kPeakMemoryProbe, arguments);
    if (!figures || figures->size() < 4)
        return std::nullopt;
    return ProbedLoad{figures->at(0) / 1024.0, figures->at(1) / 1024.0, figures->at(2) / 1e9,
                      figures->at(3) / 1024.0};
}

// Sums of the figures of each repetition's runs.
struct LoadFigures {
    double mapFloor = 0;
    double readFloor = 0;
    double first = 0;
    double second = 0;
    double firstPeakMiB = 0;
    double secondPeakMiB = 0;
};

bool addFigures(LoadFigures &sums, const QString &fileName, benchmark::State &state)
{
    const std::optional<double> mapFloor = floorSeconds(kMapFloor, fileName);
    const std::optional<double> readFloor = floorSeconds(kReadFloor, fileName);
    const std::optional<ProbedLoad> first = probedLoad({QLatin1String(kFirstMode), fileName});
    const std::optional<ProbedLoad> second = probedLoad({QLatin1String(kAgainMode), fileName});
    if (!mapFloor || !readFloor || !first || !second)
        return false;
    state.SetIterationTime(first->seconds);
    sums.mapFloor += *mapFloor;
    sums.readFloor += *readFloor;
    sums.first += first->seconds;
    sums.second += second->seconds;
    sums.firstPeakMiB += first->peakMiB;
    sums.secondPeakMiB += second->peakMiB;
    return true;
}

void FileLoad_FreshProcess(benchmark::State &state)
{
    closeLoadedWindow();
    const int records = static_cast<int>(state.range(0));
    const QString fileName = libraryFile(records, kFewCategories);
    LoadFigures sums;
    for (auto _ : state) {
        if (!addFigures(sums, fileName, state)) {
            state.SkipWithError("a probe failed");
            return;
        }
    }
    const auto average = [&](double sum) {
        return benchmark::Counter(sum, benchmark::Counter::kAvgIterations);
    };
    const double fileMiB = libraryFileSize(records, kFewCategories) / kMiB * state.iterations();
    state.counters["file_MiB"] = libraryFileSize(records, kFewCategories) / kMiB;
    state.counters["map_floor_ms"] = average(1e3 * sums.mapFloor);
    state.counters["read_floor_ms"] = average(1e3 * sums.readFloor);
    state.counters["per_map_floor"] = sums.first / sums.mapFloor;
    state.counters["per_read_floor"] = sums.first / sums.readFloor;
    if (records == kRecordCounts.front())
        state.counters["per_limit"] = 1e3 * sums.first / state.iterations() / kSmallLoadMs;
    state.counters["second_ms"] = average(1e3 * sums.second);
    state.counters["second_per_first"] = sums.second / sums.first;
    state.counters["first_peak_per_file"] = sums.firstPeakMiB / fileMiB;
    state.counters["second_peak_per_file"] = sums.secondPeakMiB / fileMiB;
    state.SetBytesProcessed(state.iterations() * libraryFileSize(records, kFewCategories));
}

void FileLoad_SmallOverBig(benchmark::State &state)
{
    closeLoadedWindow();
    const QString big = libraryFile(static_cast<int>(state.range(0)), kFewCategories);
    const QString small = libraryFile(kRecordCounts.front(), kFewCategories);
    double over = 0;
    double fresh = 0;
    for (auto _ : state) {
        const std::optional<ProbedLoad> overBig = probedLoad({QLatin1String(kOverMode), big, small});
        const std::optional<ProbedLoad> alone = probedLoad({QLatin1String(kFirstMode), small});
        if (!overBig || !alone) {
            state.SkipWithError("a probe failed");
            return;
        }
        state.SetIterationTime(overBig->seconds);
        over += overBig->settledMiB;
        fresh += alone->settledMiB;
    }
    const auto average = [&](double sum) {
        return benchmark::Counter(sum, benchmark::Counter::kAvgIterations);
    };
    state.counters["steady_MiB"] = average(over);
    state.counters["fresh_MiB"] = average(fresh);
    state.counters["extra_MiB"] = average(over - fresh);
}

} // namespace

BENCHMARK(LoadLibraryFile)->Apply(forEachRecordCount)->Repetitions(kLoadRepetitions)->ReportAggregatesOnly();
BENCHMARK(LoadLibraryFile_HalfAsManyCategories)
    ->Apply(forEachRecordCount)
    ->Repetitions(kLoadRepetitions)
    ->ReportAggregatesOnly();
BENCHMARK(FileLoad_FreshProcess)
    ->Apply(forEachLargeRecordCount)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(kLoadRepetitions)
    ->ReportAggregatesOnly();
BENCHMARK(FileLoad_SmallOverBig)
    ->Apply(forEachLargeRecordCount)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(kLoadRepetitions)
    ->ReportAggregatesOnly();
