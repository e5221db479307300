#pragma once

#include <QStringList>

#include <vector>

// The texts at the given ascending indexes. When every index is given the list itself
// is handed on, shared: a list of a million rows costs nothing to pass.
inline QStringList pickedRows(const QStringList &texts, const std::vector<int> &indexes)
{
    if (static_cast<qsizetype>(indexes.size()) == texts.size())
        return texts;
    QStringList rows;
    rows.reserve(static_cast<qsizetype>(indexes.size()));
    for (int index : indexes)
        rows.append(texts[index]);
    return rows;
}
