// SPDX-License-Identifier: MIT
#pragma once

#include "browser/list_view/empty_list_text.h"
#include "browser/list_view/fixed_row_list_view.h"
#include "browser/list_view/row_tool_tip.h"
#include "browser/list_view/rows_model.h"
#include "browser/logic/list_control.h"

// A list box over a string model: filled in one update, and drawn at the cost of the rows
// on screen, so a million rows show at once.
// rowClicked() is emitted once whenever a row is clicked (the selected one too), when
// the keyboard or a drag selects a row, and when a row is selected in code. As in a
// classic list box, the user cannot take the selection away, only move it; with nothing
// selected, Up or Down selects the first row; only the left button selects, so that a
// right-click opens a context menu and changes nothing.
class ListBox : public FixedRowListView {
    Q_OBJECT
public:
    explicit ListBox(QWidget *parent = nullptr, RowDelegate *delegate = nullptr);

    void setRows(const QStringList &rows);
    // Rows texts->text(picked[0]), ...; hands back in picked the memory of the numbers
    // shown before, emptied.
    void setPickedRows(std::shared_ptr<const RowTexts> texts, std::vector<int> &picked);
    // Every text a row, in order.
    void setAllRows(std::shared_ptr<const RowTexts> texts);
    int pickedIndex(int row) const;
    QStringList rows() const;
    int rowCount() const;
    QString rowText(int row) const;
    // -1 when no row is selected.
    int selectedRow() const;
    void selectRow(int row);
    // Said in the list while it has no rows; see EmptyListText.
    void setEmptyText(const QString &text) { m_emptyText.setText(text, rowCount() == 0); }

signals:
    void rowClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event) const override;

private:
    RowsModel m_model;
    EmptyListText m_emptyText{*this};
    // While set, the caller of a selection change emits rowClicked itself.
    bool m_callerReports = false;
};

// Up, Down, Page Up, Page Down, Home and End: the keys that move a list's selection.
bool movesListSelection(int key);

// The list operations of the viewer's logic, carried out on a ListBox.
class ListBoxControl : public ListControl {
public:
    explicit ListBoxControl(ListBox &box) : m_box(box) {}

    void clear() override { m_box.setRows({}); }
    void setRows(const QStringList &rows) override { m_box.setRows(rows); }
    void setPickedRows(std::shared_ptr<const RowTexts> texts, std::vector<int> &picked) override
    {
        m_box.setPickedRows(std::move(texts), picked);
    }
    void setAllRows(std::shared_ptr<const RowTexts> texts) override { m_box.setAllRows(std::move(texts)); }
    int pickedIndex(int row) const override { return m_box.pickedIndex(row); }
    QStringList allRows() const override { return m_box.rows(); }
    QString rowText(int row) const override { return m_box.rowText(row); }
    int selectedIndex() const override { return m_box.selectedRow(); }
    void setSelectedIndex(int row) override { m_box.selectRow(row); }
    void setEnabled(bool enabled) override { m_box.setEnabled(enabled); }
    void setToolTipText(const QString &text) override { m_box.setToolTip(rowToolTip(text, m_box)); }
    void setEmptyText(const QString &text) override { m_box.setEmptyText(text); }

private:
    ListBox &m_box;
};
