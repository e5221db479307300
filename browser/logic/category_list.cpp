// SPDX-License-Identifier: MIT
#include "category_list.h"

#include "library/words/viewer_text.h"

#include <QSet>

#include <utility>

// After a load the list is empty and takes the table's categories as they are; only
// rows left from before (a category search, an earlier file) need looking up, and a
// set of them is made just for this.
void CategoryList::appendMissing(const QStringList &categories)
{
    QStringList rows = m_control.allRows();
    if (rows.isEmpty()) {
        if (!categories.isEmpty())
            replaceRows(categories);
        return;
    }
    const QSet<QString> listed(rows.cbegin(), rows.cend());
    const qsizetype countBefore = rows.size();
    for (const QString &category : categories) {
        if (!listed.contains(category))
            rows.append(category);
    }
    if (rows.size() != countBefore)
        m_control.setRows(rows);
}

void CategoryList::replaceRows(const QStringList &rows)
{
    m_control.setEmptyText(QString());
    m_control.setRows(rows);
}

std::vector<int> &CategoryList::pickedToShow(int names)
{
    m_picked = m_buffers.take(static_cast<std::size_t>(names));
    return *m_picked;
}

void CategoryList::showPicked(const QStringList &names)
{
    m_control.setEmptyText(ViewerText::tr("No category matches the search."));
    m_control.setPickedRows(std::make_shared<const StringListTexts>(names), std::exchange(m_picked, nullptr));
}

std::optional<QString> CategoryList::selectedCategory() const
{
    const int row = m_control.selectedIndex();
    if (row < 0)
        return std::nullopt;
    return m_control.rowText(row);
}

void CategoryList::selectFirstRow()
{
    if (!m_control.allRows().isEmpty())
        m_control.setSelectedIndex(0);
}
