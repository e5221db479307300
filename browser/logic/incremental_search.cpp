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
    const QString text = m_controls.txtFuncSearch.text();
    const QString typed = searchKey(text);
    const SearchStyle style = searchStyle();
    // Room for every record: a vector grown row by row copies itself again and again,
    // and room not written to costs no memory.
    std::vector<int> records;
    records.reserve(table->size());
    table->nameKeys().forEachMatch(typed, style, [&](int record) {
        if (filter.admits(record))
            records.push_back(record);
    });
    m_functionList.showRecords(*table, std::move(records), FunctionSearch{text, style});
}

// Leaves no category selected and the function list as it was.
void MainWindowLogic::txtCatSearch_Change()
{
    const SavedCategoryNames *savedNames = m_library.savedCategoryNames();
    if (!savedNames) {
        m_categoryList.replaceRows({});
        return;
    }
    const QString typed = searchKey(m_controls.txtCatSearch.text());
    const SearchStyle style = searchStyle();
    std::vector<int> matching;
    savedNames->keys().forEachMatch(typed, style, [&](int index) { matching.push_back(index); });
    m_categoryList.showPicked(savedNames->names(), matching);
}
