// SPDX-License-Identifier: MIT
// The whole load sequence behind File > Load, with few categories and with very many:
// a cost that grows with records times categories shows as a gap between the two.

#include "library_files.h"
#include "loaded_window.h"

namespace {

void measureLoadSequence(benchmark::State &state, int categories)
{
    const int records = static_cast<int>(state.range(0));
    closeLoadedWindow();
    LoadedWindow window(libraryFile(records, categories));
    for (auto _ : state)
        window.load();
    state.counters["categories"] = window.lstCat().rowCount();
    state.counters["listed"] = window.lstFunctions().rowCount();
    state.SetBytesProcessed(state.iterations() * libraryFileSize(records, categories));
}

void LoadSequence_FewCategories(benchmark::State &state)
{
    measureLoadSequence(state, kFewCategories);
}

void LoadSequence_HalfAsManyCategories(benchmark::State &state)
{
    measureLoadSequence(state, halfAsManyCategories(static_cast<int>(state.range(0))));
}

} // namespace

BENCHMARK(LoadSequence_FewCategories)
    ->Apply(forEachRecordCount)
    ->Repetitions(kLoadRepetitions)
    ->ReportAggregatesOnly();
BENCHMARK(LoadSequence_HalfAsManyCategories)
    ->Apply(forEachRecordCount)
    ->Repetitions(kLoadRepetitions)
    ->ReportAggregatesOnly();
