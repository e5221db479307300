#pragma once

#include <QAbstractListModel>
#include <QStringList>

#include <vector>

// A list box's rows: a list of texts, or some of them picked by index, so that a list of
// hundreds of thousands of matches costs their indexes and not a copy of each text.
class RowsModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void setRows(const QStringList &rows);
    // Rows texts[picked[0]], texts[picked[1]], ...: ascending indexes into texts.
    void setPickedRows(const QStringList &texts, std::vector<int> picked);
    QStringList rows() const;
    QString rowText(int row) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    QStringList m_texts;
    // Empty when every text is a row.
    std::vector<int> m_picked;
    bool m_picking = false;
};
