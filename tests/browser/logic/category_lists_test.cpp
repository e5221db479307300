// SPDX-License-Identifier: MIT
#include "tests/support/logic_harness.h"

#include <QTest>

// The category list, the function list and the saved category names as the load
// sequence builds them, and clicks on the category list.
class CategoryListsTest : public QObject {
    Q_OBJECT

private slots:
    void load_listsCategoriesAndFunctionsOfFirstCategory_data();
    void load_listsCategoriesAndFunctionsOfFirstCategory();
    void loadSequence_selectsFirstCategoryNestedBeforeGoingOn();
    void filterOff_listsEveryNameInTableOrder();
    void noCategorySelected_underFilter_listsNothing();
    void clickOnCategory_listsItsFunctions();
    void clickOnSelectedCategoryAgain_refreshesFunctionList();
};

void CategoryListsTest::load_listsCategoriesAndFunctionsOfFirstCategory_data()
{
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QStringList>("categoryRows");
    QTest::addColumn<int>("selectedCategory");
    QTest::addColumn<QStringList>("functionRows");

    QTest::newRow("repeated category listed once, in first-occurrence order")
        << QStringList{"A:a1", "B:b1", "A:a2", "C:c1"} << QStringList{"A", "B", "C"} << 0
        << QStringList{"a1", "a2"};
    QTest::newRow("categories differing in case listed separately")
        << QStringList{"Core:x", "core:y", "CORE:z", "Core:w"} << QStringList{"Core", "core", "CORE"} << 0
        << QStringList{"x", "w"};
    QTest::newRow("empty category never listed") << QStringList{":orphan", "B:b1", ":lost", "B:b2"}
                                                 << QStringList{"B"} << 0 << QStringList{"b1", "b2"};
    QTest::newRow("all categories empty: no row, no selection, nothing listed")
        << QStringList{":x", ":y"} << QStringList{} << -1 << QStringList{};
    QTest::newRow("empty name listed as an empty row")
        << QStringList{"A:", "A:a", "A:"} << QStringList{"A"} << 0 << QStringList{"", "a", ""};
    // Bytes 0x80 to 0x9F of the file are characters far above them (0x80 is "€"): the
    // second record must find the category of the first by its characters.
    QTest::newRow("category of bytes 0x80-0x9F met twice listed once")
        << QStringList{"€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ:first", "B:b", "€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ:second"}
        << QStringList{"€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ", "B"} << 0 << QStringList{"first", "second"};
    QTest::newRow("category text kept exactly, spaces included")
        << QStringList{" A:spaced", "A:plain"} << QStringList{" A", "A"} << 0 << QStringList{"spaced"};
}

void CategoryListsTest::load_listsCategoriesAndFunctionsOfFirstCategory()
{
    QFETCH(QStringList, records);
    QFETCH(QStringList, categoryRows);
    QFETCH(int, selectedCategory);
    QFETCH(QStringList, functionRows);
    LogicHarness h;

    h.load(libraryOf(records));

    QVERIFY(h.messageBox.messages.isEmpty());
    QCOMPARE(h.lstCat.rows, categoryRows);
    QCOMPARE(h.lstCat.selected, selectedCategory);
    QCOMPARE(h.lstFunctions.rows, functionRows);
    QCOMPARE(h.savedCategoryNames(), categoryRows);
}

// The first row is selected through the list, so the category click refreshes the
// function list right away; the load then refreshes it once more and saves the names.
// A cancelled load selects the first row again even when it is selected already. Once
// the new table is listed, the details of the old one go.
void CategoryListsTest::loadSequence_selectsFirstCategoryNestedBeforeGoingOn()
{
    LogicHarness h;
    const CallLog expectedEnd{"lstCat.select(0)", "lstCat_Click", "lstFunctions.setRows(a1,a2)",
                              "lstFunctions.setRows(a1,a2)"};

    h.load(libraryOf({"A:a1", "B:b1", "A:a2"}));

    const CallLog detailsGone{"lstFuncView.clear", "lstDesc.clear"};
    QCOMPARE(h.log.mid(h.log.size() - expectedEnd.size() - detailsGone.size() - 1),
             CallLog{"lstCat.setRows(A,B)"} + expectedEnd + detailsGone);
    QCOMPARE(h.log.count("lstCat_Click"), 1);

    h.log.clear();
    h.cancelLoad();

    QCOMPARE(h.log, CallLog{"mnuFLoad_Click"} + expectedEnd);
}

void CategoryListsTest::filterOff_listsEveryNameInTableOrder()
{
    LogicHarness h;
    h.load(libraryOf({"B:b1", ":orphan", "A:", "B:b2", ":"}));

    h.toggleCheckBox();

    QCOMPARE(h.lstFunctions.rows, (QStringList{"b1", "orphan", "", "b2", ""}));
}

// A category search leaves no category selected; the list operations then find no
// category to compare with, and a record without a category does not count as one.
void CategoryListsTest::noCategorySelected_underFilter_listsNothing()
{
    LogicHarness h;
    h.load(libraryOf({"A:alpha", ":orphan", ":"}));
    h.type(h.txtCatSearch, QStringLiteral("A"));
    QCOMPARE(h.lstCat.selected, -1);

    h.type(h.txtFuncSearch, QStringLiteral("o"));
    QCOMPARE(h.lstFunctions.rows, QStringList());
    h.type(h.txtFuncSearch, QString());
    QCOMPARE(h.lstFunctions.rows, QStringList());
}

void CategoryListsTest::clickOnCategory_listsItsFunctions()
{
    LogicHarness h;
    h.load(libraryOf({"A:a1", "B:b1", "A:a2", "B:b2"}));

    h.clickRow(h.lstCat, 1);

    QCOMPARE(h.lstCat.rows, (QStringList{"A", "B"}));
    QCOMPARE(h.lstFunctions.rows, (QStringList{"b1", "b2"}));
}

// The click lists the whole category again, whatever the function search had left.
void CategoryListsTest::clickOnSelectedCategoryAgain_refreshesFunctionList()
{
    LogicHarness h;
    h.load(libraryOf({"A:apple", "A:banana", "A:avocado"}));
    h.type(h.txtFuncSearch, QStringLiteral("b"));
    QCOMPARE(h.lstFunctions.rows, QStringList{"banana"});

    h.clickRow(h.lstCat, 0);

    QCOMPARE(h.lstFunctions.rows, (QStringList{"apple", "banana", "avocado"}));
    QCOMPARE(h.txtFuncSearch.text(), QStringLiteral("b"));
}

QTEST_GUILESS_MAIN(CategoryListsTest)
#include "category_lists_test.moc"
