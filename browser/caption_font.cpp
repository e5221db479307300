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

// The caption at this size in its font, or where that does not fit, in a narrower cut of it.
bool captionFitsAt(QWidget &widget, QFont font, int size)
{
    font.setPixelSize(size);
    widget.setFont(font);
    if (captionFits(widget))
        return true;
    // Qt narrows a font that has no condensed cut itself.
    font.setStretch(QFont::Condensed);
    widget.setFont(font);
    return captionFits(widget);
}

} // namespace

void fitCaptionFonts(const QList<QWidget *> &captioned)
{
    QList<QFont> fonts;
    int largest = kSmallestPixelSize;
    for (const QWidget *widget : captioned) {
        fonts.append(widget->font());
        largest = std::max(largest, QFontInfo(widget->font()).pixelSize());
    }
    fitLargestPixelSize(largest, kSmallestPixelSize, [&](int size) {
        bool allFit = true;
        for (qsizetype at = 0; at < captioned.size(); ++at)
            allFit = captionFitsAt(*captioned[at], fonts[at], size) && allFit;
        return allFit;
    });
}
