#include "function_library.h"

#include "library_file.h"
#include "library_reader.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <new>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("FunctionLibrary", text);
}

// What the user needs first is what the failure means; the detail follows.
QString failedRead(const QString &fileName, const ReadResult &read)
{
    switch (read.failure) {
    case ReadResult::Failure::NotALibrary:
        return tr("\"%1\" is not a function library file: %2.").arg(fileName, read.detail);
    case ReadResult::Failure::Damaged:
        return tr("\"%1\" is damaged: %2.").arg(fileName, read.detail);
    case ReadResult::Failure::Unreadable:
    case ReadResult::Failure::Cancelled:
    case ReadResult::Failure::None:
        break;
    }
    return tr("\"%1\" cannot be read: %2.").arg(fileName, read.detail);
}

} // namespace

QString notEnoughMemoryToLoad(const QString &fileName)
{
    constexpr qint64 kMegabyte = 1024 * 1024;
    const qint64 megabytes = (QFileInfo(fileName).size() + kMegabyte - 1) / kMegabyte;
    return tr("There is not enough memory to load \"%1\" (%2 MB).").arg(fileName).arg(megabytes);
}

LoadResult FunctionLibrary::LoadLibraryFile(const QString &fileName, LoadProgress *progress)
{
    try {
        std::shared_ptr<const FunctionTable> table;
        {
            LibraryFile::Opened opened = LibraryFile::open(fileName);
            if (!opened.file)
                return {tr("\"%1\" cannot be opened: %2.").arg(fileName, opened.error)};
            ReadResult read = readLibrary(*opened.file, progress);
            if (!read.table)
                return {failedRead(fileName, read)};
            table = std::make_shared<const FunctionTable>(std::move(*read.table));
        }
        m_state.table = std::move(table);
        return {};
    } catch (const std::bad_alloc &) {
        return {notEnoughMemoryToLoad(fileName)};
    }
}

void FunctionLibrary::replaceCategoryNames(QStringList names)
{
    m_state.categoryNames = std::make_shared<const SavedCategoryNames>(std::move(names));
}

std::optional<int> FunctionLibrary::FindFunctionIndex(const QString &name) const
{
    if (!m_state.table)
        return std::nullopt;
    const qsizetype found = m_state.table->names().indexOf(name);
    if (found < 0)
        return std::nullopt;
    return static_cast<int>(found);
}
