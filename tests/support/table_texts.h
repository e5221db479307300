// SPDX-License-Identifier: MIT
#pragma once

#include "library/table/function_record.h"
#include "library/table/function_table.h"
#include "library/table/row_texts.h"

#include <QStringList>

// Every text, made at once: a string each.
QStringList allTexts(const RowTexts &texts);
// The six texts of a record of the table.
FunctionRecord recordOf(const FunctionTable &table, int index);
