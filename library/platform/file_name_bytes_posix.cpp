// SPDX-License-Identifier: MIT
// POSIX systems know a file by bytes, which need not be valid UTF-8.

#include "library/platform/file_name_bytes.h"

#include <QFile>
#include <QFileInfo>

#include <dirent.h>
#include <sys/stat.h>

#include <memory>

namespace {

bool exists(const QByteArray &path)
{
    struct stat status {};
    return ::lstat(path.constData(), &status) == 0;
}

// The one entry of the folder whose name decodes to the given one; empty when none or
// several do.
QByteArray onlyEntryDecodedAs(const QByteArray &folder, const QString &name)
{
    const std::unique_ptr<DIR, int (*)(DIR *)> directory(::opendir(folder.constData()), ::closedir);
    if (!directory)
        return {};
    QByteArray found;
    while (const dirent *entry = ::readdir(directory.get())) {
        const QByteArray entryName(entry->d_name);
        if (QFile::decodeName(entryName) != name)
            continue;
        if (!found.isEmpty())
            return {};
        found = entryName;
    }
    return found;
}

} // namespace

QByteArray fileNameBytes(const QString &fileName)
{
    const QByteArray encoded = QFile::encodeName(fileName);
    if (!fileName.contains(QChar::ReplacementCharacter) || exists(encoded))
        return encoded;
    const QFileInfo info(fileName);
    const QByteArray folder = QFile::encodeName(info.path());
    const QByteArray entry = onlyEntryDecodedAs(folder, info.fileName());
    if (entry.isEmpty())
        return encoded;
    return folder + '/' + entry;
}

bool fileExistsFollowingLinks(const QString &fileName)
{
    struct stat status {};
    return ::stat(fileNameBytes(fileName).constData(), &status) == 0;
}
