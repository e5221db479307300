#pragma once

#include "library/function_record.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>

// Builds the bytes of library files for tests, benchmarks and samples.
class LibraryBytes {
public:
    using RawFields = std::array<QByteArray, 6>;

    // Texts are stored in Windows-1252; a character it cannot hold is a test's mistake.
    LibraryBytes &add(const FunctionRecord &record);
    // Fields stored byte for byte, for tests of the code page itself.
    LibraryBytes &addRaw(const RawFields &fields);

    int recordCount() const { return m_recordCount; }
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
