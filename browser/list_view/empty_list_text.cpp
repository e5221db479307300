// SPDX-License-Identifier: MIT
#include "browser/list_view/empty_list_text.h"

#include <QAbstractScrollArea>
#include <QPainter>
#include <QStyle>

void EmptyListText::setText(const QString &text, bool listIsEmpty)
{
    if (text == m_text)
        return;
    m_text = text;
    describe(listIsEmpty);
    if (listIsEmpty)
        m_list.viewport()->update();
}

void EmptyListText::rowsChanged(bool listIsEmpty)
{
    describe(listIsEmpty);
}

void EmptyListText::paint(bool listIsEmpty) const
{
    if (!listIsEmpty || m_text.isEmpty())
        return;
    QWidget &viewport = *m_list.viewport();
    QPainter painter(&viewport);
    painter.setPen(viewport.palette().color(QPalette::PlaceholderText));
    const int margin = viewport.style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, &viewport);
    painter.drawText(viewport.rect().adjusted(margin, margin, -margin, -margin),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, m_text);
}

void EmptyListText::describe(bool listIsEmpty)
{
    const bool describeEmpty = listIsEmpty && !m_text.isEmpty();
    if (describeEmpty && !m_describedEmpty)
        m_rowsDescription = m_list.accessibleDescription();
    if (describeEmpty)
        m_list.setAccessibleDescription(m_text);
    else if (m_describedEmpty)
        m_list.setAccessibleDescription(m_rowsDescription);
    m_describedEmpty = describeEmpty;
}
