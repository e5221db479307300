#include "key_column.h"

#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Only where the text's first and last characters stand at the right distance is the
// whole text compared; eight positions are tested at a time where the processor can.
qsizetype KeyColumn::find(QStringView text, qsizetype from) const
{
    const auto *keys = reinterpret_cast<const char16_t *>(m_keys.utf16());
    const qsizetype last = text.size() - 1;
    const qsizetype end = m_keys.size() - last;
    const char16_t first = text.front().unicode();
    const char16_t final = text.back().unicode();
    const auto holdsText = [&](qsizetype at) {
        return std::equal(text.begin(), text.end(), m_keys.cbegin() + at);
    };

    qsizetype at = from;
#if defined(__SSE2__)
    const __m128i firsts = _mm_set1_epi16(static_cast<short>(first));
    const __m128i finals = _mm_set1_epi16(static_cast<short>(final));
    for (; at + 8 <= end; at += 8) {
        const __m128i starting = _mm_loadu_si128(reinterpret_cast<const __m128i *>(keys + at));
        const __m128i ending = _mm_loadu_si128(reinterpret_cast<const __m128i *>(keys + at + last));
        const __m128i both =
            _mm_and_si128(_mm_cmpeq_epi16(starting, firsts), _mm_cmpeq_epi16(ending, finals));
        // The byte mask has two bits per character; one of them is kept.
        for (auto mask = static_cast<unsigned>(_mm_movemask_epi8(both)) & 0x5555u; mask != 0;
             mask &= mask - 1) {
            const qsizetype candidate = at + std::countr_zero(mask) / 2;
            if (holdsText(candidate))
                return candidate;
        }
    }
#endif
    for (; at < end; ++at) {
        if (keys[at] == first && keys[at + last] == final && holdsText(at))
            return at;
    }
    return -1;
}
