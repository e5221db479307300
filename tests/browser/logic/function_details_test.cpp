// SPDX-License-Identifier: MIT
#include "tests/support/logic_harness.h"

#include <QTest>

// A click in the function list shows that row's function text and description line by
// line, and the clicked row's text becomes the list's tool tip.
class FunctionDetailsTest : public QObject {
    Q_OBJECT

private slots:
    void clickOnFunction_showsItsTextAndDescriptionRows();
    void clickOnSecondOfTwoSameNames_showsSecondRecord();
    void descriptionWithoutCarriageReturn_leavesDescriptionEmpty_data();
    void descriptionWithoutCarriageReturn_leavesDescriptionEmpty();
    void rebuildingLists_keepsDetailsAndToolTip_data();
    void rebuildingLists_keepsDetailsAndToolTip();
    void loadReplacingTable_emptiesDetailsAndToolTips_data();
    void loadReplacingTable_emptiesDetailsAndToolTips();
    void clickOnFunctionText_setsItsToolTip();
};

namespace {

// After a load the first category, Text, is selected, so Print is row 0 and Clear is row 1; Beep
// sits in the second category for tests that click there. The description comes before the
// function text in each record. Print ends its lines with carriage return and line feed, the
// others with a carriage return alone.
LibraryBytes detailedLibrary()
{
    return LibraryBytes()
        .add(
            function("Text", "Print", "Writes a line.\r\nThen waits.\r\n", "Print(text)\r\n  text: what\r\n"))
        .add(function("Text", "Clear", "Empties the screen.\r", "Clear()\r"))
        .add(function("Sound", "Beep", {}, "Beep()\r"));
}

} // namespace

void FunctionDetailsTest::clickOnFunction_showsItsTextAndDescriptionRows()
{
    LogicHarness h;
    h.load(detailedLibrary());

    h.clickRow(h.lstFunctions, 0);

    // The carriage return ends a row and the line feed after it shows in no row: "Writes a
    // line.\r\nThen waits.\r\n" gives two rows, with no empty third one. Leading spaces, as in "
    // text: what", are kept.
    QCOMPARE(h.lstFunctions.toolTip, QStringLiteral("Print"));
    QCOMPARE(h.lstFuncView.rows, (QStringList{"Print(text)", "  text: what"}));
    QCOMPARE(h.lstDesc.rows, (QStringList{"Writes a line.", "Then waits."}));
}

void FunctionDetailsTest::clickOnSecondOfTwoSameNames_showsSecondRecord()
{
    LogicHarness h;
    h.load(LibraryBytes()
               .add(function("Math", "Max", "Of two.\r", "Max(a, b)\r"))
               .add(function("Math", "Min", "Smaller.\r", "Min(a, b)\r"))
               .add(function("Math", "Max", "Of three.\r", "Max(a, b, c)\r")));

    // Both Max rows read the same, so a lookup by the row's text would find "Max(a, b)" first. Row
    // 2 must lead to the third record.
    h.clickRow(h.lstFunctions, 2);
    QCOMPARE(h.lstFunctions.toolTip, QStringLiteral("Max"));
    QCOMPARE(h.lstFuncView.rows, QStringList{"Max(a, b, c)"});
    QCOMPARE(h.lstDesc.rows, QStringList{"Of three."});

    // Going back to row 0 shows that the details follow the clicked row and not the last record of
    // that name.
    h.clickRow(h.lstFunctions, 0);
    QCOMPARE(h.lstFuncView.rows, QStringList{"Max(a, b)"});
    QCOMPARE(h.lstDesc.rows, QStringList{"Of two."});
}

void FunctionDetailsTest::descriptionWithoutCarriageReturn_leavesDescriptionEmpty_data()
{
    // A line becomes a row when a carriage return ends it. Neither description holds one, so both
    // give no rows, even the one that has text.
    QTest::addColumn<QString>("description");

    QTest::newRow("empty description") << QString();
    QTest::newRow("one line without carriage return") << QStringLiteral("Never ends its line");
}

// The earlier function's description must not stay behind.
void FunctionDetailsTest::descriptionWithoutCarriageReturn_leavesDescriptionEmpty()
{
    QFETCH(QString, description);
    LogicHarness h;
    h.load(LibraryBytes()
               .add(function("Misc", "Described", "Has a line.\r", "Described()\r"))
               .add(function("Misc", "Bare", description, "Bare()\r")));
    // Fills the description with "Has a line." first; otherwise an empty list after the second
    // click would prove nothing.
    h.clickRow(h.lstFunctions, 0);

    h.clickRow(h.lstFunctions, 1);

    QCOMPARE(h.lstFuncView.rows, QStringList{"Bare()"});
    QCOMPARE(h.lstDesc.rows, QStringList());
}

void FunctionDetailsTest::rebuildingLists_keepsDetailsAndToolTip_data()
{
    QTest::addColumn<UserAction>("rebuild");

    // Clear holds no P, so its row leaves the function list while its details have to stay.
    QTest::newRow("function search") << UserAction([](LogicHarness &h) { h.type(h.txtFuncSearch, "P"); });
    QTest::newRow("category search") << UserAction([](LogicHarness &h) { h.type(h.txtCatSearch, "S"); });
    QTest::newRow("other category clicked") << UserAction([](LogicHarness &h) { h.clickRow(h.lstCat, 1); });
    QTest::newRow("filter switched off") << UserAction([](LogicHarness &h) { h.toggleCheckBox(); });
    QTest::newRow("load cancelled") << UserAction([](LogicHarness &h) { h.cancelLoad(); });
    // A file that cannot be loaded brings no new table, so the details on show still belong to a
    // current record.
    QTest::newRow("load failed") << UserAction(
        [](LogicHarness &h) { h.loadFile(h.writeFile(QByteArray(3, '\0'))); });
}

void FunctionDetailsTest::rebuildingLists_keepsDetailsAndToolTip()
{
    QFETCH(UserAction, rebuild);
    LogicHarness h;
    h.load(detailedLibrary());
    // Row 1 is Clear. The click on its text row afterwards sets the second tool tip, so both tool
    // tips have a value that the rebuild could wrongly empty.
    h.clickRow(h.lstFunctions, 1);

    h.clickRow(h.lstFuncView, 0);

    rebuild(h);

    QCOMPARE(h.lstFunctions.toolTip, QStringLiteral("Clear"));
    QCOMPARE(h.lstFuncView.toolTip, QStringLiteral("Clear()"));
    QCOMPARE(h.lstFuncView.rows, QStringList{"Clear()"});
    QCOMPARE(h.lstDesc.rows, QStringList{"Empties the screen."});
}

void FunctionDetailsTest::loadReplacingTable_emptiesDetailsAndToolTips_data()
{
    // What counts is that the table is replaced, not that its content differs: loading the same
    // bytes again empties the details just as another library does.
    QTest::addColumn<QByteArray>("next");
    QTest::newRow("another library") << libraryOf({"Other:Unrelated"}).bytes();
    QTest::newRow("the same library again") << detailedLibrary().bytes();
    QTest::newRow("a library of no functions") << LibraryBytes().bytes();
}

// What they showed belonged to records just discarded.
void FunctionDetailsTest::loadReplacingTable_emptiesDetailsAndToolTips()
{
    QFETCH(QByteArray, next);
    LogicHarness h;
    // The details and both tool tips are filled before the next load, so each empty value below is
    // the work of that load.
    h.load(detailedLibrary());
    h.clickRow(h.lstFunctions, 1);
    h.clickRow(h.lstFuncView, 0);

    h.loadFile(h.writeFile(next));

    QCOMPARE(h.lstFunctions.toolTip, QString());
    QCOMPARE(h.lstFuncView.toolTip, QString());
    QCOMPARE(h.lstFuncView.rows, QStringList());
    QCOMPARE(h.lstDesc.rows, QStringList());
    // No message means the load went through, which sets this apart from the failed load that
    // keeps the details.
    QVERIFY(h.messageBox.messages.isEmpty());
}

// The description list has no click handling: its tool tip stays unset.
void FunctionDetailsTest::clickOnFunctionText_setsItsToolTip()
{
    LogicHarness h;
    h.load(detailedLibrary());
    h.clickRow(h.lstFunctions, 0);

    // Row 1 is the indented line; its tool tip must carry the leading spaces too.
    h.clickRow(h.lstFuncView, 1);
    h.clickRow(h.lstDesc, 1);

    QCOMPARE(h.lstFuncView.toolTip, QStringLiteral("  text: what"));
    // Clicks in the two detail lists leave the function list's tool tip as the click on Print set
    // it.
    QCOMPARE(h.lstFunctions.toolTip, QStringLiteral("Print"));
    QCOMPARE(h.lstDesc.toolTip, QString());
    QCOMPARE(h.lstFuncView.rows, (QStringList{"Print(text)", "  text: what"}));
}

QTEST_GUILESS_MAIN(FunctionDetailsTest)
#include "function_details_test.moc"
