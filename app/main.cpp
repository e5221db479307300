// SPDX-License-Identifier: MIT
#include "desktop_identity.h"
#include "image_readers_warm_up.h"
#include "platform_failure.h"
#include "viewer_program.h"

#include <QApplication>

#include <memory>

int main(int argc, char *argv[])
{
    PlatformFailureGuard platformFailure;
    QApplication application(argc, argv);
    platformFailure.started();
    warmUpImageReaders();
    auto program = std::make_unique<ViewerProgram>();
    presentAsInstalledProgram(program->window());
    const int status = program->run();
    // Once the loop has ended every window is gone and nothing is left to save: freeing
    // a library of a million functions record by record would only keep the process
    // alive for nothing, so the system takes it back whole. The application is still
    // destroyed, which hands what was copied to the desktop's clipboard manager.
    program.release();
    return status;
}
