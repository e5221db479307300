// SPDX-License-Identifier: MIT
#include "table_texts.h"

// Collects texts by index into plain values: a list in index order, or one record.
QStringList allTexts(const RowTexts &texts)
{
    QStringList all;
    all.reserve(texts.count());
    for (int index = 0; index < texts.count(); ++index)
        all.append(texts.text(index));
    return all;
}

FunctionRecord recordOf(const FunctionTable &table, int index)
{
    using Field = FunctionTable::Field;
    // The values are matched by position, so their order must stay the one FunctionRecord takes.
    return {table.text(index, Field::LeadText),     table.text(index, Field::Category),
            table.text(index, Field::Name),         table.text(index, Field::Description),
            table.text(index, Field::FunctionText), table.text(index, Field::TailText)};
}
