// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QAbstractScrollArea;

// What a list with no rows says in its place (how to fill it, or that nothing matched):
// drawn in the empty viewport, never as a row, and told to screen readers as the list's
// description for as long as it shows.
class EmptyListText {
public:
    explicit EmptyListText(QAbstractScrollArea &list) : m_list(list) {}

    void setText(const QString &text, bool listIsEmpty);
    // Call whenever the rows change.
    void rowsChanged(bool listIsEmpty);
    // Draws the text over the empty viewport, when the list is empty and has a text.
    void paint(bool listIsEmpty) const;

private:
    void describe(bool listIsEmpty);

    QAbstractScrollArea &m_list;
    QString m_text;
    // The list's own description, told while it has rows.
    QString m_rowsDescription;
    bool m_describedEmpty = false;
};
