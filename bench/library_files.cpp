// SPDX-License-Identifier: MIT
#include "library_files.h"

#include "loaded_window.h"

#include "library/function_library.h"
#include "library/writer/library_bytes.h"
#include "tests/support/synthetic_library.h"

#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>
#include <utility>

QString libraryFileOnce(const QString &name, const std::function<QByteArray()> &bytes)
{
    // Static, so the directory and the paths handed out last until the program ends, when
    // QTemporaryDir removes the files.
    static QTemporaryDir directory;
    static QHash<QString, QString> written;
    // The name alone decides whether bytes() is called, so it must spell out whatever the content
    // depends on, as libraryFile does with both its counts.
    if (!written.contains(name)) {
        const QString fileName = directory.filePath(name);
        if (!writeBytesToFile(fileName, bytes()))
            throw std::runtime_error("cannot write " + fileName.toStdString());
        // Noted only after a successful write, so a name whose write threw is tried again at the
        // next call.
        written.insert(name, fileName);
    }
    return written.value(name);
}

QString libraryFile(int records, int categories)
{
    return libraryFileOnce(QStringLiteral("library-%1-%2.vfv").arg(records).arg(categories), [&] {
        return syntheticLibraryBytes({.records = records, .categories = categories});
    });
}

void measureLoads(benchmark::State &state, const QString &fileName)
{
    closeLoadedWindow();
    for (auto _ : state) {
        // Held by pointer so that it can be destroyed while the clock is stopped; a plain local
        // would be freed at the end of the body, inside the timing.
        auto library = std::make_unique<FunctionLibrary>();
        if (!library->LoadLibraryFile(fileName).loaded())
            state.SkipWithError("the file did not load");
        state.PauseTiming();
        library.reset();
        state.ResumeTiming();
    }
}

qint64 libraryFileSize(int records, int categories)
{
    // Writes the file first if no case has asked for it yet.
    return QFileInfo(libraryFile(records, categories)).size();
}

std::vector<int> recordCountsUpTo(int largest)
{
    std::vector<int> counts = kRecordCounts;
    for (const auto &[records, variable] :
         {std::pair{3'000'000, "VFV_BENCH_3M"}, {10'000'000, "VFV_BENCH_10M"}}) {
        // A variable set to an empty string counts as unset. With largest at 3'000'000, the
        // 10'000'000 size stays out even when its variable is set.
        if (records <= largest && !qEnvironmentVariableIsEmpty(variable))
            counts.push_back(records);
    }
    return counts;
}

namespace {

void forEach(benchmark::internal::Benchmark *benchmark, const std::vector<int> &counts)
{
    for (int records : counts)
        benchmark->Arg(records);
    benchmark->Unit(benchmark::kMillisecond);
}

} // namespace

void forEachRecordCount(benchmark::internal::Benchmark *benchmark)
{
    forEach(benchmark, kRecordCounts);
}

void forEachLargeRecordCount(benchmark::internal::Benchmark *benchmark)
{
    // The environment is read here, as the cases are registered, so later changes to the variables
    // have no effect.
    forEach(benchmark, recordCountsUpTo(10'000'000));
}
