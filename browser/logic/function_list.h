// SPDX-License-Identifier: MIT
#pragma once

#include "controls.h"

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

    // Where a rebuild gathers the records to show, emptied: the memory of the rebuild
    // before last, so that rebuilding allocates nothing once it has held as many rows. It
    // is given back when it is far larger than the table.
    std::vector<int> &recordsToShow(int tableSize);
    // Shows the names of the records gathered in recordsToShow(), in their order, in one
    // update; builtBy is the function search that chose them, nothing for any other rebuild.
    // With no records, it says why: nothing matched the search, or the table or the
    // category has no function.
    void showRecords(std::shared_ptr<const FunctionTable> table,
                     const std::optional<FunctionSearch> &builtBy);
    // Shows the names of every record, in file order, with no number gathered per record.
    void showEveryRecord(std::shared_ptr<const FunctionTable> table,
                         const std::optional<FunctionSearch> &builtBy);
    // Nothing loaded: it says how to load a library.
    void clear();

    // The record shown in the selected row; nothing when no row is selected.
    std::optional<int> selectedRecord() const;
    QString selectedText() const;

private:
    ListControl &m_control;
    MatchHighlight &m_highlight;
    std::vector<int> m_records;
};
