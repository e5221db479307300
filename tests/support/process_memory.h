// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

#include <optional>

// What the system says of this process's memory, in KiB: what is resident now, the
// most that has been resident since it started, and the size of its data segment (what
// a limit on data counts). Only some systems tell.
struct ProcessMemory {
    qint64 residentKiB = 0;
    qint64 peakResidentKiB = 0;
    qint64 dataKiB = 0;
};

std::optional<ProcessMemory> processMemory();
