// SPDX-License-Identifier: MIT
#pragma once

#include "library/search/key_column.h"

#include <QStringList>

#include <utility>

// The saved copy of the category list with the search keys of its names: the keys
// cannot be replaced without the names, nor the names without the keys.
class SavedCategoryNames {
public:
    explicit SavedCategoryNames(QStringList names) : m_names(std::move(names)), m_keys(m_names) {}

    const QStringList &names() const { return m_names; }
    const KeyColumn &keys() const { return m_keys; }

private:
    QStringList m_names;
    KeyColumn m_keys;
};
