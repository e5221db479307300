// SPDX-License-Identifier: MIT
#pragma once

#include "library/reading/record_bytes.h"
#include "library/search/search_match.h"
#include "library/search/text_occurrences.h"
#include "library/table/offset_column.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>
#include <vector>

// The search keys of a list of texts (search_key.h), back to back in one run of bytes: a
// keystroke's scan then reads memory in order, one byte a character, instead of visiting
// one allocation per text, and a search anywhere in the names is one pass over it.
class KeyColumn {
public:
    KeyColumn() = default;
    explicit KeyColumn(const QStringList &texts);

    int size() const { return static_cast<int>(m_starts.size()) - 1; }
    // Bytes of keys; a ß counts two.
    qint64 bytes() const { return m_keys.size(); }
    // Whether some text is empty: a search anywhere for nothing then leaves it out.
    bool holdsEmptyKey() const { return m_emptyKeys > 0; }
    qint64 memoryBytes() const { return m_keys.capacity() + m_starts.memoryBytes(); }
    // The room the keys have now, grown ahead of them.
    qint64 keyCapacity() const { return m_keys.capacity(); }
    // What a column of this many texts and bytes of keys takes.
    static constexpr qint64 memoryFor(qint64 texts, qint64 keyBytes)
    {
        return keyBytes + OffsetColumn::memoryFor(texts + 1);
    }

    // A column can also be built text by text, as a table is read: room first, then the
    // texts in order, then the room left over given back.
    void reserve(qint64 texts, qint64 bytes);
    void addWindows1252(QByteArrayView text);
    void squeeze();

    // The key of text index.
    QByteArrayView key(int index) const { return {keyData(index), keyLength(index)}; }

    // Calls found(index), in ascending order of index, for every text whose key matches
    // the key of the search text (keyOfSearchText(); nothing matches none):
    //   FirstLetters: "PRINTLN" / "PRI" => match    "PR" / "PRI" => none    "" / "" => match
    //   Substring:    "PRINTLN" / "TLN" => match    "X" / ""     => match   "" / "" => none
    template <typename Found>
    void forEachMatch(const std::optional<QByteArray> &typedKey, SearchStyle style, Found found) const
    {
        if (!typedKey)
            return;
        const QByteArrayView typed(*typedKey);
        if (style == SearchStyle::FirstLetters)
            forEachStartingWith(typed, found);
        else if (typed.isEmpty())
            forEachNonEmpty(found);
        else if (typed.size() == 1)
            forEachHolding(typed.front(), found);
        else
            forEachContaining(typed, found);
    }

    // Where in one key the key of a search text first matches, by the rule and the matcher
    // of forEachMatch(); -1 for no match.
    static qsizetype firstMatch(QByteArrayView key, QByteArrayView typedKey, SearchStyle style);

private:
    // Every key can be read 32 bytes at a time, however short: the room holds this
    // much past the last key.
    static constexpr qint64 kPadding = 32;

    bool isPadded() const { return size() == 0 || m_keys.capacity() >= m_keys.size() + kPadding; }
    void append(QByteArrayView key);
    void makeRoom(qint64 bytes);

    const char *keyData(int index) const { return m_keys.data() + m_starts.at(index); }
    qint64 keyLength(int index) const { return m_starts.at(index + 1) - m_starts.at(index); }

    // Tests 64 keys, then reports those that passed: the tests run without a branch
    // that depends on what they find, which half the keys passing would mispredict.
    template <typename Test, typename Found> void forEachPassing(Test test, Found &found) const
    {
        const int count = size();
        for (int block = 0; block < count; block += 64) {
            const int end = std::min(count, block + 64);
            quint64 passed = 0;
            for (int index = block; index < end; ++index)
                passed |= quint64(test(index)) << (index - block);
            for (; passed != 0; passed &= passed - 1)
                found(block + std::countr_zero(passed));
        }
    }

    template <typename Found> void forEachStartingWith(QByteArrayView typed, Found &found) const
    {
        Q_ASSERT(isPadded());
        const qsizetype length = typed.size();
        if (length == 0) {
            for (int index = 0; index < size(); ++index)
                found(index);
            return;
        }
        if (length > 16) {
            forEachPassing(
                [&](int index) {
                    return keyLength(index) >= length
                           && std::memcmp(keyData(index), typed.data(), length) == 0;
                },
                found);
            return;
        }
        char padded[16] = {};
        std::copy(typed.begin(), typed.end(), padded);
        const quint64 all = lowBits(length);
        forEachPassing(
            [&](int index) {
                return keyLength(index) >= length && (bytesEqualMask16(keyData(index), padded) & all) == all;
            },
            found);
    }

    // Names are hardly ever empty: the plain loop's branch is foreseen.
    template <typename Found> void forEachNonEmpty(Found &found) const
    {
        for (int index = 0; index < size(); ++index) {
            if (keyLength(index) > 0)
                found(index);
        }
    }

    // Sixteen bytes at a time, a key of up to 32 bytes in one test.
    template <typename Found> void forEachHolding(char byte, Found &found) const
    {
        Q_ASSERT(isPadded());
        forEachPassing(
            [&](int index) {
                const qint64 length = keyLength(index);
                const char *key = keyData(index);
                if (length > 32) [[unlikely]]
                    return std::memchr(key, byte, static_cast<std::size_t>(length)) != nullptr;
                const quint64 equal =
                    bytesEqualMask16(key, byte) | quint64(bytesEqualMask16(key + 16, byte)) << 16;
                return (equal & lowBits(length)) != 0;
            },
            found);
    }

    // Finds each occurrence in the joined keys; one that runs past the end of its key
    // is no match, and after a match the search goes on at the next key.
    template <typename Found> void forEachContaining(QByteArrayView typed, Found &found) const
    {
        TextOccurrences occurrences(QByteArrayView(m_keys.data(), m_keys.size()), typed);
        int index = 0;
        for (qsizetype at; (at = occurrences.next()) >= 0;) {
            while (m_starts.at(index + 1) <= at)
                ++index;
            if (at + typed.size() > m_starts.at(index + 1))
                continue;
            found(index);
            occurrences.skipTo(m_starts.at(++index));
        }
    }

    RecordBytes m_keys;
    qint64 m_emptyKeys = 0;
    // Key i runs from m_starts.at(i) to m_starts.at(i + 1).
    OffsetColumn m_starts = startingAtZero();

    static OffsetColumn startingAtZero()
    {
        OffsetColumn starts;
        starts.push(0);
        return starts;
    }
};
