// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Runs one of the benchmarks' probes (vfv_peak_memory, vfv_load_floor) in a fresh process
// and gives the figures it printed; nothing when it failed.
std::optional<QList<double>> runProbe(const char *probe, const QStringList &arguments);
