// SPDX-License-Identifier: MIT
#include "caption_font.h"

#include "layout/pixel_size_fitting.h"

#include <QFontInfo>
#include <QWidget>

#include <algorithm>

namespace {

constexpr int kSmallestPixelSize = 7;

bool captionFits(const QWidget &widget)
{
    // The width includes the room the style adds around the text; the height is that of the font
    // alone.
    return widget.sizeHint().width() <= widget.width() && widget.fontMetrics().height() <= widget.height();
}

// Gives every caption its font at the size in the cut, and says whether they all fit.
bool allFitAt(const QList<QWidget *> &captioned, const QList<QFont> &fonts, int size, QFont::Stretch cut)
{
    bool allFit = true;
    for (qsizetype at = 0; at < captioned.size(); ++at) {
        QFont font = fonts[at];
        font.setPixelSize(size);
        font.setStretch(cut);
        captioned[at]->setFont(font);
        allFit = captionFits(*captioned[at]) && allFit;
    }
    return allFit;
}

// The size at which all would fit if a caption grew in proportion to its font, from how
// each fits in the font it has.
int proportionalSize(const QList<QWidget *> &captioned, int largest)
{
    double scale = 1;
    for (const QWidget *widget : captioned) {
        scale = std::min({scale, double(widget->width()) / std::max(1, widget->sizeHint().width()),
                          double(widget->height()) / std::max(1, widget->fontMetrics().height())});
    }
    return int(largest * scale);
}

// The largest size at which all fit in the cut, or false when not even the smallest does.
bool fitAll(const QList<QWidget *> &captioned, const QList<QFont> &fonts, int guess, int largest,
            QFont::Stretch cut)
{
    bool fitted = false;
    fitLargestPixelSizeFrom(guess, largest, kSmallestPixelSize, [&](int size) {
        fitted = allFitAt(captioned, fonts, size, cut);
        return fitted;
    });
    return fitted;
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
    // Qt narrows a font that has no condensed cut itself.
    if (!fitAll(captioned, fonts, proportionalSize(captioned, largest), largest, QFont::Unstretched))
        fitAll(captioned, fonts, largest, largest, QFont::Condensed);
}
