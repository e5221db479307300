// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QWidget;

// Keeps a window at the size of its laid-out contents, whatever the desktop asks. A
// maximise or full-screen request (a title bar's button, a compositor's key) is undone at
// once. On Wayland the window must also be free to take the size such a request
// configures: a compositor ends the connection of a client that answers a maximised state
// with another size, and Qt keeps a window of fixed size at its size. There the contents
// keep their size while the window briefly grows.
class FixedSizeWindow : public QObject {
public:
    explicit FixedSizeWindow(QWidget &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void restoreNormalState();

    QWidget &m_window;
};
