// A click on a function near the end of the table: the window finds the row's record
// and fills the function text and description lists. FindFunctionIndex, the lookup by
// name, is measured beside it on the same name.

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

void FunctionClick(benchmark::State &state)
{
    LoadedWindow &window = windowListingEveryFunction(state);
    ListBox &list = window.lstFunctions();
    const int lastRow = list.rowCount() - 1;
    for (auto _ : state)
        list.selectRow(lastRow);
    state.counters["text_rows"] = window.lstFuncView().rowCount();
    state.counters["description_rows"] = window.lstDesc().rowCount();
}

void FindFunctionIndex(benchmark::State &state)
{
    const FunctionLibrary &library = windowListingEveryFunction(state).library();
    const QString name = library.table()->name(library.table()->UpperIndex());
    for (auto _ : state)
        benchmark::DoNotOptimize(library.FindFunctionIndex(name));
    state.counters["found"] = library.FindFunctionIndex(name).value_or(-1);
}

} // namespace

BENCHMARK(FunctionClick)->Apply(forEachRecordCount);
BENCHMARK(FindFunctionIndex)->Apply(forEachRecordCount);
