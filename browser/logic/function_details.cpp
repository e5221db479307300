/*
 * Shows the clicked function's text and description in two lists, and puts the selected row's text
 * in the clicked list's tool tip.
 */
#include "main_window_logic.h"

void MainWindowLogic::lstFunctions_Click()
{
    m_controls.lstFunctions.setToolTipText(m_functionList.selectedText());
    const FunctionTable *table = m_library.table();
    if (!table)
        return;
    // With no row selected, record 0's details appear under an empty tool tip.
    const int record = m_functionList.selectedRecord().value_or(0);
    FillListFromText(m_controls.lstFuncView, table->functionText(record));
    FillListFromText(m_controls.lstDesc, table->description(record));
}

void MainWindowLogic::lstFuncView_Click()
{
    const ListControl &view = m_controls.lstFuncView;
    const int row = view.selectedIndex();
    m_controls.lstFuncView.setToolTipText(row < 0 ? QString() : view.rowText(row));
}
