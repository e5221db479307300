#include "desktop_identity.h"
#include "viewer_program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    presentAsInstalledProgram();
    ViewerProgram program;
    return program.run();
}
