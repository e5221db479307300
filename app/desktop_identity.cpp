// SPDX-License-Identifier: MIT
#include "desktop_identity.h"

#include <QGuiApplication>
#include <QIcon>

void presentAsInstalledProgram()
{
    QGuiApplication::setDesktopFileName(kDesktopEntryName);
    // Built in, so that the windows have it wherever the program runs from.
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/vorlane-function-viewer.svg")));
}
