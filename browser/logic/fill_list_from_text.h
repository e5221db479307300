// SPDX-License-Identifier: MIT
#pragma once

#include "browser/logic/list_control.h"

#include <QString>

// Fills the list with the rows of the text (cutTextRows), replacing what it held.
void FillListFromText(ListControl &list, const QString &text);
