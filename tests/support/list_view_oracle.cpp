// SPDX-License-Identifier: MIT
#include "list_view_oracle.h"

#include <QApplication>
#include <QScrollBar>
#include <QStringListModel>
#include <QStyledItemDelegate>
#include <QWheelEvent>

#include <algorithm>

namespace {

// Builds a plain QListView that mirrors a list under test, and describes any item view as text so
// that the two can be compared. The constructor copies the rows' texts, the row height and the
// settings that affect layout and scrolling; later changes to the list do not reach the copy.
// After that a test gives both views the same input, for instance with turnWheel(), and compares
// their shownState() strings.
QStringList rowTexts(const QAbstractItemView &view)
{
    QStringList rows;
    const QAbstractItemModel &model = *view.model();
    for (int row = 0; row < model.rowCount(view.rootIndex()); ++row)
        rows.append(model.index(row, 0, view.rootIndex()).data().toString());
    return rows;
}

QString rowsInView(const QAbstractItemView &view)
{
    const QRect area = view.viewport()->rect();
    // Both stay -1 when no row fits whole. With rows 20 pixels high in a view 50 high, not
    // scrolled, the result is "rows 0-1 whole, 2 in part".
    int firstWhole = -1;
    int lastWhole = -1;
    QList<int> inPart;
    for (int row = 0; row < view.model()->rowCount(view.rootIndex()); ++row) {
        const QRect rect = view.visualRect(view.model()->index(row, 0, view.rootIndex()));
        // Tests width as well as height: a row that reaches past the side of the viewport counts
        // as in part.
        if (area.contains(rect)) {
            firstWhole = firstWhole < 0 ? row : firstWhole;
            lastWhole = row;
        } else if (area.intersects(rect)) {
            inPart.append(row);
        }
    }
    QString shown = QStringLiteral("rows %1-%2 whole").arg(firstWhole).arg(lastWhole);
    for (int row : std::as_const(inPart))
        shown += QStringLiteral(", %1 in part").arg(row);
    return shown;
}

// Rows as high as the list under test draws them (its rows are as high as its letters reach).
class RowHeightDelegate : public QStyledItemDelegate {
public:
    RowHeightDelegate(int height, QObject *parent) : QStyledItemDelegate(parent), m_height(height) {}
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), m_height};
    }

private:
    int m_height;
};

// An empty list has no row to measure, so the height of its font stands in.
int rowHeightOf(const QListView &view)
{
    const QModelIndex first = view.model()->index(0, 0, view.rootIndex());
    return first.isValid() ? view.visualRect(first).height() : view.fontMetrics().height();
}

} // namespace

ListViewOracle::ListViewOracle(const QListView &like) : m_view(std::make_unique<QListView>())
{
    // The view takes ownership of neither its model nor its delegate, so both get it as their
    // parent and are deleted with it.
    auto *model = new QStringListModel(rowTexts(like), m_view.get());
    m_view->setModel(model);
    m_view->setItemDelegate(new RowHeightDelegate(rowHeightOf(like), m_view.get()));
    // Each row is then as high as the first, as in the list under test.
    m_view->setUniformItemSizes(true);
    // The mode decides whether the scroll bar counts rows or pixels; shownState() prints the bar's
    // values, so they agree only if the modes do.
    m_view->setVerticalScrollMode(like.verticalScrollMode());
    // A QStringListModel's items are editable, so a key or double click could otherwise open an
    // editor in the row.
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setSelectionMode(like.selectionMode());
    m_view->setFont(like.font());
    m_view->setFrameShape(like.frameShape());
    m_view->setVerticalScrollBarPolicy(like.verticalScrollBarPolicy());
    m_view->setHorizontalScrollBarPolicy(like.horizontalScrollBarPolicy());
    // The outer size is copied; with the same frame and scroll bar policies this leaves the same
    // room for rows, and so the same page steps.
    m_view->resize(like.size());
    m_view->show();
}

ListViewOracle::~ListViewOracle() = default;

void ListViewOracle::setCurrentRow(int row)
{
    // Makes the row both the current one and the only selected one, whatever was selected before.
    m_view->selectionModel()->setCurrentIndex(m_view->model()->index(row, 0),
                                              QItemSelectionModel::ClearAndSelect);
}

QString shownState(const QAbstractItemView &view)
{
    const QModelIndex current = view.currentIndex();
    QList<int> selected;
    for (const QModelIndex &index : view.selectionModel()->selectedIndexes())
        selected.append(index.row());
    // The selection model promises no order, so without sorting two equal selections could give
    // different strings.
    std::sort(selected.begin(), selected.end());
    QStringList selectedRows;
    for (int row : std::as_const(selected))
        selectedRows.append(QString::number(row));
    const QScrollBar &bar = *view.verticalScrollBar();
    // Without a current row the first number is -1. A full result reads "current 2, selected [2],
    // rows 0-4 whole, 5 in part, scrolled 0 of 0-10".
    return QStringLiteral("current %1, selected [%2], %3, scrolled %4 of %5-%6")
        .arg(current.isValid() ? current.row() : -1)
        .arg(selectedRows.join(QLatin1Char(' ')), rowsInView(view))
        .arg(bar.value())
        .arg(bar.minimum())
        .arg(bar.maximum());
}

void turnWheel(QAbstractItemView &view, int notches)
{
    const QPointF at = view.viewport()->rect().center();
    // Qt counts 120 for one notch and takes a negative vertical angle as down, hence the sign: two
    // notches down give -240. The event goes to the viewport, where a scroll area receives its
    // wheel events.
    QWheelEvent event(at, view.viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &event);
}
