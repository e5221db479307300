// SPDX-License-Identifier: MIT
#include "whole_text_font.h"

#include "layout/pixel_size_fitting.h"

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>

namespace {

constexpr int kSmallestPixelSize = 7;

// Measured as the box measures it when it decides whether it needs a scroll bar.
bool showsWholeText(const QPlainTextEdit &box)
{
    const QTextDocument &document = *box.document();
    qreal height = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        height += document.documentLayout()->blockBoundingRect(block).height();
    // With a viewport 137 high and a margin of 4, the blocks may take at most 132.
    return height <= box.viewport()->height() - document.documentMargin() - 1;
}

} // namespace

void fitFontToWholeText(QPlainTextEdit &box, QFont font)
{
    // Each try sets the font on the box, which keeps the last size tried.
    fitLargestPixelSize(QFontInfo(font).pixelSize(), kSmallestPixelSize, [&](int size) {
        font.setPixelSize(size);
        box.setFont(font);
        return showsWholeText(box);
    });
}
