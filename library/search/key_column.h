// SPDX-License-Identifier: MIT
#pragma once

#include "library/reading/record_bytes.h"
#include "library/search/search_match.h"
#include "library/search/text_occurrences.h"
#include "library/search/wide_key_tests.h"
#include "library/table/offset_column.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

// The search keys of a list of texts (search_key.h), back to back in one run of bytes: a
// keystroke's scan then reads memory in order, one byte a character, instead of visiting
// one allocation per text, and a search anywhere in the names is one pass over it.
class KeyColumn {
public:
    // The form of the tests of each key: the plain one (SSE2, NEON or a loop), or AVX2's,
    // 32 bytes at a time, which bestKeyTests() takes where the processor has it.
    enum class KeyTests { Plain, Wide };
    static KeyTests bestKeyTests();

private:
    // The tests of one key, by its index; ahead of the scans, which need their types.

    // A text of up to 16 bytes in one test, a longer one by memcmp.
    auto startingWith(QByteArrayView typed) const
    {
        std::array<char, 16> padded{};
        std::copy_n(typed.begin(), std::min<qsizetype>(typed.size(), 16), padded.begin());
        return [this, typed, padded](int index) {
            const qsizetype length = typed.size();
            if (keyLength(index) < length)
                return false;
            if (length > 16)
                return std::memcmp(keyData(index), typed.data(), length) == 0;
            const quint64 all = lowBits(length);
            return (bytesEqualMask16(keyData(index), padded.data()) & all) == all;
        };
    }

    // Sixteen bytes at a time, a key of up to 32 bytes in one test.
    auto holding(char byte) const
    {
        return [this, byte](int index) {
            const qint64 length = keyLength(index);
            const char *key = keyData(index);
            if (length > 32) [[unlikely]]
                return std::memchr(key, byte, static_cast<std::size_t>(length)) != nullptr;
            return (bytesEqualMask32(key, byte) & lowBits(length)) != 0;
        };
    }

    // A text of up to 16 bytes in a key of up to 32: the positions where each of the
    // text's bytes would stand, 32 at a time, whittled down byte by byte; a longer one by
    // the scan's own matcher.
    auto containing(QByteArrayView typed) const
    {
        return [this, typed](int index) {
            const qint64 length = keyLength(index);
            const qsizetype typedLength = typed.size();
            if (length < typedLength)
                return false;
            const char *key = keyData(index);
            if (length > 32 || typedLength > 16) [[unlikely]]
                return TextOccurrences(QByteArrayView(key, length), typed).next() >= 0;
            quint64 starts = lowBits(length - typedLength + 1);
            for (qsizetype at = 0; at < typedLength && starts != 0; ++at)
                starts &= bytesEqualMask32(key + at, typed[at]);
            return starts != 0;
        };
    }

    // The same tests for up to 64 keys given by their indexes: bit i for indexes[i]. The
    // form is picked once a scan, so that its cost is shared by 64 keys.
    using BlockTest = std::function<quint64(const int *indexes, int count)>;

    template <typename Test> static BlockTest inBlocks(Test test)
    {
        return [test](const int *indexes, int count) {
            quint64 passed = 0;
            for (int at = 0; at < count; ++at)
                passed |= quint64(test(indexes[at])) << at;
            return passed;
        };
    }

    BlockTest startingWith(QByteArrayView typed, [[maybe_unused]] KeyTests tests) const
    {
#if defined(VFV_AVX2_AT_RUN_TIME)
        if (tests == KeyTests::Wide) {
            std::array<char, 32> padded{};
            std::copy_n(typed.begin(), std::min<qsizetype>(typed.size(), 32), padded.begin());
            return [this, typed, padded](const int *indexes, int count) {
                return keysStartingWithAvx2(wideKeys(), indexes, count, typed, padded.data());
            };
        }
#endif
        return inBlocks(startingWith(typed));
    }

    BlockTest holding(char byte, [[maybe_unused]] KeyTests tests) const
    {
#if defined(VFV_AVX2_AT_RUN_TIME)
        if (tests == KeyTests::Wide)
            return [this, byte](const int *indexes, int count) {
                return keysHoldingAvx2(wideKeys(), indexes, count, byte);
            };
#endif
        return inBlocks(holding(byte));
    }

    BlockTest containing(QByteArrayView typed, [[maybe_unused]] KeyTests tests) const
    {
#if defined(VFV_AVX2_AT_RUN_TIME)
        if (tests == KeyTests::Wide)
            return [this, typed](const int *indexes, int count) {
                return keysContainingAvx2(wideKeys(), indexes, count, typed);
            };
#endif
        return inBlocks(containing(typed));
    }

public:
    KeyColumn() = default;
    explicit KeyColumn(const QStringList &texts);

    int size() const
    {
        return static_cast<int>(m_starts.size()) - 1;
    }
    // Bytes of keys; a ß counts two.
    qint64 bytes() const
    {
        return m_keys.size();
    }
    // Whether some text is empty: a search anywhere for nothing then leaves it out.
    bool holdsEmptyKey() const
    {
        return m_emptyKeys > 0;
    }
    qint64 memoryBytes() const
    {
        return m_keys.capacity() + m_starts.memoryBytes();
    }
    // The room the keys have now, grown ahead of them.
    qint64 keyCapacity() const
    {
        return m_keys.capacity();
    }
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
    QByteArrayView key(int index) const
    {
        return {keyData(index), keyLength(index)};
    }

    // Calls found(index), in ascending order of index, for every text whose key matches
    // the key of the search text (keyOfSearchText(); nothing matches none):
    //   FirstLetters: "PRINTLN" / "PRI" => match    "PR" / "PRI" => none    "" / "" => match
    //   Substring:    "PRINTLN" / "TLN" => match    "X" / ""     => match   "" / "" => none
    template <typename Found>
    void forEachMatch(const std::optional<QByteArray> &typedKey, SearchStyle style, Found found,
                      KeyTests tests = bestKeyTests()) const
    {
        forEachMatchIn(0, size(), typedKey, style, found, tests);
    }

    // The same for the texts from begin to end (exclusive) alone, so that parts of the
    // column can be searched side by side.
    template <typename Found>
    void forEachMatchIn(int begin, int end, const std::optional<QByteArray> &typedKey, SearchStyle style,
                        Found &found, KeyTests tests = bestKeyTests()) const
    {
        Q_ASSERT(isPadded());
        if (!typedKey)
            return;
        const QByteArrayView typed(*typedKey);
        const auto itself = [](qsizetype index) { return static_cast<int>(index); };
        if (style == SearchStyle::FirstLetters && typed.isEmpty()) {
            for (int index = begin; index < end; ++index)
                found(index);
        } else if (style == SearchStyle::FirstLetters) {
            forEachPassing(begin, end, itself, startingWith(typed, tests), found);
        } else if (typed.isEmpty()) {
            forEachNonEmpty(begin, end, itself, found);
        } else if (typed.size() == 1) {
            forEachPassing(begin, end, itself, holding(typed.front(), tests), found);
        } else {
            forEachContaining(begin, end, typed, found);
        }
    }

    // The same among the given texts alone (ascending indexes), in their order: what an
    // earlier search found, when the new one can match only fewer (narrows()).
    template <typename Found>
    void forEachMatchAmong(const int *candidates, qsizetype count, const std::optional<QByteArray> &typedKey,
                           SearchStyle style, Found &found, KeyTests tests = bestKeyTests()) const
    {
        Q_ASSERT(isPadded());
        if (!typedKey)
            return;
        const QByteArrayView typed(*typedKey);
        const auto candidate = [candidates](qsizetype at) { return candidates[at]; };
        if (style == SearchStyle::FirstLetters && typed.isEmpty()) {
            for (qsizetype at = 0; at < count; ++at)
                found(candidates[at]);
        } else if (style == SearchStyle::FirstLetters) {
            forEachPassing(0, count, candidate, startingWith(typed, tests), found);
        } else if (typed.isEmpty()) {
            forEachNonEmpty(0, count, candidate, found);
        } else if (typed.size() == 1) {
            forEachPassing(0, count, candidate, holding(typed.front(), tests), found);
        } else {
            forEachPassing(0, count, candidate, containing(typed, tests), found);
        }
    }

    // Whether every key that the later key matches is matched by the earlier one too, so
    // that the later search need only look at what the earlier one found.
    //   FirstLetters: "PRI" after "PR" => yes    "PR" after "PRI" => no
    //   Substring:    "RIN" after "IN" => yes    "" after "" => yes    "IN" after "RIN" => no
    static bool narrows(QByteArrayView laterKey, QByteArrayView earlierKey, SearchStyle style)
    {
        if (style == SearchStyle::FirstLetters)
            return laterKey.startsWith(earlierKey);
        return earlierKey.isEmpty() || QByteArrayView(laterKey).indexOf(earlierKey) >= 0;
    }

    // Where in one key the key of a search text first matches, by the rule and the matcher
    // of forEachMatch(); -1 for no match.
    static qsizetype firstMatch(QByteArrayView key, QByteArrayView typedKey, SearchStyle style);

private:
    // Every key can be read 48 bytes at a time, however short: the room holds this
    // much past the last key.
    static constexpr qint64 kPadding = 64;

    bool isPadded() const
    {
        return size() == 0 || m_keys.capacity() >= m_keys.size() + kPadding;
    }
    void append(QByteArrayView key);
    void makeRoom(qint64 bytes);

    const char *keyData(int index) const
    {
        return m_keys.data() + m_starts.at(index);
    }
    qint64 keyLength(int index) const
    {
        return m_starts.at(index + 1) - m_starts.at(index);
    }
#if defined(VFV_AVX2_AT_RUN_TIME)
    WideKeys wideKeys() const
    {
        return {m_keys.data(), m_starts};
    }
#endif

    // Tests 64 keys, then reports those that passed: the tests run without a branch
    // that depends on what they find, which half the keys passing would mispredict.
    // indexAt(at) is the index of the key at position at, from begin to end.
    template <typename IndexAt, typename Found>
    static void forEachPassing(qsizetype begin, qsizetype end, IndexAt indexAt, const BlockTest &test,
                               Found &found)
    {
        std::array<int, 64> indexes;
        for (qsizetype block = begin; block < end; block += 64) {
            const auto count = static_cast<int>(std::min<qsizetype>(end - block, 64));
            for (int at = 0; at < count; ++at)
                indexes[at] = indexAt(block + at);
            for (quint64 passed = test(indexes.data(), count); passed != 0; passed &= passed - 1)
                found(indexes[std::countr_zero(passed)]);
        }
    }

    // Names are hardly ever empty: the plain loop's branch is foreseen.
    template <typename IndexAt, typename Found>
    void forEachNonEmpty(qsizetype begin, qsizetype end, IndexAt indexAt, Found &found) const
    {
        for (qsizetype at = begin; at < end; ++at) {
            if (keyLength(indexAt(at)) > 0)
                found(indexAt(at));
        }
    }

    // Finds each occurrence in the joined keys of the range; one that runs past the end of
    // its key is no match, and after a match the search goes on at the next key.
    template <typename Found>
    void forEachContaining(int begin, int end, QByteArrayView typed, Found &found) const
    {
        if (begin >= end)
            return;
        TextOccurrences occurrences(QByteArrayView(m_keys.data(), m_starts.at(end)), typed,
                                    m_starts.at(begin));
        int index = begin;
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
