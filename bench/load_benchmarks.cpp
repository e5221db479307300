// LoadLibraryFile beside the limit: reading the same bytes into memory.

#include "library_files.h"
#include "loaded_window.h"

#include "library/function_library.h"

#include <QFile>

#include <memory>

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

void ReadFileBytes(benchmark::State &state)
{
    const int records = static_cast<int>(state.range(0));
    const QString fileName = libraryFile(records, kFewCategories);
    closeLoadedWindow();
    for (auto _ : state) {
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly))
            state.SkipWithError("the file did not open");
        auto bytes = std::make_unique<QByteArray>(file.readAll());
        benchmark::DoNotOptimize(bytes->data());
        state.PauseTiming();
        bytes.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * libraryFileSize(records, kFewCategories));
}

} // namespace

BENCHMARK(LoadLibraryFile)->Apply(forEachRecordCount)->Repetitions(kLoadRepetitions)->ReportAggregatesOnly();
BENCHMARK(LoadLibraryFile_HalfAsManyCategories)
    ->Apply(forEachRecordCount)
    ->Repetitions(kLoadRepetitions)
    ->ReportAggregatesOnly();
BENCHMARK(ReadFileBytes)->Apply(forEachRecordCount)->Repetitions(kLoadRepetitions)->ReportAggregatesOnly();
