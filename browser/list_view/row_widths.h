// SPDX-License-Identifier: MIT
#pragma once

#include "browser/list_view/visible_row_text.h"

#include <QFontMetrics>
#include <QHash>
#include <QStringList>

#include <vector>

// The width of a list's widest row as drawn, and for each long row where its pieces
// begin, so that a list can scroll sideways to its widest row and draw a long row at the
// cost of the part on screen. Measured once for a set of rows and a font.
class RowWidths {
public:
    RowWidths(const QStringList &rows, const QFontMetrics &metrics);

    int widest() const { return m_widest; }
    // The part of the row's text that shows between the given pixels, counted from where
    // the row's text begins, with its line breaks marked.
    VisibleRowText visiblePart(int row, const QString &text, int from, int to) const;

private:
    // A long row is measured and drawn in pieces of this many characters.
    static constexpr qsizetype kPieceLength = 32;

    struct Piece {
        qsizetype start;
        int offset;
    };
    std::vector<Piece> measurePieces(const QString &markedText) const;

    QFontMetrics m_metrics;
    QHash<int, std::vector<Piece>> m_longRowPieces;
    int m_widest = 0;
};
