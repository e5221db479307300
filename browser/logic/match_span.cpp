// SPDX-License-Identifier: MIT
#include "match_span.h"

#include "library/search/key_column.h"
#include "library/search/search_key.h"
#include "library/search/text_occurrences.h"
#include "library/words/windows1252.h"

#include <vector>

namespace {

// The candidate's search key, as the table's key column holds it, with the candidate
// character each key byte came from. A name is all in the code page and most keys are
// as long as their names, byte for character: such a key is written at once and traces
// itself.
class TracedKey {
public:
    explicit TracedKey(QStringView text) : m_text(text)
    {
        if (!writeByteForCharacter())
            writeCharacterByCharacter();
    }

    QByteArrayView key() const { return m_key; }

    // The candidate characters behind key bytes [keyStart, keyStart + keyLength).
    MatchSpan sourceOf(qsizetype keyStart, qsizetype keyLength) const
    {
        const qsizetype first = sourceOf(keyStart);
        const qsizetype last = sourceOf(keyStart + keyLength - 1);
        return {first, last + characterWidth(m_text, last) - first};
    }

private:
    qsizetype sourceOf(qsizetype keyAt) const { return m_sources.empty() ? keyAt : m_sources[keyAt]; }

    // False when the text holds a character outside the code page or one whose key is
    // longer than a byte.
    bool writeByteForCharacter()
    {
        QByteArray bytes(m_text.size(), Qt::Uninitialized);
        char *out = bytes.data();
        const qsizetype asciiStart = writeAscii(out);
        out += asciiStart;
        for (QChar character : m_text.sliced(asciiStart)) {
            const char16_t code = character.unicode();
            if (code < 0x80) {
                *out++ = static_cast<char>(code);
            } else if (const std::optional<unsigned char> byte = encodeWindows1252(code)) {
                *out++ = static_cast<char>(*byte);
            } else {
                return false;
            }
        }
        m_key.resize(kMostKeyBytesPerByte * bytes.size());
        m_key.resize(writeKeyOfWindows1252(bytes, m_key.data()));
        return m_key.size() == m_text.size();
    }

    // Writes the bytes of the ASCII characters at the start, eight at a time where the
    // processor can; gives how many.
    qsizetype writeAscii(char *out) const
    {
        qsizetype at = 0;
#if defined(VFV_SSE2)
        const auto *units = reinterpret_cast<const char16_t *>(m_text.utf16());
        const __m128i notAscii = _mm_set1_epi16(static_cast<short>(0xFF80));
        for (; at + 8 <= m_text.size(); at += 8) {
            const __m128i eight = _mm_loadu_si128(reinterpret_cast<const __m128i *>(units + at));
            const __m128i high = _mm_and_si128(eight, notAscii);
            if (_mm_movemask_epi8(_mm_cmpeq_epi16(high, _mm_setzero_si128())) != 0xFFFF)
                break;
            _mm_storel_epi64(reinterpret_cast<__m128i *>(out + at), _mm_packus_epi16(eight, eight));
        }
#elif defined(VFV_NEON)
        const auto *units = reinterpret_cast<const uint16_t *>(m_text.utf16());
        for (; at + 8 <= m_text.size(); at += 8) {
            const uint16x8_t eight = vld1q_u16(units + at);
            if (vmaxvq_u16(eight) >= 0x80)
                break;
            vst1_u8(reinterpret_cast<uint8_t *>(out + at), vmovn_u16(eight));
        }
#else
        Q_UNUSED(out);
#endif
        return at;
    }

    void writeCharacterByCharacter()
    {
        m_key.clear();
        for (qsizetype start = 0; start < m_text.size();) {
            const qsizetype width = characterWidth(m_text, start);
            appendKeyOfCharacter(m_text.mid(start, width), m_key);
            m_sources.resize(m_key.size(), start);
            start += width;
        }
    }

    QStringView m_text;
    QByteArray m_key;
    // Empty when key byte i came from character i.
    std::vector<qsizetype> m_sources;
};

// A repaint asks for every row it draws with the same search text, which may be as long
// as the longest name: its key is made once.
const std::optional<QByteArray> &keyOfLastSearchText(const QString &searchText)
{
    thread_local QString lastText;
    thread_local std::optional<QByteArray> lastKey = keyOfSearchText(lastText);
    if (searchText != lastText) {
        lastKey = keyOfSearchText(searchText);
        lastText = searchText;
    }
    return lastKey;
}

} // namespace

std::optional<MatchSpan> searchMatchSpan(const QString &candidate, const QString &searchText,
                                         SearchStyle style)
{
    const std::optional<QByteArray> &typed = keyOfLastSearchText(searchText);
    if (!typed || typed->isEmpty())
        return std::nullopt;
    // First letters are decided by as many characters as the key has bytes: each gives one
    // byte at least.
    const QStringView searched = style == SearchStyle::FirstLetters
                                     ? QStringView(candidate).left(typed->size())
                                     : QStringView(candidate);
    const TracedKey traced(searched);
    const qsizetype keyStart = KeyColumn::firstMatch(traced.key(), *typed, style);
    if (keyStart < 0)
        return std::nullopt;
    return traced.sourceOf(keyStart, typed->size());
}
