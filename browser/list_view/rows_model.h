// SPDX-License-Identifier: MIT
#pragma once

#include "library/table/row_texts.h"

#include <QAbstractListModel>
#include <QStringList>

#include <memory>
#include <vector>

// A list box's rows: a list of texts, or some texts picked by number, so that a list of
// hundreds of thousands of matches costs their numbers, each text made only when its row
// is drawn or read.
class RowsModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void setRows(const QStringList &rows);
    // Rows texts->text(picked[0]), ...: ascending numbers, kept as long as they are shown.
    void setPickedRows(std::shared_ptr<const RowTexts> texts, std::shared_ptr<const std::vector<int>> picked);
    // Every text a row, in order.
    void setAllRows(std::shared_ptr<const RowTexts> texts);
    QStringList rows() const;
    QString rowText(int row) const;
    // The number in its texts of a picked row; -1 for a row of setRows().
    int pickedIndex(int row) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    QStringList m_rows;
    // The number in m_texts of a row.
    int textOfRow(int row) const { return m_all ? row : (*m_picked)[row]; }

    // Null when the rows are m_rows.
    std::shared_ptr<const RowTexts> m_texts;
    // Null unless the rows are picked texts.
    std::shared_ptr<const std::vector<int>> m_picked;
    // Every text of m_texts is a row, and m_picked is null.
    bool m_all = false;
};
