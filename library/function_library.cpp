// SPDX-License-Identifier: MIT
#include "function_library.h"

#include "library/platform/memory_status.h"
#include "library/reading/library_file.h"
#include "library/reading/library_reader.h"
#include "library/search/search_key.h"
#include "library/words/windows1252.h"

#include <QThreadPool>

#include <exception>
#include <stdexcept>

namespace {

constexpr qint64 kMegabyte = 1024 * 1024;

// Freeing a table of this size or more takes long enough to be felt, and leaves memory
// in the heap worth giving back.
constexpr qint64 kLargeTable = 64 * kMegabyte;

// Frees a large table on a worker thread, so that the window need not wait, then gives
// the heap's freed memory back to the system.
void releaseTable(const FunctionTable *table) noexcept
{
    if (table->memoryBytes() >= kLargeTable) {
        try {
            QThreadPool::globalInstance()->start([table] {
                delete table;
                returnFreedMemoryToSystem();
            });
            return;
        } catch (const std::exception &) {
            // No thread to be had: freed here instead.
        }
    }
    delete table;
}

std::shared_ptr<const FunctionTable> shared(FunctionTable table)
{
    return std::shared_ptr<const FunctionTable>(new FunctionTable(std::move(table)), releaseTable);
}

PreparedLoad readTable(const QString &fileName, const AvailableMemory &availableMemory,
                       LoadProgress *progress)
{
    LibraryFile::Opened opened = LibraryFile::open(fileName);
    if (!opened.file)
        return {nullptr, failedToOpen(fileName, opened.error)};
    ReadResult read = readLibrary(*opened.file, availableMemory, progress);
    if (!read.table)
        return {nullptr, failedToRead(fileName, read)};
    return {shared(std::move(*read.table)), {}};
}

} // namespace

LoadResult FunctionLibrary::LoadLibraryFile(const QString &fileName, LoadProgress *progress)
{
    return commit(prepare(fileName, progress));
}

PreparedLoad FunctionLibrary::prepare(const QString &fileName, LoadProgress *progress) const
{
    return preparer(fileName)(progress);
}

// A request too large to make (std::length_error) is memory the table cannot have, as
// much as one the system refuses.
std::function<PreparedLoad(LoadProgress *)> FunctionLibrary::preparer(const QString &fileName) const
{
    return [fileName,
            availableMemory = m_availableMemory ? m_availableMemory : AvailableMemory(systemAvailableMemory)](
               LoadProgress *progress) -> PreparedLoad {
        try {
            return readTable(fileName, availableMemory, progress);
        } catch (const std::length_error &) {
            return {nullptr, notEnoughMemoryToLoad(fileName)};
        } catch (const std::exception &failure) {
            return {nullptr, failedToLoad(fileName, failure)};
        }
    };
}

LoadResult FunctionLibrary::commit(PreparedLoad prepared)
{
    if (!prepared.table)
        return {prepared.error};
    m_state.table = std::move(prepared.table);
    return {};
}

void FunctionLibrary::replaceCategoryNames(QStringList names)
{
    m_state.categoryNames = std::make_shared<const SavedCategoryNames>(std::move(names));
}

std::optional<int> FunctionLibrary::FindFunctionIndex(const QString &name) const
{
    if (!m_state.table)
        return std::nullopt;
    // Equal names have equal keys: the keys lie in memory in order, the names only in
    // their records.
    const FunctionTable &table = *m_state.table;
    const QByteArray key = keyOfText(name);
    for (int index = 0; index < table.size(); ++index) {
        if (table.nameKeys().key(index) == QByteArrayView(key)
            && spellsWindows1252(table.nameBytes(index), name))
            return index;
    }
    return std::nullopt;
}
