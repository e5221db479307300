#include "library_files.h"

#include "library/writer/library_bytes.h"
#include "tests/support/synthetic_library.h"

#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>

#include <stdexcept>

QString libraryFile(int records, int categories)
{
    static QTemporaryDir directory;
    static QHash<QString, QString> written;
    const QString name = QStringLiteral("library-%1-%2.vfv").arg(records).arg(categories);
    if (!written.contains(name)) {
        const QString fileName = directory.filePath(name);
        const SyntheticLibraryShape shape{.records = records, .categories = categories};
        if (!writeBytesToFile(fileName, syntheticLibraryBytes(shape)))
            throw std::runtime_error("cannot write " + fileName.toStdString());
        written.insert(name, fileName);
    }
    return written.value(name);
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
