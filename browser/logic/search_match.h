#pragma once

#include <QString>

enum class SearchStyle { FirstLetters, Substring };

// Searches ignore letter case: candidates and search texts are compared in this form.
inline QString searchKey(const QString &text)
{
    return text.toUpper();
}

// Both texts are search keys.
//   FirstLetters: "PRINTLN" / "PRI" => match    "PR" / "PRI" => none    "" / "" => match
//   Substring:    "PRINTLN" / "TLN" => match    "X" / ""     => match   "" / "" => none
inline bool matchesSearch(const QString &candidateKey, const QString &searchTextKey, SearchStyle style)
{
    if (style == SearchStyle::FirstLetters)
        return candidateKey.startsWith(searchTextKey);
    return !candidateKey.isEmpty() && candidateKey.contains(searchTextKey);
}
