// SPDX-License-Identifier: MIT
#include "library/table/text_rows.h"

QStringList cutTextRows(const QString &text)
{
    constexpr QChar carriageReturn(u'\r');
    constexpr QChar lineFeed(u'\n');

    QStringList rows;
    qsizetype rowStart = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] != carriageReturn)
            continue;
        rows.append(text.mid(rowStart, at - rowStart));
        rowStart = at + 1;
        // In "one\r\ntwo\r" the return at 3 puts rowStart at 4; the line feed there moves rowStart
        // to 5 and at to 4, so the loop goes on at 5.
        if (rowStart < text.size() && text[rowStart] == lineFeed) {
            ++rowStart;
            ++at;
        }
    }
    return rows;
}
