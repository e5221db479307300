#include "whole_text_font.h"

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
    return height <= box.viewport()->height() - document.documentMargin() - 1;
}

} // namespace

void fitFontToWholeText(QPlainTextEdit &box, QFont font)
{
    const int largest = QFontInfo(font).pixelSize();
    for (int pixelSize = largest; pixelSize >= kSmallestPixelSize; --pixelSize) {
        font.setPixelSize(pixelSize);
        box.setFont(font);
        if (showsWholeText(box))
            return;
    }
}
