// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The styles the drawing and keyboard tests run under: Qt's own and the one GNOME users
// install so that Qt matches.
inline constexpr const char *kTestedStyles[] = {"Fusion", "Windows", "Adwaita", "Adwaita-Dark"};

// Gives the application the style for the rest of the test; false when it is not installed.
bool useStyle(const QString &name);
