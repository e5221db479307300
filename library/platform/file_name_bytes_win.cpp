// SPDX-License-Identifier: MIT
// Windows knows a file by UTF-16, which Qt hands over as it is: no name is lost in
// decoding.

#include "library/platform/file_name_bytes.h"

#include <QFile>
#include <QFileInfo>

std::optional<QByteArray> fileNameBytes(const QString &fileName)
{
    return QFile::encodeName(fileName);
}

bool fileExistsFollowingLinks(const QString &fileName)
{
    return QFileInfo::exists(fileName);
}
