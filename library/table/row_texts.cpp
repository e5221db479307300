// SPDX-License-Identifier: MIT
#include "library/table/row_texts.h"

QStringList allTexts(const RowTexts &texts)
{
    QStringList all;
    // Every text is made here at once, so the list costs a string per row.
    all.reserve(texts.count());
    for (int index = 0; index < texts.count(); ++index)
        all.append(texts.text(index));
    return all;
}
