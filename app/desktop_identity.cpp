// SPDX-License-Identifier: MIT
#include "desktop_identity.h"

#include <QEvent>
#include <QGuiApplication>
#include <QIcon>

namespace {

// Built in, so that the windows have it wherever the program runs from.
void giveWindowsTheIcon()
{
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/vorlane-function-viewer.svg")));
}

// Gives the icon once the window's first paint has gone out.
class IconAfterFirstPaint : public QObject {
public:
    explicit IconAfterFirstPaint(QObject &window) : QObject(&window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    giveWindowsTheIcon();
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

void presentAsInstalledProgram(QObject &firstWindow)
{
    QGuiApplication::setDesktopFileName(kDesktopEntryName);
    new IconAfterFirstPaint(firstWindow);
}
