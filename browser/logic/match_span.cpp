#include "match_span.h"

#include "library/key_column.h"
#include "library/search_key.h"
#include "library/windows1252.h"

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
        for (qsizetype at = 0; at < m_text.size(); ++at) {
            const std::optional<unsigned char> byte = encodeWindows1252(m_text[at].unicode());
            if (!byte)
                return false;
            bytes[at] = static_cast<char>(*byte);
        }
        m_key.resize(kMostKeyBytesPerByte * bytes.size());
        m_key.resize(writeKeyOfWindows1252(bytes, m_key.data()));
        return m_key.size() == m_text.size();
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

} // namespace

std::optional<MatchSpan> searchMatchSpan(const QString &candidate, const QString &searchText,
                                         SearchStyle style)
{
    const std::optional<QByteArray> typed = keyOfSearchText(searchText);
    if (!typed || typed->isEmpty())
        return std::nullopt;
    const TracedKey traced(candidate);
    const qsizetype keyStart = KeyColumn::firstMatch(traced.key(), *typed, style);
    if (keyStart < 0)
        return std::nullopt;
    return traced.sourceOf(keyStart, typed->size());
}
