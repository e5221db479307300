/*
 * Serves a list's rows from one of two sources: texts of its own, or indexes into a shared set of
 * texts. Whether m_texts is null decides which one counts, and each setter empties the other
 * source within a model reset, so that views drop what they knew of the old rows.
 */
#include "rows_model.h"

#include <utility>

void RowsModel::setRows(const QStringList &rows)
{
    beginResetModel();
    m_rows = rows;
    m_texts.reset();
    m_picked.clear();
    endResetModel();
}

void RowsModel::setPickedRows(std::shared_ptr<const RowTexts> texts, std::vector<int> &picked)
{
    beginResetModel();
    m_rows.clear();
    m_texts = std::move(texts);
    // The caller gets the old vector back, emptied below but with its capacity kept for reuse.
    std::swap(m_picked, picked);
    picked.clear();
    endResetModel();
}

QStringList RowsModel::rows() const
{
    if (!m_texts)
        return m_rows;
    QStringList rows;
    rows.reserve(static_cast<qsizetype>(m_picked.size()));
    for (int index : m_picked)
        rows.append(m_texts->text(index));
    return rows;
}

QString RowsModel::rowText(int row) const
{
    if (row < 0 || row >= rowCount())
        return {};
    // With picked indexes {4, 9}, row 1 shows text 9.
    return m_texts ? m_texts->text(m_picked[row]) : m_rows[row];
}

int RowsModel::pickedIndex(int row) const
{
    // Rows that are the model's own texts have no picked index either.
    if (!m_texts || row < 0 || row >= rowCount())
        return -1;
    return m_picked[row];
}

int RowsModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return static_cast<int>(m_texts ? m_picked.size() : m_rows.size());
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
