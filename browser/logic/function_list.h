// SPDX-License-Identifier: MIT
#pragma once

#include "controls.h"
#include "kept_searches.h"
#include "row_number_buffers.h"

#include "browser/logic/list_control.h"
#include "library/table/function_table.h"

#include <memory>
#include <vector>

// The function list box: each row knows the record it shows, so that a click on the
// second of two functions with the same name shows that second function, and the list
// knows which search built its rows, so that only a search's own result shows what it
// matched.
class FunctionList {
public:
    // Empty, saying how to load a library.
    FunctionList(ListControl &control, MatchHighlight &highlight);

    // Where a rebuild gathers the records to show, emptied: memory that no list shows and
    // no kept search holds, so that rebuilding allocates nothing once it has held as many
    // rows. Memory far larger than the table is given back.
    std::vector<int> &recordsToShow(int tableSize);
    // Shows the names of the records gathered in recordsToShow(), in their order, in one
    // update; builtBy is the function search that chose them, nothing for any other rebuild.
    // With no records, it says why: nothing matched the search, or the table or the
    // category has no function.
    void showRecords(std::shared_ptr<const FunctionTable> table,
                     const std::optional<FunctionSearch> &builtBy);
    // The same for the records that the search of that key found in its scope, which are
    // kept for the searches typed after it.
    void showFound(std::shared_ptr<const FunctionTable> table, const FunctionSearch &search,
                   const SearchScope &scope, const QByteArray &key);
    // Shows again what the same search found before, when that was kept; whether it was.
    bool showFoundBefore(std::shared_ptr<const FunctionTable> table, const FunctionSearch &search,
                         const SearchScope &scope, QByteArrayView key);
    // The fewest records found before that hold all the search can find; null when it
    // must look through the table.
    RowNumbers recordsNarrowedBy(const SearchScope &scope, QByteArrayView key) const
    {
        return m_kept.recordsNarrowedBy(scope, key);
    }
    // Shows the names of every record, in file order, with no number gathered per record.
    void showEveryRecord(std::shared_ptr<const FunctionTable> table,
                         const std::optional<FunctionSearch> &builtBy);
    // Nothing loaded: it says how to load a library.
    void clear();

    // The record shown in the selected row; nothing when no row is selected.
    std::optional<int> selectedRecord() const;
    QString selectedText() const;

private:
    void show(std::shared_ptr<const FunctionTable> table, const std::optional<FunctionSearch> &builtBy,
              RowNumbers records);

    ListControl &m_control;
    MatchHighlight &m_highlight;
    RowNumberBuffers m_buffers;
    std::shared_ptr<std::vector<int>> m_gathered;
    KeptSearches m_kept;
};
