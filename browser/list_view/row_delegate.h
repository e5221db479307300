// SPDX-License-Identifier: MIT
#pragma once

#include "browser/list_view/visible_row_text.h"

#include <QStyledItemDelegate>

// Draws a list box's rows as the style does, with each row's text as its list shows it:
// line breaks as marks and, of a long row, only the part that can show.
class RowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
    // What of option.text shows in option.rect, for a row of a list box or any other view.
    static VisibleRowText visibleText(const QStyleOptionViewItem &option, const QModelIndex &index);
    // The option holds the part as its text, in a rectangle that starts where the part begins.
    static void holdVisiblePart(QStyleOptionViewItem &option, const VisibleRowText &visible);
};
