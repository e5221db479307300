// SPDX-License-Identifier: MIT
// Writes the made-up library of the benchmarks, for measurements of the real program.
#include "library/writer/library_bytes.h"
#include "tests/support/synthetic_library.h"

#include <QString>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s RECORDS FILE\n", argv[0]);
        return 2;
    }
    SyntheticLibraryShape shape;
    shape.records = QString::fromLocal8Bit(argv[1]).toInt();
    return writeBytesToFile(QString::fromLocal8Bit(argv[2]), syntheticLibraryBytes(shape)) ? 0 : 1;
}
