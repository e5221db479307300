// SPDX-License-Identifier: MIT
#include "library/search/search_key.h"

#include "library/search/search_match.h"
#include "library/words/windows1252.h"

#include <array>
#include <utility>
#include <vector>

namespace {

struct KeyOfByte {
    std::array<char, kMostKeyBytesPerByte> bytes{};
    qsizetype length = 0;
};

// Every key byte, derived once from searchKey() of each byte's character.
class KeyTables {
public:
    KeyTables()
    {
        std::array<bool, 256> used{};
        for (int byte = 0; byte < 256; ++byte) {
            const QString upper =
                searchKey(QString(QChar(decodeWindows1252Byte(static_cast<unsigned char>(byte)))));
            KeyOfByte &key = m_ofByte[byte];
            if (!writeInCodePage(upper, key)) {
                // Its own byte stands for its upper case, which the code page lacks.
                key.bytes[0] = static_cast<char>(byte);
                key.length = 1;
            }
            if (upper.size() == 1)
                m_ofUpperCase.emplace_back(upper[0].unicode(), static_cast<unsigned char>(key.bytes[0]));
            for (qsizetype at = 0; at < key.length; ++at)
                used[static_cast<unsigned char>(key.bytes[at])] = true;
        }
        while (used[m_unmatchable])
            ++m_unmatchable;
        m_ofLatin1.fill(-1);
        for (const auto &[upper, byte] : m_ofUpperCase) {
            if (upper < m_ofLatin1.size())
                m_ofLatin1[upper] = byte;
        }
    }

    const KeyOfByte &ofByte(unsigned char byte) const { return m_ofByte[byte]; }

    // False when the upper case is too long or leaves the code page.
    static bool writeInCodePage(const QString &upper, KeyOfByte &key)
    {
        if (upper.size() > kMostKeyBytesPerByte)
            return false;
        for (QChar character : upper) {
            const std::optional<unsigned char> byte = encodeWindows1252(character.unicode());
            if (!byte)
                return false;
            key.bytes[key.length++] = static_cast<char>(*byte);
        }
        return true;
    }

    // The key byte of a character that is its own upper case. What the user types is
    // mostly Latin-1, found at once; the few others are looked for.
    std::optional<char> ofUpperCase(char16_t character) const
    {
        if (character < m_ofLatin1.size()) {
            if (m_ofLatin1[character] < 0)
                return std::nullopt;
            return static_cast<char>(m_ofLatin1[character]);
        }
        for (const auto &[upper, byte] : m_ofUpperCase) {
            if (upper == character)
                return static_cast<char>(byte);
        }
        return std::nullopt;
    }

    char unmatchable() const { return static_cast<char>(m_unmatchable); }

private:
    std::array<KeyOfByte, 256> m_ofByte;
    std::vector<std::pair<char16_t, unsigned char>> m_ofUpperCase;
    // The same for the first 256 characters; -1 for none.
    std::array<qint16, 256> m_ofLatin1{};
    unsigned char m_unmatchable = 0;
};

const KeyTables &keyTables()
{
    static const KeyTables tables;
    return tables;
}

// False when some character of the upper case has no key byte.
bool appendKeyOfUpperCase(QStringView upper, QByteArray &key)
{
    bool written = true;
    for (QChar character : upper) {
        const std::optional<char> byte = keyTables().ofUpperCase(character.unicode());
        key.append(byte.value_or(keyTables().unmatchable()));
        written = written && byte;
    }
    return written;
}

} // namespace

qsizetype writeKeyOfWindows1252(QByteArrayView bytes, char *out)
{
    const KeyTables &tables = keyTables();
    char *at = out;
    for (char byte : bytes) {
        const KeyOfByte &key = tables.ofByte(static_cast<unsigned char>(byte));
        at[0] = key.bytes[0];
        at[1] = key.bytes[1];
        at += key.length;
    }
    return at - out;
}

void appendKeyOfCharacter(QStringView character, QByteArray &key)
{
    if (const std::optional<unsigned char> byte =
            character.size() == 1 ? encodeWindows1252(character[0].unicode()) : std::nullopt) {
        const KeyOfByte &ofByte = keyTables().ofByte(*byte);
        key.append(ofByte.bytes.data(), ofByte.length);
        return;
    }
    appendKeyOfUpperCase(searchKey(character.toString()), key);
}

QByteArray keyOfText(QStringView text)
{
    QByteArray key;
    key.reserve(text.size());
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype width = characterWidth(text, at);
        appendKeyOfCharacter(text.mid(at, width), key);
        at += width;
    }
    return key;
}

std::optional<QByteArray> keyOfSearchText(const QString &text)
{
    QByteArray key;
    if (!appendKeyOfUpperCase(searchKey(text), key))
        return std::nullopt;
    return key;
}

qsizetype characterWidth(QStringView text, qsizetype at)
{
    const bool pair = text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate();
    return pair ? 2 : 1;
}
