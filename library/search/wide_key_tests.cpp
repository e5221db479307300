// SPDX-License-Identifier: MIT
#include "library/search/wide_key_tests.h"

#if defined(VFV_AVX2_AT_RUN_TIME)
#include "library/search/text_occurrences.h"

#include <immintrin.h>

#include <cstring>

namespace {

// Tests a batch of keys against a typed text or a byte and gathers the outcomes in one 64-bit
// mask. Each test finds a key's bytes between two neighbouring starts, compares a block of 32 at
// once, and masks off the bits beyond the key or text, since a block may run past the key's end.
// That reading relies on the column's padding. Longer keys or texts go to memcmp, memchr or
// TextOccurrences instead.
__attribute__((target("avx2"))) inline quint64 bytesEqualMask32Avx2(const char *data, char byte)
{
    const __m256i block = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(data));
    // movemask gives an int whose sign bit is byte 31; going through unsigned keeps it from
    // spreading over the upper 32 bits.
    return static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(block, _mm256_set1_epi8(byte))));
}

__attribute__((target("avx2"))) inline quint64 bytesEqualMask32Avx2(const char *data, const char *other)
{
    const __m256i block = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(data));
    const __m256i otherBlock = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(other));
    return static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(block, otherBlock)));
}

} // namespace

__attribute__((target("avx2"))) quint64 keysStartingWithAvx2(WideKeys column, const int *indexes, int count,
                                                             QByteArrayView typed, const char *padded32)
{
    const qsizetype length = typed.size();
    // lowBits() takes no more than 32; for a longer text the mask is not used. An empty text gives
    // 0, which every key passes.
    const quint64 all = length <= 32 ? lowBits(length) : 0;
    quint64 passed = 0;
    for (int at = 0; at < count; ++at) {
        const qint64 start = column.starts.at(indexes[at]);
        const char *key = column.keys + start;
        // Checked before any comparison, as the bytes behind a shorter key are not its own and
        // might match by chance.
        bool passes = column.starts.at(indexes[at] + 1) - start >= length;
        if (length > 32) [[unlikely]]
            passes = passes && std::memcmp(key, typed.data(), static_cast<std::size_t>(length)) == 0;
        else
            passes = passes && (bytesEqualMask32Avx2(key, padded32) & all) == all;
        // The shift is by the place in indexes, not by the key's number, so count must not exceed
        // 64.
        passed |= quint64(passes) << at;
    }
    return passed;
}

__attribute__((target("avx2"))) quint64 keysHoldingAvx2(WideKeys column, const int *indexes, int count,
                                                        char byte)
{
    quint64 passed = 0;
    for (int at = 0; at < count; ++at) {
        const qint64 start = column.starts.at(indexes[at]);
        const qint64 length = column.starts.at(indexes[at] + 1) - start;
        const char *key = column.keys + start;
        bool passes;
        // A block covers only 32 bytes, so a longer key is searched whole. In the other case
        // lowBits(length) drops hits behind the key, and an empty key never passes.
        if (length > 32) [[unlikely]]
            passes = std::memchr(key, byte, static_cast<std::size_t>(length)) != nullptr;
        else
            passes = (bytesEqualMask32Avx2(key, byte) & lowBits(length)) != 0;
        passed |= quint64(passes) << at;
    }
    return passed;
}

__attribute__((target("avx2"))) quint64 keysContainingAvx2(WideKeys column, const int *indexes, int count,
                                                           QByteArrayView typed)
{
    const qsizetype typedLength = typed.size();
    quint64 passed = 0;
    for (int at = 0; at < count; ++at) {
        const qint64 start = column.starts.at(indexes[at]);
        const qint64 length = column.starts.at(indexes[at] + 1) - start;
        const char *key = column.keys + start;
        bool passes;
        // With at most 16 typed bytes, the loads below reach no further than 47 bytes from the
        // key's start. TextOccurrences needs a text that is not empty.
        if (length > 32 || typedLength > 16) [[unlikely]] {
            passes = length >= typedLength && TextOccurrences(QByteArrayView(key, length), typed).next() >= 0;
        } else {
            // Bit i stays set while an occurrence may start at i. "NAN" in "BANANA" begins with
            // starts 0 to 3; 'N' leaves only 2, and 'A' and 'N' one and two bytes further on
            // confirm it.
            quint64 starts = length >= typedLength ? lowBits(length - typedLength + 1) : 0;
            for (qsizetype from = 0; from < typedLength && starts != 0; ++from)
                starts &= bytesEqualMask32Avx2(key + from, typed[from]);
            passes = starts != 0;
        }
        passed |= quint64(passes) << at;
    }
    return passed;
}
#endif
