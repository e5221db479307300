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

void PaintedWidgets::untilPainted()
{
    m_painted.clear();
    QApplication::processEvents();
    m_paintedByEventLoop = static_cast<int>(m_painted.size());
    if (m_paintedByEventLoop > 0)
        return;
    for (QWidget *widget : m_widgets)
        widget->repaint();
}

bool PaintedWidgets::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint)
        m_painted.insert(watched);
    return QObject::eventFilter(watched, event);
}
