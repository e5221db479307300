#pragma once

#include <QList>
#include <QObject>
#include <QSet>

class QWidget;

// What a user waits for after an input event: the event handled and the given widgets
// painted. Whatever the event loop paints of them counts; one it left alone (a platform
// may schedule painting for later) is painted at once, so each is drawn once per event.
class PaintedWidgets : public QObject {
public:
    explicit PaintedWidgets(QList<QWidget *> widgets);

    void untilPainted();
    // How many of the last untilPainted() calls' widgets the event loop painted itself.
    int paintedByEventLoop() const { return m_paintedByEventLoop; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<QWidget *> m_widgets;
    QSet<QObject *> m_painted;
    int m_paintedByEventLoop = 0;
};
