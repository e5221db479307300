// SPDX-License-Identifier: MIT
// A click on a function near the end of the table (the last one with a description):
// the window finds the row's record and fills the function text and description lists.
// FindFunctionIndex, the lookup by name, is measured beside it on the same name.

#include "library_files.h"
#include "loaded_window.h"

namespace {

LoadedWindow &windowListingEveryFunction(benchmark::State &state)
{
    const int records = static_cast<int>(state.range(0));
    LoadedWindow &window = loadedWindow(libraryFile(records, halfAsManyCategories(records)));
    window.setCategoryFilter(false);
    return window;
}

// The last function that has a description, so that both lists get rows.
int lastRecordWithDescription(const FunctionTable &table)
{
    int record = table.UpperIndex();
    while (record > 0 && table.description(record).isEmpty())
        --record;
    return record;
}

// With the category filter off, row and record are the same.
void FunctionClick(benchmark::State &state)
{
    LoadedWindow &window = windowListingEveryFunction(state);
    ListBox &list = window.lstFunctions();
    const int row = lastRecordWithDescription(*window.library().table());
    for (auto _ : state)
        list.setSelectedIndex(row);
    state.counters["row"] = row;
    state.counters["text_rows"] = window.lstFuncView().rowCount();
    state.counters["description_rows"] = window.lstDesc().rowCount();
}

void FindFunctionIndex(benchmark::State &state)
{
    const FunctionLibrary &library = windowListingEveryFunction(state).library();
    const QString name = library.table()->name(lastRecordWithDescription(*library.table()));
    for (auto _ : state)
        benchmark::DoNotOptimize(library.FindFunctionIndex(name));
    state.counters["found"] = library.FindFunctionIndex(name).value_or(-1);
}

} // namespace

BENCHMARK(FunctionClick)->Apply(forEachRecordCount)->Unit(benchmark::kMicrosecond);
BENCHMARK(FindFunctionIndex)->Apply(forEachRecordCount)->Unit(benchmark::kMicrosecond);
