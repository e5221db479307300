/*
 * Shows lines of text from its own string model and emits rowClicked() for a pick by mouse, by
 * keyboard or through selectRow(). A press and selectRow() may also move the current row, which
 * ends in currentChanged(); they raise m_selectionMovedElsewhere around that move and emit the
 * signal themselves, so that one pick gives one signal.
 */
#include "list_box.h"

#include <QMouseEvent>

ListBox::ListBox(QWidget *parent) : QListView(parent)
{
    setModel(&m_model);
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void ListBox::setRows(const QStringList &rows)
{
    m_model.setStringList(rows);
}

void ListBox::addRow(const QString &text)
{
    const int row = m_model.rowCount();
    m_model.insertRows(row, 1);
    m_model.setData(m_model.index(row), text);
}

int ListBox::rowCount() const
{
    return m_model.rowCount();
}

QString ListBox::rowText(int row) const
{
    return m_model.index(row).data().toString();
}

int ListBox::selectedRow() const
{
    // The current row can be unselected, and then the answer is -1.
    const QModelIndex current = currentIndex();
    return current.isValid() && selectionModel()->isSelected(current) ? current.row() : -1;
}

void ListBox::selectRow(int row)
{
    m_selectionMovedElsewhere = true;
    setCurrentIndex(m_model.index(row));
    m_selectionMovedElsewhere = false;
    emit rowClicked();
}

void ListBox::mousePressEvent(QMouseEvent *event)
{
    m_selectionMovedElsewhere = true;
    QListView::mousePressEvent(event);
    m_selectionMovedElsewhere = false;
    // A press on the row already current counts again; one on empty space does not.
    if (indexAt(event->position().toPoint()).isValid())
        emit rowClicked();
}

// Focus arriving from the keyboard makes the first row current without selecting it;
// only a move that selects the row counts as a click.
void ListBox::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QListView::currentChanged(current, previous);
    if (!m_selectionMovedElsewhere && current.isValid() && selectionModel()->isSelected(current))
        emit rowClicked();
}
