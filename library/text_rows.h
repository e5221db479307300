#pragma once

#include "list_control.h"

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

// Fills the list with the rows of the text, replacing what it held.
void FillListFromText(ListControl &list, const QString &text);
