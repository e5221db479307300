// File > Load and LoadLibraryFile beside the floor: mapping the same file and walking
// its counts. The floor and the first load are each measured in a fresh process, where
// no memory of an earlier case is handed back warm.

#include "library_files.h"
#include "load_floor.h"
#include "loaded_window.h"
#include "peak_memory.h"
#include "probe_run.h"

#include "library/function_library.h"

#include <memory>

namespace {

// Freeing what was read is left out: a first load has nothing to free.
void measureLoad(benchmark::State &state, int categories)
{
    const int records = static_cast<int>(state.range(0));
    const QString fileName = libraryFile(records, categories);
    closeLoadedWindow();
    for (auto _ : state) {
        auto library = std::make_unique<FunctionLibrary>();
        if (!library->LoadLibraryFile(fileName).loaded())
            state.SkipWithError("the file did not load");
        state.PauseTiming();
        library.reset();
        state.ResumeTiming();
    }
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

// The probe's own figure of the time, so that starting a process is not counted.
void measureInFreshProcess(benchmark::State &state, const char *probe, QStringList arguments, int timeFigure)
{
    const int records = static_cast<int>(state.range(0));
    arguments.append(libraryFile(records, kFewCategories));
    for (auto _ : state) {
        const std::optional<QList<double>> figures = runProbe(probe, arguments);
        if (!figures || figures->size() <= timeFigure) {
            state.SkipWithError("the probe failed");
            return;
        }
        state.SetIterationTime(figures->at(timeFigure) / 1e9);
    }
    state.SetBytesProcessed(state.iterations() * libraryFileSize(records, kFewCategories));
}

void LoadFloor_MapAndWalkCounts(benchmark::State &state)
{
    measureInFreshProcess(state, kLoadFloorProbe, {}, 0);
}

// From the chosen name to the lists filled, the first load of the process.
void FileLoad_FreshProcess(benchmark::State &state)
{
    measureInFreshProcess(state, kPeakMemoryProbe, {QLatin1String(kFirstMode)}, 2);
}

} // namespace

BENCHMARK(LoadLibraryFile)->Apply(forEachRecordCount)->Repetitions(kLoadRepetitions)->ReportAggregatesOnly();
BENCHMARK(LoadLibraryFile_HalfAsManyCategories)
    ->Apply(forEachRecordCount)
    ->Repetitions(kLoadRepetitions)
    ->ReportAggregatesOnly();
BENCHMARK(LoadFloor_MapAndWalkCounts)
    ->Apply(forEachRecordCount)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(kLoadRepetitions)
    ->ReportAggregatesOnly();
BENCHMARK(FileLoad_FreshProcess)
    ->Apply(forEachRecordCount)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(kLoadRepetitions)
    ->ReportAggregatesOnly();
