#include "function_list.h"

void FunctionList::showRecords(const FunctionTable &table, std::vector<int> records,
                               const std::optional<FunctionSearch> &builtBy)
{
    m_highlight.setBuiltBy(builtBy);
    m_control.setPickedRows(table.names(), records);
    m_records = std::move(records);
}

void FunctionList::clear()
{
    m_records.clear();
    m_highlight.setBuiltBy(std::nullopt);
    m_control.clear();
}

std::optional<int> FunctionList::selectedRecord() const
{
    const int row = m_control.selectedIndex();
    if (row < 0 || row >= static_cast<int>(m_records.size()))
        return std::nullopt;
    return m_records[row];
}

QString FunctionList::selectedText() const
{
    const int row = m_control.selectedIndex();
    return row < 0 ? QString() : m_control.rowText(row);
}
