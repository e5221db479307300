// SPDX-License-Identifier: MIT
#include "browser/list_view/row_delegate.h"

#include "browser/list_view/fixed_row_list_view.h"

// The part is drawn where it would be within the whole row; the rectangle it is given
// starts that far to the right, off the viewport's left edge.
void RowDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    holdVisiblePart(*option, visibleText(*option, index));
}

void RowDelegate::holdVisiblePart(QStyleOptionViewItem &option, const VisibleRowText &visible)
{
    option.text = visible.text;
    option.rect.setLeft(option.rect.left() + visible.offset);
}

VisibleRowText RowDelegate::visibleText(const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (const auto *list = qobject_cast<const FixedRowListView *>(option.widget))
        return list->visibleText(index.row(), option.text, option.rect);
    return {withLineBreakMarks(option.text), 0, 0};
}
