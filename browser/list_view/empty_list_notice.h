// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

// Tells screen readers what an empty list says in its place, wherever the focus is: a
// notification, which Orca speaks as it appears. It takes no room and draws nothing. (A
// change of the list's description reaches a screen reader too, but Orca speaks that only
// for the object with the focus, and Qt 6.4 sends it with the object in place of the text.)
class EmptyListNotice : public QWidget {
    Q_OBJECT
public:
    explicit EmptyListNotice(QWidget &list);

    // Said once the event being handled is over, so that what a load or a search shows
    // only on its way is never said; an empty text says nothing.
    void announce(const QString &text);

private:
    void appear();

    QString m_text;
    bool m_pending = false;
};
