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

QString libraryFileOnce(const QString &name, const std::function<QByteArray()> &bytes)
{
    static QTemporaryDir directory;
    static QHash<QString, QString> written;
    if (!written.contains(name)) {
        const QString fileName = directory.filePath(name);
        if (!writeBytesToFile(fileName, bytes()))
            throw std::runtime_error("cannot write " + fileName.toStdString());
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
    return QFileInfo(libraryFile(records, categories)).size();
}

void forEachRecordCount(benchmark::internal::Benchmark *benchmark)
{
    for (int records : kRecordCounts)
        benchmark->Arg(records);
    benchmark->Unit(benchmark::kMillisecond);
}
