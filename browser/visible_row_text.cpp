/*
 * Prepares a row's text for drawing on one line: line breaks become visible marks, and a long text
 * is cut a little past the width.
 */
#include "visible_row_text.h"

#include <QFontMetrics>

namespace {

constexpr QChar kLineFeedMark(0x240A);
constexpr QChar kCarriageReturnMark(0x240D);

// Characters past the cut: the text shapes as it would whole up to the width.
constexpr qsizetype kCharactersPastWidth = 2;

} // namespace

QString withLineBreakMarks(const QString &text)
{
    if (!text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    QString marked = text;
    marked.replace(u'\n', kLineFeedMark);
    marked.replace(u'\r', kCarriageReturnMark);
    return marked;
}

VisibleRowText prefixFilling(const QString &text, const QFontMetrics &metrics, int width)
{
    // A first guess, doubled until it overfills: width 300 at 7 per character gives 42 + 8 = 50,
    // then 100.
    qsizetype length = width / qMax(1, metrics.averageCharWidth()) + 8;
    for (; length < text.size(); length *= 2) {
        if (metrics.horizontalAdvance(text, static_cast<int>(length)) > width)
            return {text.left(length + kCharactersPastWidth), 0, 0};
    }
    return {text, 0, 0};
}
