// SPDX-License-Identifier: MIT
#pragma once

#include "busy_cursor.h"
#include "category_list.h"
#include "controls.h"
#include "function_list.h"
#include "load_runner.h"

#include "library/function_library.h"
#include "library/search/parted_gather.h"
#include "library/search/search_match.h"

#include <exception>
#include <memory>
#include <optional>

// The title of the program's message boxes.
inline const QString kApplicationTitle = QStringLiteral("VorlaneFunctionViewer");

// Every control the main window's logic reads or changes.
struct MainWindowControls {
    ListControl &lstFunctions;
    ListControl &lstCat;
    ListControl &lstFuncView;
    ListControl &lstDesc;
    TextBox &txtFuncSearch;
    TextBox &txtCatSearch;
    CheckBox &chkCat;
    OptionButton &optSearch1;
    OpenDialog &cdlgOpen;
    MessageDisplay &messageBox;
    ProgramShell &shell;
    MatchHighlight &lstFunctionsHighlight;
    BusyCursor &busyCursor;
    LoadRunner &loadRunner;
};

// The behaviour of the main window: one method per handled control event, all of them in
// main_window_logic.cpp in the order the window connects them. The window forwards each
// event here; a handler that selects a list row or sets a box's text in
// code relies on the control running that control's handler at once, nested.
class MainWindowLogic {
public:
    MainWindowLogic(FunctionLibrary &library, const MainWindowControls &controls);

    void lstFunctions_Click();
    void lstFuncView_Click();
    void lstCat_Click();
    void chkCat_Click();
    void txtFuncSearch_Change();
    void txtCatSearch_Change();
    void mnuFLoad_Click();
    void mnuFQuit_Click();
    void mnuHAbout_Click();
    void Form_Unload();

private:
    // Which records the category check box and the selected category let through.
    class CategoryFilter {
    public:
        CategoryFilter(const FunctionTable &table, bool filterOn, const std::optional<QString> &category);
        // Under the filter, nothing qualifies while no category is selected, and a record
        // without a category never does. Inline: every keystroke asks it of every record.
        bool admits(int record) const
        {
            return !m_filterOn || (m_categoryIndex && m_table.categoryIndex(record) == *m_categoryIndex);
        }
        bool admitsAll() const { return !m_filterOn; }
        bool isOn() const { return m_filterOn; }
        std::optional<int> categoryIndex() const { return m_categoryIndex; }

    private:
        const FunctionTable &m_table;
        bool m_filterOn;
        std::optional<int> m_categoryIndex;
    };

    void BuildCategoryList();
    void RefreshFunctionList();
    void SaveCategoryNames();
    std::optional<QString> ShowOpenDialog();

    template <typename Work> void guarded(Work &&work);
    void tellFailure(const std::exception_ptr &failure);
    void rethrowNestedFailure();

    void startLoad(const QString &fileName);
    void loadEnded(const QString &fileName, LoadRunner::Outcome outcome, const LoadRunner::Result &result);
    void abandonLoad();
    QString loadAndList(const QString &fileName, const LoadRunner::Result &result);
    void forgetDetailsOfReplacedTable();
    void rememberFolderOf(const QString &fileName);
    void listTable();
    void listTableAgain(const QStringList &categoryRows);
    CategoryFilter categoryFilter(const FunctionTable &table) const;
    void findFunctions(const FunctionTable &table, const CategoryFilter &filter, const SearchScope &scope,
                       const QByteArray &key, std::vector<int> &records);
    SearchStyle searchStyle() const;

    FunctionLibrary &m_library;
    MainWindowControls m_controls;
    CategoryList m_categoryList;
    FunctionList m_functionList;
    PartedGather m_partedGather;
    // The folder of the file chosen last in this run, where the open dialog opens; empty
    // before the first choice, for the working folder.
    QString m_lastLibraryFolder;
    // Shown from a load's start to its end; null while no load runs, so also whether one does.
    std::unique_ptr<BusyCursorGuard> m_loading;
    // How deep the handlers running now are nested, and the first failure among them,
    // which the outermost one tells.
    int m_handlerDepth = 0;
    std::exception_ptr m_handlerFailure;
};
