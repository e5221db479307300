// Usage: vfv_peak_memory table|window|again FILE
// Prints, in KiB, the resident size before loading and the peak resident size after it.

#include "load_sequence_window.h"
#include "loaded_window.h"
#include "peak_memory.h"

#include <QApplication>

#include <QFile>

#include <cstdio>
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

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3
        || (std::strcmp(argv[1], kTableMode) != 0 && std::strcmp(argv[1], kWindowMode) != 0
            && std::strcmp(argv[1], kAgainMode) != 0)) {
        std::fprintf(stderr, "usage: %s %s|%s|%s FILE\n", argv[0], kTableMode, kWindowMode, kAgainMode);
        return 2;
    }
    const bool window = std::strcmp(argv[1], kWindowMode) == 0;
    const bool again = std::strcmp(argv[1], kAgainMode) == 0;
    const QString fileName = QString::fromLocal8Bit(argv[2]);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    const long before = statusKiB("VmRSS:");
    FunctionLibrary library;
    std::unique_ptr<LoadedWindow> loaded;
    std::unique_ptr<LoadSequenceWindow> reloaded;
    if (again) {
        reloaded = std::make_unique<LoadSequenceWindow>(fileName);
        reloaded->load();
        reloaded->load();
        if (reloaded->functionRows() == 0)
            return 1;
    } else if (window)
        loaded = std::make_unique<LoadedWindow>(fileName);
    else if (!library.LoadLibraryFile(fileName).loaded())
        return 1;
    std::printf("%ld %ld\n", before, statusKiB("VmHWM:"));
    return 0;
}
