// SPDX-License-Identifier: MIT
#include "function_list.h"

#include "library/words/viewer_text.h"

namespace {

QString howToLoad()
{
    return ViewerText::tr("No library loaded yet. Choose File > Load to open one.");
}

QString whyEmpty(const FunctionTable &table, const std::optional<FunctionSearch> &builtBy)
{
    if (builtBy)
        return ViewerText::tr("No function matches the search.");
    if (table.size() == 0)
        return ViewerText::tr("This library holds no functions.");
    return ViewerText::tr("No function to list: choose a category.");
}

// The table's names, which keep the table for as long as the list shows them.
std::shared_ptr<const RowTexts> namesOf(std::shared_ptr<const FunctionTable> table)
{
    const RowTexts &names = table->names();
    return {std::move(table), &names};
}

} // namespace

FunctionList::FunctionList(ListControl &control, MatchHighlight &highlight)
    : m_control(control)
    , m_highlight(highlight)
{
    m_control.setEmptyText(howToLoad());
}

std::vector<int> &FunctionList::recordsToShow(int tableSize)
{
    m_records.clear();
    if (m_records.capacity() > 2 * static_cast<std::size_t>(tableSize))
        m_records = std::vector<int>();
    return m_records;
}

void FunctionList::showRecords(std::shared_ptr<const FunctionTable> table,
                               const std::optional<FunctionSearch> &builtBy)
{
    m_highlight.setBuiltBy(builtBy);
    m_control.setEmptyText(whyEmpty(*table, builtBy));
    m_control.setPickedRows(namesOf(std::move(table)), m_records);
}

void FunctionList::showEveryRecord(std::shared_ptr<const FunctionTable> table,
                                   const std::optional<FunctionSearch> &builtBy)
{
    m_highlight.setBuiltBy(builtBy);
    m_control.setEmptyText(whyEmpty(*table, builtBy));
    m_control.setAllRows(namesOf(std::move(table)));
}

void FunctionList::clear()
{
    m_highlight.setBuiltBy(std::nullopt);
    m_control.setEmptyText(howToLoad());
    m_control.clear();
}

std::optional<int> FunctionList::selectedRecord() const
{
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
