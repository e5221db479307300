// SPDX-License-Identifier: MIT
#pragma once

#include "browser/list_view/row_delegate.h"
#include "browser/list_view/row_widths.h"
#include "browser/list_view/visible_row_text.h"

#include <QListView>

#include <optional>

// A QListView in list mode whose rows all have the height of one line, so that nothing
// it does visits every row: a model of millions of rows is reset, scrolled and painted
// at the cost of the rows on screen, where QListView lays out every row first. It
// scrolls by whole rows up and down, as QListView does, and by pixels sideways; keys,
// mouse, selection and looks are QListView's.
// It stays a QListView, though it lays out nothing as one does: styles draw an item view
// by whether it is a QListView (the Windows style fills a selected row whole only there).
// Where QListView's own overrides would lay out every row or read that layout (the
// layout, the scroll bars, scrolling, and the row a screen reader is told of), the view
// hands on to QAbstractItemView's instead.
class FixedRowListView : public QListView {
    Q_OBJECT
public:
    // The rows are drawn by the delegate given, which the view takes, or else by a plain
    // RowDelegate.
    explicit FixedRowListView(QWidget *parent = nullptr, RowDelegate *delegate = nullptr);

    // Off (the default): a row wider than the list is cut short with "…", and the list
    // never scrolls sideways. On: no row is cut; the list scrolls sideways to its widest
    // row, which costs measuring every row once whenever the rows change.
    void setScrollsToWidestRow(bool on);

    // What of the row's text (as the model holds it) a delegate draws in the row's
    // rectangle: line breaks as marks, and of a long row only what can show.
    VisibleRowText visibleText(int row, const QString &text, const QRect &rowRect) const;

    // Tells screen readers that the current row is where the focus is followed to, as when a
    // search box steers the list from outside it.
    void announceCurrentRow();

    QRect visualRect(const QModelIndex &index) const override;
    QModelIndex indexAt(const QPoint &point) const override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    void doItemsLayout() override;
    void reset() override;

protected:
    int horizontalOffset() const override;
    int verticalOffset() const override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;

private:
    int modelRowCount() const;
    QModelIndex rowIndex(int row) const;
    // The row whose rectangle holds the given height in the viewport, or -1.
    int rowAt(int y) const;
    int rowHeight() const;
    // Pixels from the first row's top to the viewport's.
    qint64 topOffset() const;
    int measuredRowHeight() const;
    int textMargin() const;
    int contentWidth() const;
    const RowWidths &rowWidths() const;
    int hoveredRow() const;
    void paintRows(QPainter &painter, const QRect &area) const;
    void paintFocusFrame(QPainter &painter) const;
    int pageDownRow(int row) const;
    int pageUpRow(int row) const;
    void updateVerticalScrollBar();
    void updateHorizontalScrollBar();

    bool m_scrollsToWidestRow = false;
    // Measured when first needed after the font, the style or the geometry change: a list
    // that stays empty never needs it.
    mutable std::optional<int> m_rowHeight;
    std::optional<QPoint> m_hoverPosition;
    // Measured when first needed after the rows or the font change.
    mutable std::optional<RowWidths> m_rowWidths;
};
