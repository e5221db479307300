// SPDX-License-Identifier: MIT
#pragma once

#include "about_window.h"

#include <memory>

// Keeps the one About window of the run: made on first use, shown again on later ones.
class AboutLauncher {
public:
    void show();
    AboutWindow *window() const { return m_window.get(); }

private:
    std::unique_ptr<AboutWindow> m_window;
};
