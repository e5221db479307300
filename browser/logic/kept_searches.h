// SPDX-License-Identifier: MIT
#pragma once

#include "browser/logic/list_control.h"
#include "library/search/search_match.h"
#include "library/table/function_table.h"

#include <QByteArray>
#include <QByteArrayView>

#include <memory>
#include <optional>
#include <vector>

// What a function search looks through, beside its text: the table, the category filter
// (on, and the index of the selected category in the table) and the style.
struct SearchScope {
    std::weak_ptr<const FunctionTable> table;
    bool filterOn = false;
    std::optional<int> category;
    SearchStyle style = SearchStyle::FirstLetters;

    bool sameAs(const SearchScope &other) const;
};

// The records found by the function searches typed one after another in one scope, each
// narrowing the one before ("I", "IT", "ITE"): a search whose key narrows a kept one's
// need only look at that one's records, and a search kept already (Backspace from "ITE"
// to "IT") at none. A search gives the same records every time in the same scope, so a
// kept result is exactly what the search would find again.
class KeptSearches {
public:
    // The records of that search, kept; null when it was not kept.
    RowNumbers recordsOf(const SearchScope &scope, QByteArrayView key) const;
    // The fewest kept records that hold every record the search can find; null when there
    // are none and the search must look through the table.
    RowNumbers recordsNarrowedBy(const SearchScope &scope, QByteArrayView key) const;
    // Keeps the search's records; the searches it does not narrow, and those of another
    // scope, are let go.
    void keep(const SearchScope &scope, const QByteArray &key, RowNumbers records);
    // Lets go the searches of any other table, whose records would hold memory for nothing.
    void forgetAllBut(const std::shared_ptr<const FunctionTable> &table);

private:
    struct Kept {
        QByteArray key;
        RowNumbers records;
    };
    // How many of the kept searches the key narrows: the first ones, as each kept key
    // narrows the one before it.
    std::size_t narrowedCount(QByteArrayView key) const;

    SearchScope m_scope;
    std::vector<Kept> m_kept;
};
