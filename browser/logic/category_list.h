// SPDX-License-Identifier: MIT
#pragma once

#include "browser/logic/list_control.h"
#include "browser/logic/row_number_buffers.h"

#include <QStringList>

#include <optional>

// The category list box: its rows are read from it whole, never row by row.
class CategoryList {
public:
    explicit CategoryList(ListControl &control) : m_control(control) {}

    QStringList rows() const { return m_control.allRows(); }

    // Appends the categories not listed yet, in the order given, in one update. The
    // categories given are distinct.
    void appendMissing(const QStringList &categories);
    // Replaces every row; no row is selected afterwards.
    void replaceRows(const QStringList &rows);
    // Where a category search of that many names gathers the numbers of the names to
    // show, emptied: memory the list no longer shows.
    std::vector<int> &pickedToShow(int names);
    // Replaces every row with names[picked[0]], names[picked[1]], ... for the numbers
    // gathered in pickedToShow(); no row is selected afterwards.
    void showPicked(const QStringList &names);

    // The selected row's text; nothing when no row is selected.
    std::optional<QString> selectedCategory() const;
    void selectFirstRow();

private:
    ListControl &m_control;
    RowNumberBuffers m_buffers;
    std::shared_ptr<std::vector<int>> m_picked;
};
