// SPDX-License-Identifier: MIT
#include "floor_keys.h"

#include "record_walk.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

constexpr int kNoCategory = -2;
constexpr std::size_t kChunk = 16;
constexpr std::size_t kReadPast = 2 * kChunk;

// Windows-1252 upper case byte for byte; letters whose upper case leaves the code page
// (ß, µ) stay as they are.
constexpr std::array<unsigned char, 256> upperCaseBytes()
{
    std::array<unsigned char, 256> upper{};
    for (int byte = 0; byte < 256; ++byte) {
        const bool small = (byte >= 'a' && byte <= 'z') || (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7);
        upper[byte] = static_cast<unsigned char>(small ? byte - 0x20 : byte);
    }
    upper[0x9A] = 0x8A;
    upper[0x9C] = 0x8C;
    upper[0x9E] = 0x8E;
    upper[0xFF] = 0x9F;
    return upper;
}

constexpr std::array<unsigned char, 256> kUpperCase = upperCaseBytes();

QByteArray upperCased(const QString &text)
{
    QByteArray key = text.toLatin1();
    for (char &byte : key)
        byte = static_cast<char>(kUpperCase[static_cast<unsigned char>(byte)]);
    return key;
}

} // namespace

FloorKeys FloorKeys::functionNames(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot open " + fileName.toStdString());
    const auto size = static_cast<std::size_t>(file.size());
    const unsigned char *bytes = file.map(0, file.size());
    FloorKeys keys;
    const bool walked =
        bytes && walkRecords(bytes, size, [&keys](std::size_t, const WalkedRecord &record) {
            const WalkedField &category = record[kWalkedCategory];
            int group = kNoCategory;
            if (category.size > 0) {
                const auto [found, added] = keys.m_groupOfCategory.try_emplace(
                    std::string(reinterpret_cast<const char *>(category.bytes), category.size),
                    static_cast<int>(keys.m_groupOfCategory.size()));
                group = found->second;
            }
            keys.add(record[kWalkedName].bytes, record[kWalkedName].size, group);
        });
    if (!walked)
        throw std::runtime_error("cannot walk " + fileName.toStdString());
    keys.m_keys.resize(keys.m_keys.size() + kReadPast);
    return keys;
}

FloorKeys FloorKeys::texts(const QStringList &texts)
{
    FloorKeys keys;
    for (const QString &text : texts) {
        const QByteArray bytes = text.toLatin1();
        keys.add(reinterpret_cast<const unsigned char *>(bytes.constData()), bytes.size(), 0);
    }
    keys.m_keys.resize(keys.m_keys.size() + kReadPast);
    return keys;
}

int FloorKeys::groupOf(const QString &category) const
{
    const auto found = m_groupOfCategory.find(category.toLatin1().toStdString());
    return found == m_groupOfCategory.end() ? -1 : found->second;
}

void FloorKeys::add(const unsigned char *bytes, std::size_t size, int group)
{
    for (std::size_t at = 0; at < size; ++at)
        m_keys.push_back(kUpperCase[bytes[at]]);
    m_starts.push_back(m_keys.size());
    m_groups.push_back(group);
}

namespace {

// The low bits of a 16-bit mask for the first n of sixteen bytes, n from 0 to 16.
unsigned firstBytes(std::size_t n)
{
    return (1u << n) - 1;
}

#ifdef __SSE2__
unsigned bytesEqual(const unsigned char *at, __m128i wanted)
{
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(at));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, wanted)));
}
#endif

// Whether the key holds the byte: the first 32 bytes tested sixteen at a time without a
// branch, the rest by memchr. The keys are followed by enough bytes that a read past the
// last one stays inside them.
inline bool holdsByte(const unsigned char *key, std::size_t length, unsigned char byte)
{
#ifdef __SSE2__
    const __m128i wanted = _mm_set1_epi8(static_cast<char>(byte));
    const std::size_t firstChunk = std::min<std::size_t>(length, kChunk);
    const std::size_t secondChunk = std::min<std::size_t>(length - firstChunk, kChunk);
    const unsigned found = (bytesEqual(key, wanted) & firstBytes(firstChunk))
                           | (bytesEqual(key + kChunk, wanted) & firstBytes(secondChunk));
    bool holds = found != 0;
    if (length > 2 * kChunk)
        holds |= std::memchr(key + 2 * kChunk, byte, length - 2 * kChunk) != nullptr;
    return holds;
#else
    return std::memchr(key, byte, length) != nullptr;
#endif
}

} // namespace

//   Prefix:   the first byte, then memcmp
//   Anywhere: one byte, as holdsByte() tests it
inline bool FloorKeys::keyMatches(int index, const QByteArray &key, Scan scan) const
{
    const std::size_t start = m_starts[index];
    const std::size_t keyLength = m_starts[index + 1] - start;
    const auto length = static_cast<std::size_t>(key.size());
    if (length == 0)
        return scan == Scan::Prefix || keyLength > 0;
    const unsigned char *bytes = m_keys.data() + start;
    const auto first = static_cast<unsigned char>(key[0]);
    if (scan == Scan::Anywhere)
        return holdsByte(bytes, keyLength, first);
    return keyLength >= length && bytes[0] == first
           && std::memcmp(bytes + 1, key.data() + 1, length - 1) == 0;
}

// glibc's memmem over the joined keys; after a match the search goes on at the next key,
// and an occurrence that runs past its key's end is none.
template <typename Found> void FloorKeys::forEachHolding(const QByteArray &key, Found found) const
{
    const auto length = static_cast<std::size_t>(key.size());
    const unsigned char *keys = m_keys.data();
    const unsigned char *end = keys + m_starts.back();
    int index = 0;
    for (const unsigned char *from = keys; from < end;) {
        const void *hit = ::memmem(from, static_cast<std::size_t>(end - from), key.data(), length);
        if (hit == nullptr)
            return;
        const auto at = static_cast<std::size_t>(static_cast<const unsigned char *>(hit) - keys);
        while (m_starts[index + 1] <= at)
            ++index;
        if (at + length <= m_starts[index + 1])
            found(index);
        from = keys + m_starts[++index];
    }
}

int FloorKeys::scan(const QString &text, Scan scan, int group, std::vector<int> &matches) const
{
    if (matches.size() < static_cast<std::size_t>(size()))
        matches.resize(static_cast<std::size_t>(size()));
    int count = 0;
    int *written = matches.data();
    const QByteArray key = upperCased(text);
    const auto inGroup = [&](int index) { return group == kAnyGroup || m_groups[index] == group; };
    if (scan == Scan::Anywhere && key.size() > 1) {
        forEachHolding(key, [&](int index) {
            if (inGroup(index))
                written[count++] = index;
        });
        return count;
    }
    // In a group, its keys alone are tested. Otherwise every number is written and the
    // count moves on only for a match: no branch to mispredict when half the keys match.
    const int keys = size();
    if (group != kAnyGroup) {
        for (int index = 0; index < keys; ++index) {
            if (m_groups[index] == group && keyMatches(index, key, scan))
                written[count++] = index;
        }
        return count;
    }
    for (int index = 0; index < keys; ++index) {
        written[count] = index;
        count += static_cast<int>(keyMatches(index, key, scan));
    }
    return count;
}

unsigned FloorKeys::readEveryByte() const
{
    const unsigned char *bytes = m_keys.data();
    const std::size_t size = m_starts.back();
    std::size_t at = 0;
    unsigned folded = 0;
#ifdef __SSE2__
    __m128i lanes[4] = {};
    for (; at + 4 * kChunk <= size; at += 4 * kChunk) {
        for (int lane = 0; lane < 4; ++lane)
            lanes[lane] = _mm_or_si128(
                lanes[lane], _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes + at + lane * kChunk)));
    }
    const __m128i all = _mm_or_si128(_mm_or_si128(lanes[0], lanes[1]), _mm_or_si128(lanes[2], lanes[3]));
    folded = static_cast<unsigned>(_mm_movemask_epi8(all));
#endif
    for (; at < size; ++at)
        folded |= bytes[at];
    return folded;
}

const FloorKeys &floorKeysOf(const QString &fileName)
{
    static QString keptFor;
    static FloorKeys kept;
    if (keptFor != fileName) {
        kept = FloorKeys();
        kept = FloorKeys::functionNames(fileName);
        keptFor = fileName;
    }
    return kept;
}
