/*
 * Upper-cases each text onto the end of one joined buffer and records where it ends, so that a key
 * is the span between two neighbouring starts. The constructor sizes both containers, adds the
 * texts in order and then gives spare room back.
 */
#include "key_column.h"

#include <algorithm>

KeyColumn::KeyColumn(const QStringList &texts)
{
    qsizetype length = 0;
    for (const QString &text : texts)
        length += text.size();
    m_keys.reserve(length);
    m_starts.reserve(texts.size() + 1);
    for (const QString &text : texts)
        add(text);
    m_keys.squeeze();
}

// searchKey(text), written straight after the keys before it: a table's million names
// then cost no string of their own here.
void KeyColumn::add(const QString &text)
{
    const auto isAscii = [](QChar character) { return character.unicode() < 0x80; };
    if (!std::all_of(text.cbegin(), text.cend(), isAscii)) {
        m_keys += text.toUpper();
    } else {
        const qsizetype at = m_keys.size();
        m_keys.resize(at + text.size());
        std::transform(text.cbegin(), text.cend(), m_keys.begin() + at, [](QChar character) {
            const char16_t code = character.unicode();
            return QChar(code >= u'a' && code <= u'z' ? code - (u'a' - u'A') : code);
        });
    }
    // Taken from the buffer and not from text.size(), since toUpper() can lengthen a text: "ß"
    // becomes "SS". An empty text repeats the previous start.
    m_starts.push_back(m_keys.size());
}

void KeyColumn::reserve(int texts, qsizetype characters)
{
    m_starts.reserve(texts + 1);
    m_keys.reserve(characters);
}

void KeyColumn::squeeze()
{
    m_keys.squeeze();
}
