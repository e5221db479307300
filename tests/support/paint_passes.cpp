// SPDX-License-Identifier: MIT
#include "paint_passes.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

// Installed only for the count: a filter on every event would slow what is timed.
PaintPasses::PaintPasses(QWidget &window) : m_window(window)
{
    QApplication::instance()->installEventFilter(this);
}

// A delayed layout or a queued update paints in a later turn of the event loop: a few
// turns catch them.
int PaintPasses::passesWhenIdle()
{
    for (int turn = 0; turn < 4; ++turn)
        QApplication::processEvents();
    return m_passes;
}

bool PaintPasses::eventFilter(QObject *watched, QEvent *event)
{
    const bool paint = event->type() == QEvent::Paint;
    auto *widget = qobject_cast<QWidget *>(watched);
    const bool ofWindow = widget && widget->window() == &m_window;
    if (paint && ofWindow && !m_painting)
        ++m_passes;
    m_painting = paint && ofWindow;
    return QObject::eventFilter(watched, event);
}
