// SPDX-License-Identifier: MIT
#pragma once

#include "library/reading/load_progress.h"

#include <QString>

#include <functional>

// Runs a load away from the user-interface thread, so that the window stays painted and
// answers the desktop while a big file is read; the caller waits for the outcome.
class LoadRunner {
public:
    enum class Outcome { Finished, Cancelled };
    using Job = std::function<void(LoadProgress &)>;

    virtual ~LoadRunner() = default;
    // Runs the job, which reports its progress and learns from it whether to go on, and
    // returns once it is done. A load that takes a while shows its progress with the file's
    // name and a way to cancel it; Cancelled means the user did, and whatever the job
    // made is to be dropped. An exception the job throws is thrown again here.
    virtual Outcome run(const QString &fileName, const Job &job) = 0;
};
