// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class EmptyListNotice;
class QAbstractScrollArea;

// What a list with no rows says in its place (how to fill it, or that nothing matched):
// drawn in the empty viewport, never as a row, and told to screen readers as the list's
// description for as long as it shows, in place of the list's own, which stays as it is.
// A change of what is told is announced to them as a change of the description.
class EmptyListText {
public:
    explicit EmptyListText(QAbstractScrollArea &list);

    void setText(const QString &text, bool listIsEmpty);
    // Call whenever the rows change.
    void rowsChanged(bool listIsEmpty);
    // Draws the text over the empty viewport, when the list is empty and has a text.
    void paint(bool listIsEmpty) const;
    // The text the list shows now: empty while it has rows.
    const QString &shown() const { return m_shown; }

private:
    void show(bool listIsEmpty);

    QAbstractScrollArea &m_list;
    EmptyListNotice *const m_notice;
    QString m_text;
    QString m_shown;
};
