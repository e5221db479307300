// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// Library files store one byte per character in the Windows-1252 code page.
// Every byte value maps to exactly one character: 0x80 => U+20AC, and the five
// bytes Windows leaves unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1
// control of the same value, so no byte is ever lost or replaced. Qt's own converter
// (QStringDecoder "windows-1252") maps all 256 bytes the same way on this platform, and
// the tests use it as their reference; this table stays because it needs no ICU, is a
// plain lookup in the load's innermost loop, and lets the category index hash a
// category's bytes as the characters they stand for without decoding them first.
QString decodeWindows1252(QByteArrayView bytes);

// The character of each byte value.
extern const std::array<char16_t, 256> kWindows1252Characters;

// The character of one byte; inline, since the load asks it of every byte of every name
// and category.
inline char16_t decodeWindows1252Byte(unsigned char byte)
{
    return kWindows1252Characters[byte];
}

// The byte of a character, the inverse of the table; nothing for a character the code page
// lacks.
std::optional<unsigned char> encodeWindows1252(char16_t character);

// Whether the bytes decode to exactly this text, without decoding them.
bool spellsWindows1252(QByteArrayView bytes, QStringView text);
