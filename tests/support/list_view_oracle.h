// SPDX-License-Identifier: MIT
#pragma once

#include <QListView>
#include <QString>

#include <memory>

// What Qt's own QListView does with the rows of a list under test: a plain QListView of
// the same size, font and rows, its rows all of one height as the list's are. A test
// drives both with the same keys and wheel and compares what each shows, so that its
// expectations never come from the list under test.
class ListViewOracle {
public:
    explicit ListViewOracle(const QListView &like);
    ~ListViewOracle();

    QListView &view() { return *m_view; }
    void setCurrentRow(int row);

private:
    std::unique_ptr<QListView> m_view;
};

// A view's state as the user sees it: the current row, the selected rows, the rows in
// view and how far it can scroll, e.g. "current 5, selected 5, rows 3-14 in view of 0-40".
QString shownState(const QAbstractItemView &view);

// A turn of the mouse wheel by one notch, down (positive) or up (negative).
void turnWheel(QAbstractItemView &view, int notches);
