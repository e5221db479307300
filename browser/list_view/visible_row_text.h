// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QFontMetrics;

// The part of a row's text that a list draws, and where that part begins.
struct VisibleRowText {
    QString text;
    // The index in the row's text of the part's first character.
    qsizetype start = 0;
    // Pixels from where the row's text begins to where the part begins.
    int offset = 0;
};

// A row is one line: a line break kept in its text (a line feed no carriage return came
// before) is drawn as a visible mark, so that the row shows whole. Marks replace one
// character each, so indexes into the row's text stay valid.
//   "one\ntwo" => "one↵two"      "one\rtwo" => "one⏎two"
QString withLineBreakMarks(const QString &text);

// The row's text, line breaks marked, up to a little past the given width: all that can
// show of a row that is cut at that width, whether clipped or elided with "…", at the cost
// of what shows.
VisibleRowText prefixFilling(const QString &text, const QFontMetrics &metrics, int width);
