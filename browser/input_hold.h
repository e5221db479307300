// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QWidget;

// Drops the user's input to a window and its controls for as long as it lives, as the
// busy cursor promises; a request to close the window is no input and still comes through.
class InputHold : public QObject {
public:
    explicit InputHold(QWidget &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &m_window;
};
