// SPDX-License-Identifier: MIT
#include "kept_searches.h"

#include "library/search/key_column.h"

#include <algorithm>

namespace {

// Keeps search results as a stack for one scope, each key narrowing the one before it. Lookups
// take either the entry with the same key or the last of the leading entries that the new key
// narrows, and keep() cuts the stack back to those before it pushes. Tables are compared by owner
// through weak pointers, so a scope does not keep its table alive, and an expired table matches
// nothing.
bool sameTable(const std::weak_ptr<const FunctionTable> &one, const std::weak_ptr<const FunctionTable> &other)
{
    return !one.expired() && !one.owner_before(other) && !other.owner_before(one);
}

} // namespace

bool SearchScope::sameAs(const SearchScope &other) const
{
    return sameTable(table, other.table) && filterOn == other.filterOn && category == other.category
           && style == other.style;
}

RowNumbers KeptSearches::recordsOf(const SearchScope &scope, QByteArrayView key) const
{
    if (!scope.sameAs(m_scope))
        return nullptr;
    const auto found =
        std::find_if(m_kept.begin(), m_kept.end(), [&](const Kept &kept) { return kept.key == key; });
    return found == m_kept.end() ? nullptr : found->records;
}

RowNumbers KeptSearches::recordsNarrowedBy(const SearchScope &scope, QByteArrayView key) const
{
    if (!scope.sameAs(m_scope))
        return nullptr;
    const std::size_t narrowed = narrowedCount(key);
    // With "I", "IT" and "ITE" kept, First Letters key "ITA" narrows two, so the records of "IT"
    // are returned.
    return narrowed == 0 ? nullptr : m_kept[narrowed - 1].records;
}

void KeptSearches::keep(const SearchScope &scope, const QByteArray &key, RowNumbers records)
{
    if (!scope.sameAs(m_scope)) {
        m_kept.clear();
        m_scope = scope;
    }
    m_kept.resize(narrowedCount(key));
    // Searching the last remaining key again replaces its entry, so no key is held twice.
    if (!m_kept.empty() && m_kept.back().key == key)
        m_kept.pop_back();
    m_kept.push_back({key, std::move(records)});
}

void KeptSearches::forgetAllBut(const std::shared_ptr<const FunctionTable> &table)
{
    if (!sameTable(m_scope.table, table))
        m_kept.clear();
}

std::size_t KeptSearches::narrowedCount(QByteArrayView key) const
{
    const auto notNarrowed = std::find_if(m_kept.begin(), m_kept.end(), [&](const Kept &kept) {
        // Judged by the style of m_scope, so callers must match or replace the scope first.
        return !KeyColumn::narrows(key, kept.key, m_scope.style);
    });
    return static_cast<std::size_t>(notNarrowed - m_kept.begin());
}
