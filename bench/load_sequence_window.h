#pragma once

#include "scripted_controls.h"

#include "browser/control_adapters.h"
#include "browser/list_box.h"
#include "browser/logic/main_window_logic.h"
#include "browser/override_busy_cursor.h"

#include <QWidget>

// The main window's controls, the real widgets behind the real adapters, wired to the
// logic as the window wires them, but with an open dialog that answers at once: Qt's
// own dialog would be measured along with the load, and at small sizes it costs more.
class LoadSequenceWindow {
public:
    explicit LoadSequenceWindow(const QString &fileName);

    // File > Load: the load, BuildCategoryList, RefreshFunctionList, SaveCategoryNames.
    void load() { m_logic.mnuFLoad_Click(); }

    const FunctionLibrary &library() const { return m_library; }
    int functionRows() const { return m_lstFunctions.rowCount(); }
    int categoryRows() const { return m_lstCat.rowCount(); }
    QString lastMessage() const { return m_messageBox.lastMessage; }

private:
    FunctionLibrary m_library;
    QWidget m_client;
    ListBox m_lstFunctions{&m_client};
    ListBox m_lstCat{&m_client};
    ListBox m_lstFuncView{&m_client};
    ListBox m_lstDesc{&m_client};
    QLineEdit m_txtFuncSearch{&m_client};
    QLineEdit m_txtCatSearch{&m_client};
    QCheckBox m_chkCat{&m_client};
    QRadioButton m_optSearch1{&m_client};

    ListBoxControl m_functionsControl{m_lstFunctions};
    ListBoxControl m_categoriesControl{m_lstCat};
    ListBoxControl m_functionTextControl{m_lstFuncView};
    ListBoxControl m_descriptionControl{m_lstDesc};
    LineEditBox m_functionSearchBox{m_txtFuncSearch};
    LineEditBox m_categorySearchBox{m_txtCatSearch};
    CheckBoxControl m_categoryCheckBox{m_chkCat};
    RadioOption m_firstLettersOption{m_optSearch1};
    ScriptedOpenDialog m_openDialog;
    SilentMessageBox m_messageBox;
    IdleShell m_shell;
    OverrideBusyCursor m_busyCursor;
    MainWindowLogic m_logic;
};
