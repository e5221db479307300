// SPDX-License-Identifier: MIT
// Turns a sample script into a library file:
//   make_sample_library samples/vorlane_script.txt VorlaneJ.vfv

#include "library/writer/library_bytes.h"
#include "sample_script.h"

#include <QFile>

#include <cstdio>
#include <stdexcept>

namespace {

// Reads the script, parses it and writes the records' bytes in one chain inside main(). Failures
// to read or parse reach it as exceptions and a failed write as false; both exit with 1, a wrong
// argument count with 2.
QString readUtf8(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + fileName.toStdString());
    return QString::fromUtf8(file.readAll());
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_sample_library SCRIPT LIBRARY\n");
        return 2;
    }
    const QString scriptName = QString::fromLocal8Bit(argv[1]);
    const QString libraryName = QString::fromLocal8Bit(argv[2]);
    try {
        // The script is read and parsed before writeBytesToFile() is called, so a bad script
        // leaves an existing library untouched.
        if (!writeBytesToFile(libraryName, LibraryBytes(parseSampleScript(readUtf8(scriptName))).bytes())) {
            std::fprintf(stderr, "make_sample_library: cannot write %s\n", argv[2]);
            return 1;
        }
    } catch (const std::exception &error) {
        std::fprintf(stderr, "make_sample_library: %s: %s\n", argv[1], error.what());
        return 1;
    }
    return 0;
}
