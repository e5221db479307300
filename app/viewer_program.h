// SPDX-License-Identifier: MIT
#pragma once

#include "application_shell.h"

#include "about/about_launcher.h"
#include "browser/file_open_dialog.h"
#include "browser/main_window.h"
#include "browser/message_box.h"
#include "library/function_library.h"

// The viewer put together: its library, the About window's launcher, the shell that ends
// the program, and the main window. The program's entry, the scripted session, the tests
// and the benchmarks all start here, so all of them run the viewer wired the same way.
// Needs a QApplication.
class ViewerProgram {
public:
    // Asks the user through Qt's own open dialog and message box, over the main window.
    ViewerProgram();
    // Asks through the given ones instead, which must outlive the program: a stand-in
    // that answers at once keeps a measurement to the viewer's own work.
    ViewerProgram(OpenDialog &openDialog, MessageDisplay &messageBox);

    MainWindow &window() { return m_window; }
    const FunctionLibrary &library() const { return m_library; }
    const AboutLauncher &about() const { return m_about; }

    // Names the application, shows the main window and runs the event loop until the
    // program ends.
    int run();

private:
    FunctionLibrary m_library;
    AboutLauncher m_about;
    ApplicationShell m_shell{[this] { m_about.show(); }};
    // Qt's own, unused when others are given; made before the window, which needs them.
    FileOpenDialog m_qtOpenDialog{nullptr};
    WarningMessageBox m_qtMessageBox{nullptr};
    MainWindow m_window;
};
