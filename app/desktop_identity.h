// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The installed desktop entry's name, without ".desktop".
inline const QString kDesktopEntryName = QStringLiteral("vorlane-function-viewer");

// Gives every window the program's icon and names the desktop entry they belong to, so
// that title bars, window switchers and docks show the installed program. Needs a
// QGuiApplication.
void presentAsInstalledProgram();
