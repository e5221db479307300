// File > Load beside its floor: mapping the same file, walking its counts and noting each
// record's offset. Both are measured in fresh processes, where no memory of an earlier
// case is handed back warm. LoadLibraryFile alone runs here, one load after another.

#include "library_files.h"
#include "load_floor.h"
#include "loaded_window.h"
#include "peak_memory.h"
#include "probe_run.h"

#include "library/function_library.h"

#include <memory>
#include <optional>

namespace {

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

// The time a probe measured itself, in seconds, so that starting a process is not
// counted; nothing when the probe failed.
std::optional<double> probedSeconds(const char *probe, const QStringList &arguments, int timeFigure)
{
    const std::optional<QList<double>> figures = runProbe(probe, arguments);
    if (!figures || figures->size() <= timeFigure)
        return std::nullopt;
    return figures->at(timeFigure) / 1e9;
}

// From the chosen name to the lists filled, the first load of a fresh process, beside
// the floor measured on the same file just before it, in a fresh process of its own.
void FileLoad_FreshProcess(benchmark::State &state)
{
    const int records = static_cast<int>(state.range(0));
    const QString fileName = libraryFile(records, kFewCategories);
    double floorSeconds = 0;
    double loadSeconds = 0;
    for (auto _ : state) {
        const std::optional<double> floor = probedSeconds(kLoadFloorProbe, {fileName}, 0);
        const std::optional<double> load =
            probedSeconds(kPeakMemoryProbe, {QLatin1String(kFirstMode), fileName}, 2);
        if (!floor || !load) {
            state.SkipWithError("a probe failed");
            return;
        }
        state.SetIterationTime(*load);
        floorSeconds += *floor;
        loadSeconds += *load;
    }
    state.counters["floor_ms"] = benchmark::Counter(1e3 * floorSeconds, benchmark::Counter::kAvgIterations);
    state.counters["per_floor"] = loadSeconds / floorSeconds;
    state.SetBytesProcessed(state.iterations() * libraryFileSize(records, kFewCategories));
}

} // namespace

BENCHMARK(LoadLibraryFile)->Apply(forEachRecordCount)->Repetitions(kLoadRepetitions)->ReportAggregatesOnly();
BENCHMARK(LoadLibraryFile_HalfAsManyCategories)
    ->Apply(forEachRecordCount)
    ->Repetitions(kLoadRepetitions)
    ->ReportAggregatesOnly();
BENCHMARK(FileLoad_FreshProcess)
    ->Apply(forEachRecordCount)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(kLoadRepetitions)
    ->ReportAggregatesOnly();
