#include "option_circles.h"

#include <QProxyStyle>
#include <QRadioButton>

#include <algorithm>

namespace {

// The application's style, with option circles no larger than a given size.
class FittedCircleStyle : public QProxyStyle {
public:
    explicit FittedCircleStyle(int size) : m_size(size) {}

    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        const int styled = QProxyStyle::pixelMetric(metric, option, widget);
        if (metric == PM_ExclusiveIndicatorWidth || metric == PM_ExclusiveIndicatorHeight)
            return std::min(styled, m_size);
        return styled;
    }

private:
    int m_size;
};

} // namespace

void fitOptionCircles(const QList<QRadioButton *> &options)
{
    for (QRadioButton *option : options) {
        const int circle = option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, option);
        const int fitted = option->height() - 1;
        if (circle <= fitted)
            continue;
        // The button owns its style. Not a style sheet: that would stop the container's
        // caption font from reaching the button.
        auto *style = new FittedCircleStyle(fitted);
        style->setParent(option);
        option->setStyle(style);
    }
}
