// SPDX-License-Identifier: MIT
#include "modal_driver.h"

#include <QApplication>
#include <QDialog>

#include <algorithm>

namespace {

QString nameOf(const QWidget &modal)
{
    const QString objectName = modal.objectName();
    return objectName.isEmpty() ? QString::fromLatin1(modal.metaObject()->className()) : objectName;
}

void close(QWidget &modal)
{
    if (auto *dialog = qobject_cast<QDialog *>(&modal))
        dialog->reject();
    else
        modal.close();
}

} // namespace

ModalDriver::ModalDriver()
{
    QObject::connect(&m_poll, &QTimer::timeout, [this] { actOnActiveModal(); });
    m_poll.start(10);
}

QStringList ModalDriver::finish()
{
    m_poll.stop();
    QStringList result = m_problems;
    for (const Expected &expected : m_expected)
        result.append(QStringLiteral("%1 never shown").arg(expected.name));
    return result;
}

// Qt never runs a timer's slot inside itself, so the action runs outside this slot:
// then the poll still sees a window that the action opens in turn.
void ModalDriver::actOnActiveModal()
{
    QPointer<QWidget> modal = QApplication::activeModalWidget();
    if (!modal || isBeingHandled(modal))
        return;
    const bool expected = !m_expected.isEmpty() && nameOf(*modal) == m_expected.constFirst().name;
    // A load that takes a while shows its progress and closes it itself: on a slow machine
    // any load may, so it is left alone unless the test expects it.
    if (!expected && nameOf(*modal) == QLatin1String("loadProgress"))
        return;
    if (!expected) {
        m_problems.append(QStringLiteral("unexpected modal %1").arg(nameOf(*modal)));
        close(*modal);
        return;
    }
    m_handling.append(modal);
    QMetaObject::invokeMethod(
        &m_poll, [this, modal, expected = m_expected.takeFirst()] { act(modal, expected); },
        Qt::QueuedConnection);
}

void ModalDriver::act(QPointer<QWidget> modal, const Expected &expected)
{
    if (modal)
        expected.action(*modal);
    m_handling.removeAll(modal);
    if (modal && modal->isVisible()) {
        m_problems.append(QStringLiteral("%1 left open").arg(expected.name));
        close(*modal);
    }
}

bool ModalDriver::isBeingHandled(const QWidget *modal) const
{
    return std::any_of(m_handling.cbegin(), m_handling.cend(),
                       [modal](const QPointer<QWidget> &handled) { return handled == modal; });
}
