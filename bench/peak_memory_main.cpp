// SPDX-License-Identifier: MIT
// Usage: vfv_peak_memory table|window|first|again FILE
//        vfv_peak_memory over FIRST SECOND (see peak_memory.h)

#include "loaded_window.h"
#include "peak_memory.h"
#include "tests/support/process_memory.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>

#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

namespace {

qint64 residentKiB()
{
    const std::optional<ProcessMemory> memory = processMemory();
    return memory ? memory->residentKiB : -1;
}

// The resident size once it stops moving: memory handed back after a load, on the
// window's thread or another, counts only once it is gone.
qint64 settledResidentKiB()
{
    constexpr qint64 kStillKiB = 1024;
    qint64 resident = residentKiB();
    for (int wait = 0; wait < 40; ++wait) {
        QApplication::processEvents();
        QThread::msleep(50);
        const qint64 now = residentKiB();
        // Less than 1024 KiB of change between two readings counts as settled, but only from the
        // fifth wait on: at least 250 ms pass first, so an early quiet pair does not hide a
        // release that starts late.
        if (qAbs(now - resident) < kStillKiB && wait >= 4)
            return now;
        resident = now;
    }
    // Still moving after 40 waits of 50 ms, two seconds or more: the last reading is given.
    return resident;
}

bool is(const char *mode, const char *name)
{
    return std::strcmp(mode, name) == 0;
}

// The load the mode names; false when it fails.
bool measuredLoad(const char *mode, const QString &fileName, const QString &secondFileName,
                  std::unique_ptr<LoadedWindow> &window, FunctionLibrary &library, qint64 &nanoseconds)
{
    QElapsedTimer timer;
    if (is(mode, kTableMode)) {
        timer.start();
        const bool loaded = library.LoadLibraryFile(fileName).loaded();
        nanoseconds = timer.nsecsElapsed();
        return loaded;
    }
    if (is(mode, kWindowMode)) {
        // The constructor builds the window and loads the file, so both are in this time; the
        // modes below start the timer with the window already up.
        timer.start();
        window = std::make_unique<LoadedWindow>(fileName);
        nanoseconds = timer.nsecsElapsed();
        return true;
    }
    // These two modes measure a load over an existing library, so the first load happens here,
    // before the timer starts.
    const bool loadedFirst = is(mode, kAgainMode) || is(mode, kOverMode);
    window = std::make_unique<LoadedWindow>(fileName, loadedFirst ? LoadedWindow::Start::Loaded
                                                                  : LoadedWindow::Start::Unloaded);
    // The user chooses a file in a window already painted, its fonts and style ready.
    QApplication::processEvents();
    timer.start();
    if (is(mode, kOverMode))
        window->load(secondFileName);
    else
        window->load();
    nanoseconds = timer.nsecsElapsed();
    // load() returns nothing, so rows in the function list are the sign that it worked.
    return window->lstFunctions().rowCount() > 0;
}

bool validArguments(int argc, char *argv[])
{
    if (argc == 4)
        return is(argv[1], kOverMode);
    return argc == 3
           && (is(argv[1], kTableMode) || is(argv[1], kWindowMode) || is(argv[1], kFirstMode)
               || is(argv[1], kAgainMode));
}

} // namespace

int main(int argc, char *argv[])
{
    if (!validArguments(argc, argv)) {
        std::fprintf(stderr, "usage: %s %s|%s|%s|%s FILE\n       %s %s FIRST SECOND\n", argv[0], kTableMode,
                     kWindowMode, kFirstMode, kAgainMode, argv[0], kOverMode);
        return 2;
    }
    const QString fileName = QString::fromLocal8Bit(argv[2]);
    const QString secondFileName = argc == 4 ? QString::fromLocal8Bit(argv[3]) : QString();
    // QApplication picks its platform plugin when constructed, so this must come first; a value
    // already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    // Read once Qt is up, so that its start-up memory belongs to the start figure and not to the
    // load.
    const std::optional<ProcessMemory> before = processMemory();
    if (!before) {
        std::fprintf(stderr, "%s: this system does not tell a process's resident memory\n", argv[0]);
        return 1;
    }
    // Both live until main returns, so the loaded data still counts in the readings below.
    FunctionLibrary library;
    std::unique_ptr<LoadedWindow> window;
    qint64 nanoseconds = 0;
    if (!measuredLoad(argv[1], fileName, secondFileName, window, library, nanoseconds))
        return 1;
    const std::optional<ProcessMemory> after = processMemory();
    if (!after)
        return 1;
    // measurePeakMemory reads these by position, start then peak; the settled size is taken after
    // the peak, so the waiting cannot raise it.
    std::printf("%lld %lld %lld %lld\n", static_cast<long long>(before->residentKiB),
                static_cast<long long>(after->peakResidentKiB), static_cast<long long>(nanoseconds),
                static_cast<long long>(settledResidentKiB()));
    return 0;
}
