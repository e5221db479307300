// SPDX-License-Identifier: MIT
#include "library/search/text_occurrences.h"

#include "library/search/byte_pair_scan.h"

#include <algorithm>
#include <bit>

#if defined(__GNUC__) && defined(VFV_SSE2)
#include <immintrin.h>
#endif

namespace {

// For each prefix of the text, the length of its longest proper prefix that is also
// its suffix: "ABAAB" => 0 0 1 1 2.
std::vector<qsizetype> bordersOf(QByteArrayView text)
{
    std::vector<qsizetype> borders(text.size(), 0);
    for (qsizetype at = 1, border = 0; at < text.size(); ++at) {
        // A mismatch falls back to the next shorter border instead of starting over. For "ABAAB"
        // at 3, border is 1 and 'A' differs from 'B', so border drops to borders[0] = 0; 'A' then
        // equals text[0] and the border becomes 1.
        while (border > 0 && text[at] != text[border])
            border = borders[border - 1];
        if (text[at] == text[border])
            ++border;
        borders[at] = border;
    }
    return borders;
}

} // namespace

// Sixteen positions at a time with SSE2 or NEON.
qsizetype findBytePairPortably(const char *data, qsizetype from, qsizetype end, char first, char last,
                               qsizetype distance)
{
    qsizetype at = from;
#if defined(VFV_SSE2)
    const __m128i firsts = _mm_set1_epi8(first);
    const __m128i lasts = _mm_set1_epi8(last);
    // A block is tested only when all 16 starts lie before end, so the second load reads no
    // further than data[end - 1 + distance].
    for (; at + 16 <= end; at += 16) {
        const __m128i starting = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + at));
        const __m128i ending = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + at + distance));
        const __m128i both = _mm_and_si128(_mm_cmpeq_epi8(starting, firsts), _mm_cmpeq_epi8(ending, lasts));
        // Bit i stands for position at + i, so the lowest set bit is the earliest candidate. An
        // empty mask must be ruled out first, as its count of trailing zeros is no position.
        if (const auto mask = static_cast<unsigned>(_mm_movemask_epi8(both)); mask != 0)
            return at + std::countr_zero(mask);
    }
#elif defined(VFV_NEON)
    const uint8x16_t firsts = vdupq_n_u8(static_cast<uint8_t>(first));
    const uint8x16_t lasts = vdupq_n_u8(static_cast<uint8_t>(last));
    for (; at + 16 <= end; at += 16) {
        const uint8x16_t both =
            vandq_u8(vceqq_u8(load16(data + at), firsts), vceqq_u8(load16(data + at + distance), lasts));
        if (vmaxvq_u8(both) != 0)
            return at + std::countr_zero(laneMask16(both));
    }
#endif
    // Takes the fewer than 16 positions left over, or the whole range without SIMD. An end at or
    // before from gives -1 without a read.
    for (; at < end; ++at) {
        if (data[at] == first && data[at + distance] == last)
            return at;
    }
    return -1;
}

#if defined(VFV_AVX2_AT_RUN_TIME)
// Thirty-two positions at a time.
__attribute__((target("avx2"))) qsizetype findBytePairAvx2(const char *data, qsizetype from, qsizetype end,
                                                           char first, char last, qsizetype distance)
{
    qsizetype at = from;
    const __m256i firsts = _mm256_set1_epi8(first);
    const __m256i lasts = _mm256_set1_epi8(last);
    for (; at + 32 <= end; at += 32) {
        const __m256i starting = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(data + at));
        const __m256i ending = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(data + at + distance));
        const __m256i both =
            _mm256_and_si256(_mm256_cmpeq_epi8(starting, firsts), _mm256_cmpeq_epi8(ending, lasts));
        if (const auto mask = static_cast<unsigned>(_mm256_movemask_epi8(both)); mask != 0)
            return at + std::countr_zero(mask);
    }
    // Fewer than 32 positions remain: one more block of 16 may fit, then single ones.
    return findBytePairPortably(data, at, end, first, last, distance);
}

bool processorHasAvx2()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

qsizetype findBytePair(const char *data, qsizetype from, qsizetype end, char first, char last,
                       qsizetype distance)
{
#if defined(VFV_AVX2_AT_RUN_TIME)
    // AVX2 instructions fault on a processor that lacks them, so the choice is made at run time.
    if (processorHasAvx2())
        return findBytePairAvx2(data, from, end, first, last, distance);
#endif
    return findBytePairPortably(data, from, end, first, last, distance);
}

TextOccurrences::TextOccurrences(QByteArrayView searched, QByteArrayView text, qsizetype from)
    : m_searched(searched)
    , m_text(text)
    , m_from(from)
    , m_at(from)
{
    Q_ASSERT(!text.isEmpty());
}

qsizetype TextOccurrences::next()
{
    // Filled borders are the switch to the matcher. It is never undone, and since the text is not
    // empty its borders are not either.
    return m_borders.empty() ? nextByFilter() : nextByMatcher();
}

// The matcher starts afresh there: what it matched before belongs to an earlier key.
void TextOccurrences::skipTo(qsizetype position)
{
    // At m_at itself the partial match is dropped too, since its bytes began before position.
    if (position >= m_at) {
        m_at = position;
        m_matched = 0;
    }
}

bool TextOccurrences::holdsTextAt(qsizetype position)
{
    // The caller makes sure that the whole text fits at position; nothing here checks the end of
    // m_searched.
    const auto differing = std::mismatch(m_text.begin(), m_text.end(), m_searched.begin() + position).first;
    // The differing byte was read as well, hence + 1; a full match has none, hence the cap. A text
    // of 5 bytes differing at index 2 counts 3, a match counts 5.
    m_compared += std::min<qsizetype>(differing - m_text.begin() + 1, m_text.size());
    return differing == m_text.end();
}

// The comparisons may take as long as the scan that found their candidates.
bool TextOccurrences::filterCostsTooMuch(qsizetype position) const
{
    // The allowance is the distance scanned plus one text length, so a first comparison never
    // exceeds it. "AAAAA" over a run of A: 5 > 0 + 5 fails at position 0, 10 > 1 + 5 holds at
    // position 1.
    return m_compared > position - m_from + m_text.size();
}

qsizetype TextOccurrences::nextByFilter()
{
    const qsizetype last = m_text.size() - 1;
    // One past the last start where the text still fits: 10 bytes searched for 3 give end 8,
    // starts 0 to 7. It is zero or less when the text is longer, and nothing is found.
    const qsizetype end = m_searched.size() - last;
    for (qsizetype candidate;
         (candidate = findBytePair(m_searched.data(), m_at, end, m_text.front(), m_text.back(), last))
         >= 0;) {
        // Moving on by one byte only keeps overlapping occurrences, and is where the matcher takes
        // over if the filter gives up on this candidate.
        m_at = candidate + 1;
        const bool holdsText = holdsTextAt(candidate);
        if (filterCostsTooMuch(candidate))
            m_borders = bordersOf(m_text);
        // The candidate is already decided, so it is returned even if the borders were just built;
        // the matcher then starts with the next call.
        if (holdsText)
            return candidate;
        if (!m_borders.empty())
            return nextByMatcher();
    }
    // Leaves no start to test, so that further calls give -1 again.
    m_at = m_searched.size();
    return -1;
}

// Kept in locals: the loop is the whole search on the texts that need it.
qsizetype TextOccurrences::nextByMatcher()
{
    const char *searched = m_searched.data();
    const char *text = m_text.data();
    const qsizetype *borders = m_borders.data();
    const qsizetype length = m_text.size();
    const qsizetype start = m_at;
    qsizetype matched = m_matched;
    qsizetype at = start;
    qsizetype found = -1;
    for (; at < m_searched.size(); ++at) {
        const char character = searched[at];
        // matched is the length of the longest prefix of the text ending just before at. It stays
        // below length, so text[matched] is in range.
        while (matched > 0 && text[matched] != character)
            matched = borders[matched - 1];
        if (text[matched] == character && ++matched == length) {
            // Keeping the border finds overlapping occurrences: "AA" in "AAA" is found at 0 with
            // matched left at 1, and the next byte completes the one at 1.
            matched = borders[length - 1];
            // The break skips the loop's own increment, so at is moved here past the byte just
            // read; the next call must not read it twice.
            found = ++at - length;
            break;
        }
    }
    m_compared += at - start;
    m_at = at;
    m_matched = matched;
    return found;
}
