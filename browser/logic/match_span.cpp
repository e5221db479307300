#include "match_span.h"

#include <QList>

namespace {

// The candidate's search key, with the candidate characters each key character came
// from. Qt upper-cases each code point on its own, so this key is searchKey(text).
class TracedKey {
public:
    explicit TracedKey(const QString &text)
    {
        for (qsizetype start = 0; start < text.size();) {
            const qsizetype width = codePointWidth(text, start);
            const QString upper = searchKey(text.mid(start, width));
            m_key += upper;
            for (qsizetype i = 0; i < upper.size(); ++i)
                m_sources.append({start, width});
            start += width;
        }
    }

    const QString &key() const { return m_key; }

    // The candidate characters behind key characters [keyStart, keyStart + keyLength).
    MatchSpan sourceOf(qsizetype keyStart, qsizetype keyLength) const
    {
        const MatchSpan first = m_sources[keyStart];
        const MatchSpan last = m_sources[keyStart + keyLength - 1];
        return {first.start, last.start + last.length - first.start};
    }

private:
    static qsizetype codePointWidth(const QString &text, qsizetype at)
    {
        const bool pair = text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate();
        return pair ? 2 : 1;
    }

    QString m_key;
    QList<MatchSpan> m_sources;
};

} // namespace

std::optional<MatchSpan> searchMatchSpan(const QString &candidate, const QString &searchText,
                                         SearchStyle style)
{
    const QString typed = searchKey(searchText);
    if (typed.isEmpty())
        return std::nullopt;
    const TracedKey traced(candidate);
    if (!matchesSearch(traced.key(), typed, style))
        return std::nullopt;
    const qsizetype keyStart = style == SearchStyle::FirstLetters ? 0 : traced.key().indexOf(typed);
    return traced.sourceOf(keyStart, typed.size());
}
