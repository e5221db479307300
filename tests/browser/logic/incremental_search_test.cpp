// SPDX-License-Identifier: MIT
#include "tests/support/logic_harness.h"
#include "tests/support/search_rule.h"

#include <QRandomGenerator>
#include <QTest>

// Checks what the two search boxes list as text is typed, in both search styles and with the
// category filter on or off. Tables of names and expected rows cover the matching itself, and a
// long random run compares the function list with a separate statement of the rule. Further tests
// cover how searches meet clicks, cancelled loads and style changes. The tests drive the logic
// through a harness and read the rows back from its lists. Declaring the style as a metatype lets
// it be a column of test data.
Q_DECLARE_METATYPE(SearchStyle)

// The search boxes rebuild their list on every keystroke: by first letters or anywhere
// in the name, ignoring letter case by Qt's Unicode rules.
class IncrementalSearchTest : public QObject {
    Q_OBJECT

private slots:
    void functionSearch_listsMatchingNames_data();
    void functionSearch_listsMatchingNames();
    void functionSearch_listsOnlySelectedCategoryUnderFilter();
    void functionSearch_rebuildsInOneUpdatePerKeystroke();
    void functionSearch_typedOnOrBack_findsWhatTheRuleFinds();
    void categorySearch_listsMatchingSavedNamesWithoutSelection_data();
    void categorySearch_listsMatchingSavedNamesWithoutSelection();
    void categorySearch_readsNamesInTheirSavedOrder();
    void clickOnFoundCategory_listsItsFunctions();
    void typingBeforeAnyLoad_leavesListsEmpty();
    void changingSearchStyle_changesNothingUntilNextKeystroke();
};

namespace {

constexpr auto FirstLetters = SearchStyle::FirstLetters;
constexpr auto Substring = SearchStyle::Substring;

// Every name in one category, so the filter lets them all through.
LibraryBytes oneCategoryOf(const QStringList &names)
{
    // Names are added as they come, repeats and empty ones included, so the expected rows can be
    // read straight off the given list.
    LibraryBytes bytes;
    for (const QString &name : names)
        bytes.add(function(QStringLiteral("All"), name));
    return bytes;
}

// Each case starts from a list the search text must replace, so that an empty text
// is a change too.
constexpr auto kNoName = "~no such name~";

} // namespace

void IncrementalSearchTest::functionSearch_listsMatchingNames_data()
{
    QTest::addColumn<SearchStyle>("style");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("expected");

    const QStringList printNames{"PrintLine", "sprint", "printf", "Pr", "Reprint"};
    QTest::newRow("first letters in any case")
        << FirstLetters << "PRi" << printNames << QStringList{"PrintLine", "printf"};
    // "prin" has four letters and "Pr" two, so the comparison must not run past the end of the
    // name or accept it as a partial match.
    QTest::newRow("first letters: text longer than name never matches")
        << FirstLetters << "prin" << printNames << QStringList{"PrintLine", "printf"};
    QTest::newRow("first letters: whole name")
        << FirstLetters << "pr" << printNames << QStringList{"PrintLine", "printf", "Pr"};
    QTest::newRow("substring anywhere in any case")
        << Substring << "RINT" << printNames << QStringList{"PrintLine", "sprint", "printf", "Reprint"};
    QTest::newRow("substring: text longer than name never matches")
        << Substring << "Prin" << QStringList{"Pr", "Print"} << QStringList{"Print"};
    QTest::newRow("first letters: empty text matches every name, empty included")
        << FirstLetters << "" << QStringList{"a", "", "b"} << QStringList{"a", "", "b"};
    // The styles part here: with no text, first letters keeps the empty name and substring drops
    // it. A shortcut that lists the whole table for an empty text would be wrong for this row.
    QTest::newRow("substring: empty text matches every non-empty name")
        << Substring << "" << QStringList{"a", "", "b"} << QStringList{"a", "b"};
    // Without an empty name the same search gives back the whole table, the repeated "a" included.
    QTest::newRow("substring: empty text, no empty name, matches every name")
        << Substring << "" << QStringList{"a", "b", "a"} << QStringList{"a", "b", "a"};
    QTest::newRow("first letters: empty name never matches a text")
        << FirstLetters << "a" << QStringList{"", "a"} << QStringList{"a"};
    QTest::newRow("repeated names kept in table order")
        << FirstLetters << "b" << QStringList{"beta", "alpha", "beta"} << QStringList{"beta", "beta"};
    // Letter case is ignored but accents are not: "elan" stays out.
    QTest::newRow("accented letter in any case")
        << FirstLetters << "é" << QStringList{"Élan", "elan", "ébène"} << QStringList{"Élan", "ébène"};
    QTest::newRow("accented letter anywhere")
        << Substring << "FÉ" << QStringList{"café", "CAFÉ", "cafe"} << QStringList{"café", "CAFÉ"};
    // The capital of this letter, U+0178, lies outside Latin-1, so case rules confined to that
    // range would miss "Ÿes".
    QTest::newRow("y with diaeresis upper-cases to its capital")
        << Substring << "ÿ" << QStringList{"Ÿes", "ÿes", "yes"} << QStringList{"Ÿes", "ÿes"};
    // Upper-casing can lengthen a name: "Straße" has six characters and becomes the seven of
    // "STRASSE", which starts with "STRASS". Lengths therefore have to be compared after
    // upper-casing, not before.
    QTest::newRow("sharp s upper-cases to SS")
        << FirstLetters << "strass" << QStringList{"Straße", "STRASSE", "Strand"}
        << QStringList{"Straße", "STRASSE"};
    // The underscore stands for itself and not for any character, so "get-2d" does not match.
    QTest::newRow("characters without case compared as they are")
        << Substring << "_2" << QStringList{"get_2d", "get-2d", "GET_2D"} << QStringList{"get_2d", "GET_2D"};
}

void IncrementalSearchTest::functionSearch_listsMatchingNames()
{
    QFETCH(SearchStyle, style);
    QFETCH(QString, text);
    QFETCH(QStringList, names);
    QFETCH(QStringList, expected);
    // With one category, the filter lets every name through: with it off, the search
    // takes the way that lists whole tables.
    for (const bool filterOn : {true, false}) {
        LogicHarness h;
        // The box is set directly, before the load, so the load already builds its lists in that
        // filter state and no filter click empties a search box.
        h.chkCat.checked = filterOn;
        h.load(oneCategoryOf(names));
        h.chooseSearchStyle(style);
        // The list is emptied first, and that is checked, so the expected rows can come only from
        // the search under test.
        h.type(h.txtFuncSearch, kNoName);
        QCOMPARE(h.lstFunctions.rows, QStringList());

        h.type(h.txtFuncSearch, text);

        QCOMPARE(h.lstFunctions.rows, expected);
    }
}

void IncrementalSearchTest::functionSearch_listsOnlySelectedCategoryUnderFilter()
{
    LogicHarness h;
    // The acorn record has no category: it stays hidden while the filter is on and appears once it
    // is off.
    h.load(libraryOf({"A:apple", "B:apricot", "A:avocado", "B:banana", ":acorn"}));

    h.type(h.txtFuncSearch, QStringLiteral("a"));
    QCOMPARE(h.lstFunctions.rows, (QStringList{"apple", "avocado"}));

    // The selection moves to B, so "ap" finds apricot and no longer apple, which starts with the
    // same letters.
    h.clickRow(h.lstCat, 1);
    h.type(h.txtFuncSearch, QStringLiteral("ap"));
    QCOMPARE(h.lstFunctions.rows, QStringList{"apricot"});

    // With the filter off the names come in table order across categories; banana is left out
    // because it does not start with "a".
    h.toggleCheckBox();
    h.type(h.txtFuncSearch, QStringLiteral("a"));
    QCOMPARE(h.lstFunctions.rows, (QStringList{"apple", "apricot", "avocado", "acorn"}));
}

// Every keystroke rescans the table and replaces the rows at once, touching no other list.
void IncrementalSearchTest::functionSearch_rebuildsInOneUpdatePerKeystroke()
{
    LogicHarness h;
    h.load(oneCategoryOf({"alpha", "beta", "alps"}));
    h.log.clear();

    h.type(h.txtFuncSearch, QStringLiteral("al"));

    // Typing "al" makes two changes, "a" and "al". Both find alpha and alps, and the list is still
    // set twice, once per change.
    QCOMPARE(h.log, (CallLog{"txtFuncSearch_Change", "lstFunctions.setRows(alpha,alps)",
                             "txtFuncSearch_Change", "lstFunctions.setRows(alpha,alps)"}));
}

namespace {

// Names and categories of a few letters, so that most texts typed match something.
QStringList randomCategoriesAndNames(QRandomGenerator &random, int count)
{
    QStringList records;
    for (int index = 0; index < count; ++index) {
        // Names run from zero to six letters, so empty ones occur. No name holds a colon, so the
        // first colon of a record parts its category, K, L or M, from its name.
        QString name;
        for (int length = random.bounded(7); length > 0; --length)
            name += QChar(u"abABé"[random.bounded(5)]);
        records.append(QStringLiteral("%1:%2").arg(QChar(u'K' + random.bounded(3)), name));
    }
    return records;
}

// The names of the records the filter lets through and the text matches, by the rule.
QStringList byTheRule(const LogicHarness &h, const QStringList &records)
{
    // Works out the expected rows afresh from the records and the state of the controls, without
    // asking the logic. The category is read from the selected row, so it must be worked out
    // before the next step changes the list.
    const bool filterOn = h.chkCat.checked;
    const QString category = h.lstCat.selected >= 0 ? h.lstCat.rows[h.lstCat.selected] : QString();
    const SearchStyle style = h.optSearch1.selected ? FirstLetters : Substring;
    QStringList names;
    for (const QString &record : records) {
        const QString name = record.section(u':', 1);
        // Under the filter, no selection admits nothing. The check on the selection is needed
        // because the category text is then empty, and a record without a category would otherwise
        // compare equal to it.
        const bool admitted = !filterOn || (h.lstCat.selected >= 0 && record.section(u':', 0, 0) == category);
        if (admitted && matchesSearch(name.toUpper(), h.txtFuncSearch.text().toUpper(), style))
            names.append(name);
    }
    return names;
}

} // namespace

// Letters typed on, taken back, typed again, between changes of the style, the category
// and the filter: each search, whether it looks through the table, narrows what an earlier
// one found or shows that again, lists what the rule finds.
void IncrementalSearchTest::functionSearch_typedOnOrBack_findsWhatTheRuleFinds()
{
    // The fixed seed gives the same records and steps on each run, so a failing step can be met
    // again.
    QRandomGenerator random(28);
    const QStringList records = randomCategoriesAndNames(random, 400);
    LogicHarness h;
    h.load(libraryOf(records));
    for (int step = 0; step < 600; ++step) {
        // Of twenty values, eleven add a letter, five take the last one back, one each changes the
        // style, the filter and the category, and the last cuts the text to its final letter.
        // Typing on outweighs taking back, so longer texts come up, while the rarer steps change
        // the conditions between searches.
        const int choice = random.bounded(20);
        const QString text = h.txtFuncSearch.text();
        if (choice < 11)
            h.txtFuncSearch.setText(text + QChar(u"abABÉ"[random.bounded(5)]));
        else if (choice < 16)
            h.txtFuncSearch.setText(text.left(text.size() - 1));
        else if (choice == 16)
            h.chooseSearchStyle(h.optSearch1.selected ? Substring : FirstLetters);
        else if (choice == 17)
            h.toggleCheckBox();
        else if (choice == 18)
            h.clickRow(h.lstCat, random.bounded(3));
        else
            h.txtFuncSearch.setText(text.right(1));
        // A comparison is due only when the text changed, since that is what starts a search.
        // After a style change, for example, the list still shows the rows of the former style,
        // and the rule would give others.
        if (h.txtFuncSearch.text() != text)
            QCOMPARE(h.lstFunctions.rows, byTheRule(h, records));
    }
}

void IncrementalSearchTest::categorySearch_listsMatchingSavedNamesWithoutSelection_data()
{
    QTest::addColumn<SearchStyle>("style");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");

    // Both matches differ in case from each other and come in saved order, with the unmatched
    // Sphere between them skipped.
    QTest::newRow("first letters") << FirstLetters << "al" << QStringList{"Alpha", "alpine"};
    QTest::newRow("substring") << Substring << "PH" << QStringList{"Alpha", "Sphere"};
    QTest::newRow("empty text lists every saved name")
        << Substring << "" << QStringList{"Alpha", "Sphere", "alpine", "Beta"};
    QTest::newRow("no match") << FirstLetters << "z" << QStringList{};
}

// The function list keeps the functions of the category selected before.
void IncrementalSearchTest::categorySearch_listsMatchingSavedNamesWithoutSelection()
{
    QFETCH(SearchStyle, style);
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    LogicHarness h;
    // Alpha is the first category, so the load lists a1 and a2; these are the rows the category
    // search must leave alone.
    h.load(libraryOf({"Alpha:a1", "Sphere:s1", "alpine:p1", "Beta:b1", "Alpha:a2"}));
    h.chooseSearchStyle(style);
    h.type(h.txtCatSearch, kNoName);
    // The log is cleared after the text without a match, so it holds the calls of the tested
    // search alone.
    h.log.clear();

    h.type(h.txtCatSearch, text);

    QCOMPARE(h.lstCat.rows, expected);
    // No row is selected even when the search finds the category that was selected before.
    QCOMPARE(h.lstCat.selected, -1);
    QCOMPARE(h.lstFunctions.rows, (QStringList{"a1", "a2"}));
    // Equal rows would not show that the function list was set again to the same content; the log
    // does.
    QCOMPARE(h.log.filter("lstFunctions"), QStringList());
}

// After a category search and a cancelled load, the saved names are the rows the search
// left followed by the categories appended again, and the search lists them so.
void IncrementalSearchTest::categorySearch_readsNamesInTheirSavedOrder()
{
    LogicHarness h;
    h.load(libraryOf({"A:a", "B:b", "C:c"}));
    // The search leaves C as the sole row. The cancelled load then keeps that row, appends A and
    // B, which are not listed yet, and saves C, A, B.
    h.type(h.txtCatSearch, QStringLiteral("c"));
    h.cancelLoad();

    h.type(h.txtCatSearch, QString());

    QCOMPARE(h.lstCat.rows, (QStringList{"C", "A", "B"}));
}

void IncrementalSearchTest::clickOnFoundCategory_listsItsFunctions()
{
    LogicHarness h;
    h.load(libraryOf({"A:a1", "B:b1", "C:c1", "B:b2"}));
    h.type(h.txtCatSearch, QStringLiteral("b"));

    // Row 0 is now B, though it was row 1 before the search. The click has to go by the row's
    // text, since the old position 0 would list the functions of A.
    h.clickRow(h.lstCat, 0);

    QCOMPARE(h.lstFunctions.rows, (QStringList{"b1", "b2"}));
}

void IncrementalSearchTest::typingBeforeAnyLoad_leavesListsEmpty()
{
    LogicHarness h;

    // Searches have to cope with a table and saved names that are still empty, for an empty text
    // as well as for a letter.
    h.type(h.txtFuncSearch, QStringLiteral("a"));
    h.type(h.txtCatSearch, QStringLiteral("a"));
    h.type(h.txtCatSearch, QString());

    QCOMPARE(h.lstFunctions.rows, QStringList());
    QCOMPARE(h.lstCat.rows, QStringList());

    // A cancelled load runs the list operations without any records, and the searches after it
    // must still find nothing.
    h.cancelLoad();
    h.type(h.txtCatSearch, QStringLiteral("b"));
    h.type(h.txtFuncSearch, QString());

    QCOMPARE(h.lstFunctions.rows, QStringList());
    QCOMPARE(h.lstCat.rows, QStringList());
}

void IncrementalSearchTest::changingSearchStyle_changesNothingUntilNextKeystroke()
{
    LogicHarness h;
    h.load(libraryOf({"Text:Print", "Text:Sprint", "Texture:Paint"}));
    h.type(h.txtFuncSearch, QStringLiteral("pri"));
    QCOMPARE(h.lstFunctions.rows, QStringList{"Print"});

    h.chooseSearchStyle(Substring);
    QCOMPARE(h.lstFunctions.rows, QStringList{"Print"});
    // Typing the same text again is enough to apply the new style: "pri" starts Print and lies
    // inside Sprint. Paint does not hold it and belongs to the other category.
    h.type(h.txtFuncSearch, QStringLiteral("pri"));
    QCOMPARE(h.lstFunctions.rows, (QStringList{"Print", "Sprint"}));

    h.type(h.txtCatSearch, QStringLiteral("xt"));
    QCOMPARE(h.lstCat.rows, (QStringList{"Text", "Texture"}));
    // The rows found inside the names stay until the next typing; then "xt" starts neither Text
    // nor Texture and the list goes empty.
    h.chooseSearchStyle(FirstLetters);
    QCOMPARE(h.lstCat.rows, (QStringList{"Text", "Texture"}));
    h.type(h.txtCatSearch, QStringLiteral("xt"));
    QCOMPARE(h.lstCat.rows, QStringList());
}

QTEST_GUILESS_MAIN(IncrementalSearchTest)
#include "incremental_search_test.moc"
