#pragma once

#include "library/key_column.h"

#include "library/function_table.h"

#include <QStringList>

// The search keys of every function name and saved category name, made once when the
// table or the saved names change, so that a keystroke only compares.
class SearchKeys {
public:
    void prepareNames(const FunctionTable &table) { m_nameKeys = KeyColumn(table.names()); }
    void prepareCategories(const QStringList &categoryNames) { m_categoryKeys = KeyColumn(categoryNames); }

    const KeyColumn &nameKeys() const { return m_nameKeys; }
    const KeyColumn &categoryKeys() const { return m_categoryKeys; }

private:
    KeyColumn m_nameKeys;
    KeyColumn m_categoryKeys;
};
