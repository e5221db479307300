#pragma once

#include "search_match.h"

#include <QStringList>

#include <algorithm>
#include <vector>

// Where a text occurs in another, position after position. Only where the text's first
// and last characters stand at the right distance is the whole text compared, eight
// positions tested at a time where the processor can: on ordinary names that is
// nearly all the work. When the comparisons cost more than the scan ("AAAAB" typed
// over names of "AAAA..."), the rest is searched by Knuth-Morris-Pratt, which reads
// each character of the searched text once, so that a search takes time linear in the
// two texts whatever they hold.
class TextOccurrences {
public:
    // The text is not empty; both views must outlive the object.
    TextOccurrences(QStringView searched, QStringView text);

    // The position of the next occurrence; -1 when there is none.
    qsizetype next();
    // The next occurrence starts at position or later.
    void skipTo(qsizetype position);

    // Characters compared in full or read by the matcher so far: the work beyond the scan.
    qsizetype charactersCompared() const { return m_compared; }

private:
    qsizetype nextByFilter();
    // The first position at or after from where the text's first and last characters
    // stand at the right distance; -1 for none.
    qsizetype nextCandidate(qsizetype from) const;
    qsizetype nextByMatcher();
    bool holdsTextAt(qsizetype position);
    bool filterCostsTooMuch(qsizetype position) const;

    QStringView m_searched;
    QStringView m_text;
    // Where the search goes on.
    qsizetype m_at = 0;
    qsizetype m_compared = 0;
    // For the matcher, empty until the filter gives up: the longest proper border of
    // each prefix of the text, and how many of its characters end just before m_at.
    std::vector<qsizetype> m_borders;
    qsizetype m_matched = 0;
};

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
