// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

// The bytes the system knows a file by. Qt decodes a name that is not valid UTF-8 with
// U+FFFD in place of each bad byte (QFile::decodeName), so that QFile::encodeName of
// what a dialog hands over ("caf\uFFFD.vfv") names no file. When that name names none,
// the one entry of its folder that Qt decodes to the same name is taken, if there is
// exactly one: "caf\xE9.vfv" on the disk, "caf\uFFFD.vfv" from the dialog.
QByteArray fileNameBytes(const QString &fileName);

// Whether the name, links followed, names anything, looked up by the bytes above.
bool fileExistsFollowingLinks(const QString &fileName);
