#pragma once

#include <QString>

#include <algorithm>

enum class SearchStyle { FirstLetters, Substring };

// Searches ignore letter case: candidates and search texts are compared in this form.
// toUpper() looks each character up in the Unicode tables; names are mostly plain
// ASCII, which needs no table, and a load upper-cases every one of them.
inline QString searchKey(const QString &text)
{
    const auto isAscii = [](QChar character) { return character.unicode() < 0x80; };
    if (!std::all_of(text.cbegin(), text.cend(), isAscii))
        return text.toUpper();
    QString key(text.size(), Qt::Uninitialized);
    std::transform(text.cbegin(), text.cend(), key.begin(), [](QChar character) {
        const char16_t code = character.unicode();
        return QChar(code >= u'a' && code <= u'z' ? code - (u'a' - u'A') : code);
    });
    return key;
}

// Both texts are search keys.
//   FirstLetters: "PRINTLN" / "PRI" => match    "PR" / "PRI" => none    "" / "" => match
//   Substring:    "PRINTLN" / "TLN" => match    "X" / ""     => match   "" / "" => none
inline bool matchesSearch(const QString &candidateKey, const QString &searchTextKey, SearchStyle style)
{
    if (style == SearchStyle::FirstLetters)
        return searchTextKey.isEmpty() || candidateKey.startsWith(searchTextKey);
    return !candidateKey.isEmpty() && candidateKey.contains(searchTextKey);
}
