// SPDX-License-Identifier: MIT
#include "platform_failure.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler previousHandler = nullptr;
// The platform Qt named while failing to start it, for the one line.
QString triedPlatform;
QStringList heldBack;
bool guarding = false;

// "Could not load the Qt platform plugin "xcb" in "" even though it was found." => xcb
QString platformNamedIn(const QString &message)
{
    static const QRegularExpression named(QStringLiteral("platform plugin \"([^\"]+)\""));
    return named.match(message).captured(1);
}

QString platformTried()
{
    if (!triedPlatform.isEmpty())
        return triedPlatform;
    const QString chosen = qEnvironmentVariable("QT_QPA_PLATFORM");
    return chosen.isEmpty() ? QStringLiteral("the default") : chosen;
}

void handleMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr,
                     "vorlane-function-viewer: cannot open a display with Qt's \"%s\" platform; "
                     "it needs a desktop session (DISPLAY or WAYLAND_DISPLAY)\n",
                     qPrintable(platformTried()));
        std::fflush(stderr);
        // No clean-up to run: nothing has been shown or loaded yet.
        std::_Exit(1);
    }
    if (const QString named = platformNamedIn(message); !named.isEmpty())
        triedPlatform = named;
    heldBack.append(qFormatLogMessage(type, context, message));
}

} // namespace

PlatformFailureGuard::PlatformFailureGuard()
{
    previousHandler = qInstallMessageHandler(handleMessage);
    guarding = true;
}

void PlatformFailureGuard::started()
{
    if (!guarding)
        return;
    guarding = false;
    qInstallMessageHandler(previousHandler);
    for (const QString &message : std::as_const(heldBack))
        std::fprintf(stderr, "%s\n", qPrintable(message));
    heldBack.clear();
}
