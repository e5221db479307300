// SPDX-License-Identifier: MIT
#include "browser/list_view/row_widths.h"

#include <algorithm>

// A row no wider than its length times the widest character cannot be the widest row
// once a wider one is known, so most short rows need no measuring.
RowWidths::RowWidths(const QStringList &rows, const QFontMetrics &metrics) : m_metrics(metrics)
{
    const int widestCharacter = qMax(1, metrics.maxWidth());
    for (int row = 0; row < rows.size(); ++row) {
        const QString &text = rows[row];
        if (text.size() > kPieceLength) {
            std::vector<Piece> pieces = measurePieces(withLineBreakMarks(text));
            m_widest = qMax(m_widest, pieces.back().offset);
            m_longRowPieces.emplace(row, std::move(pieces));
        } else if (text.size() * widestCharacter > m_widest) {
            m_widest = qMax(m_widest, metrics.horizontalAdvance(withLineBreakMarks(text)));
        }
    }
}

// The pieces' starts, and a last one at the end of the text.
std::vector<RowWidths::Piece> RowWidths::measurePieces(const QString &markedText) const
{
    std::vector<Piece> pieces;
    int offset = 0;
    qsizetype start = 0;
    while (start < markedText.size()) {
        pieces.push_back({start, offset});
        qsizetype end = qMin(start + kPieceLength, markedText.size());
        if (end < markedText.size() && markedText[end - 1].isHighSurrogate())
            ++end;
        offset += m_metrics.horizontalAdvance(markedText.mid(start, end - start));
        start = end;
    }
    pieces.push_back({start, offset});
    return pieces;
}

VisibleRowText RowWidths::visiblePart(int row, const QString &text, int from, int to) const
{
    const auto found = m_longRowPieces.constFind(row);
    if (found == m_longRowPieces.cend())
        return {withLineBreakMarks(text), 0, 0};
    const std::vector<Piece> &pieces = *found;
    const auto beginsAfter = [](int pixel, const Piece &piece) { return pixel < piece.offset; };
    const auto first = std::prev(std::upper_bound(pieces.begin(), pieces.end(), qMax(from, 0), beginsAfter));
    const auto last = std::upper_bound(first, pieces.end(), to, beginsAfter);
    const qsizetype end = last == pieces.end() ? text.size() : last->start + 2;
    return {withLineBreakMarks(text.mid(first->start, end - first->start)), first->start, first->offset};
}
