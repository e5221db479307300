// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

// The search keys, one byte a character: a text upper-cased by searchKey() (Qt's case
// rules) and written in the code page of the library files, so that a keystroke's scan
// reads one byte per character of the names.
//
// Most upper-case letters of Windows-1252 are in the code page. Those that are not (µ
// becomes U+039C, ƒ becomes U+0191) are written as the byte of the letter they come
// from: that byte stands in no other key, since no letter upper-cases to µ or ƒ. ß
// becomes "SS", two bytes. A byte a key holds therefore stands for exactly one
// character of the upper-cased text, and searching keys gives what searching the
// upper-cased texts gives.
//   "Straße" => "STRASSE"     "µeter" => "\xB5" "ETER"     "ÿes" => "\x9F" "ES" (Ÿ)

// The most key bytes one byte of a library file gives.
constexpr qsizetype kMostKeyBytesPerByte = 2;

// Writes the key of Windows-1252 bytes at out, which has room for
// kMostKeyBytesPerByte * bytes.size() bytes; gives the key's length.
qsizetype writeKeyOfWindows1252(QByteArrayView bytes, char *out);

// Appends the key of one character (a code point: one UTF-16 unit, or a surrogate pair).
// A character whose upper case the code page cannot write appends a byte that no search
// text's key holds, so that it matches nothing: the texts the lists show all come from
// library files and never hold one.
void appendKeyOfCharacter(QStringView character, QByteArray &key);

// The key of a text of the lists, character by character as appendKeyOfCharacter().
QByteArray keyOfText(QStringView text);

// The key of what the user typed; nothing when it holds a character that no text's key
// can hold, so that it matches no text.
std::optional<QByteArray> keyOfSearchText(const QString &text);

// How many UTF-16 units the character starting at the position takes.
qsizetype characterWidth(QStringView text, qsizetype at);
