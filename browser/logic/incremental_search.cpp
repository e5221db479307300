#include "main_window_logic.h"

SearchStyle MainWindowLogic::searchStyle() const
{
    return m_controls.optSearch1.isSelected() ? SearchStyle::FirstLetters : SearchStyle::Substring;
}

void MainWindowLogic::txtFuncSearch_Change()
{
    const FunctionTable *table = m_library.table();
    if (!table) {
        m_functionList.clear();
        return;
    }
    const CategoryFilter filter = categoryFilter(*table);
    const QString typed = searchKey(m_controls.txtFuncSearch.text());
    const SearchStyle style = searchStyle();
    const QStringList &nameKeys = m_searchKeys.nameKeys();
    std::vector<int> records;
    for (int record = 0; record <= table->UpperIndex(); ++record) {
        if (filter.admits(record) && matchesSearch(nameKeys[record], typed, style))
            records.push_back(record);
    }
    m_functionList.showRecords(*table, std::move(records));
}

// Leaves no category selected and the function list as it was.
void MainWindowLogic::txtCatSearch_Change()
{
    const QStringList *savedNames = m_library.categoryNames();
    if (!savedNames) {
        m_categoryList.replaceRows({});
        return;
    }
    const QString typed = searchKey(m_controls.txtCatSearch.text());
    const SearchStyle style = searchStyle();
    const QStringList &categoryKeys = m_searchKeys.categoryKeys();
    QStringList rows;
    for (qsizetype i = 0; i < savedNames->size(); ++i) {
        if (matchesSearch(categoryKeys[i], typed, style))
            rows.append((*savedNames)[i]);
    }
    m_categoryList.replaceRows(rows);
}
