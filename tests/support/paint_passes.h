// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QWidget;

// How many times a window is painted: each run of paint events that nothing else comes
// between is one pass of the window's repaint, however many of its widgets it paints.
class PaintPasses : public QObject {
public:
    explicit PaintPasses(QWidget &window);

    void restart() { m_passes = 0; }
    // The passes since restart(), counting those the event loop still had pending.
    int passesWhenIdle();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &m_window;
    int m_passes = 0;
    bool m_painting = false;
};
