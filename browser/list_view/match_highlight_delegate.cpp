// SPDX-License-Identifier: MIT
#include "browser/list_view/match_highlight_delegate.h"

#include "browser/logic/match_span.h"

#include <QApplication>
#include <QPainter>
#include <QTextLayout>

namespace {

QPalette::ColorGroup colorGroup(const QStyleOptionViewItem &option)
{
    if (!(option.state & QStyle::State_Enabled))
        return QPalette::Disabled;
    return option.state & QStyle::State_Active ? QPalette::Normal : QPalette::Inactive;
}

QColor textColor(const QStyleOptionViewItem &option)
{
    const QPalette::ColorRole role =
        option.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text;
    return option.palette.color(colorGroup(option), role);
}

void hideText(QPalette &palette)
{
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::HighlightedText})
        palette.setColor(role, Qt::transparent);
}

// The span within the part of the row that is drawn; empty when it lies outside.
MatchSpan visiblePart(const MatchSpan &span, const VisibleRowText &visible)
{
    const qsizetype start = qBound<qsizetype>(0, span.start - visible.start, visible.text.size());
    const qsizetype end =
        qBound<qsizetype>(start, span.start + span.length - visible.start, visible.text.size());
    return {start, end - start};
}

// One unwrapped line with the span in bold.
void layOut(QTextLayout &layout, const MatchSpan &span)
{
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    layout.setFormats({{static_cast<int>(span.start), static_cast<int>(span.length), bold}});
    QTextOption noWrap;
    noWrap.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(noWrap);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
}

} // namespace

void MatchHighlightDelegate::setSearch(const std::optional<FunctionSearch> &search)
{
    m_search = search;
}

// The whole row is searched, by the function search's own linear matcher, in time linear
// in the row: the bold is then exactly the first match, wherever the row is cut, and a
// row that matches only out of sight is told from one that does not match. How far the
// row shows limits nothing, since a match that begins in sight may end out of it.
std::optional<MatchSpan> MatchHighlightDelegate::searchMatch(const QString &text) const
{
    if (!m_search)
        return std::nullopt;
    return searchMatchSpan(text, m_search->text, m_search->style);
}

void MatchHighlightDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    QStyleOptionViewItem item = option;
    QStyledItemDelegate::initStyleOption(&item, index);
    const VisibleRowText visible = visibleText(item, index);
    const std::optional<MatchSpan> span = searchMatch(item.text);
    holdVisiblePart(item, visible);
    const QWidget *widget = item.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    if (!span) {
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
        return;
    }

    // The style draws the row with its text, but in no colour; the text then goes where the
    // style put it, with the match in bold. Each style decides where a row's text goes only
    // for a row that has one.
    QStyleOptionViewItem unseenText = item;
    hideText(unseenText.palette);
    style->drawControl(QStyle::CE_ItemViewItem, &unseenText, painter, widget);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    QRect textRect =
        style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget).adjusted(margin, 0, -margin, 0);
    // Some styles fit the rectangle to the plain text, which the bold outgrows.
    textRect.setRight(qMax(textRect.right(), item.rect.right() - margin));

    QTextLayout layout(item.text, item.font);
    layOut(layout, visiblePart(*span, visible));
    const qreal top = textRect.top() + (textRect.height() - layout.lineAt(0).height()) / 2;
    painter->save();
    painter->setPen(textColor(item));
    painter->setClipRect(textRect);
    layout.draw(painter, QPointF(textRect.left(), top));
    painter->restore();
}
