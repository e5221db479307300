// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QWidget;

// Keeps a window of fixed size at its size, whatever the desktop asks: a maximise or
// full-screen request (a title bar's button, a compositor's key) is undone at once. On
// Wayland the window must also be free to take the size such a request configures: a
// compositor ends the connection of a client that answers a maximised state with another
// size, and Qt keeps a window of fixed size at its size. There the window is only kept from
// growing smaller, and its contents keep their size while it briefly grows.
class FixedSizeWindow : public QObject {
public:
    // The window's size is fixed already, by its layout's constraint or by setFixedSize().
    explicit FixedSizeWindow(QWidget &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void restoreNormalState();

    QWidget &m_window;
};
