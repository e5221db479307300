#pragma once

#include <QString>
#include <QStringView>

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
