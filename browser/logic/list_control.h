// SPDX-License-Identifier: MIT
#pragma once

#include "library/table/row_texts.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// The numbers of the rows a list shows, in its texts.
using RowNumbers = std::shared_ptr<const std::vector<int>>;

// The operations of a list box that the viewer's logic relies on, kept free of any
// widget toolkit so that the logic can be driven by plain fakes.
class ListControl {
public:
    virtual ~ListControl() = default;

    virtual void clear() = 0;
    // Replaces every row in one update; a long list is never filled row by row.
    virtual void setRows(const QStringList &rows) = 0;
    // Shows texts->text(picked[0]), texts->text(picked[1]), ... (ascending numbers) in one
    // update, keeping the texts and the numbers for as long as it shows them. A text is
    // made only when its row is drawn or read, so that a list of half a million matches
    // costs their numbers; the numbers are shared, never copied, so that the logic can
    // keep them too (a later search narrows them) and reuse their memory once the list
    // lets them go.
    virtual void setPickedRows(std::shared_ptr<const RowTexts> texts, RowNumbers picked) = 0;
    // Shows every text of texts, in order, in one update, as setPickedRows() with every
    // number would, without a number kept for each row.
    virtual void setAllRows(std::shared_ptr<const RowTexts> texts) = 0;
    // The number in its texts of a row that setPickedRows() or setAllRows() shows; -1 for
    // any other row.
    virtual int pickedIndex(int row) const = 0;
    // Every row, row 0 first: the list's own, shared rather than copied where it can be.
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
