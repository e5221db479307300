// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

enum class SearchStyle { FirstLetters, Substring };

// Searches ignore letter case: candidates and search texts are compared in this form.
// The one upper-casing rule of the program: the byte keys of the names and categories
// (search_key.h) are derived from it.
inline QString searchKey(const QString &text)
{
    return text.toUpper();
}
