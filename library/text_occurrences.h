#pragma once

#include <QByteArrayView>

#include <vector>

// Where a key occurs in another, position after position. Only where the key's first
// and last bytes stand at the right distance is the whole key compared, sixteen
// positions tested at a time where the processor can: on ordinary names that is
// nearly all the work. When the comparisons cost more than the scan ("AAAAB" typed
// over names of "AAAA..."), the rest is searched by Knuth-Morris-Pratt, which reads
// each byte of the searched keys once, so that a search takes time linear in the
// two texts whatever they hold.
class TextOccurrences {
public:
    // The text is not empty; both views must outlive the object.
    TextOccurrences(QByteArrayView searched, QByteArrayView text);

    // The position of the next occurrence; -1 when there is none.
    qsizetype next();
    // The next occurrence starts at position or later.
    void skipTo(qsizetype position);

    // Bytes compared in full or read by the matcher so far: the work beyond the scan.
    qsizetype bytesCompared() const { return m_compared; }

private:
    qsizetype nextByFilter();
    qsizetype nextByMatcher();
    bool holdsTextAt(qsizetype position);
    bool filterCostsTooMuch(qsizetype position) const;

    QByteArrayView m_searched;
    QByteArrayView m_text;
    // Where the search goes on.
    qsizetype m_at = 0;
    qsizetype m_compared = 0;
    // For the matcher, empty until the filter gives up: the longest proper border of
    // each prefix of the text, and how many of its bytes end just before m_at.
    std::vector<qsizetype> m_borders;
    qsizetype m_matched = 0;
};

// The first position in [from, end) of data where the byte first stands and the byte
// last stands distance bytes later (end is where such a first byte may stand at the
// latest, exclusive); -1 for none. With distance 0 it finds one byte.
qsizetype findBytePair(const char *data, qsizetype from, qsizetype end, char first, char last,
                       qsizetype distance);
