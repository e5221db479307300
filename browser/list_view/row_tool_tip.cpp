// SPDX-License-Identifier: MIT
#include "browser/list_view/row_tool_tip.h"

#include "browser/list_view/visible_row_text.h"

#include <QFontMetrics>
#include <QScreen>
#include <QStyle>
#include <QToolTip>
#include <QWidget>

namespace {

// The room for the text in a tool tip as wide as the screen: Qt's tip label has a margin
// and a frame, both of the style's tip frame width and a pixel more, on either side.
int textRoom(const QWidget &widget)
{
    const QScreen *screen = widget.screen();
    const int screenWidth = screen ? screen->availableGeometry().width() : 640;
    const int frame = widget.style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, &widget);
    return screenWidth - 4 * (frame + 1) - 2;
}

} // namespace

QString literalToolTip(const QString &row)
{
    if (row.isEmpty())
        return row;
    return QStringLiteral("<p style=\"white-space:pre\">") + withLineBreakMarks(row).toHtmlEscaped()
           + QStringLiteral("</p>");
}

QString rowToolTip(const QString &row, const QWidget &widget)
{
    const QFontMetrics metrics(QToolTip::font());
    const int room = textRoom(widget);
    const QString shown = prefixFilling(row, metrics, room).text;
    return literalToolTip(metrics.elidedText(shown, Qt::ElideRight, room));
}
