// SPDX-License-Identifier: MIT
#include "tests/support/logic_harness.h"

#include <QTest>

// Checks which function search is recorded as the builder of the function list's rows once a
// further action has followed that search. Each data row pairs an action with the record expected
// after it: none when the rows came from something other than a search, otherwise the text and
// style searched with. The test loads two categories, types "it", confirms the record, runs the
// action and compares again. Declaring the optional as a metatype lets it travel through the
// test's data columns.
Q_DECLARE_METATYPE(std::optional<FunctionSearch>)

// The logic tells the function list which search built its rows, so that what the
// search matched is marked only in that search's own result, for the text it searched.
class FunctionSearchHighlightTest : public QObject {
    Q_OBJECT

private slots:
    void afterFunctionSearch_listIsBuiltByWhatComesNext_data();
    void afterFunctionSearch_listIsBuiltByWhatComesNext();
};

namespace {

// Under A, "it" matches item but not iron, so the search visibly narrows the list; B gives the
// category click a second row.
LibraryBytes twoCategories()
{
    return libraryOf({"A:item", "A:iron", "B:ink"});
}

void clickCategory(LogicHarness &h)
{
    h.clickRow(h.lstCat, 1);
}
void toggleFilter(LogicHarness &h)
{
    h.toggleCheckBox();
}
void loadAgain(LogicHarness &h)
{
    h.load(twoCategories());
}
void loadDamagedFile(LogicHarness &h)
{
    // The length is given because the second byte is zero: without it the array would end after
    // one byte.
    h.loadFile(h.writeFile(QByteArray("\x05\x00", 2)));
}
void cancelLoad(LogicHarness &h)
{
    h.cancelLoad();
}
void searchCategories(LogicHarness &h)
{
    h.type(h.txtCatSearch, QStringLiteral("b"));
}
void chooseOtherStyle(LogicHarness &h)
{
    h.chooseSearchStyle(SearchStyle::Substring);
}
void typeOnInOtherStyle(LogicHarness &h)
{
    // The style changes before the typing, so the record must show Substring along with the new
    // text.
    h.chooseSearchStyle(SearchStyle::Substring);
    h.type(h.txtFuncSearch, QStringLiteral("ite"));
}

} // namespace

void FunctionSearchHighlightTest::afterFunctionSearch_listIsBuiltByWhatComesNext_data()
{
    QTest::addColumn<UserAction>("action");
    QTest::addColumn<std::optional<FunctionSearch>>("builtBy");

    const std::optional<FunctionSearch> none;
    const FunctionSearch typed{QStringLiteral("it"), SearchStyle::FirstLetters};
    QTest::newRow("category click") << UserAction(clickCategory) << none;
    // The filter's click empties the search box, whose search then lists everything.
    QTest::newRow("filter change") << UserAction(toggleFilter)
                                   << std::optional(FunctionSearch{QString(), SearchStyle::FirstLetters});
    QTest::newRow("load") << UserAction(loadAgain) << none;
    // A failed or cancelled load brings no new library, yet the record of the search goes all the
    // same.
    QTest::newRow("failed load") << UserAction(loadDamagedFile) << none;
    QTest::newRow("cancelled load") << UserAction(cancelLoad) << none;
    // Neither of these two rebuilds the function list, so its rows are still those of "it" by
    // first letters, even when another style is chosen by now.
    QTest::newRow("category search leaves the list") << UserAction(searchCategories) << std::optional(typed);
    QTest::newRow("style change searches nothing") << UserAction(chooseOtherStyle) << std::optional(typed);
    QTest::newRow("next keystroke") << UserAction(
        typeOnInOtherStyle) << std::optional(FunctionSearch{QStringLiteral("ite"), SearchStyle::Substring});
}

void FunctionSearchHighlightTest::afterFunctionSearch_listIsBuiltByWhatComesNext()
{
    QFETCH(UserAction, action);
    QFETCH(std::optional<FunctionSearch>, builtBy);
    LogicHarness h;
    h.load(twoCategories());
    // A load lists functions without a search, so the record checked after the typing can come
    // from nothing but the typing.
    QCOMPARE(h.lstFunctionsHighlight.builtBy, std::nullopt);
    h.type(h.txtFuncSearch, QStringLiteral("it"));
    QCOMPARE(h.lstFunctions.rows, QStringList{QStringLiteral("item")});
    QCOMPARE(h.lstFunctionsHighlight.builtBy,
             std::optional(FunctionSearch{QStringLiteral("it"), SearchStyle::FirstLetters}));

    action(h);

    QCOMPARE(h.lstFunctionsHighlight.builtBy, builtBy);
}

QTEST_GUILESS_MAIN(FunctionSearchHighlightTest)
#include "function_search_highlight_test.moc"
