// SPDX-License-Identifier: MIT
#include "about_launcher.h"

// Opens the About window, or brings forward one already open behind others.
void AboutLauncher::show()
{
    if (!m_window)
        m_window = std::make_unique<AboutWindow>();
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}
