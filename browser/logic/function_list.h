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
    FunctionList(ListControl &control, MatchHighlight &highlight) : m_control(control), m_highlight(highlight)
    {
    }

    // Shows the names of the given records, in the order given, in one update; builtBy is
    // the function search that chose them, nothing for any other rebuild.
    void showRecords(const FunctionTable &table, std::vector<int> records,
                     const std::optional<FunctionSearch> &builtBy);
    void clear();

    // The record shown in the selected row; nothing when no row is selected.
    std::optional<int> selectedRecord() const;
    QString selectedText() const;

private:
    ListControl &m_control;
    MatchHighlight &m_highlight;
    std::vector<int> m_records;
};
