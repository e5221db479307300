// SPDX-License-Identifier: MIT
#include "fixed_size_window.h"

#include <QGuiApplication>
#include <QLayout>
#include <QWidget>

namespace {

constexpr Qt::WindowStates kLargerStates = Qt::WindowMaximized | Qt::WindowFullScreen;

bool onWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

// The window must already have its layout, which is used here unchecked; as the window's child,
// this object is deleted with it.
FixedSizeWindow::FixedSizeWindow(QWidget &window) : QObject(&window), m_window(window)
{
    window.layout()->setSizeConstraint(onWayland() ? QLayout::SetMinimumSize : QLayout::SetFixedSize);
    window.installEventFilter(this);
}

bool FixedSizeWindow::eventFilter(QObject *, QEvent *event)
{
    // Queued, so the state is not changed again while this change is still being delivered.
    if (event->type() == QEvent::WindowStateChange && (m_window.windowState() & kLargerStates))
        QMetaObject::invokeMethod(this, &FixedSizeWindow::restoreNormalState, Qt::QueuedConnection);
    return false;
}

void FixedSizeWindow::restoreNormalState()
{
    // Only these two bits are cleared: a window both minimised and maximised stays minimised.
    m_window.setWindowState(m_window.windowState() & ~kLargerStates);
}
