// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

// Hears how far a load has come and tells it whether to go on. The load calls it from the
// thread it runs on, before each piece of the file it reads.
class LoadProgress {
public:
    virtual ~LoadProgress() = default;
    // False when the load is to stop: it then ends as a failed load, and nothing is kept.
    virtual bool carryOn(qint64 bytesRead, qint64 bytesTotal) = 0;
};
