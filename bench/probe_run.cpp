// SPDX-License-Identifier: MIT
#include "probe_run.h"

#include <QCoreApplication>
#include <QProcess>

std::optional<QList<double>> runProbe(const char *probe, const QStringList &arguments)
{
    QProcess process;
    process.start(QCoreApplication::applicationDirPath() + '/' + QLatin1String(probe), arguments);
    // A failed start, a crash and a nonzero exit code all give nothing.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return std::nullopt;
    QList<double> figures;
    for (const QByteArray &figure : process.readAllStandardOutput().trimmed().split(' '))
        figures.append(figure.toDouble());
    return figures;
}
