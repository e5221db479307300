// SPDX-License-Identifier: MIT
#include "tests/support/list_view_oracle.h"
#include "tests/support/viewer_window.h"

#include <QLineEdit>
#include <QListView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// Keyboard use of the real window: the search boxes steer their lists, Esc empties a
// box, Ctrl+L and Enter move the focus.
class SearchBoxKeysTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs initTestCase once, then init and cleanup around each test function and each of
    // its data rows, so no selection or typed text carries over from one row to the next.
    void initTestCase();
    void init();
    void cleanup();

    void listKeyInSearchBox_movesListSelectionAndRunsItsClick_data();
    void listKeyInSearchBox_movesListSelectionAndRunsItsClick();
    void shiftHomeInSearchBox_selectsTextAndLeavesList();
    void escInSearchBox_emptiesItAndRunsItsSearch_data();
    void escInSearchBox_emptiesItAndRunsItsSearch();
    void ctrlL_focusesFunctionSearchWithItsTextSelected();
    void enterInFunctionSearch_selectsFirstRowWhenNoneAndFocusesFunctionText_data();
    void enterInFunctionSearch_selectsFirstRowWhenNoneAndFocusesFunctionText();
    void firstArrowInListWithNothingSelected_selectsFirstRow_data();
    void firstArrowInListWithNothingSelected_selectsFirstRow();

private:
    // Written once in initTestCase and read by each init. It is declared before m_viewer, so the
    // window is destroyed before the folder is removed.
    QTemporaryDir m_folder;
    std::unique_ptr<ViewerWindow> m_viewer;
};

namespace {

// 40 functions in "Alpha", one in each of four more categories; every function's text
// names the function, so the function text list shows which one was clicked.
QList<FunctionRecord> fixtureRecords()
{
    // The number is padded to two digits, so 7 gives "F07". The searches rely on it: "f0" matches
    // the ten names F00 to F09, and "f3" matches F30 to F39.
    QList<FunctionRecord> records;
    for (int i = 0; i < 40; ++i) {
        const QString name = QStringLiteral("F%1").arg(i, 2, 10, QLatin1Char('0'));
        records.append(
            {{}, QStringLiteral("Alpha"), name, {}, QStringLiteral("text of %1\r\n").arg(name), {}});
    }
    // These categories hold one function each, so a function list of 1 row instead of 40 shows
    // that the selection has left "Alpha".
    for (const char *category : {"Beta", "Gamma", "Delta", "Epsilon"})
        records.append({{}, QLatin1String(category), QStringLiteral("G"), {}, QStringLiteral("g\r\n"), {}});
    return records;
}

// A plain QListView of the list's rows, size, font and row height, its first row current.
int plainListPageDownFromTop(const ListBox &list)
{
    // QVERIFY returns without a value and cannot be used in a function that returns int, so a view
    // that is never exposed is reported as -1.
    ListViewOracle oracle(list);
    if (!QTest::qWaitForWindowExposed(&oracle.view()))
        return -1;
    oracle.setCurrentRow(0);
    QTest::keyClick(&oracle.view(), Qt::Key_PageDown);
    return oracle.view().currentIndex().row();
}

} // namespace

void SearchBoxKeysTest::initTestCase()
{
    // A failure here makes Qt Test skip the test functions, which would otherwise run without a
    // library.
    QVERIFY(m_folder.isValid());
    writeLibrary(m_folder.path(), fixtureRecords());
}

void SearchBoxKeysTest::init()
{
    // The fixture has 44 functions in all. A count of 40 shows that the load has already selected
    // "Alpha" and filtered by it, which is the state the tests start from.
    m_viewer = std::make_unique<ViewerWindow>();
    QCOMPARE(m_viewer->loadFrom(m_folder.path()), QString());
    QCOMPARE(m_viewer->list("lstFunctions").rowCount(), 40);
    // A widget reports hasFocus() only while its window is active, so the focus checks would fail
    // without this wait.
    QVERIFY(QTest::qWaitForWindowActive(&m_viewer->window()));
}

void SearchBoxKeysTest::cleanup()
{
    m_viewer.reset();
}

void SearchBoxKeysTest::listKeyInSearchBox_movesListSelectionAndRunsItsClick_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("list");
    // Here -1 means that no row is selected at the start. In expectedRow the same number is a
    // marker, explained below.
    QTest::addColumn<int>("startRow");
    // Keys are stored as int, and the rows cast them, because the type of a value must match the
    // type of its column exactly.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expectedRow");

    const QString functions = QStringLiteral("lstFunctions");
    const QString categories = QStringLiteral("lstCat");
    const QString functionBox = QStringLiteral("txtFuncSearch");
    const QString categoryBox = QStringLiteral("txtCatSearch");
    // -1 as expected row: wherever the key takes a plain QListView of the same rows and size.
    // -2 as expected row: where Page Down from the first row takes a plain QListView.
    QTest::newRow("Down, nothing selected") << functionBox << functions << -1 << int(Qt::Key_Down) << 0;
    // With 40 rows the last index is 39.
    QTest::newRow("End, nothing selected") << functionBox << functions << -1 << int(Qt::Key_End) << 39;
    QTest::newRow("Home, nothing selected") << functionBox << functions << -1 << int(Qt::Key_Home) << 0;
    // The start row is -1, which is no row to start a plain view from, so the target is measured
    // from the first row instead.
    QTest::newRow("Page Down, nothing selected")
        << functionBox << functions << -1 << int(Qt::Key_PageDown) << -2;
    QTest::newRow("Down") << functionBox << functions << 5 << int(Qt::Key_Down) << 6;
    QTest::newRow("Up") << functionBox << functions << 5 << int(Qt::Key_Up) << 4;
    QTest::newRow("Home") << functionBox << functions << 5 << int(Qt::Key_Home) << 0;
    QTest::newRow("End") << functionBox << functions << 5 << int(Qt::Key_End) << 39;
    // How far a page reaches depends on the height of the list and of its rows, so the expected
    // row is measured at run time and not written here.
    QTest::newRow("Page Down") << functionBox << functions << 0 << int(Qt::Key_PageDown) << -1;
    QTest::newRow("Page Up") << functionBox << functions << 39 << int(Qt::Key_PageUp) << -1;
    // The categories start at row 0 because the load selects "Alpha". With five categories, End
    // leads to row 4.
    QTest::newRow("categories Down") << categoryBox << categories << 0 << int(Qt::Key_Down) << 1;
    QTest::newRow("categories End") << categoryBox << categories << 0 << int(Qt::Key_End) << 4;
}

void SearchBoxKeysTest::listKeyInSearchBox_movesListSelectionAndRunsItsClick()
{
    // QFETCH makes local copies, so expectedRow can be replaced below by the measured row.
    QFETCH(QString, box);
    QFETCH(QString, list);
    QFETCH(int, startRow);
    QFETCH(int, key);
    QFETCH(int, expectedRow);
    ListBox &listBox = m_viewer->list(list.toLatin1());
    auto &searchBox = m_viewer->child<QLineEdit>(box.toLatin1());
    if (expectedRow == -1) {
        ListViewOracle oracle(listBox);
        QVERIFY(QTest::qWaitForWindowExposed(&oracle.view()));
        // Viewport height and row height decide how many rows a page covers. Comparing them first
        // makes a difference in layout fail here and not as an unexplained row number later.
        QCOMPARE(oracle.view().viewport()->size(), listBox.viewport()->size());
        QCOMPARE(oracle.view().visualRect(oracle.view().model()->index(0, 0)).height(),
                 listBox.visualRect(listBox.model()->index(0, 0)).height());
        oracle.setCurrentRow(startRow);
        QTest::keyClick(&oracle.view(), Qt::Key(key));
        expectedRow = oracle.view().currentIndex().row();
        // If the plain view had not moved, a search box that ignored the key would pass as well.
        QVERIFY(expectedRow != startRow);
    }
    if (expectedRow == -2)
        expectedRow = plainListPageDownFromTop(listBox);
    // The plain view was shown in a window of its own and may have become the active one. The
    // viewer must be active again before the focus is set and checked.
    m_viewer->window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&m_viewer->window()));
    if (startRow >= 0)
        listBox.setSelectedIndex(startRow);
    searchBox.setFocus();
    // Confirms the starting state: both sides are true when the row asks for no selection, and
    // both are false when it names a start row.
    QCOMPARE(listBox.selectedIndex() < 0, startRow < 0);

    // The key goes to the search box, not to the list, so a change in the list can only come from
    // the box passing it on.
    QTest::keyClick(&searchBox, Qt::Key(key));

    QCOMPARE(listBox.selectedIndex(), expectedRow);
    QVERIFY(searchBox.hasFocus());
    // A moved selection alone is not enough; the click's effect must show too. Down from row 5
    // selects F06, so the text list must begin with "text of F06".
    if (list == QLatin1String("lstFunctions")) {
        const QString shown = m_viewer->list("lstFuncView").rowText(0);
        QCOMPARE(shown, QStringLiteral("text of ") + listBox.rowText(expectedRow));
    } else {
        // For categories the effect is the refilled function list: 40 rows for "Alpha", 1 for each
        // of the others.
        const bool alpha = listBox.rowText(expectedRow) == QLatin1String("Alpha");
        QCOMPARE(m_viewer->list("lstFunctions").rowCount(), alpha ? 40 : 1);
    }
}

void SearchBoxKeysTest::shiftHomeInSearchBox_selectsTextAndLeavesList()
{
    auto &searchBox = m_viewer->child<QLineEdit>("txtFuncSearch");
    ListBox &functions = m_viewer->list("lstFunctions");
    searchBox.setFocus();
    // Typing comes before the selection because it refilters the list. "f1" leaves F10 to F19, so
    // index 3 is F13. The cursor ends up behind the "1", and Shift+Home therefore covers both
    // characters.
    QTest::keyClicks(&searchBox, QStringLiteral("f1"));
    functions.setSelectedIndex(3);

    QTest::keyClick(&searchBox, Qt::Key_Home, Qt::ShiftModifier);

    QCOMPARE(searchBox.selectedText(), QStringLiteral("f1"));
    // Home passed on to the list would have moved the selection to row 0.
    QCOMPARE(functions.selectedIndex(), 3);
}

void SearchBoxKeysTest::escInSearchBox_emptiesItAndRunsItsSearch_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("rowsWhileTyped");
    QTest::addColumn<int>("rowsAfterEsc");

    // "f0" leaves F00 to F09, which is 10 rows, and Esc brings back all 40. The lower-case letter
    // also shows that the search ignores case.
    QTest::newRow("function search") << "txtFuncSearch"
                                     << "lstFunctions"
                                     << "f0" << 10 << 40;
    // Only "Beta" contains "be"; the empty search lists all five categories again.
    QTest::newRow("category search") << "txtCatSearch"
                                     << "lstCat"
                                     << "be" << 1 << 5;
}

void SearchBoxKeysTest::escInSearchBox_emptiesItAndRunsItsSearch()
{
    QFETCH(QString, box);
    QFETCH(QString, list);
    QFETCH(QString, typed);
    QFETCH(int, rowsWhileTyped);
    QFETCH(int, rowsAfterEsc);
    auto &searchBox = m_viewer->child<QLineEdit>(box.toLatin1());
    ListBox &listBox = m_viewer->list(list.toLatin1());
    searchBox.setFocus();
    QTest::keyClicks(&searchBox, typed);
    // Shows that the typed text has narrowed the list. Without this, the full count after Esc
    // would prove nothing.
    QCOMPARE(listBox.rowCount(), rowsWhileTyped);

    QTest::keyClick(&searchBox, Qt::Key_Escape);

    QCOMPARE(searchBox.text(), QString());
    // Emptying the box without running its search would leave the narrowed rows in place.
    QCOMPARE(listBox.rowCount(), rowsAfterEsc);
}

void SearchBoxKeysTest::ctrlL_focusesFunctionSearchWithItsTextSelected()
{
    auto &searchBox = m_viewer->child<QLineEdit>("txtFuncSearch");
    // setText leaves nothing selected, so the selection checked at the end must come from Ctrl+L.
    searchBox.setText(QStringLiteral("F1"));
    ListBox &categories = m_viewer->list("lstCat");
    // The focus starts in another widget, so the shortcut has to work from outside the search box
    // and really move the focus.
    categories.setFocus();

    QTest::keyClick(&categories, Qt::Key_L, Qt::ControlModifier);

    QVERIFY(searchBox.hasFocus());
    QCOMPARE(searchBox.selectedText(), QStringLiteral("F1"));
}

void SearchBoxKeysTest::enterInFunctionSearch_selectsFirstRowWhenNoneAndFocusesFunctionText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("selectedBefore");
    QTest::addColumn<int>("selectedAfter");
    QTest::addColumn<QString>("shownAfter"); // the function text list's first row

    QTest::newRow("nothing selected") << "" << -1 << 0 << "text of F00";
    // Row 0 of the filtered list is F30, not F00, so the text shown must follow the visible rows.
    QTest::newRow("nothing selected, search result") << "f3" << -1 << 0 << "text of F30";
    // A row that is already selected stays selected; Enter does not jump back to the first one.
    QTest::newRow("a row selected") << "" << 5 << 5 << "text of F05";
    // No name contains "x". There is nothing to select and no text to show, yet the focus still
    // moves.
    QTest::newRow("no rows") << "x" << -1 << -1 << "";
}

// Enter selects the first row as a click would, so its text is shown and Ctrl+C has
// something to copy.
void SearchBoxKeysTest::enterInFunctionSearch_selectsFirstRowWhenNoneAndFocusesFunctionText()
{
    QFETCH(QString, typed);
    QFETCH(int, selectedBefore);
    QFETCH(int, selectedAfter);
    QFETCH(QString, shownAfter);
    auto &searchBox = m_viewer->child<QLineEdit>("txtFuncSearch");
    ListBox &functions = m_viewer->list("lstFunctions");
    searchBox.setFocus();
    // An empty string sends no keys, and the list keeps all its rows. A row is selected only after
    // this, since typing rebuilds the list.
    QTest::keyClicks(&searchBox, typed);
    if (selectedBefore >= 0)
        functions.setSelectedIndex(selectedBefore);
    QCOMPARE(functions.selectedIndex(), selectedBefore);

    QTest::keyClick(&searchBox, Qt::Key_Return);

    QCOMPARE(functions.selectedIndex(), selectedAfter);
    QCOMPARE(m_viewer->list("lstFuncView").rowText(0), shownAfter);
    QVERIFY(m_viewer->list("lstFuncView").hasFocus());
}

void SearchBoxKeysTest::firstArrowInListWithNothingSelected_selectsFirstRow_data()
{
    QTest::addColumn<QString>("typed"); // in the function search, before
    QTest::addColumn<int>("key");

    QTest::newRow("Down") << "" << int(Qt::Key_Down);
    // With a single row there is no next row to move to, yet the key must still select row 0.
    QTest::newRow("Down, one row") << "f07" << int(Qt::Key_Down);
    // Up starts on the first row, which is already current, so there is nowhere to move; the row
    // must be selected all the same.
    QTest::newRow("Up") << "" << int(Qt::Key_Up);
}

// After a load, or when the focus comes back, the list has a focus frame on its first
// row but nothing selected.
void SearchBoxKeysTest::firstArrowInListWithNothingSelected_selectsFirstRow()
{
    QFETCH(QString, typed);
    QFETCH(int, key);
    ListBox &functions = m_viewer->list("lstFunctions");
    auto &searchBox = m_viewer->child<QLineEdit>("txtFuncSearch");
    searchBox.setFocus();
    QTest::keyClicks(&searchBox, typed);
    // Taking the focus makes the first row current, not selected.
    functions.setFocus();
    QCOMPARE(functions.selectedIndex(), -1);
    // The spy is created after the setup, so it counts only what the arrow key causes.
    QSignalSpy clicks(&functions, &ListBox::rowClicked);

    QTest::keyClick(&functions, Qt::Key(key));

    // A plain QListView would go from the current row 0 to row 1 on Down, and row 0 would be
    // passed over.
    QCOMPARE(functions.selectedIndex(), 0);
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(m_viewer->list("lstFuncView").rowText(0), QStringLiteral("text of ") + functions.rowText(0));
}

// The class with Q_OBJECT is defined in this .cpp file, so the .moc file must be included below
// it.
QTEST_MAIN(SearchBoxKeysTest)
#include "search_box_keys_test.moc"
