// SPDX-License-Identifier: MIT
#include "library/words/shown_file_name.h"

namespace {

// U+2068 FIRST STRONG ISOLATE ... U+2069 POP DIRECTIONAL ISOLATE
constexpr char16_t kIsolateStart = 0x2068;
constexpr char16_t kIsolateEnd = 0x2069;

// The marks, embeddings, overrides and isolates of the bidirectional algorithm.
bool steersDirection(char16_t unit)
{
    // The last range includes U+2069, which shownFileName() itself puts at the end: left as it is,
    // one inside the name would close the isolate early and let the rest affect the message.
    return unit == 0x061C || unit == 0x200E || unit == 0x200F || (unit >= 0x202A && unit <= 0x202E)
           || (unit >= 0x2066 && unit <= 0x2069);
}

bool isControl(char16_t unit)
{
    // U+2028 and U+2029 separate lines and paragraphs, so they could break a message just as a
    // line feed does.
    return unit < 0x20 || (unit >= 0x7F && unit < 0xA0) || unit == 0x2028 || unit == 0x2029;
}

QString escaped(char16_t unit)
{
    switch (unit) {
    case u'\n':
        return QStringLiteral("\\n");
    case u'\r':
        return QStringLiteral("\\r");
    case u'\t':
        return QStringLiteral("\\t");
    default:
        break;
    }
    const QString digits = QString::number(unit, 16).toUpper();
    if (unit < 0x100)
        return QStringLiteral("\\x") + digits.rightJustified(2, u'0');
    return QStringLiteral("\\u") + digits.rightJustified(4, u'0');
}

} // namespace

QString shownFileName(const QString &fileName)
{
    QString shown;
    // Room for the two isolates; escapes make the text longer, and append() then grows it.
    shown.reserve(fileName.size() + 2);
    shown.append(QChar(kIsolateStart));
    for (const QChar character : fileName) {
        // Surrogates are in neither set, so a character made of two units passes through whole.
        const char16_t unit = character.unicode();
        if (isControl(unit) || steersDirection(unit))
            shown.append(escaped(unit));
        else
            shown.append(character);
    }
    shown.append(QChar(kIsolateEnd));
    return shown;
}
