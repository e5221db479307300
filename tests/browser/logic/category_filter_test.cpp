// SPDX-License-Identifier: MIT
#include "tests/support/logic_harness.h"

#include <QTest>

// The "Categories:" check box: it refreshes the function list, empties both search
// boxes and enables or disables the category controls. A box that is already empty
// does not change when emptied again, so its search does not run.
class CategoryFilterTest : public QObject {
    Q_OBJECT

private slots:
    void unchecking_disablesCategoryControlsAndKeepsRowsAndSelection();
    void checkingAgain_enablesCategoryControlsAndListsKeptCategory();
    void uncheckingWithSearchTexts_emptiesBoxesAndRefillsCategoriesWithoutSelection();
    void checkingAfterCategorySearch_listsNothingWithoutSelectedCategory();
    void checkingWithFunctionSearchText_listsSelectedCategoryAgain();
    void toggling_withNothingLoaded_listsNothing();
};

namespace {

// Names of A and B are interleaved, so a list in the library's order differs from one grouped by
// category.
LibraryBytes threeCategories()
{
    return libraryOf({"A:apple", "B:banana", "A:avocado", "C:cherry", "B:blueberry"});
}

// The names of all categories in the order they were loaded: what the function list holds while no
// category narrows it.
const QStringList kAllNames{"apple", "banana", "avocado", "cherry", "blueberry"};

} // namespace

void CategoryFilterTest::unchecking_disablesCategoryControlsAndKeepsRowsAndSelection()
{
    LogicHarness h;
    h.load(threeCategories());
    // Row 1 is B. The function list then holds only banana and blueberry, so the full list checked
    // below can come only from the toggle.
    h.clickRow(h.lstCat, 1);
    // Loading and clicking may log calls too; from here the log holds the toggle's alone.
    h.log.clear();

    // The check box starts out checked, so an odd number of toggles leaves it unchecked.
    h.toggleCheckBox();

    QVERIFY(!h.lstCat.enabled);
    QVERIFY(!h.txtCatSearch.enabled);
    QCOMPARE(h.lstCat.rows, (QStringList{"A", "B", "C"}));
    QCOMPARE(h.lstCat.selected, 1);
    QCOMPARE(h.lstFunctions.rows, kAllNames);
    QVERIFY(!h.log.contains("txtCatSearch_Change"));
    QVERIFY(!h.log.contains("txtFuncSearch_Change"));
}

void CategoryFilterTest::checkingAgain_enablesCategoryControlsAndListsKeptCategory()
{
    LogicHarness h;
    h.load(threeCategories());
    h.clickRow(h.lstCat, 1);
    h.toggleCheckBox();

    // No row is clicked between the toggles: B's names can come back only if the disabled list
    // kept its selection.
    h.toggleCheckBox();

    QVERIFY(h.lstCat.enabled);
    QVERIFY(h.txtCatSearch.enabled);
    QCOMPARE(h.lstCat.selected, 1);
    QCOMPARE(h.lstFunctions.rows, (QStringList{"banana", "blueberry"}));
}

void CategoryFilterTest::uncheckingWithSearchTexts_emptiesBoxesAndRefillsCategoriesWithoutSelection()
{
    LogicHarness h;
    h.load(threeCategories());
    h.type(h.txtFuncSearch, QStringLiteral("a"));
    h.type(h.txtCatSearch, QStringLiteral("c"));
    QCOMPARE(h.lstCat.rows, QStringList{"C"});

    h.toggleCheckBox();

    QCOMPARE(h.txtCatSearch.text(), QString());
    QCOMPARE(h.txtFuncSearch.text(), QString());
    QCOMPARE(h.lstCat.rows, (QStringList{"A", "B", "C"}));
    // Emptying the category box runs its search, which refills the list and leaves no row selected
    // (-1). With that box already empty, as in the first test, the selection stays.
    QCOMPARE(h.lstCat.selected, -1);
    QCOMPARE(h.lstFunctions.rows, kAllNames);
    QVERIFY(!h.lstCat.enabled);
}

void CategoryFilterTest::checkingAfterCategorySearch_listsNothingWithoutSelectedCategory()
{
    LogicHarness h;
    h.load(threeCategories());
    h.type(h.txtCatSearch, QStringLiteral("b"));
    h.toggleCheckBox();
    // The precondition of this test: checking again finds all categories listed but none selected
    // to take names from.
    QCOMPARE(h.lstCat.selected, -1);

    h.toggleCheckBox();

    QCOMPARE(h.lstCat.rows, (QStringList{"A", "B", "C"}));
    QCOMPARE(h.lstFunctions.rows, QStringList());
}

// Emptying the function search box runs the function search under the kept selection.
void CategoryFilterTest::checkingWithFunctionSearchText_listsSelectedCategoryAgain()
{
    LogicHarness h;
    h.load(threeCategories());
    h.clickRow(h.lstCat, 1);
    h.toggleCheckBox();
    h.type(h.txtFuncSearch, QStringLiteral("a"));
    // Unchecked, the search covers all categories and matches first letters: banana contains an
    // "a" but is not listed.
    QCOMPARE(h.lstFunctions.rows, (QStringList{"apple", "avocado"}));
    h.log.clear();

    h.toggleCheckBox();

    // The rows are set twice: first by the click's own refresh, then by the search that emptying
    // the box sets off. Both give B's names, and the order of the calls is part of the check.
    QCOMPARE(h.log, (CallLog{"chkCat_Click", "lstFunctions.setRows(banana,blueberry)", "txtFuncSearch_Change",
                             "lstFunctions.setRows(banana,blueberry)"}));
    QCOMPARE(h.lstCat.selected, 1);
}

void CategoryFilterTest::toggling_withNothingLoaded_listsNothing()
{
    LogicHarness h;

    h.toggleCheckBox();
    QCOMPARE(h.lstFunctions.rows, QStringList());
    // The category controls follow the check box even with no library loaded.
    QVERIFY(!h.lstCat.enabled);

    h.toggleCheckBox();
    QCOMPARE(h.lstFunctions.rows, QStringList());
    QCOMPARE(h.lstCat.rows, QStringList());
    QVERIFY(h.lstCat.enabled);
}

QTEST_GUILESS_MAIN(CategoryFilterTest)
#include "category_filter_test.moc"
