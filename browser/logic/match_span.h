// SPDX-License-Identifier: MIT
#pragma once

#include "library/search/search_match.h"

#include <QString>

#include <optional>

// A run of characters of a candidate text.
struct MatchSpan {
    qsizetype start = 0;
    qsizetype length = 0;
    friend bool operator==(const MatchSpan &, const MatchSpan &) = default;
};

// Where the search text first matches a candidate, found as the function search finds it
// (the same keys and the same linear matcher, so that it takes time linear in the
// candidate whatever both hold), counted in the candidate's characters (upper-casing may
// lengthen a text):
//   "println" / "PRI" FirstLetters => {0, 3}     "println" / "tln" Substring => {4, 3}
//   "Straße" / "ss" Substring => {4, 1}, the ß   "println" / "" => none (nothing to show)
std::optional<MatchSpan> searchMatchSpan(const QString &candidate, const QString &searchText,
                                         SearchStyle style);
