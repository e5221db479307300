#include "keystrokes.h"

const QStringList &searchedTexts(const FunctionLibrary &library, SearchBox box)
{
    return box == SearchBox::Functions ? library.table()->names() : *library.categoryNames();
}

Keystroke keystrokeFor(const QStringList &texts, Matches matches)
{
    const QString typed = texts.constLast().left(5).toLower();
    if (matches == Matches::Few)
        return {typed.left(4), typed};
    return {typed.left(1), QString()};
}

std::vector<int> matchingIndexes(const QStringList &texts, const QString &typed, SearchStyle style)
{
    const QString typedKey = searchKey(typed);
    std::vector<int> matching;
    for (int index = 0; index < texts.size(); ++index) {
        if (matchesSearch(searchKey(texts[index]), typedKey, style))
            matching.push_back(index);
    }
    return matching;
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
