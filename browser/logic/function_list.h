#pragma once

#include "controls.h"

#include "library/function_table.h"
#include "library/list_control.h"

#include <vector>

// The function list box, remembering which record each row shows, so that a click on
// the second of two functions with the same name shows that second function, and which
// search built its rows, so that only a search's own result shows what it matched.
class FunctionList {
public:
    // Empty, saying how to load a library.
    FunctionList(ListControl &control, MatchHighlight &highlight);

    // Shows the names of the given records, in the order given, in one update; builtBy is
    // the function search that chose them, nothing for any other rebuild.
    // With no records, it says why: nothing matched the search, or the table or the
    // category has no function.
    void showRecords(const FunctionTable &table, std::vector<int> records,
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
