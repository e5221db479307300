/*
 * Finds where one text occurs in another, one position per call to next(), overlapping occurrences
 * included. A filter first looks for the text's first and last characters at the right distance
 * and compares the whole text only there. Once those comparisons outweigh the distance scanned,
 * m_borders is filled, and from then on its not being empty sends each call to the matcher. Both
 * go on from m_at, which only moves forward; the matcher also carries m_matched from call to call.
 */
#include "text_occurrences.h"

#include <algorithm>
#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// For each prefix of the text, the length of its longest proper prefix that is also
// its suffix: "ABAAB" => 0 0 1 1 2.
std::vector<qsizetype> bordersOf(QStringView text)
{
    std::vector<qsizetype> borders(text.size(), 0);
    for (qsizetype at = 1, border = 0; at < text.size(); ++at) {
        // In "ABAAB" at position 3 the border is 1 and 'A' differs from text[1], so it falls back
        // to borders[0] = 0, where 'A' matches and makes it 1.
        while (border > 0 && text[at] != text[border])
            border = borders[border - 1];
        if (text[at] == text[border])
            ++border;
        borders[at] = border;
    }
    return borders;
}

} // namespace

TextOccurrences::TextOccurrences(QStringView searched, QStringView text) : m_searched(searched), m_text(text)
{
}

qsizetype TextOccurrences::next()
{
    return m_borders.empty() ? nextByFilter() : nextByMatcher();
}

// The matcher starts afresh there: what it matched before belongs to an earlier key.
void TextOccurrences::skipTo(qsizetype position)
{
    // A position already passed changes nothing, so the search never runs backwards.
    if (position >= m_at) {
        m_at = position;
        m_matched = 0;
    }
}

bool TextOccurrences::holdsTextAt(qsizetype position)
{
    const auto differing = std::mismatch(m_text.begin(), m_text.end(), m_searched.begin() + position).first;
    // Counts the characters looked at, the differing one included: a mismatch at index 1 adds 2, a
    // full match adds the text's length and no more.
    m_compared += std::min<qsizetype>(differing - m_text.begin() + 1, m_text.size());
    return differing == m_text.end();
}

// The comparisons may take as long as the scan that found their candidates.
bool TextOccurrences::filterCostsTooMuch(qsizetype position) const
{
    // "AAAA" over a run of 'A': after candidate 0 the count is 4, not above 0 + 4; after candidate
    // 1 it is 8, above 1 + 4, and the filter gives up.
    return m_compared > position + m_text.size();
}

qsizetype TextOccurrences::nextByFilter()
{
    for (qsizetype candidate; (candidate = nextCandidate(m_at)) >= 0;) {
        m_at = candidate + 1;
        const bool holdsText = holdsTextAt(candidate);
        if (filterCostsTooMuch(candidate))
            m_borders = bordersOf(m_text);
        // A hit is returned even if the filter has just given up; the matcher then starts at
        // candidate + 1 with nothing matched, so no later occurrence is lost.
        if (holdsText)
            return candidate;
        if (!m_borders.empty())
            return nextByMatcher();
    }
    m_at = m_searched.size();
    return -1;
}

qsizetype TextOccurrences::nextCandidate(qsizetype from) const
{
    const auto *searched = reinterpret_cast<const char16_t *>(m_searched.utf16());
    const qsizetype last = m_text.size() - 1;
    // The first position where the text no longer fits; zero or less when the text is the longer
    // one, and then neither loop runs.
    const qsizetype end = m_searched.size() - last;
    const char16_t first = m_text.front().unicode();
    const char16_t final = m_text.back().unicode();
    qsizetype at = from;
#if defined(__SSE2__)
    const __m128i firsts = _mm_set1_epi16(static_cast<short>(first));
    const __m128i finals = _mm_set1_epi16(static_cast<short>(final));
    // Eight starts below end keep the second load inside the searched text too, as it reads up to
    // at + last + 7.
    for (; at + 8 <= end; at += 8) {
        const __m128i starting = _mm_loadu_si128(reinterpret_cast<const __m128i *>(searched + at));
        const __m128i ending = _mm_loadu_si128(reinterpret_cast<const __m128i *>(searched + at + last));
        const __m128i both =
            _mm_and_si128(_mm_cmpeq_epi16(starting, firsts), _mm_cmpeq_epi16(ending, finals));
        // The byte mask has two bits per character; one of them is kept.
        if (const auto mask = static_cast<unsigned>(_mm_movemask_epi8(both)) & 0x5555u; mask != 0)
            return at + std::countr_zero(mask) / 2;
    }
#endif
    // Takes the up to seven starts left over, or all of them without SSE2.
    for (; at < end; ++at) {
        if (searched[at] == first && searched[at + last] == final)
            return at;
    }
    return -1;
}

// Kept in locals: the loop is the whole search on the texts that need it.
qsizetype TextOccurrences::nextByMatcher()
{
    const auto *searched = reinterpret_cast<const char16_t *>(m_searched.utf16());
    const auto *text = reinterpret_cast<const char16_t *>(m_text.utf16());
    const qsizetype *borders = m_borders.data();
    const qsizetype length = m_text.size();
    const qsizetype start = m_at;
    qsizetype matched = m_matched;
    qsizetype at = start;
    qsizetype found = -1;
    for (; at < m_searched.size(); ++at) {
        const char16_t character = searched[at];
        while (matched > 0 && text[matched] != character)
            matched = borders[matched - 1];
        if (text[matched] == character && ++matched == length) {
            // Keeping the border lets occurrences overlap: "ABAAB" in "ABAABAAB" is found at 0,
            // goes on with 2 characters matched, and is found again at 3.
            matched = borders[length - 1];
            found = ++at - length;
            break;
        }
    }
    m_compared += at - start;
    m_at = at;
    m_matched = matched;
    return found;
}
