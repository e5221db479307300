// LoadLibraryFile beside the floor: mapping the same file and walking its counts, in a
// fresh process.

#include "library_files.h"
#include "load_floor.h"
#include "loaded_window.h"

#include "library/function_library.h"

#include <QCoreApplication>
#include <QProcess>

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

// The probe's own figure, so that starting a process is not counted.
void LoadFloor_MapAndWalkCounts(benchmark::State &state)
{
    const int records = static_cast<int>(state.range(0));
    const QString fileName = libraryFile(records, kFewCategories);
    const QString probe = QCoreApplication::applicationDirPath() + '/' + QLatin1String(kLoadFloorProbe);
    for (auto _ : state) {
        QProcess process;
        process.start(probe, {fileName});
        if (!process.waitForFinished(-1) || process.exitCode() != 0) {
            state.SkipWithError("the probe failed");
            return;
        }
        const QList<QByteArray> figures = process.readAllStandardOutput().trimmed().split(' ');
        state.SetIterationTime(figures.value(0).toDouble() / 1e9);
    }
    state.SetBytesProcessed(state.iterations() * libraryFileSize(records, kFewCategories));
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
