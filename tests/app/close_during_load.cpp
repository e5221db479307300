// SPDX-License-Identifier: MIT
// The viewer wired as its entry wires it, asked by the window system to close while its
// load hangs in a read that never returns (VFV_STUCK_FILE): it ends all the same. Given
// the file and when to close: "quiet", before the load shows its progress, or
// "progress", once it does. Exits 0 once the program has ended; a program that waited
// for the read never exits.
#include "app/viewer_program.h"
#include "tests/support/fake_controls.h"

#include <QAction>
#include <QApplication>
#include <QProgressDialog>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

[[noreturn]] void fail(const char *problem)
{
    std::fprintf(stderr, "close_during_load: %s\n", problem);
    std::_Exit(1);
}

bool progressShown(MainWindow &window)
{
    auto *progress = window.findChild<QProgressDialog *>(QStringLiteral("loadProgress"));
    return progress && progress->isVisible();
}

// What a window manager's close, Alt+F4 or the session's end hands Qt.
void closeAsTheWindowSystemDoes(MainWindow &window)
{
    if (!QApplication::overrideCursor())
        fail("no load was running");
    if (QApplication::activeModalWidget())
        fail("a modal window blocks the main window, and Qt drops a close request to it");
    window.windowHandle()->close();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    if (argc != 3 || !std::getenv("VFV_STUCK_FILE"))
        fail("usage: VFV_STUCK_FILE=<file> close_during_load <file> quiet|progress");
    const bool duringProgress = std::strcmp(argv[2], "progress") == 0;
    FakeOpenDialog openDialog;
    openDialog.willChoose(QString::fromLocal8Bit(argv[1]));
    FakeMessageBox messageBox;
    auto program = std::make_unique<ViewerProgram>(openDialog, messageBox);
    MainWindow &window = program->window();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &window, [&] {
        if (duringProgress && !progressShown(window))
            return;
        poll.stop();
        closeAsTheWindowSystemDoes(window);
    });
    QTimer::singleShot(0, &window, [&] {
        window.findChild<QAction *>(QStringLiteral("mnuFLoad"))->trigger();
        if (!duringProgress && progressShown(window))
            fail("the progress showed at once");
        poll.start(duringProgress ? 20 : 50);
    });
    const int status = program->run();
    if (duringProgress == false && poll.isActive())
        fail("the event loop ended before the close");
    // As the program's entry does: the system takes the window back with the process.
    program.release();
    return status;
}
