#include "caption_font.h"

#include <QFontMetrics>
#include <QWidget>

#include <algorithm>

namespace {

constexpr int kLargestPixelSize = 12;
constexpr int kSmallestPixelSize = 7;

bool allCaptionsFit(const QList<QWidget *> &captioned)
{
    return std::all_of(captioned.cbegin(), captioned.cend(), [](const QWidget *widget) {
        return widget->sizeHint().width() <= widget->width()
               && widget->fontMetrics().height() <= widget->height();
    });
}

} // namespace

void fitCaptionFont(QWidget &container, const QList<QWidget *> &captioned)
{
    QFont font(QStringLiteral("DejaVu Sans Condensed"));
    for (int pixelSize = kLargestPixelSize; pixelSize >= kSmallestPixelSize; --pixelSize) {
        font.setPixelSize(pixelSize);
        container.setFont(font);
        if (allCaptionsFit(captioned))
            return;
    }
}
