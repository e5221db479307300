// SPDX-License-Identifier: MIT
#include "library/table/function_table.h"

#include "library/words/windows1252.h"

#include <QtEndian>

// The contents are moved in, so a caller that passes an rvalue hands over its vectors without a
// copy of them.
FunctionTable::FunctionTable(Contents contents) : m_contents(std::move(contents)) {}

qint64 FunctionTable::memoryBytes() const
{
    // Both vectors' capacities count, so room reserved but not filled is included.
    return m_contents.bytes.capacity() + m_contents.nameKeys.memoryBytes()
           + m_contents.recordOffsets.memoryBytes()
           + static_cast<qint64>(m_contents.categoryIndexes.capacity() * sizeof(qint32));
}

// The view points into m_contents.bytes and owns nothing, so it must not outlive them.
QByteArrayView FunctionTable::nameBytes(int index) const
{
    return fieldBytes(index, Field::Name);
}

std::optional<int> FunctionTable::findCategory(const QString &category) const
{
    return m_contents.categories.find(category);
}

// The reader has already checked that every field of every record lies inside the bytes.
QByteArrayView FunctionTable::fieldBytes(int index, Field field) const
{
    const char *data = m_contents.bytes.data();
    qint64 offset = m_contents.recordOffsets.at(index);
    // Name is field 2, so two fields are skipped: in a record at 0 with a 3-byte lead text and no
    // category, the offset goes 0, 5, 7, and the name's bytes start at 9.
    for (int skipped = 0; skipped < static_cast<int>(field); ++skipped)
        offset += 2 + qFromLittleEndian<quint16>(data + offset);
    const quint16 length = qFromLittleEndian<quint16>(data + offset);
    return {data + offset + 2, length};
}

QString FunctionTable::text(int index, Field field) const
{
    return decodeWindows1252(fieldBytes(index, field));
}
