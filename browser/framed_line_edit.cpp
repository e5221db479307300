// SPDX-License-Identifier: MIT
#include "framed_line_edit.h"

#include "layout/pixel_size_fitting.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

// How far in from the box's edge the frame's lines and focus ring reach: what is drawn
// of a frame stays there, so that it never covers the text.
constexpr int kFrameEdge = 2;

// The panel the style draws for the box at that size, in the box's device pixels.
QImage panelImage(const QStyle &style, QStyleOptionFrame option, QSize size, const QWidget *box)
{
    option.rect = QRect(QPoint(), size);
    const qreal ratio = box->devicePixelRatioF();
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    style.drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, box);
    return image;
}

// Whether the panel has a line along its top or bottom: drawn there, unlike its middle,
// over most of the width.
bool hasEdge(const QImage &panel)
{
    const QRgb middle = panel.pixel(panel.width() / 2, panel.height() / 2);
    const auto lined = [&](int y) {
        int drawn = 0;
        for (int x = 0; x < panel.width(); ++x) {
            const QRgb pixel = panel.pixel(x, y);
            drawn += pixel != middle && qAlpha(pixel) > 0 ? 1 : 0;
        }
        return drawn > panel.width() / 2;
    };
    return lined(0) || lined(panel.height() - 1);
}

QRegion frameEdges(const QRect &rect)
{
    return QRegion(rect).subtracted(QRegion(rect.adjusted(kFrameEdge, kFrameEdge, -kFrameEdge, -kFrameEdge)));
}

constexpr int kSmallestPixelSize = 7;

// A box tall enough for any style's frame around the text.
int roomyHeight(const QStyleOptionFrame &option)
{
    return 2 * option.fontMetrics.height() + 32;
}

} // namespace

void FramedLineEdit::fitFontToBox()
{
    const int room = height() - 2 * kFrameEdge;
    if (fontMetrics().height() <= room)
        return;
    QFont fitted = font();
    fitLargestPixelSize(QFontInfo(fitted).pixelSize(), kSmallestPixelSize, [&](int size) {
        fitted.setPixelSize(size);
        setFont(fitted);
        return fontMetrics().height() <= room;
    });
}

FramedLineEdit::FrameLook FramedLineEdit::frameLook() const
{
    // The last look worked out: the window's two search boxes are alike.
    static QString lastKey;
    static FrameLook lastLook;
    const QString key = QStringLiteral("%1 %2 %3x%4 %5 %6 %7")
                            .arg(quintptr(style()))
                            .arg(style()->name())
                            .arg(width())
                            .arg(height())
                            .arg(devicePixelRatioF())
                            .arg(palette().cacheKey())
                            .arg(font().toString());
    if (key == lastKey)
        return lastLook;
    QStyleOptionFrame option;
    initStyleOption(&option);
    option.state &= ~QStyle::State_HasFocus;
    const QImage unfocused = panelImage(*style(), option, size(), this);
    option.state |= QStyle::State_HasFocus;
    const QImage focused = panelImage(*style(), option, size(), this);
    lastLook = {hasEdge(unfocused), unfocused != focused};
    lastKey = key;
    return lastLook;
}

void FramedLineEdit::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    const FrameLook look = frameLook();
    QStyleOptionFrame option;
    initStyleOption(&option);
    if (!look.drawsFrame)
        drawFrameEdges(option);
    else if (!look.showsFocus && hasFocus())
        drawFocusOverFrame(option);
}

// The style's frame for a roomy box, its top half and bottom half put together at this
// box's height, and drawn only at the edges: the text inside stays as the box drew it.
void FramedLineEdit::drawFrameEdges(const QStyleOptionFrame &option)
{
    const QImage roomy = panelImage(*style(), option, QSize(width(), roomyHeight(option)), this);
    const qreal ratio = roomy.devicePixelRatio();
    const int topHalf = height() / 2;
    const int bottomHalf = height() - topHalf;
    // The images' own rectangles are in device pixels.
    const QRectF top(0, 0, roomy.width(), topHalf * ratio);
    const QRectF bottom(0, roomy.height() - bottomHalf * ratio, roomy.width(), bottomHalf * ratio);
    QPainter painter(this);
    painter.setClipRegion(frameEdges(rect()));
    painter.drawImage(QPointF(0, 0), roomy, top);
    painter.drawImage(QPointF(0, topHalf), roomy, bottom);
}

void FramedLineEdit::drawFocusOverFrame(const QStyleOptionFrame &option)
{
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(option);
    focus.rect = rect();
    // Windows draws it only once the keyboard has moved the focus; here it is the box's only
    // sign of the focus but the caret.
    focus.state |= QStyle::State_KeyboardFocusChange;
    focus.backgroundColor = palette().color(QPalette::Base);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}
