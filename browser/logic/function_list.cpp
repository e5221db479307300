// SPDX-License-Identifier: MIT
#include "function_list.h"

#include "library/words/viewer_text.h"

#include <utility>

namespace {

// Shows function names from a table in a list control and keeps search results for reuse. A
// rebuild fills the vector from recordsToShow(), then showRecords() or showFound() hands it on and
// leaves m_gathered null, so each of these calls needs a new recordsToShow() before it. Every way
// of showing a table also drops the searches kept for other tables and updates the highlight and
// the empty text.
QString howToLoad()
{
    return ViewerText::tr("No library loaded yet. Choose File > Load to open one.");
}

QString whyEmpty(const FunctionTable &table, const std::optional<FunctionSearch> &builtBy)
{
    // Tested before the table's size, so a search in a library without functions reports that
    // nothing matched.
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
    // The pointer addresses the names but shares ownership of the whole table, so nothing is
    // copied and the names cannot outlive their table.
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
    m_gathered = m_buffers.take(static_cast<std::size_t>(tableSize));
    return *m_gathered;
}

void FunctionList::showRecords(std::shared_ptr<const FunctionTable> table,
                               const std::optional<FunctionSearch> &builtBy)
{
    show(std::move(table), builtBy, std::exchange(m_gathered, nullptr));
}

void FunctionList::showFound(std::shared_ptr<const FunctionTable> table, const FunctionSearch &search,
                             const SearchScope &scope, const QByteArray &key)
{
    const RowNumbers found = std::exchange(m_gathered, nullptr);
    show(std::move(table), search, found);
    // The list and the kept search share one vector, which is why found was copied into show() as
    // a pointer and not moved.
    m_kept.keep(scope, key, found);
}

bool FunctionList::showFoundBefore(std::shared_ptr<const FunctionTable> table, const FunctionSearch &search,
                                   const SearchScope &scope, QByteArrayView key)
{
    RowNumbers found = m_kept.recordsOf(scope, key);
    // Null means not kept. A kept search that matched nothing has an empty vector instead, and is
    // shown as an empty list.
    if (!found)
        return false;
    show(std::move(table), search, std::move(found));
    return true;
}

void FunctionList::show(std::shared_ptr<const FunctionTable> table,
                        const std::optional<FunctionSearch> &builtBy, RowNumbers records)
{
    m_kept.forgetAllBut(table);
    m_highlight.setBuiltBy(builtBy);
    m_control.setEmptyText(whyEmpty(*table, builtBy));
    // The table is moved from only here, because the steps above still read it.
    m_control.setPickedRows(namesOf(std::move(table)), std::move(records));
}

void FunctionList::showEveryRecord(std::shared_ptr<const FunctionTable> table,
                                   const std::optional<FunctionSearch> &builtBy)
{
    // Searches of this same table stay kept, so deleting the typed text and typing it again can
    // still reuse them.
    m_kept.forgetAllBut(table);
    m_highlight.setBuiltBy(builtBy);
    m_control.setEmptyText(whyEmpty(*table, builtBy));
    m_control.setAllRows(namesOf(std::move(table)));
}

void FunctionList::clear()
{
    // No kept scope matches a null table, so every kept search goes.
    m_kept.forgetAllBut(nullptr);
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
