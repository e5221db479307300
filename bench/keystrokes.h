// SPDX-License-Identifier: MIT
#pragma once

#include "library/search/search_match.h"

#include <QString>

class QLineEdit;

enum class SearchBox { Functions, Categories };
enum class Matches { Few, Every };

// One key pressed in a search box: the text before it and after it.
//   Few:   "abcd" => "abcde", the first letters of the last entry, in small letters
//   Every: "a"    => "", a backspace, after which every entry matches
struct Keystroke {
    QString before;
    QString after;
};

// The key for the last entry of what the box searches through.
Keystroke keystrokeFor(const QString &lastText, Matches matches);
// Sends the key that turns the box's text from key.before into key.after, as the
// keyboard does: a letter typed at the end, or Backspace.
void pressKey(QLineEdit &box, const Keystroke &key);

const char *nameOf(SearchBox box);
const char *nameOf(SearchStyle style);
const char *nameOf(Matches matches);
