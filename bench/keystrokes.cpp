#include "keystrokes.h"

#include "library_files.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

QStringList searchedTexts(const FunctionLibrary &library, SearchBox box)
{
    return box == SearchBox::Functions ? allTexts(library.table()->names()) : *library.categoryNames();
}

Keystroke keystrokeFor(const QStringList &texts, Matches matches)
{
    const QString typed = texts.constLast().left(5).toLower();
    if (matches == Matches::Few)
        return {typed.left(4), typed};
    return {typed.left(1), QString()};
}

void pressKey(QLineEdit &box, const Keystroke &key)
{
    const bool typing = key.after.size() > key.before.size();
    const int code = typing ? Qt::Key_A + (key.after.back().toUpper().unicode() - u'A') : Qt::Key_Backspace;
    const QString text = typing ? QString(key.after.back()) : QString();
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
    QApplication::sendEvent(&box, &press);
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
    QApplication::sendEvent(&box, &release);
}

std::vector<int> listRecordCounts()
{
    std::vector<int> counts = kRecordCounts;
    if (!qEnvironmentVariableIsEmpty("VFV_BENCH_3M"))
        counts.push_back(3'000'000);
    return counts;
}

const char *nameOf(SearchBox box)
{
    return box == SearchBox::Functions ? "FunctionBox" : "CategoryBox";
}

const char *nameOf(SearchStyle style)
{
    return style == SearchStyle::FirstLetters ? "FirstLetters" : "Substring";
}

const char *nameOf(Matches matches)
{
    return matches == Matches::Few ? "FewMatch" : "EveryMatch";
}
