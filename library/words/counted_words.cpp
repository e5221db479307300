// SPDX-License-Identifier: MIT
#include "library/words/counted_words.h"

#include "library/words/viewer_text.h"

#include <QLocale>

QString groupedNumber(qint64 number)
{
    return QLocale().toString(number);
}

QString functionCount(qint64 count)
{
    // Each form is a whole literal, so lupdate finds both and a translation can put %1 where its
    // grammar needs it. Negative counts take the plural.
    return (count == 1 ? ViewerText::tr("%1 function") : ViewerText::tr("%1 functions"))
        .arg(groupedNumber(count));
}

QString byteCount(qint64 count)
{
    return (count == 1 ? ViewerText::tr("%1 byte") : ViewerText::tr("%1 bytes")).arg(groupedNumber(count));
}
