// SPDX-License-Identifier: MIT
#pragma once

#include "library/table/function_record.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>

// Builds the bytes of library files: the sample library, the fuzzer's seeds, and the
// files of the tests and benchmarks.
class LibraryBytes {
public:
    using RawFields = std::array<QByteArray, 6>;

    LibraryBytes() = default;
    // The records in order, as add() stores each.
    explicit LibraryBytes(const QList<FunctionRecord> &records);

    // Texts are stored in Windows-1252; a character it cannot hold is refused with
    // std::invalid_argument, as is a text of more than 65535 bytes.
    LibraryBytes &add(const FunctionRecord &record);
    // Fields stored byte for byte: texts already in Windows-1252, or bytes of any value.
    LibraryBytes &addRaw(const RawFields &fields);

    // The file: a header naming the last record, then the records.
    QByteArray bytes() const;
    // The records under a header of one's choosing, for damaged files.
    QByteArray bytesWithUpperIndex(qint32 upperIndex) const;

private:
    QByteArray m_records;
    int m_recordCount = 0;
};

QByteArray encodeWindows1252(const QString &text);

// Writes the bytes to a file; false when that fails.
bool writeBytesToFile(const QString &fileName, const QByteArray &bytes);
