// SPDX-License-Identifier: MIT
#include "menu_bar_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

MenuBarKeys::MenuBarKeys(QWidget &window, QMenuBar &menuBar) : QObject(&window), m_menuBar(menuBar)
{
    connect(new QShortcut(QKeySequence(Qt::Key_F10), &window), &QShortcut::activated, this,
            &MenuBarKeys::openFirstMenu);
    for (QAction *action : menuBar.actions()) {
        if (QMenu *menu = action->menu())
            menu->installEventFilter(this);
    }
}

void MenuBarKeys::openFirstMenu()
{
    const QList<QAction *> menus = m_menuBar.actions();
    if (!menus.isEmpty())
        m_menuBar.setActiveAction(menus.constFirst());
}

// The menu handles Escape itself, and under some styles hands the keyboard to the menu bar;
// once it has, the menu bar is left, which gives the focus back.
bool MenuBarKeys::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
        QMetaObject::invokeMethod(this, &MenuBarKeys::leaveMenuBar, Qt::QueuedConnection);
    return false;
}

void MenuBarKeys::leaveMenuBar()
{
    if (QApplication::activePopupWidget() || !m_menuBar.hasFocus())
        return;
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&m_menuBar, &escape);
}
