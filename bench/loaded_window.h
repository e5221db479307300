// SPDX-License-Identifier: MIT
#pragma once

#include "scripted_controls.h"

#include "app/viewer_program.h"
#include "browser/list_view/list_box.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

// The real viewer, its main window shown offscreen, with a library loaded through
// File > Load. The open dialog answers with the file at once: Qt's own dialog would be
// measured along with the load, and at small sizes it costs more.
class LoadedWindow {
public:
    enum class Start { Loaded, Unloaded };
    // Unloaded: the window is shown and painted, and File > Load is left to the caller.
    explicit LoadedWindow(const QString &fileName, Start start = Start::Loaded);

    const FunctionLibrary &library() const { return m_program.library(); }
    QString fileName() const { return m_fileName; }
    // File > Load again: the load, BuildCategoryList, RefreshFunctionList, SaveCategoryNames.
    void load();
    // File > Load of another file.
    void load(const QString &fileName);

    template <typename Control> Control &control(const char *objectName)
    {
        return *m_program.window().findChild<Control *>(QLatin1String(objectName));
    }
    QLineEdit &txtFuncSearch() { return control<QLineEdit>("txtFuncSearch"); }
    QLineEdit &txtCatSearch() { return control<QLineEdit>("txtCatSearch"); }
    ListBox &lstFunctions() { return control<ListBox>("lstFunctions"); }
    ListBox &lstCat() { return control<ListBox>("lstCat"); }
    ListBox &lstFuncView() { return control<ListBox>("lstFuncView"); }
    ListBox &lstDesc() { return control<ListBox>("lstDesc"); }

    // Clicks the check box when its state differs, as a user would.
    void setCategoryFilter(bool on);
    void setSearchStyleFirstLetters(bool firstLetters);

private:
    QString m_fileName;
    ScriptedOpenDialog m_openDialog{m_fileName};
    SilentMessageBox m_messageBox;
    ViewerProgram m_program{m_openDialog, m_messageBox};
};

// The window of the file last asked for; a window for another file replaces it.
LoadedWindow &loadedWindow(const QString &fileName);
// Frees the window: widgets must go before the application does, and a case that
// needs no window measures better without a million-record one in memory.
void closeLoadedWindow();
