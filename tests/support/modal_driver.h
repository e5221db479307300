// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

// Acts on the modal windows that a user action opens, from inside their own event loops,
// in the order they are expected. A window is known by its object name, or by its class
// when it has none (Qt's own message boxes). A modal window that nobody expected, or
// that its action left open, is closed and reported, so that a test fails instead of
// hanging. A load's progress, which closes by itself, is left alone unless expected.
class ModalDriver {
public:
    using Action = std::function<void(QWidget &)>;

    ModalDriver();

    void expect(const QString &name, Action action) { m_expected.append({name, std::move(action)}); }

    // Stops watching, so that a later action's windows are left to another driver. Empty
    // when every expected modal window came, in order, and no other did.
    QStringList finish();

private:
    struct Expected {
        QString name;
        Action action;
    };

    void actOnActiveModal();
    void act(QPointer<QWidget> modal, const Expected &expected);
    bool isBeingHandled(const QWidget *modal) const;

    QTimer m_poll;
    QList<Expected> m_expected;
    QList<QPointer<QWidget>> m_handling;
    QStringList m_problems;
};

// The modal window an action is given, as the class the test expects of it.
template <typename Window> Window &modalAs(QWidget &modal)
{
    auto *window = qobject_cast<Window *>(&modal);
    if (!window)
        qFatal("the modal window %s is no %s", qPrintable(modal.objectName()),
               Window::staticMetaObject.className());
    return *window;
}
