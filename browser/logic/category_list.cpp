#include "category_list.h"

void CategoryList::appendMissing(const QStringList &categories)
{
    const qsizetype countBefore = m_rows.size();
    for (const QString &category : categories) {
        if (!m_listed.contains(category)) {
            m_listed.insert(category);
            m_rows.append(category);
        }
    }
    if (m_rows.size() != countBefore)
        m_control.setRows(m_rows);
}

void CategoryList::replaceRows(const QStringList &rows)
{
    m_rows = rows;
    m_listed = QSet<QString>(rows.cbegin(), rows.cend());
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
