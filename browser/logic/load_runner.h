// SPDX-License-Identifier: MIT
#pragma once

#include "library/function_library.h"
#include "library/reading/load_progress.h"

#include <QString>

#include <functional>

// Runs a load away from the user-interface thread and returns at once, so that the window
// stays painted and answers the desktop, a close request included, while a big file is
// read; the outcome comes back later on the caller's thread.
class LoadRunner {
public:
    enum class Outcome { Finished, Cancelled };
    // Runs on another thread: it must hold nothing that the window owns.
    using Job = std::function<PreparedLoad(LoadProgress &)>;
    // What the job made; throws again what the job threw.
    using Result = std::function<PreparedLoad()>;
    // Called once per load: Finished with the job's result, or Cancelled (with no result)
    // as soon as the user cancels, whatever the job is doing then.
    using Ended = std::function<void(Outcome, const Result &)>;

    virtual ~LoadRunner() = default;
    // Starts the job, which reports its progress and learns from it whether to go on. A
    // load that takes a while shows its progress with the file's name and a way to cancel
    // it. Input to the window waits for no load: it is dropped until the load has ended.
    virtual void start(const QString &fileName, Job job, Ended ended) = 0;
    // Tells the job to stop at its next report and forgets it, without calling its Ended:
    // for the program's end, which waits for no job.
    virtual void abandon() = 0;
};
