#pragma once

#include "library/function_table.h"
#include "search_match.h"

#include <QStringList>

// The search keys of every function name and saved category name, made once when the
// table or the saved names change, so that a keystroke only compares.
class SearchKeys {
public:
    void prepareNames(const FunctionTable &table) { m_nameKeys = keysOf(table.names()); }
    void prepareCategories(const QStringList &categoryNames) { m_categoryKeys = keysOf(categoryNames); }

    const QStringList &nameKeys() const { return m_nameKeys; }
    const QStringList &categoryKeys() const { return m_categoryKeys; }

private:
    static QStringList keysOf(const QStringList &texts)
    {
        QStringList keys;
        keys.reserve(texts.size());
        for (const QString &text : texts)
            keys.append(searchKey(text));
        return keys;
    }

    QStringList m_nameKeys;
    QStringList m_categoryKeys;
};
