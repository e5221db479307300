#pragma once

#include "library/function_library.h"
#include "library/search_match.h"

#include <QStringList>

#include <vector>

enum class SearchBox { Functions, Categories };
enum class Matches { Few, Every };

// One key pressed in a search box: the text before it and after it.
//   Few:   "abcd" => "abcde", the first letters of the last entry, in small letters
//   Every: "a"    => "", a backspace, after which every entry matches
struct Keystroke {
    QString before;
    QString after;
};

// What the box searches through: every function name, or the saved category names.
const QStringList &searchedTexts(const FunctionLibrary &library, SearchBox box);
Keystroke keystrokeFor(const QStringList &texts, Matches matches);

// The indexes of the texts that match, text by text by the viewer's own rule.
std::vector<int> matchingIndexes(const QStringList &texts, const QString &typed, SearchStyle style);

const char *nameOf(SearchBox box);
const char *nameOf(SearchStyle style);
const char *nameOf(Matches matches);
