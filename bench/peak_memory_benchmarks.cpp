// SPDX-License-Identifier: MIT
// Peak memory of a fresh process that loads the library, beside the file's size (File >
// Load in a window already shown, first and second, is in FileLoad_FreshProcess). The
// time reported is the probe's whole run and means nothing.

#include "library_files.h"
#include "loaded_window.h"
#include "peak_memory.h"
#include "probe_run.h"

namespace {

constexpr double kMiB = 1024.0 * 1024.0;

void measurePeakMemory(benchmark::State &state, const char *mode, int categories)
{
    closeLoadedWindow();
    const int records = static_cast<int>(state.range(0));
    const QString fileName = libraryFile(records, categories);
    QList<double> figures;
    for (auto _ : state) {
        const std::optional<QList<double>> probed =
            runProbe(kPeakMemoryProbe, {QLatin1String(mode), fileName});
        if (!probed || probed->size() < 2) {
            state.SkipWithError("the probe failed");
            return;
        }
        figures = *probed;
    }
    const double fileMiB = libraryFileSize(records, categories) / kMiB;
    const double beforeMiB = figures.value(0) / 1024.0;
    const double peakMiB = figures.value(1) / 1024.0;
    state.counters["file_MiB"] = fileMiB;
    state.counters["start_MiB"] = beforeMiB;
    state.counters["peak_MiB"] = peakMiB;
    state.counters["peak_per_file"] = peakMiB / fileMiB;
    state.counters["growth_per_file"] = (peakMiB - beforeMiB) / fileMiB;
}

void PeakMemory_LoadLibraryFile(benchmark::State &state)
{
    measurePeakMemory(state, kTableMode, kFewCategories);
}

void PeakMemory_Window_FewCategories(benchmark::State &state)
{
    measurePeakMemory(state, kWindowMode, kFewCategories);
}

void PeakMemory_Window_HalfAsManyCategories(benchmark::State &state)
{
    measurePeakMemory(state, kWindowMode, halfAsManyCategories(static_cast<int>(state.range(0))));
}

} // namespace

BENCHMARK(PeakMemory_LoadLibraryFile)->Apply(forEachRecordCount)->Iterations(1);
BENCHMARK(PeakMemory_Window_FewCategories)->Apply(forEachRecordCount)->Iterations(1);
BENCHMARK(PeakMemory_Window_HalfAsManyCategories)->Apply(forEachRecordCount)->Iterations(1);
