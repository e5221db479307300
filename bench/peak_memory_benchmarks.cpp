// Peak memory of a fresh process that loads the library, beside the file's size.
// The time reported is the probe's whole run and means nothing.

#include "library_files.h"
#include "peak_memory.h"

#include <QCoreApplication>
#include <QProcess>

namespace {

constexpr double kMiB = 1024.0 * 1024.0;

void measurePeakMemory(benchmark::State &state, const char *mode, int categories)
{
    const int records = static_cast<int>(state.range(0));
    const QString fileName = libraryFile(records, categories);
    const QString probe = QCoreApplication::applicationDirPath() + '/' + QLatin1String(kPeakMemoryProbe);
    QStringList figures;
    for (auto _ : state) {
        QProcess process;
        process.start(probe, {QLatin1String(mode), fileName});
        if (!process.waitForFinished(-1) || process.exitCode() != 0) {
            state.SkipWithError("the probe failed");
            return;
        }
        figures = QString::fromLatin1(process.readAllStandardOutput()).split(' ');
    }
    const double fileMiB = libraryFileSize(records, categories) / kMiB;
    const double beforeMiB = figures.value(0).toDouble() / 1024.0;
    const double peakMiB = figures.value(1).toDouble() / 1024.0;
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

void PeakMemory_SecondLoad_FewCategories(benchmark::State &state)
{
    measurePeakMemory(state, kAgainMode, kFewCategories);
}

} // namespace

BENCHMARK(PeakMemory_LoadLibraryFile)->Apply(forEachRecordCount)->Iterations(1);
BENCHMARK(PeakMemory_Window_FewCategories)->Apply(forEachRecordCount)->Iterations(1);
BENCHMARK(PeakMemory_Window_HalfAsManyCategories)->Apply(forEachRecordCount)->Iterations(1);
BENCHMARK(PeakMemory_SecondLoad_FewCategories)->Apply(forEachRecordCount)->Iterations(1);
