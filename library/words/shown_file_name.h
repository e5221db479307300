// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// A file's name as a message shows it: nothing in it can forge or reorder the message.
// Control characters and the marks that steer the direction of text are written out, and
// the name is set apart from the text around it, so that letters written right to left
// keep to the name:
//   "new\nline.vfv" => "new\nline.vfv" with a visible backslash and n
//   "a\u202Egfv.exe" => "a\u202Egfv.exe" with a visible backslash and u202E
QString shownFileName(const QString &fileName);
