// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QMenuBar;
class QWidget;

// The menu bar from the keyboard under every style, Adwaita's too, which turns Qt's Alt
// navigation off: F10 opens the first menu, the desktops' convention (GNOME, KDE, Windows)
// rather than an access key or a shortcut of an entry. Escape in an open menu closes it and
// gives the focus back to the control that had it, where Qt would leave the menu bar holding
// the focus until a second Escape.
class MenuBarKeys : public QObject {
public:
    MenuBarKeys(QWidget &window, QMenuBar &menuBar);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void openFirstMenu();
    void leaveMenuBar();

    QMenuBar &m_menuBar;
};
