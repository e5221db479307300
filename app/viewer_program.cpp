// SPDX-License-Identifier: MIT
#include "viewer_program.h"

#include <QApplication>

// Joins the main window to its dialogs, then runs it until the event loop ends.
ViewerProgram::ViewerProgram() : m_window(m_library, m_shell, m_qtOpenDialog, m_qtMessageBox)
{
    // Both dialogs are constructed before the window, so they get their parent only here.
    m_qtOpenDialog.setParent(&m_window);
    m_qtMessageBox.setParent(&m_window);
}

ViewerProgram::ViewerProgram(OpenDialog &openDialog, MessageDisplay &messageBox)
    : m_window(m_library, m_shell, openDialog, messageBox)
{
}

int ViewerProgram::run()
{
    QApplication::setApplicationName(kApplicationTitle);
    m_window.show();
    return QApplication::exec();
}
