// SPDX-License-Identifier: MIT
#include "search_box_keys.h"

#include "browser/list_view/list_box.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcut>

SearchBoxKeys::SearchBoxKeys(QLineEdit &box, FixedRowListView &list) : QObject(&box), m_box(box), m_list(list)
{
    // The filter sees a key before the box does, so returning true keeps it from the box.
    box.installEventFilter(this);
}

// Keys with a modifier keep their meaning in the box (Shift+Home selects, and so on).
bool SearchBoxKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *keyEvent = static_cast<QKeyEvent *>(event);
    // Arrows on the numeric keypad carry KeypadModifier, which must not count as a modifier here.
    if ((keyEvent->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    if (movesListSelection(keyEvent->key())) {
        QKeyEvent forwarded(QEvent::KeyPress, keyEvent->key(), keyEvent->modifiers());
        // sendEvent() returns only after the list has handled the key, so the row announced next
        // is the new one. Home, for one, then moves the list and not the text cursor.
        QCoreApplication::sendEvent(&m_list, &forwarded);
        m_list.announceCurrentRow();
        return true;
    }
    if (keyEvent->key() == Qt::Key_Escape) {
        m_box.clear();
        return true;
    }
    return false;
}

void addFocusShortcut(QWidget &window, QLineEdit &box)
{
    auto *shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), &window);
    QObject::connect(shortcut, &QShortcut::activated, &box, [&box] {
        box.setFocus(Qt::ShortcutFocusReason);
        box.selectAll();
    });
}

void moveOnWithFirstRow(QLineEdit &box, ListBox &list, QWidget &next)
{
    QObject::connect(&box, &QLineEdit::returnPressed, &next, [&list, &next] {
        // An existing selection is left as it is, and with an empty list only the focus moves.
        if (list.selectedIndex() < 0 && list.rowCount() > 0)
            list.setSelectedIndex(0);
        next.setFocus(Qt::OtherFocusReason);
    });
}
