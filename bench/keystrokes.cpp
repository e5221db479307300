// SPDX-License-Identifier: MIT
#include "keystrokes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

Keystroke keystrokeFor(const QString &lastText, Matches matches)
{
    // Few needs a text of at least five characters: "Abcdef" gives "abcd" => "abcde", but with
    // four or fewer both sides come out equal and pressKey would take the key for a Backspace.
    const QString typed = lastText.left(5).toLower();
    if (matches == Matches::Few)
        return {typed.left(4), typed};
    return {typed.left(1), QString()};
}

void pressKey(QLineEdit &box, const Keystroke &key)
{
    // Only the lengths are compared, so the box must already hold key.before.
    const bool typing = key.after.size() > key.before.size();
    // The key code counts on from Key_A, so 'e' gives Key_A + 4, Key_E; this holds for A to Z
    // alone.
    const int code = typing ? Qt::Key_A + (key.after.back().toUpper().unicode() - u'A') : Qt::Key_Backspace;
    const QString text = typing ? QString(key.after.back()) : QString();
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
    QApplication::sendEvent(&box, &press);
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
    QApplication::sendEvent(&box, &release);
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
