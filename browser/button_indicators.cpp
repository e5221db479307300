// SPDX-License-Identifier: MIT
#include "button_indicators.h"

#include <QAbstractButton>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionButton>

namespace {

bool isIndicator(QStyle::PrimitiveElement element)
{
    return element == QStyle::PE_IndicatorRadioButton || element == QStyle::PE_IndicatorCheckBox;
}

// The application's style, with indicators no higher than a given size. Styles differ in
// where their indicator's size comes from (a pixel metric, or nothing another style can
// change), so the indicator is drawn at the style's own size and scaled into the box.
class FittedIndicatorStyle : public QProxyStyle {
public:
    explicit FittedIndicatorStyle(int size) : m_size(size) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
        if (!isIndicator(element) || !button || option->rect.height() <= m_size) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        QStyleOptionButton styled = *button;
        styled.rect = QRect(QPoint(), option->rect.size());
        const int width = m_size * option->rect.width() / option->rect.height();
        const QPoint centre = option->rect.center();
        painter->save();
        painter->translate(centre.x() - width / 2, centre.y() - m_size / 2);
        painter->scale(qreal(width) / styled.rect.width(), qreal(m_size) / styled.rect.height());
        QProxyStyle::drawPrimitive(element, &styled, painter, widget);
        painter->restore();
    }

private:
    int m_size;
};

} // namespace

void fitIndicators(const QList<QAbstractButton *> &buttons)
{
    for (QAbstractButton *button : buttons) {
        // The button owns its style. Not a style sheet: that would stop the window's fonts
        // from reaching the button.
        auto *style = new FittedIndicatorStyle(button->height() - 1);
        style->setParent(button);
        button->setStyle(style);
    }
}
