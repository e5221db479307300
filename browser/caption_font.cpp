// SPDX-License-Identifier: MIT
#include "caption_font.h"

#include "layout/pixel_size_fitting.h"

#include <QFontInfo>
#include <QWidget>

namespace {

constexpr int kSmallestPixelSize = 7;

bool captionFits(const QWidget &widget)
{
    return widget.sizeHint().width() <= widget.width() && widget.fontMetrics().height() <= widget.height();
}

void fitCaptionFont(QWidget &widget)
{
    QFont font = widget.font();
    QFont narrow = font;
    // Qt narrows a font that has no condensed cut itself.
    narrow.setStretch(QFont::Condensed);
    fitLargestPixelSize(QFontInfo(font).pixelSize(), kSmallestPixelSize, [&](int size) {
        font.setPixelSize(size);
        widget.setFont(font);
        if (captionFits(widget))
            return true;
        narrow.setPixelSize(size);
        widget.setFont(narrow);
        return captionFits(widget);
    });
}

} // namespace

void fitCaptionFonts(const QList<QWidget *> &captioned)
{
    for (QWidget *widget : captioned)
        fitCaptionFont(*widget);
}
