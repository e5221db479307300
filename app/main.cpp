#include "viewer_program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    ViewerProgram program;
    return program.run();
}
