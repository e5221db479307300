#pragma once

#include "library/function_library.h"
#include "library/search_match.h"

#include <QStringList>

#include <vector>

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

// What the box searches through: every function name, or the saved category names.
QStringList searchedTexts(const FunctionLibrary &library, SearchBox box);
Keystroke keystrokeFor(const QStringList &texts, Matches matches);
// Sends the key that turns the box's text from key.before into key.after, as the
// keyboard does: a letter typed at the end, or Backspace.
void pressKey(QLineEdit &box, const Keystroke &key);

// The sizes of the cases that measure rebuilding a list: those of every case, and
// 3,000,000 records when VFV_BENCH_3M is set (it adds minutes and gigabytes to a run).
std::vector<int> listRecordCounts();

const char *nameOf(SearchBox box);
const char *nameOf(SearchStyle style);
const char *nameOf(Matches matches);
