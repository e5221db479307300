// SPDX-License-Identifier: MIT
#include "browser/list_view/empty_list_text.h"

#include "browser/list_view/empty_list_notice.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QPainter>
#include <QStyle>

// The notice is the list's child and is deleted with it.
EmptyListText::EmptyListText(QAbstractScrollArea &list) : m_list(list), m_notice(new EmptyListNotice(list)) {}

void EmptyListText::setText(const QString &text, bool listIsEmpty)
{
    // An unchanged text returns before listIsEmpty is looked at, so a change of rows has to come
    // through rowsChanged().
    if (text == m_text)
        return;
    m_text = text;
    show(listIsEmpty);
    if (listIsEmpty)
        m_list.viewport()->update();
}

void EmptyListText::rowsChanged(bool listIsEmpty)
{
    show(listIsEmpty);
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

void EmptyListText::show(bool listIsEmpty)
{
    const QString shown = listIsEmpty ? m_text : QString();
    // Going from 5 rows to 8 gives an empty text both times and ends here, with nothing announced.
    if (shown == m_shown)
        return;
    // Stored before the event goes out, so that shown() already gives the new text to whoever asks
    // in answer to it.
    m_shown = shown;
    QAccessibleEvent changed(&m_list, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
    m_notice->announce(shown);
}
