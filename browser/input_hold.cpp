// SPDX-License-Identifier: MIT
#include "input_hold.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {

// Whatever is not listed passes through, so painting, timers, mouse moves and a close request
// still reach the window.
bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

} // namespace

// Installed on the application, the filter sees the events of every object in the GUI thread;
// QObject's destructor takes it out again, which ends the hold.
InputHold::InputHold(QWidget &window) : m_window(window)
{
    qApp->installEventFilter(this);
}

bool InputHold::eventFilter(QObject *watched, QEvent *event)
{
    const auto *widget = qobject_cast<QWidget *>(watched);
    // window() gives a control's top-level ancestor, so child controls are held too, while a
    // dialog that is a window of its own keeps its input.
    if (!widget || widget->window() != &m_window)
        return false;
    // Accepted, the override keeps the window's shortcuts from firing; its key press
    // is dropped below.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    return isUserInput(event->type());
}
