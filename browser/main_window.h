// SPDX-License-Identifier: MIT
#pragma once

#include "browser/list_view/list_box.h"
#include "concurrent_load_runner.h"
#include "control_adapters.h"
#include "logic/main_window_logic.h"
#include "override_busy_cursor.h"

#include <QMainWindow>

class QAction;
class QLabel;
class QMenu;
class FramedLineEdit;
class FunctionLibrary;

// FuncMain: the viewer's one window. It builds and lays out the controls and forwards
// each of their events to MainWindowLogic, which holds all the behaviour; beside them
// sit the keyboard's and copying's conveniences, which work on the widgets alone. What
// it asks the user through, the open dialog and the message box, comes from outside.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(FunctionLibrary &library, ProgramShell &shell, OpenDialog &openDialog,
               MessageDisplay &messageBox, QWidget *parent = nullptr);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void placeControls();
    void describeForScreenReaders();
    void createMenus();
    void connectEvents();
    void setupKeyboard();
    void setupCopy();

    QWidget *const m_client;
    // Owned by the function list, which it draws.
    MatchHighlightDelegate *const m_functionsDelegate;
    ListBox *const m_lstFunctions;
    QLabel *const m_functionsLabel;
    ListBox *const m_lstCat;
    QRadioButton *const m_optSearch1;
    QRadioButton *const m_optSearch2;
    QLabel *const m_searchStyleLabel;
    FramedLineEdit *const m_txtFuncSearch;
    FramedLineEdit *const m_txtCatSearch;
    QCheckBox *const m_chkCat;
    ListBox *const m_lstFuncView;
    QLabel *const m_functionTextLabel;
    ListBox *const m_lstDesc;
    QLabel *const m_descriptionLabel;

    QAction *m_mnuFLoad = nullptr;
    QAction *m_mnuFQuit = nullptr;
    QAction *m_mnuHAbout = nullptr;

    LineEditBox m_functionSearchBox;
    LineEditBox m_categorySearchBox;
    CheckBoxControl m_categoryCheckBox;
    RadioOption m_firstLettersOption;
    ListMatchHighlight m_functionsHighlight;
    OverrideBusyCursor m_busyCursor;
    ConcurrentLoadRunner m_loadRunner{*this};
    MainWindowLogic m_logic;
};
