#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The operations of a list box that the viewer's logic relies on, kept free of any
// widget toolkit so that the logic can be driven by plain fakes.
class ListControl {
public:
    virtual ~ListControl() = default;

    virtual void clear() = 0;
    // Replaces every row in one update; a long list is never filled row by row.
    virtual void setRows(const QStringList &rows) = 0;
    // Shows texts[picked[0]], texts[picked[1]], ... (ascending indexes) in one update
    // without copying a text, so that a list of half a million matches costs their indexes.
    virtual void setPickedRows(const QStringList &texts, const std::vector<int> &picked) = 0;
    // Every row, row 0 first: the list's own, shared rather than copied.
    virtual QStringList allRows() const = 0;
    virtual QString rowText(int row) const = 0;
    // -1 when no row is selected.
    virtual int selectedIndex() const = 0;
    // Selects the row and runs the list's click handling at once, as a user's click does.
    virtual void setSelectedIndex(int row) = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual void setToolTipText(const QString &text) = 0;
    // What the list says in its place while it has no rows, never as a row; empty for
    // nothing.
    virtual void setEmptyText(const QString &text) = 0;
};
