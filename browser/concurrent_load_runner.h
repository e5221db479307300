// SPDX-License-Identifier: MIT
#pragma once

#include "logic/load_runner.h"

#include <QObject>

#include <memory>

class QWidget;

// Runs a load with QtConcurrent on a thread that nobody waits for, so that Cancel, Quit
// and a close request are answered at once even while a read is stuck. Input to the
// window is dropped while the load runs; a load that takes longer than a moment shows
// its progress, with the file's name and a Cancel, in a dialog of the window.
class ConcurrentLoadRunner : public QObject, public LoadRunner {
public:
    explicit ConcurrentLoadRunner(QWidget &window);
    ~ConcurrentLoadRunner() override;

    void start(const QString &fileName, Job job, Ended ended) override;
    void abandon() override;

private:
    struct Load;

    void finish();
    void cancel();
    // Forgets the load, its dialog and its hold on input, and gives what hears its end.
    Ended end();

    QWidget &m_window;
    std::unique_ptr<Load> m_load;
};
