// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QObject>
#include <QSet>

class QWidget;

// What a user waits for after an input event: the event handled and what it changed of
// the given widgets painted. The event loop paints what changed, or the event itself did
// at once; when neither painted any of them (a platform may schedule painting for later),
// all are painted at once.
class PaintedWidgets : public QObject {
public:
    explicit PaintedWidgets(QList<QWidget *> widgets);

    void untilPainted();
    // How many of the widgets were painted before the last untilPainted() returned, by the
    // event or the event loop.
    int paintedByEventLoop() const { return m_paintedByEventLoop; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<QWidget *> m_widgets;
    QSet<QObject *> m_painted;
    int m_paintedByEventLoop = 0;
};
