// SPDX-License-Identifier: MIT
#include "browser/list_view/rows_model.h"

#include <algorithm>
#include <utility>

// Holds the rows in one of three forms: strings in m_rows, ascending numbers into m_texts, or
// every text of m_texts. Each setter replaces all the members between beginResetModel() and
// endResetModel(), so a view never reads a mix of two forms. Readers test m_texts first, then let
// textOfRow() turn a row into a text number.
void RowsModel::setRows(const QStringList &rows)
{
    beginResetModel();
    m_rows = rows;
    m_texts.reset();
    m_picked.reset();
    m_all = false;
    endResetModel();
}

void RowsModel::setPickedRows(std::shared_ptr<const RowTexts> texts,
                              std::shared_ptr<const std::vector<int>> picked)
{
    // Ascending order lets the next check bound every number by looking at the first and last
    // alone.
    Q_ASSERT(picked && std::is_sorted(picked->begin(), picked->end()));
    Q_ASSERT(picked->empty() || (picked->front() >= 0 && picked->back() < texts->count()));
    beginResetModel();
    m_rows.clear();
    m_texts = std::move(texts);
    m_picked = std::move(picked);
    m_all = false;
    endResetModel();
}

void RowsModel::setAllRows(std::shared_ptr<const RowTexts> texts)
{
    beginResetModel();
    m_rows.clear();
    m_texts = std::move(texts);
    m_picked.reset();
    m_all = true;
    endResetModel();
}

QStringList RowsModel::rows() const
{
    if (!m_texts)
        return m_rows;
    QStringList rows;
    rows.reserve(rowCount());
    for (int row = 0; row < rowCount(); ++row)
        rows.append(m_texts->text(textOfRow(row)));
    return rows;
}

QString RowsModel::rowText(int row) const
{
    if (row < 0 || row >= rowCount())
        return {};
    return m_texts ? m_texts->text(textOfRow(row)) : m_rows[row];
}

int RowsModel::pickedIndex(int row) const
{
    // With picked numbers {3, 7}, row 1 gives 7 and row 2 gives -1.
    if (!m_texts || row < 0 || row >= rowCount())
        return -1;
    return textOfRow(row);
}

int RowsModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    if (m_all)
        return m_texts->count();
    // m_picked is set here whenever m_texts is, as the m_all case has returned already.
    return static_cast<int>(m_texts ? m_picked->size() : m_rows.size());
}

QVariant RowsModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    return rowText(index.row());
}

Qt::ItemFlags RowsModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}
