// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

// Cuts a text into the rows of a list: each carriage return ends a row, and a line
// feed right after it belongs to that line break.
//   ""                 => no rows
//   "one"              => no rows (a last piece without a carriage return is dropped)
//   "one\rtwo\r"       => "one", "two"
//   "one\r\rtwo\r"     => "one", "", "two"
//   "one\r\ntwo\r\n"   => "one", "two"
//   "one\n\rtwo\r"     => "one\n", "two"
QStringList cutTextRows(const QString &text);
