// SPDX-License-Identifier: MIT
#pragma once

#include "browser/logic/controls.h"

#include <QCoreApplication>

#include <functional>

// Ends the program by leaving the event loop: whoever owns the windows then destroys
// them all, the About window too.
class ApplicationShell : public ProgramShell {
public:
    explicit ApplicationShell(std::function<void()> showAbout) : m_showAbout(std::move(showAbout)) {}
    void showAboutWindow() override { m_showAbout(); }
    void endProgram() override { QCoreApplication::quit(); }

private:
    std::function<void()> m_showAbout;
};
