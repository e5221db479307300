#pragma once

#include "search_match.h"
#include "text_occurrences.h"

#include <QStringList>

#include <algorithm>
#include <vector>

// The search keys of a list of texts, back to back in one string: a keystroke's scan
// then reads memory in order instead of visiting one allocation per text, and a search
// anywhere in the names is one pass over that string.
class KeyColumn {
public:
    KeyColumn() = default;
    explicit KeyColumn(const QStringList &texts);

    int size() const { return static_cast<int>(m_starts.size()) - 1; }

    // A column can also be built text by text, as a table is read: room first, then the
    // texts in order, then the room left over given back.
    void reserve(int texts, qsizetype characters);
    void add(const QString &text);
    void squeeze();

    // Calls found(index), in ascending order of index, for every text whose key matches
    // the key of the search text as matchesSearch() rules.
    template <typename Found> void forEachMatch(const QString &typedKey, SearchStyle style, Found found) const
    {
        if (style == SearchStyle::FirstLetters)
            forEachStartingWith(typedKey, found);
        else if (typedKey.isEmpty())
            forEachNonEmpty(found);
        else
            forEachContaining(typedKey, found);
    }

private:
    template <typename Found> void forEachStartingWith(QStringView typedKey, Found &found) const
    {
        const QChar *keys = m_keys.constData();
        const qsizetype length = typedKey.size();
        for (int index = 0; index < size(); ++index) {
            const qsizetype start = m_starts[index];
            if (m_starts[index + 1] - start >= length
                && std::equal(typedKey.begin(), typedKey.end(), keys + start))
                found(index);
        }
    }

    template <typename Found> void forEachNonEmpty(Found &found) const
    {
        for (int index = 0; index < size(); ++index) {
            if (m_starts[index + 1] > m_starts[index])
                found(index);
        }
    }

    // Finds each occurrence in the joined keys; one that runs past the end of its key
    // is no match, and after a match the search goes on at the next key.
    template <typename Found> void forEachContaining(QStringView typedKey, Found &found) const
    {
        TextOccurrences occurrences(m_keys, typedKey);
        int index = 0;
        for (qsizetype at; (at = occurrences.next()) >= 0;) {
            while (m_starts[index + 1] <= at)
                ++index;
            if (at + typedKey.size() > m_starts[index + 1])
                continue;
            found(index);
            occurrences.skipTo(m_starts[++index]);
        }
    }

    QString m_keys;
    // Key i runs from m_starts[i] to m_starts[i + 1].
    std::vector<qsizetype> m_starts{0};
};
