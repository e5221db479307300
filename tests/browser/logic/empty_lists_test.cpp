// SPDX-License-Identifier: MIT
#include "tests/support/logic_harness.h"

#include <QTest>

// What an empty list says in its place: how to load a library before one is loaded, and
// why nothing is listed after. The rows stay empty.
class EmptyListsTest : public QObject {
    Q_OBJECT

private slots:
    void emptyFunctionList_saysWhy_data();
    void emptyFunctionList_saysWhy();
    void categorySearchWithoutMatch_saysSo();
};

void EmptyListsTest::emptyFunctionList_saysWhy_data()
{
    // Each row carries its steps as a callable, and the test runs them on a harness of its own, so
    // no row sees what another one loaded or typed.
    QTest::addColumn<UserAction>("action");
    QTest::addColumn<QString>("said");
    const QString howToLoad = QStringLiteral("No library loaded yet. Choose File > Load to open one.");
    QTest::newRow("at start") << UserAction([](LogicHarness &) {}) << howToLoad;
    QTest::newRow("load cancelled") << UserAction([](LogicHarness &h) { h.cancelLoad(); }) << howToLoad;
    QTest::newRow("search before any load")
        << UserAction([](LogicHarness &h) { h.type(h.txtFuncSearch, "a"); }) << howToLoad;
    QTest::newRow("search without match") << UserAction([](LogicHarness &h) {
        h.load(libraryOf({"A:apple"}));
        h.type(h.txtFuncSearch, "z");
    }) << QStringLiteral("No function matches the search.");
    // A library without functions still counts as loaded, so the list says this rather than how to
    // load one.
    QTest::newRow("library of no functions") << UserAction([](LogicHarness &h) { h.load(LibraryBytes()); })
                                             << QStringLiteral("This library holds no functions.");
    // The category search drops the selection. Switching the filter off and on again ends with the
    // filter on, no search text and no category chosen, so the missing category has to be named as
    // the reason, not the search.
    QTest::newRow("no category chosen") << UserAction([](LogicHarness &h) {
        h.load(libraryOf({"A:apple"}));
        h.type(h.txtCatSearch, "A");
        h.type(h.txtFuncSearch, "");
        h.toggleCheckBox();
        h.toggleCheckBox();
    }) << QStringLiteral("No function to list: choose a category.");
}

void EmptyListsTest::emptyFunctionList_saysWhy()
{
    QFETCH(UserAction, action);
    QFETCH(QString, said);
    LogicHarness h;

    action(h);

    QCOMPARE(h.lstFunctions.rows, QStringList());
    QCOMPARE(h.lstFunctions.emptyText, said);
}

void EmptyListsTest::categorySearchWithoutMatch_saysSo()
{
    LogicHarness h;
    h.load(libraryOf({"A:apple", "B:banana"}));
    // While the list has rows, its text for the empty case is blank.
    QCOMPARE(h.lstCat.emptyText, QString());

    // Neither A nor B holds a z, so no search style could match.
    h.type(h.txtCatSearch, "z");
    QCOMPARE(h.lstCat.rows, QStringList());
    QCOMPARE(h.lstCat.emptyText, QStringLiteral("No category matches the search."));

    // Emptying the search brings both names back in order: the search without a match replaced the
    // rows, not the saved names.
    h.type(h.txtCatSearch, "");
    QCOMPARE(h.lstCat.rows, (QStringList{"A", "B"}));
}

QTEST_GUILESS_MAIN(EmptyListsTest)
#include "empty_lists_test.moc"
