// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class FixedRowListView;
class ListBox;
class QLineEdit;
class QWidget;

// Lets a search box steer the list above it without leaving the box: Up, Down,
// Page Up, Page Down, Home and End move the list's selection (which runs the list's
// click handling, as any selection does, and tells screen readers of the row) and Esc
// empties the box (which runs its search).
class SearchBoxKeys : public QObject {
    Q_OBJECT
public:
    // Owned by the box.
    SearchBoxKeys(QLineEdit &box, FixedRowListView &list);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit &m_box;
    FixedRowListView &m_list;
};

// Ctrl+L anywhere in the window puts the focus into the box with its text selected.
void addFocusShortcut(QWidget &window, QLineEdit &box);

// Enter in the box moves the focus on to the next widget of one's choosing; when no row
// of the list is selected, it first selects the list's first row, as a click would, so
// that there is something to go on with.
void moveOnWithFirstRow(QLineEdit &box, ListBox &list, QWidget &next);
