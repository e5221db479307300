// SPDX-License-Identifier: MIT
#include "painted.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

PaintedWidgets::PaintedWidgets(QList<QWidget *> widgets) : m_widgets(std::move(widgets))
{
    for (QWidget *widget : m_widgets)
        widget->installEventFilter(this);
}

// Paints since the last call count, those the event itself made at once included.
void PaintedWidgets::untilPainted()
{
    QApplication::processEvents();
    m_paintedByEventLoop = static_cast<int>(m_painted.size());
    const bool paintedAny = !m_painted.isEmpty();
    m_painted.clear();
    if (paintedAny)
        return;
    for (QWidget *widget : m_widgets)
        widget->repaint();
    m_painted.clear();
}

bool PaintedWidgets::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint)
        m_painted.insert(watched);
    return QObject::eventFilter(watched, event);
}
