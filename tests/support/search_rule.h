// SPDX-License-Identifier: MIT
#pragma once

#include "library/search/search_match.h"

#include <QString>

// The plain rule that the key column's scans are held against, on texts in the form
// searchKey() gives.
//   FirstLetters: "PRINTLN" / "PRI" => match    "PR" / "PRI" => none    "" / "" => match
//   Substring:    "PRINTLN" / "TLN" => match    "X" / ""     => match   "" / "" => none
inline bool matchesSearch(const QString &candidateKey, const QString &searchTextKey, SearchStyle style)
{
    if (style == SearchStyle::FirstLetters)
        return searchTextKey.isEmpty() || candidateKey.startsWith(searchTextKey);
    return !candidateKey.isEmpty() && candidateKey.contains(searchTextKey);
}
