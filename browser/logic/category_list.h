#pragma once

#include "library/list_control.h"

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
    // Replaces every row with names[picked[0]], names[picked[1]], ...; no row is
    // selected afterwards.
    void showPicked(const QStringList &names, const std::vector<int> &picked);

    // The selected row's text; nothing when no row is selected.
    std::optional<QString> selectedCategory() const;
    void selectFirstRow();

private:
    ListControl &m_control;
};
