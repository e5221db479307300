// SPDX-License-Identifier: MIT
#include "library/words/counted_words.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("CountedWords", text);
}

} // namespace

QString groupedNumber(qint64 number)
{
    return QLocale().toString(number);
}

QString functionCount(qint64 count)
{
    return (count == 1 ? tr("%1 function") : tr("%1 functions")).arg(groupedNumber(count));
}

QString byteCount(qint64 count)
{
    return (count == 1 ? tr("%1 byte") : tr("%1 bytes")).arg(groupedNumber(count));
}
