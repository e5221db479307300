#pragma once

#include "scripted_controls.h"

#include "browser/list_box.h"
#include "browser/main_window.h"
#include "library/function_library.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

// The real main window, shown offscreen, with a library loaded through File > Load:
// Qt's open dialog is answered with the file as soon as it shows.
class LoadedWindow {
public:
    explicit LoadedWindow(const QString &fileName);

    const FunctionLibrary &library() const { return m_library; }
    QString fileName() const { return m_fileName; }

    template <typename Control> Control &control(const char *objectName)
    {
        return *m_window.findChild<Control *>(QLatin1String(objectName));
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
    FunctionLibrary m_library;
    IdleShell m_shell;
    MainWindow m_window;
};

// The window of the file last asked for; a window for another file replaces it.
LoadedWindow &loadedWindow(const QString &fileName);
// Frees the window: widgets must go before the application does, and a case that
// needs no window measures better without a million-record one in memory.
void closeLoadedWindow();
