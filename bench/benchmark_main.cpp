// SPDX-License-Identifier: MIT
#include "loaded_window.h"

#include <QApplication>

#include <benchmark/benchmark.h>

// The widgets measured here need an application; offscreen unless told otherwise.
int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    closeLoadedWindow();
    benchmark::Shutdown();
    return 0;
}
