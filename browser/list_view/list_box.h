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
class ListBox : public FixedRowListView, public ListControl {
    Q_OBJECT
public:
    explicit ListBox(QWidget *parent = nullptr, RowDelegate *delegate = nullptr);

    int rowCount() const;

    // ListControl, the operations the viewer's logic carries out on the list.
    void clear() override { setRows({}); }
    void setRows(const QStringList &rows) override;
    void setPickedRows(std::shared_ptr<const RowTexts> texts, RowNumbers picked) override;
    void setAllRows(std::shared_ptr<const RowTexts> texts) override;
    int pickedIndex(int row) const override;
    QStringList allRows() const override;
    QString rowText(int row) const override;
    int selectedIndex() const override;
    void setSelectedIndex(int row) override;
    // Hides QWidget's, which it calls: the same for the list as a widget and as a control.
    void setEnabled(bool enabled) override { QWidget::setEnabled(enabled); }
    void setToolTipText(const QString &text) override { setToolTip(rowToolTip(text, *this)); }
    // Said in the list while it has no rows; see EmptyListText.
    void setEmptyText(const QString &text) override { m_emptyText.setText(text, rowCount() == 0); }
    const QString &emptyTextShown() const { return m_emptyText.shown(); }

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
