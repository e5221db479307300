/*
 * Keeps the function list's rows and the search they are marked for in step. For a chosen subset
 * the caller first fills the vector from recordsToShow(), then calls showRecords(), which reads
 * that same vector.
 */
#include "function_list.h"

std::vector<int> &FunctionList::recordsToShow(int tableSize)
{
    m_records.clear();
    // clear() keeps the capacity; for a table of 100, room for 250 is given up and room for 150
    // kept.
    if (m_records.capacity() > 2 * static_cast<std::size_t>(tableSize))
        m_records = std::vector<int>();
    return m_records;
}

void FunctionList::showRecords(std::shared_ptr<const FunctionTable> table,
                               const std::optional<FunctionSearch> &builtBy)
{
    m_highlight.setBuiltBy(builtBy);
    m_control.setPickedRows(std::move(table), m_records);
}

void FunctionList::showEveryRecord(std::shared_ptr<const FunctionTable> table,
                                   const std::optional<FunctionSearch> &builtBy)
{
    m_highlight.setBuiltBy(builtBy);
    m_control.setAllRows(std::move(table));
}

void FunctionList::clear()
{
    m_highlight.setBuiltBy(std::nullopt);
    m_control.clear();
}

std::optional<int> FunctionList::selectedRecord() const
{
    // Row and record differ: with records 4 and 9 gathered, row 1 is record 9.
    const int record = m_control.pickedIndex(m_control.selectedIndex());
    if (record < 0)
        return std::nullopt;
    return record;
}

QString FunctionList::selectedText() const
{
    const int row = m_control.selectedIndex();
    return row < 0 ? QString() : m_control.rowText(row);
}
