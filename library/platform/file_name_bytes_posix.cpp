// SPDX-License-Identifier: MIT
// POSIX systems know a file by bytes, which need not be valid UTF-8.

#include "library/platform/file_name_bytes.h"

#include <QFile>
#include <QFileInfo>

#include <dirent.h>
#include <sys/stat.h>

#include <memory>

namespace {

struct Entries {
    QByteArray first;
    int count = 0;
};

// The entries of the folder whose names decode to the given one: an entry truly named
// with U+FFFD does, as well as one with bytes that are not UTF-8.
Entries entriesDecodedAs(const QByteArray &folder, const QString &name)
{
    Entries found;
    const std::unique_ptr<DIR, int (*)(DIR *)> directory(::opendir(folder.constData()), ::closedir);
    if (!directory)
        return found;
    while (const dirent *entry = ::readdir(directory.get())) {
        const QByteArray entryName(entry->d_name);
        if (QFile::decodeName(entryName) != name)
            continue;
        if (++found.count == 1)
            found.first = entryName;
    }
    return found;
}

} // namespace

std::optional<QByteArray> fileNameBytes(const QString &fileName)
{
    const QByteArray encoded = QFile::encodeName(fileName);
    if (!fileName.contains(QChar::ReplacementCharacter))
        return encoded;
    const QFileInfo info(fileName);
    const QByteArray folder = QFile::encodeName(info.path());
    const Entries entries = entriesDecodedAs(folder, info.fileName());
    if (entries.count > 1)
        return std::nullopt;
    if (entries.count == 0)
        return encoded;
    return folder + '/' + entries.first;
}

bool fileExistsFollowingLinks(const QString &fileName)
{
    const std::optional<QByteArray> bytes = fileNameBytes(fileName);
    struct stat status {};
    return !bytes || ::stat(bytes->constData(), &status) == 0;
}
