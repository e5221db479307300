// SPDX-License-Identifier: MIT
#include "library/words/windows1252.h"

#include <algorithm>

namespace {

// 0x80 to 0x9F are the only bytes that differ from Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Being constexpr, it lets kWindows1252Characters be initialised before any dynamic
// initialisation, so static objects elsewhere can decode in their constructors.
constexpr std::array<char16_t, 256> everyCharacter()
{
    std::array<char16_t, 256> characters{};
    for (int byte = 0; byte < 256; ++byte)
        characters[byte] = byte >= 0x80 && byte <= 0x9F ? kHighControls[byte - 0x80] : char16_t(byte);
    return characters;
}

} // namespace

const std::array<char16_t, 256> kWindows1252Characters = everyCharacter();

QString decodeWindows1252(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return {};
    // Left uninitialised because the loop below writes exactly one unit for each byte.
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    // The cast matters where char is signed: byte 0x80 would otherwise be a negative index into
    // the table.
    for (char byte : bytes)
        *out++ = decodeWindows1252Byte(static_cast<unsigned char>(byte));
    return text;
}

std::optional<unsigned char> encodeWindows1252(char16_t character)
{
    // Characters 0x80 to 0x9F go on to the search, since only five of them are in the table:
    // U+0081 gives byte 0x81, U+0080 gives nothing.
    if (character < 0x80 || (character >= 0xA0 && character < 0x100))
        return static_cast<unsigned char>(character);
    const auto *found = std::find(kHighControls.begin(), kHighControls.end(), character);
    if (found == kHighControls.end())
        return std::nullopt;
    // The place in the table is the distance from 0x80: U+201C stands at index 19, so its byte is
    // 0x93.
    return static_cast<unsigned char>(0x80 + (found - kHighControls.begin()));
}

bool spellsWindows1252(QByteArrayView bytes, QStringView text)
{
    // The sizes are compared first because std::equal is given no end for the text and would read
    // past a shorter one.
    return bytes.size() == text.size()
           && std::equal(bytes.begin(), bytes.end(), text.begin(), [](char byte, QChar character) {
                  return decodeWindows1252Byte(static_cast<unsigned char>(byte)) == character.unicode();
              });
}
