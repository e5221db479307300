#include "main_window_logic.h"

MainWindowLogic::MainWindowLogic(FunctionLibrary &library, const MainWindowControls &controls,
                                 BusyCursor &busyCursor)
    : m_library(library)
    , m_controls(controls)
    , m_categoryList(controls.lstCat)
    , m_functionList(controls.lstFunctions, controls.lstFunctionsHighlight)
    , m_busyCursor(busyCursor)
{
}

void MainWindowLogic::mnuFQuit_Click()
{
    m_controls.shell.endProgram();
}

void MainWindowLogic::Form_Unload()
{
    m_controls.shell.endProgram();
}

void MainWindowLogic::mnuHAbout_Click()
{
    m_controls.shell.showAboutWindow();
}
