// SPDX-License-Identifier: MIT
#include "colliding_categories.h"

#include <array>
#include <optional>

namespace {

// Makes names for tests of hash tables: a batch whose unseededFnv1a() values all end in zero bits,
// and ordinary names to compare them with. A colliding name is "Flood", a running number and three
// characters found by trial. The trial uses the same fnvStep() and folded() as unseededFnv1a(), so
// the names found collide under the public hash as well. No state is kept, so equal arguments give
// equal names.
constexpr std::uint64_t kFnvBasis = 0xcbf29ce484222325u;
constexpr std::uint64_t kFnvPrime = 0x100000001b3u;

constexpr std::uint64_t fnvStep(std::uint64_t hash, char byte)
{
    // The cast keeps the byte in 0-255. Where char is signed, 0xE9 would otherwise widen to
    // 0xFFFFFFFFFFFFFFE9 and disturb the upper bits too.
    return (hash ^ static_cast<unsigned char>(byte)) * kFnvPrime;
}

constexpr quint32 folded(std::uint64_t hash)
{
    return static_cast<quint32>(hash ^ (hash >> 32));
}

constexpr std::array<char, 64> kSuffixCharacters = [] {
    std::array<char, 64> characters{};
    std::size_t at = 0;
    for (char c = 'A'; c <= 'Z'; ++c)
        characters[at++] = c;
    for (char c = 'a'; c <= 'z'; ++c)
        characters[at++] = c;
    for (char c = '0'; c <= '9'; ++c)
        characters[at++] = c;
    characters[at++] = '_';
    characters[at++] = '-';
    return characters;
}();

QByteArray prefixOf(int index)
{
    return "Flood" + QByteArray::number(index);
}

// Three characters after the prefix that give the hash the wanted low bits; with 2^18
// of them to try, one is all but certain to exist for up to 14 bits.
std::optional<QByteArray> withCollidingSuffix(const QByteArray &prefix, quint32 mask)
{
    // The hash takes one byte at a time, so the state after the prefix, and after each outer
    // character, is reused: a try in the innermost loop costs a single step.
    std::uint64_t start = kFnvBasis;
    for (char byte : prefix)
        start = fnvStep(start, byte);
    for (char first : kSuffixCharacters) {
        const std::uint64_t afterFirst = fnvStep(start, first);
        for (char second : kSuffixCharacters) {
            const std::uint64_t afterSecond = fnvStep(afterFirst, second);
            for (char third : kSuffixCharacters) {
                if ((folded(fnvStep(afterSecond, third)) & mask) == 0)
                    return prefix + first + second + third;
            }
        }
    }
    return std::nullopt;
}

} // namespace

quint32 unseededFnv1a(QByteArrayView bytes)
{
    std::uint64_t hash = kFnvBasis;
    for (char byte : bytes)
        hash = fnvStep(hash, byte);
    return folded(hash);
}

QList<QByteArray> categoriesSharingLowHashBits(int count, int sharedBits)
{
    // With sharedBits 4 the mask is 15, and each name's hash ends in four zero bits. sharedBits
    // must lie in 0-31, as a shift by the full width is undefined.
    const quint32 mask = (quint32(1) << sharedBits) - 1;
    QList<QByteArray> categories;
    categories.reserve(count);
    // Counts the names found, not the prefixes tried: a prefix without a fitting suffix is skipped
    // and leaves a gap in the numbers.
    for (int index = 0; categories.size() < count; ++index) {
        if (const std::optional<QByteArray> category = withCollidingSuffix(prefixOf(index), mask))
            categories.append(*category);
    }
    return categories;
}

QList<QByteArray> ordinaryCategories(int count)
{
    QList<QByteArray> categories;
    categories.reserve(count);
    for (int index = 0; index < count; ++index)
        categories.append(prefixOf(index) + "Abc");
    return categories;
}
