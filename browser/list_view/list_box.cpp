// SPDX-License-Identifier: MIT
#include "browser/list_view/list_box.h"

#include "browser/list_view/list_box_accessible.h"

#include <QKeyEvent>
#include <QMouseEvent>

bool movesListSelection(int key)
{
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

ListBox::ListBox(QWidget *parent, RowDelegate *delegate) : FixedRowListView(parent, delegate)
{
    describeListBoxesForScreenReaders();
    setModel(&m_model);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void ListBox::setRows(const QStringList &rows)
{
    m_model.setRows(rows);
    m_emptyText.rowsChanged(rowCount() == 0);
}

void ListBox::setPickedRows(std::shared_ptr<const RowTexts> texts, RowNumbers picked)
{
    m_model.setPickedRows(std::move(texts), std::move(picked));
    m_emptyText.rowsChanged(rowCount() == 0);
}

void ListBox::setAllRows(std::shared_ptr<const RowTexts> texts)
{
    m_model.setAllRows(std::move(texts));
    m_emptyText.rowsChanged(rowCount() == 0);
}

int ListBox::pickedIndex(int row) const
{
    return m_model.pickedIndex(row);
}

// The empty text over the list as it paints itself with no rows: its focus frame shows.
void ListBox::paintEvent(QPaintEvent *event)
{
    FixedRowListView::paintEvent(event);
    m_emptyText.paint(rowCount() == 0);
}

QStringList ListBox::allRows() const
{
    return m_model.rows();
}

int ListBox::rowCount() const
{
    return m_model.rowCount();
}

QString ListBox::rowText(int row) const
{
    return m_model.rowText(row);
}

int ListBox::selectedIndex() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() && selectionModel()->isSelected(current) ? current.row() : -1;
}

void ListBox::setSelectedIndex(int row)
{
    m_callerReports = true;
    selectionModel()->setCurrentIndex(m_model.index(row), QItemSelectionModel::ClearAndSelect);
    m_callerReports = false;
    emit rowClicked();
}

// A click on a row is an event even when it changes nothing; one below the rows is not.
void ListBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_callerReports = true;
    FixedRowListView::mousePressEvent(event);
    m_callerReports = false;
    if (indexAt(event->position().toPoint()).isValid())
        emit rowClicked();
}

// The press of another button was not passed on, so neither is its release: Qt would
// take it for the end of a click on the row pressed last.
void ListBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        FixedRowListView::mouseReleaseEvent(event);
}

// Taking the focus makes the first row current without selecting it; Qt would move on
// from there and skip it. With nothing selected, the keys start from the top instead.
void ListBox::keyPressEvent(QKeyEvent *event)
{
    if (selectedIndex() < 0 && movesListSelection(event->key()))
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    FixedRowListView::keyPressEvent(event);
}

// Keys and drags reach the handling through the selection they change. Merely making a
// row current, as taking the focus does, selects nothing and is no event.
void ListBox::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    FixedRowListView::selectionChanged(selected, deselected);
    if (!m_callerReports && !selected.isEmpty())
        emit rowClicked();
}

// Qt lets Ctrl+click, Ctrl+Space and a click below the rows clear the selection.
QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex &index,
                                                              const QEvent *event) const
{
    if (!index.isValid())
        return QItemSelectionModel::NoUpdate;
    const QItemSelectionModel::SelectionFlags command = FixedRowListView::selectionCommand(index, event);
    if (command.testFlag(QItemSelectionModel::Deselect))
        return QItemSelectionModel::ClearAndSelect;
    return command;
}
