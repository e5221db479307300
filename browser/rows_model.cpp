#include "rows_model.h"

void RowsModel::setRows(const QStringList &rows)
{
    beginResetModel();
    m_texts = rows;
    m_picked.clear();
    m_picking = false;
    endResetModel();
}

// Every text picked: the texts themselves are the rows.
void RowsModel::setPickedRows(const QStringList &texts, std::vector<int> picked)
{
    if (static_cast<qsizetype>(picked.size()) == texts.size()) {
        setRows(texts);
        return;
    }
    beginResetModel();
    m_texts = texts;
    m_picked = std::move(picked);
    m_picking = true;
    endResetModel();
}

QStringList RowsModel::rows() const
{
    if (!m_picking)
        return m_texts;
    QStringList rows;
    rows.reserve(static_cast<qsizetype>(m_picked.size()));
    for (int index : m_picked)
        rows.append(m_texts[index]);
    return rows;
}

QString RowsModel::rowText(int row) const
{
    if (row < 0 || row >= rowCount())
        return {};
    return m_picking ? m_texts[m_picked[row]] : m_texts[row];
}

int RowsModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return static_cast<int>(m_picking ? m_picked.size() : m_texts.size());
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
