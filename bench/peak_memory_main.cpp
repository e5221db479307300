// Usage: vfv_peak_memory table|window|first|again FILE (see peak_memory.h)

#include "loaded_window.h"
#include "peak_memory.h"
#include "tests/support/process_memory.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace {

// The load the mode names; false when it fails.
bool measuredLoad(const char *mode, const QString &fileName, std::unique_ptr<LoadedWindow> &window,
                  FunctionLibrary &library, qint64 &nanoseconds)
{
    QElapsedTimer timer;
    if (std::strcmp(mode, kTableMode) == 0) {
        timer.start();
        const bool loaded = library.LoadLibraryFile(fileName).loaded();
        nanoseconds = timer.nsecsElapsed();
        return loaded;
    }
    if (std::strcmp(mode, kWindowMode) == 0) {
        timer.start();
        window = std::make_unique<LoadedWindow>(fileName);
        nanoseconds = timer.nsecsElapsed();
        return true;
    }
    const bool again = std::strcmp(mode, kAgainMode) == 0;
    window = std::make_unique<LoadedWindow>(fileName, again ? LoadedWindow::Start::Loaded
                                                            : LoadedWindow::Start::Unloaded);
    // The user chooses a file in a window already painted, its fonts and style ready.
    QApplication::processEvents();
    timer.start();
    window->load();
    nanoseconds = timer.nsecsElapsed();
    return window->lstFunctions().rowCount() > 0;
}

} // namespace

int main(int argc, char *argv[])
{
    const std::vector<const char *> modes = {kTableMode, kWindowMode, kFirstMode, kAgainMode};
    if (argc != 3 || std::none_of(modes.begin(), modes.end(), [&](const char *mode) {
            return std::strcmp(argv[1], mode) == 0;
        })) {
        std::fprintf(stderr, "usage: %s %s|%s|%s|%s FILE\n", argv[0], kTableMode, kWindowMode, kFirstMode,
                     kAgainMode);
        return 2;
    }
    const QString fileName = QString::fromLocal8Bit(argv[2]);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    const std::optional<ProcessMemory> before = processMemory();
    if (!before) {
        std::fprintf(stderr, "%s: this system does not tell a process's resident memory\n", argv[0]);
        return 1;
    }
    FunctionLibrary library;
    std::unique_ptr<LoadedWindow> window;
    qint64 nanoseconds = 0;
    if (!measuredLoad(argv[1], fileName, window, library, nanoseconds))
        return 1;
    const std::optional<ProcessMemory> after = processMemory();
    if (!after)
        return 1;
    std::printf("%lld %lld %lld\n", static_cast<long long>(before->residentKiB),
                static_cast<long long>(after->peakResidentKiB), static_cast<long long>(nanoseconds));
    return 0;
}
