// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>

#include <vector>

// Sixteen bytes at a time: SSE2 on x64 (MSVC never defines __SSE2__, but every x64
// processor has it), NEON on arm64. VFV_NO_SIMD takes the scalar path that other
// processors take.
#if !defined(VFV_NO_SIMD) && (defined(__SSE2__) || defined(_M_X64) || defined(_M_AMD64))
#define VFV_SSE2 1
#include <emmintrin.h>
#elif !defined(VFV_NO_SIMD) && defined(__ARM_NEON) && (defined(__aarch64__) || defined(_M_ARM64))
#define VFV_NEON 1
#include <arm_neon.h>
#endif

// Where a key occurs in another, position after position. Only where the key's first
// and last bytes stand at the right distance is the whole key compared, sixteen
// positions tested at a time where the processor can: on ordinary names that is
// nearly all the work. When the comparisons cost more than the scan ("AAAAB" typed
// over names of "AAAA..."), the rest is searched by Knuth-Morris-Pratt, which reads
// each byte of the searched keys once, so that a search takes time linear in the
// two texts whatever they hold.
class TextOccurrences {
public:
    // The text is not empty; both views must outlive the object. The search starts at
    // position from, and its work is reckoned from there.
    TextOccurrences(QByteArrayView searched, QByteArrayView text, qsizetype from = 0);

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
    // Where the search began, and where it goes on.
    qsizetype m_from = 0;
    qsizetype m_at = 0;
    qsizetype m_compared = 0;
    // For the matcher, empty until the filter gives up: the longest proper border of
    // each prefix of the text, and how many of its bytes end just before m_at.
    std::vector<qsizetype> m_borders;
    qsizetype m_matched = 0;
};

#if defined(VFV_NEON)
// A bit for each of the 16 lanes that are all ones (the lanes of a comparison's result), as
// SSE2's movemask gives: each half's lanes weighted by their bit and summed.
inline unsigned laneMask16(uint8x16_t lanes)
{
    static constexpr uint8_t kWeights[16] = {1, 2, 4, 8, 16, 32, 64, 128, 1, 2, 4, 8, 16, 32, 64, 128};
    const uint8x16_t bits = vandq_u8(lanes, vld1q_u8(kWeights));
    return vaddv_u8(vget_low_u8(bits)) | unsigned(vaddv_u8(vget_high_u8(bits))) << 8;
}

inline uint8x16_t load16(const char *data)
{
    return vld1q_u8(reinterpret_cast<const uint8_t *>(data));
}
#endif

// A bit for each of the 16 bytes at data that equals the byte; 16 bytes must be readable.
inline unsigned bytesEqualMask16(const char *data, char byte)
{
#if defined(VFV_SSE2)
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_set1_epi8(byte))));
#elif defined(VFV_NEON)
    return laneMask16(vceqq_u8(load16(data), vdupq_n_u8(static_cast<uint8_t>(byte))));
#else
    unsigned mask = 0;
    for (int at = 0; at < 16; ++at)
        mask |= unsigned(data[at] == byte) << at;
    return mask;
#endif
}

// A bit for each of the 16 bytes at data that equals the byte at the same place of other.
inline unsigned bytesEqualMask16(const char *data, const char *other)
{
#if defined(VFV_SSE2)
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data));
    const __m128i otherBlock = _mm_loadu_si128(reinterpret_cast<const __m128i *>(other));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, otherBlock)));
#elif defined(VFV_NEON)
    return laneMask16(vceqq_u8(load16(data), load16(other)));
#else
    unsigned mask = 0;
    for (int at = 0; at < 16; ++at)
        mask |= unsigned(data[at] == other[at]) << at;
    return mask;
#endif
}

// A bit for each of the 32 bytes at data that equals the byte; 32 bytes must be readable.
inline quint64 bytesEqualMask32(const char *data, char byte)
{
    return bytesEqualMask16(data, byte) | quint64(bytesEqualMask16(data + 16, byte)) << 16;
}

// The lowest count bits, 0 <= count <= 32.
constexpr quint64 lowBits(qsizetype count)
{
    Q_ASSERT(count >= 0 && count <= 32);
    return (quint64(1) << count) - 1;
}
