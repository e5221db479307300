// SPDX-License-Identifier: MIT
#include "library_bytes.h"

#include "library/words/windows1252.h"

#include <QFile>
#include <QHash>
#include <QtEndian>

#include <stdexcept>

namespace {

// The inverse of decodeWindows1252(), built on the first call and shared by all later ones. The
// 256 characters are distinct, so no entry replaces another.
const QHash<QChar, char> &windows1252Bytes()
{
    static const QHash<QChar, char> bytes = [] {
        QHash<QChar, char> result;
        for (int value = 0; value < 256; ++value) {
            const char byte = static_cast<char>(value);
            result.insert(decodeWindows1252(QByteArrayView(&byte, 1)).front(), byte);
        }
        return result;
    }();
    return bytes;
}

void appendLittleEndian16(QByteArray &out, quint16 value)
{
    char bytes[2];
    // Low byte first on any host: 0x0102 is stored as 02 01.
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

} // namespace

QByteArray encodeWindows1252(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar character : text) {
        // An unknown character throws rather than being replaced, so the bytes that come back
        // spell the text exactly, one byte for each character.
        const auto found = windows1252Bytes().constFind(character);
        if (found == windows1252Bytes().constEnd())
            throw std::invalid_argument("character outside Windows-1252: " + text.toStdString());
        bytes.append(*found);
    }
    return bytes;
}

LibraryBytes::LibraryBytes(const QList<FunctionRecord> &records)
{
    for (const FunctionRecord &record : records)
        add(record);
}

LibraryBytes &LibraryBytes::add(const FunctionRecord &record)
{
    // All six texts are encoded before addRaw() runs, so a refused character leaves the records
    // and their count as they were.
    return addRaw({encodeWindows1252(record.LeadText), encodeWindows1252(record.Category),
                   encodeWindows1252(record.Name), encodeWindows1252(record.Description),
                   encodeWindows1252(record.FunctionText), encodeWindows1252(record.TailText)});
}

LibraryBytes &LibraryBytes::addRaw(const RawFields &fields)
{
    for (const QByteArray &field : fields) {
        // The length in front of each field has 16 bits, and 0xFFFF is the largest it can state.
        if (field.size() > 0xFFFF)
            throw std::invalid_argument("a field holds at most 65535 bytes");
        appendLittleEndian16(m_records, static_cast<quint16>(field.size()));
        m_records.append(field);
    }
    ++m_recordCount;
    return *this;
}

QByteArray LibraryBytes::bytes() const
{
    // The header holds the last index, not the count: three records give 2, none gives -1.
    return bytesWithUpperIndex(m_recordCount - 1);
}

// The index is written as given, without a look at m_recordCount, so header and records may
// disagree.
QByteArray LibraryBytes::bytesWithUpperIndex(qint32 upperIndex) const
{
    char header[4];
    qToLittleEndian(upperIndex, header);
    return QByteArray(header, 4) + m_records;
}

bool writeBytesToFile(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    // Opening empties a file that already exists. QFile buffers what it is given, so a full count
    // from write() is not enough: flush() shows whether the bytes could be passed on to the
    // system.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size()
           && file.flush();
}
