// SPDX-License-Identifier: MIT
#pragma once

#include "logic/load_runner.h"

class QWidget;

// Runs a load on a thread of its own while the window goes on painting itself and
// answering the desktop. For a short while input waits, as it would for a load that
// blocked; a load that takes longer shows its progress, with the file's name and a
// Cancel, in a dialog modal to the window.
class ThreadLoadRunner : public LoadRunner {
public:
    explicit ThreadLoadRunner(QWidget &window) : m_window(window) {}
    Outcome run(const QString &fileName, const Job &job) override;

private:
    QWidget &m_window;
};
