#include "category_list.h"

#include <QSet>

// After a load the list is empty and takes the table's categories as they are; only
// rows left from before (a category search, an earlier file) need looking up, and a
// set of them is made just for this.
void CategoryList::appendMissing(const QStringList &categories)
{
    if (m_rows.isEmpty()) {
        if (!categories.isEmpty())
            replaceRows(categories);
        return;
    }
    const QSet<QString> listed(m_rows.cbegin(), m_rows.cend());
    const qsizetype countBefore = m_rows.size();
    for (const QString &category : categories) {
        if (!listed.contains(category))
            m_rows.append(category);
    }
    if (m_rows.size() != countBefore)
        m_control.setRows(m_rows);
}

void CategoryList::replaceRows(const QStringList &rows)
{
    m_rows = rows;
    m_control.setRows(m_rows);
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
    if (!m_rows.isEmpty())
        m_control.setSelectedIndex(0);
}
