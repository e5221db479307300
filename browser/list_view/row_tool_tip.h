// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QWidget;

// Qt shows a tool tip as rich text when it looks like markup, and rich text fetches the
// images it names: a function called <img src="/dev/zero"> would be read from the disk.
// So a row from a file goes into a tool tip always as markup, escaped, its white space
// kept, and shows exactly as it is; on one line, as the list shows it, line breaks drawn
// as the list's marks. An empty row leaves no tool tip.
//   "<b>x</b>" => <p style="white-space:pre">&lt;b&gt;x&lt;/b&gt;</p>
//   "a\r\nb"   => <p style="white-space:pre">a⏎↵b</p>
QString literalToolTip(const QString &row);

// The row's tool tip for the widget, no wider than the widget's screen: a longer row is
// cut short with "…", at the cost of the part that shows.
QString rowToolTip(const QString &row, const QWidget &widget);
