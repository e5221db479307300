#include "function_library.h"

#include "library_reader.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {

QString failedLoad(const QString &fileName, const QString &reason)
{
    return QCoreApplication::translate("FunctionLibrary", "Cannot load \"%1\": %2.").arg(fileName, reason);
}

} // namespace

LoadResult FunctionLibrary::LoadLibraryFile(const QString &fileName)
{
    // A device or a pipe could be read forever, or block the open itself.
    const QFileInfo info(fileName);
    if (info.exists() && !info.isFile())
        return {failedLoad(fileName,
                           QCoreApplication::translate("FunctionLibrary", "it is not an ordinary file"))};
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {failedLoad(fileName, file.errorString())};
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {failedLoad(fileName, file.errorString())};
    file.close();

    ReadResult read = readLibrary(std::move(bytes));
    if (!read.table)
        return {failedLoad(fileName, read.error)};
    m_table = std::move(read.table);
    return {};
}

std::optional<int> FunctionLibrary::FindFunctionIndex(const QString &name) const
{
    if (!m_table)
        return std::nullopt;
    const qsizetype found = m_table->names().indexOf(name);
    if (found < 0)
        return std::nullopt;
    return static_cast<int>(found);
}
