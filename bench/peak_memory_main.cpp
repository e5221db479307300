// Usage: vfv_peak_memory table|window|first|again FILE
//        vfv_peak_memory over FIRST SECOND (see peak_memory.h)

#include "loaded_window.h"
#include "peak_memory.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// A line such as "VmHWM:    51200 kB" of the process's status.
long statusKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// The resident size once it stops moving: memory handed back after a load, on the
// window's thread or another, counts only once it is gone.
long settledResidentKiB()
{
    constexpr long kStillKiB = 1024;
    long resident = statusKiB("VmRSS:");
    for (int wait = 0; wait < 40; ++wait) {
        QApplication::processEvents();
        QThread::msleep(50);
        const long now = statusKiB("VmRSS:");
        if (std::labs(now - resident) < kStillKiB && wait >= 4)
            return now;
        resident = now;
    }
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
        timer.start();
        window = std::make_unique<LoadedWindow>(fileName);
        nanoseconds = timer.nsecsElapsed();
        return true;
    }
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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    const long before = statusKiB("VmRSS:");
    FunctionLibrary library;
    std::unique_ptr<LoadedWindow> window;
    qint64 nanoseconds = 0;
    if (!measuredLoad(argv[1], fileName, secondFileName, window, library, nanoseconds))
        return 1;
    const long peak = statusKiB("VmHWM:");
    std::printf("%ld %ld %lld %ld\n", before, peak, static_cast<long long>(nanoseconds),
                settledResidentKiB());
    return 0;
}
