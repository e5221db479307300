// SPDX-License-Identifier: MIT
#pragma once

#include "browser/list_view/row_delegate.h"
#include "browser/logic/controls.h"
#include "browser/logic/match_span.h"
#include "library/search/search_match.h"

// Paints a list's rows with the characters that the search which built them matched in
// bold, found by the searches' own rule; with no search, rows are painted plainly. Only
// the rows on screen are painted, so a keystroke on a long list costs no more than
// without it.
class MatchHighlightDelegate : public RowDelegate {
    Q_OBJECT
public:
    using RowDelegate::RowDelegate;

    void setSearch(const std::optional<FunctionSearch> &search);
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    std::optional<MatchSpan> searchMatch(const QString &text) const;

    std::optional<FunctionSearch> m_search;
};
