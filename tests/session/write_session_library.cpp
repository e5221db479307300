// SPDX-License-Identifier: MIT
// Writes the library file the scripted session loads, before the session starts.
#include "library/writer/library_bytes.h"

#include <cstdio>

// Gathers five records in memory and writes them to the file named by the one argument, ending
// with 2 for wrong usage, 1 when the write fails and 0 otherwise.
int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    LibraryBytes library;
    library.add({{},
                 QStringLiteral("Sound"),
                 QStringLiteral("PlayTune"),
                 QStringLiteral("Plays a tune once.\r\nStops at its end.\r\n"),
                 QStringLiteral("PlayTune(tune)\r\n  tune: the tune's name\r\n"),
                 {}});
    library.add(
        {{}, QStringLiteral("Sound"), QStringLiteral("StopTune"), {}, QStringLiteral("StopTune()\r\n"), {}});
    library.add({{},
                 QStringLiteral("Math"),
                 QStringLiteral("Abs"),
                 QStringLiteral("Size of a number.\r\n"),
                 QStringLiteral("Abs(number)\r\n"),
                 {}});
    // Takes the category names beyond ASCII; both the accented letter and the euro sign have a
    // byte in Windows-1252.
    library.add({{},
                 QStringLiteral("Caf\u00e9 \u20ac"),
                 QStringLiteral("Pay"),
                 {},
                 QStringLiteral("Pay(sum)\r\n"),
                 {}});
    // Adds no category: the session expects exactly three, which are Sound, Math and the one with
    // the euro sign.
    library.add({{}, {}, QStringLiteral("NoCategory"), {}, QStringLiteral("NoCategory()\r\n"), {}});
    return writeBytesToFile(QString::fromLocal8Bit(argv[1]), library.bytes()) ? 0 : 1;
}
