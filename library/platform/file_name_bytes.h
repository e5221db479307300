// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The bytes the system knows a file by. Qt decodes a name that is not valid UTF-8 with
// U+FFFD in place of each bad byte (QFile::decodeName), so that QFile::encodeName of
// what a dialog hands over ("caf\uFFFD.vfv") names no file. When that name names none,
// the one entry of its folder that Qt decodes to the same name is taken, if there is
// exactly one: "caf\xE9.vfv" on the disk, "caf\uFFFD.vfv" from the dialog. Nothing when
// the name could stand for several: "caf\xE9.vfv" beside "caf\xE8.vfv", or beside
// "caf\xEF\xBF\xBD.vfv", which is really named with U+FFFD; a guess could load another
// file than the one chosen.
std::optional<QByteArray> fileNameBytes(const QString &fileName);

// Whether the name, links followed, names anything, looked up by the bytes above; a name
// that could stand for several does.
bool fileExistsFollowingLinks(const QString &fileName);
