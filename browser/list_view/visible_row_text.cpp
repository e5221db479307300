// SPDX-License-Identifier: MIT
#include "browser/list_view/visible_row_text.h"

#include <QFontMetrics>

#include <algorithm>

namespace {

// "↵" and "⏎", in the fonts of every desktop.
constexpr QChar kLineFeedMark(0x21B5);
constexpr QChar kCarriageReturnMark(0x23CE);

// Characters past the cut: the text shapes as it would whole up to the width.
constexpr qsizetype kCharactersPastWidth = 2;

} // namespace

// Qt's delegates hand a line feed on as a line separator.
QString withLineBreakMarks(const QString &text)
{
    const auto isLineBreak = [](QChar c) { return c == u'\n' || c == QChar::LineSeparator || c == u'\r'; };
    if (std::none_of(text.cbegin(), text.cend(), isLineBreak))
        return text;
    QString marked = text;
    for (QChar &c : marked) {
        if (isLineBreak(c))
            c = c == u'\r' ? kCarriageReturnMark : kLineFeedMark;
    }
    return marked;
}

VisibleRowText prefixFilling(const QString &text, const QFontMetrics &metrics, int width)
{
    qsizetype length = width / qMax(1, metrics.averageCharWidth()) + 8;
    // Measured on a copy of the start: Qt would lay out the whole text to measure part of it.
    for (; length < text.size(); length *= 2) {
        const QString start = withLineBreakMarks(text.left(length + kCharactersPastWidth));
        if (metrics.horizontalAdvance(start) > width)
            return {start, 0, 0};
    }
    return {withLineBreakMarks(text), 0, 0};
}
