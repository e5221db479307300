// SPDX-License-Identifier: MIT
#include "browser/logic/fill_list_from_text.h"

#include "library/table/text_rows.h"

// Cuts the whole text first, so a failed cut leaves the list unchanged.
void FillListFromText(ListControl &list, const QString &text)
{
    list.setRows(cutTextRows(text));
}
