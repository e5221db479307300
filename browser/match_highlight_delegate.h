#pragma once

#include "logic/match_span.h"
#include "logic/search_match.h"
#include "row_delegate.h"

// Paints a list's rows with the characters that match the search text in bold, found
// by the searches' own rule. Only the rows on screen are painted, so a keystroke on a
// long list costs no more than without it.
class MatchHighlightDelegate : public RowDelegate {
    Q_OBJECT
public:
    using RowDelegate::RowDelegate;

    void setSearch(const QString &searchText, SearchStyle style);
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    std::optional<MatchSpan> visibleMatch(const QString &text, qsizetype shown) const;

    QString m_searchText;
    SearchStyle m_style = SearchStyle::FirstLetters;
};
