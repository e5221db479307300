#include "viewer_program.h"

#include "about/about_launcher.h"
#include "browser/application_shell.h"
#include "browser/logic/main_window_logic.h"
#include "browser/main_window.h"
#include "library/function_library.h"

#include <QApplication>

int runViewerProgram()
{
    QApplication::setApplicationName(kApplicationTitle);

    FunctionLibrary library;
    AboutLauncher about;
    ApplicationShell shell([&about] { about.show(); });
    MainWindow window(library, shell);
    window.show();
    return QApplication::exec();
}
