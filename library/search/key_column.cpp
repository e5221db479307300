// SPDX-License-Identifier: MIT
#include "library/search/key_column.h"

#include "library/search/search_key.h"

#include <algorithm>

// Builds the joined keys and their offsets: each key is written behind the last, then its end is
// pushed as the next one's start. squeeze() comes after the last text and keeps the padding the
// scans read into.
KeyColumn::KeyTests KeyColumn::bestKeyTests()
{
#if defined(VFV_AVX2_AT_RUN_TIME)
    if (processorHasAvx2())
        return KeyTests::Wide;
#endif
    return KeyTests::Plain;
}

KeyColumn::KeyColumn(const QStringList &texts)
{
    m_starts.reserve(texts.size() + 1);
    for (const QString &text : texts)
        append(keyOfText(text));
    squeeze();
}

void KeyColumn::reserve(qint64 texts, qint64 bytes)
{
    m_starts.reserve(texts + 1);
    m_keys.reserve(bytes);
}

// Room grows by doubling, as a vector's would, but without copying what is there.
void KeyColumn::makeRoom(qint64 bytes)
{
    // With 1000 bytes held and 100 to come, 1164 are needed; a room of 1100 then doubles to 2200.
    const qint64 needed = m_keys.size() + bytes + kPadding;
    if (needed > m_keys.capacity())
        m_keys.reserve(std::max(needed, 2 * m_keys.capacity()));
}

void KeyColumn::addWindows1252(QByteArrayView text)
{
    // The key's length is known only once it is written, so there is room for the longest.
    makeRoom(kMostKeyBytesPerByte * text.size());
    const qint64 at = m_keys.size();
    m_keys.resize(at + writeKeyOfWindows1252(text, m_keys.data() + at));
    m_starts.push(m_keys.size());
    m_emptyKeys += text.isEmpty();
}

void KeyColumn::append(QByteArrayView key)
{
    makeRoom(key.size());
    std::copy(key.begin(), key.end(), m_keys.data() + m_keys.size());
    m_keys.resize(m_keys.size() + key.size());
    m_starts.push(m_keys.size());
    m_emptyKeys += key.isEmpty();
}

void KeyColumn::squeeze()
{
    const qint64 size = m_keys.size();
    makeRoom(0);
    // The padding counts as size for a moment, or RecordBytes would give it back too.
    m_keys.resize(size + kPadding);
    m_keys.squeeze();
    m_keys.resize(size);
}

qsizetype KeyColumn::firstMatch(QByteArrayView key, QByteArrayView typedKey, SearchStyle style)
{
    if (style == SearchStyle::FirstLetters)
        return key.startsWith(typedKey) ? 0 : -1;
    // An empty key matches nothing here, not even an empty search text.
    if (key.isEmpty())
        return -1;
    if (typedKey.isEmpty())
        return 0;
    return TextOccurrences(key, typedKey).next();
}
