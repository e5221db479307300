// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

// The installed desktop entry's name, without ".desktop".
inline const QString kDesktopEntryName = QStringLiteral("vorlane-function-viewer");

// Names the desktop entry the windows belong to and gives every window the program's icon,
// so that title bars, window switchers and docks show the installed program. The icon is
// drawn from SVG by a plugin that Qt loads for it, a few milliseconds that would hold up
// the program's first frame: it comes once the window shown first has painted. Needs a
// QGuiApplication.
void presentAsInstalledProgram(QObject &firstWindow);
