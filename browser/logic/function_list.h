#pragma once

#include "library/function_table.h"
#include "library/list_control.h"

#include <vector>

// The function list box, remembering which record each row shows, so that a click on
// the second of two functions with the same name shows that second function.
class FunctionList {
public:
    explicit FunctionList(ListControl &control) : m_control(control) {}

    // Shows the names of the given records, in the order given, in one update.
    void showRecords(const FunctionTable &table, std::vector<int> records);
    void clear();

    // The record shown in the selected row; nothing when no row is selected.
    std::optional<int> selectedRecord() const;
    QString selectedText() const;

private:
    ListControl &m_control;
    std::vector<int> m_records;
};
