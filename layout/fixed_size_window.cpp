// SPDX-License-Identifier: MIT
#include "layout/fixed_size_window.h"

#include <QGuiApplication>
#include <QLayout>
#include <QWidget>

namespace {

// Masked out together, so any other state bit, such as minimised, survives the restore.
constexpr Qt::WindowStates kLargerStates = Qt::WindowMaximized | Qt::WindowFullScreen;

bool onWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

FixedSizeWindow::FixedSizeWindow(QWidget &window) : QObject(&window), m_window(window)
{
    if (onWayland()) {
        QLayout *layout = window.layout();
        // A layout with SetFixedSize sets the window's maximum size again whenever it is
        // activated, so raising the maximum alone would not last.
        if (layout && layout->sizeConstraint() == QLayout::SetFixedSize)
            layout->setSizeConstraint(QLayout::SetMinimumSize);
        window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    window.installEventFilter(this);
}

bool FixedSizeWindow::eventFilter(QObject *, QEvent *event)
{
    // Queued, so the state is put back from the event loop after this change has been handled. The
    // restore's own event carries neither larger state and queues nothing more.
    if (event->type() == QEvent::WindowStateChange && (m_window.windowState() & kLargerStates))
        QMetaObject::invokeMethod(this, &FixedSizeWindow::restoreNormalState, Qt::QueuedConnection);
    return false;
}

void FixedSizeWindow::restoreNormalState()
{
    m_window.setWindowState(m_window.windowState() & ~kLargerStates);
}
