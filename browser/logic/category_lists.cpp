/*
 * Fills the category and function lists from the library's table and answers clicks on the
 * category list and its check box. A CategoryFilter made from both controls at the start of a
 * rebuild decides which records are listed.
 */
#include "main_window_logic.h"

MainWindowLogic::CategoryFilter::CategoryFilter(const FunctionTable &table, bool filterOn,
                                                const std::optional<QString> &category)
    : m_table(table)
    , m_filterOn(filterOn)
    , m_categoryIndex(category ? table.findCategory(*category) : std::nullopt)
{
}

MainWindowLogic::CategoryFilter MainWindowLogic::categoryFilter(const FunctionTable &table) const
{
    return CategoryFilter(table, m_controls.chkCat.value() != 0, m_categoryList.selectedCategory());
}

void MainWindowLogic::BuildCategoryList()
{
    const FunctionTable *table = m_library.table();
    if (!table)
        return;
    m_categoryList.appendMissing(table->categories());
    m_categoryList.selectFirstRow();
}

void MainWindowLogic::RefreshFunctionList()
{
    const FunctionTable *table = m_library.table();
    if (!table) {
        m_functionList.clear();
        return;
    }
    const CategoryFilter filter = categoryFilter(*table);
    std::vector<int> records;
    // UpperIndex() is the last record's number, not the count: 2 gives records 0, 1 and 2.
    for (int record = 0; record <= table->UpperIndex(); ++record) {
        if (filter.admits(record))
            records.push_back(record);
    }
    m_functionList.showRecords(*table, std::move(records), std::nullopt);
}

void MainWindowLogic::SaveCategoryNames()
{
    // Taken from the list, not the table, so rows that appendMissing() kept are saved too.
    m_library.replaceCategoryNames(m_categoryList.rows());
}

void MainWindowLogic::lstCat_Click()
{
    RefreshFunctionList();
}

void MainWindowLogic::chkCat_Click()
{
    // Called outright because clearing a box runs its change handling only if it held text.
    RefreshFunctionList();
    m_controls.txtCatSearch.setText(QString());
    m_controls.txtFuncSearch.setText(QString());
    const bool filterOn = m_controls.chkCat.value() != 0;
    m_controls.lstCat.setEnabled(filterOn);
    m_controls.txtCatSearch.setEnabled(filterOn);
}
