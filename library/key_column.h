#pragma once

#include "record_bytes.h"
#include "search_match.h"
#include "text_occurrences.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>

#include <algorithm>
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
    qint64 memoryBytes() const
    {
        return m_keys.capacity() + static_cast<qint64>(m_starts.capacity() * sizeof(qint64));
    }

    // A column can also be built text by text, as a table is read: room first, then the
    // texts in order, then the room left over given back.
    void reserve(qint64 texts, qint64 bytes);
    void addWindows1252(QByteArrayView text);
    void squeeze();

    // The key of text index, for checks.
    QByteArrayView key(int index) const
    {
        return {m_keys.data() + m_starts[index], m_starts[index + 1] - m_starts[index]};
    }

    // Calls found(index), in ascending order of index, for every text whose key matches
    // the key of the search text (keyOfSearchText(); nothing matches none) as
    // matchesSearch() rules.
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
    void append(QByteArrayView key);
    void makeRoom(qint64 bytes);

    template <typename Found> void forEachStartingWith(QByteArrayView typed, Found &found) const
    {
        const char *keys = m_keys.data();
        const qint64 *starts = m_starts.data();
        const qsizetype length = typed.size();
        if (length == 0) {
            for (int index = 0; index < size(); ++index)
                found(index);
            return;
        }
        const char first = typed.front();
        for (int index = 0; index < size(); ++index) {
            const qint64 start = starts[index];
            if (starts[index + 1] - start >= length && keys[start] == first
                && std::memcmp(keys + start + 1, typed.data() + 1, length - 1) == 0)
                found(index);
        }
    }

    template <typename Found> void forEachNonEmpty(Found &found) const
    {
        const qint64 *starts = m_starts.data();
        for (int index = 0; index < size(); ++index) {
            if (starts[index + 1] > starts[index])
                found(index);
        }
    }

    // One sweep for the byte: each key that holds it is found once, and the sweep goes on
    // at the next key.
    template <typename Found> void forEachHolding(char byte, Found &found) const
    {
        const char *keys = m_keys.data();
        const qint64 *starts = m_starts.data();
        const qint64 end = m_keys.size();
        int index = 0;
        for (qint64 at = 0; (at = findBytePair(keys, at, end, byte, byte, 0)) >= 0;) {
            while (starts[index + 1] <= at)
                ++index;
            found(index);
            at = starts[++index];
        }
    }

    // Finds each occurrence in the joined keys; one that runs past the end of its key
    // is no match, and after a match the search goes on at the next key.
    template <typename Found> void forEachContaining(QByteArrayView typed, Found &found) const
    {
        TextOccurrences occurrences(QByteArrayView(m_keys.data(), m_keys.size()), typed);
        const qint64 *starts = m_starts.data();
        int index = 0;
        for (qsizetype at; (at = occurrences.next()) >= 0;) {
            while (starts[index + 1] <= at)
                ++index;
            if (at + typed.size() > starts[index + 1])
                continue;
            found(index);
            occurrences.skipTo(starts[++index]);
        }
    }

    RecordBytes m_keys;
    // Key i runs from m_starts[i] to m_starts[i + 1].
    std::vector<qint64> m_starts{0};
};
