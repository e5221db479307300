// SPDX-License-Identifier: MIT
#include "browser/list_view/empty_list_notice.h"

EmptyListNotice::EmptyListNotice(QWidget &list) : QWidget(&list)
{
    setObjectName(QStringLiteral("emptyListNotice"));
    setFixedSize(0, 0);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void EmptyListNotice::announce(const QString &text)
{
    m_text = text;
    if (!m_pending)
        QMetaObject::invokeMethod(this, &EmptyListNotice::appear, Qt::QueuedConnection);
    // Further calls before the queued appear() runs only replace the text: "A" then "B" shows "B"
    // once.
    m_pending = true;
}

// Shown anew, so that it appears again for each text.
void EmptyListNotice::appear()
{
    m_pending = false;
    hide();
    // Checked after hide(), so an empty text also takes away the notice still showing.
    if (m_text.isEmpty())
        return;
    setAccessibleName(m_text);
    show();
}
