// SPDX-License-Identifier: MIT
#include "tests/support/allocation_watch.h"
#include "tests/support/logic_harness.h"

#include <QTest>

#include <new>
#include <stdexcept>

// Running out of memory in a keystroke or a click: the handler gives up before it
// changes a list, says so once, and no exception leaves it.
class HandlerFailureTest : public QObject {
    Q_OBJECT

private slots:
    void outOfMemoryAnywhereInAction_leavesListsAsTheyWereAndSaysSoOnce_data();
    void outOfMemoryAnywhereInAction_leavesListsAsTheyWereAndSaysSoOnce();
    void nestedHandlerFailure_isToldRatherThanALaterOne();
    void searchFailingInsideFilterClick_stopsTheClick_data();
    void searchFailingInsideFilterClick_stopsTheClick();
};

namespace {

// The rows of the lists. A row the user clicked stays selected, as the click left it.
struct ListsShown {
    explicit ListsShown(const LogicHarness &h)
        : functions(h.lstFunctions.rows)
        , categories(h.lstCat.rows)
        , functionText(h.lstFuncView.rows)
        , description(h.lstDesc.rows)
    {
    }
    bool operator==(const ListsShown &) const = default;

    QStringList functions;
    QStringList categories;
    QStringList functionText;
    QStringList description;
};

// Three categories of many functions; the second function's text is long.
LibraryBytes manyFunctions()
{
    LibraryBytes library;
    QString longText;
    for (int row = 0; row < 3000; ++row)
        longText += QStringLiteral("row %1\r").arg(row);
    for (int index = 0; index < 6000; ++index) {
        const QString category(QChar(u'K' + index % 3));
        library.add(function(category, QStringLiteral("function%1").arg(index), QStringLiteral("about\r"),
                             index == 3 ? longText : QStringLiteral("f()\r")));
    }
    return library;
}

} // namespace

void HandlerFailureTest::outOfMemoryAnywhereInAction_leavesListsAsTheyWereAndSaysSoOnce_data()
{
    QTest::addColumn<UserAction>("action");
    // The category search has three names to go through: its requests are small.
    QTest::addColumn<int>("smallestRefused");
    QTest::newRow("keystroke in the function search")
        << UserAction([](LogicHarness &h) { h.txtFuncSearch.setText(QStringLiteral("F")); }) << 16 * 1024;
    QTest::newRow("keystroke in the category search")
        << UserAction([](LogicHarness &h) { h.txtCatSearch.setText(QStringLiteral("L")); }) << 32;
    QTest::newRow("click on a category")
        << UserAction([](LogicHarness &h) { h.clickRow(h.lstCat, 1); }) << 16 * 1024;
    QTest::newRow("click on a function with a long text")
        << UserAction([](LogicHarness &h) { h.clickRow(h.lstFunctions, 1); }) << 16 * 1024;
    QTest::newRow("filter off") << UserAction([](LogicHarness &h) { h.toggleCheckBox(); }) << 16 * 1024;
    QTest::newRow("cancelled dialog") << UserAction([](LogicHarness &h) { h.cancelLoad(); }) << 16 * 1024;
}

// Every large heap request of the action is refused in turn. Where the action could not
// do without it, the lists are as before the action and one message says so; the
// library goes on working.
void HandlerFailureTest::outOfMemoryAnywhereInAction_leavesListsAsTheyWereAndSaysSoOnce()
{
    QFETCH(UserAction, action);
    QFETCH(int, smallestRefused);
    if (!AllocationWatch::canRefuse())
        QSKIP("the sanitizers' allocator cannot be made to fail");
    const LibraryBytes library = manyFunctions();

    int failedPoints = 0;
    for (int request = 1;; ++request) {
        LogicHarness h;
        h.load(library);
        h.clickRow(h.lstFunctions, 0);
        const ListsShown before(h);
        bool refused = false;
        {
            const AllocationWatch allocations(request, static_cast<std::size_t>(smallestRefused));
            action(h);
            refused = allocations.refused();
        }
        if (!refused)
            break;
        if (h.messageBox.messages.isEmpty())
            continue;
        ++failedPoints;
        QCOMPARE(h.messageBox.messages.size(), 1);
        QCOMPARE(h.messageBox.messages[0].title, QStringLiteral("VorlaneFunctionViewer"));
        QCOMPARE(h.messageBox.messages[0].text,
                 QStringLiteral("There is not enough memory for that; the lists are left as they were."));
        QVERIFY2(ListsShown(h) == before, qPrintable(QStringLiteral("request %1").arg(request)));
        h.type(h.txtCatSearch, QString());
        h.clickRow(h.lstCat, 2);
        QCOMPARE(h.lstFunctions.rows.size(), h.chkCat.checked ? 2000 : 6000);
    }
    qInfo("%d points of failure met", failedPoints);
    QVERIFY(failedPoints >= 1);
}

// The category click that a load's list operations run fails; the list then fails too on
// its own, after its click handling. What the user hears of is the first.
void HandlerFailureTest::nestedHandlerFailure_isToldRatherThanALaterOne()
{
    LogicHarness h;
    h.load(libraryOf({QStringLiteral("K:a"), QStringLiteral("L:b")}));
    h.lstFunctions.onSetRows = [] { throw std::runtime_error("first"); };
    h.lstCat.onClick = [&h] {
        h.logic.lstCat_Click();
        throw std::runtime_error("second");
    };

    h.cancelLoad();

    QCOMPARE(h.messageBox.messages.size(), 1);
    QCOMPARE(h.messageBox.messages[0].text,
             QStringLiteral("That could not be done (first); the lists are left as they were."));
}

void HandlerFailureTest::searchFailingInsideFilterClick_stopsTheClick_data()
{
    QTest::addColumn<UserAction>("failingSearch");
    QTest::addColumn<QString>("functionSearchText");
    QTest::newRow("category search") << UserAction([](LogicHarness &h) {
        h.lstCat.onSetRows = [] { throw std::bad_alloc(); };
    }) << QStringLiteral("a");
    // The click refreshes the function list itself before its search does.
    QTest::newRow("function search") << UserAction([](LogicHarness &h) {
        h.lstFunctions.onSetRows = [calls = 0]() mutable {
            if (++calls == 2)
                throw std::bad_alloc();
        };
    }) << QString();
}

// The click goes no further than the search box whose search failed: the boxes after it
// keep their text and the category controls their state. The failure is told once.
void HandlerFailureTest::searchFailingInsideFilterClick_stopsTheClick()
{
    QFETCH(UserAction, failingSearch);
    QFETCH(QString, functionSearchText);
    LogicHarness h;
    h.load(libraryOf({QStringLiteral("K:a"), QStringLiteral("L:b")}));
    h.type(h.txtCatSearch, QStringLiteral("K"));
    h.type(h.txtFuncSearch, QStringLiteral("a"));
    failingSearch(h);

    h.toggleCheckBox();

    QCOMPARE(h.txtFuncSearch.text(), functionSearchText);
    QVERIFY(h.lstCat.enabled);
    QVERIFY(h.txtCatSearch.enabled);
    QCOMPARE(h.messageBox.messages.size(), 1);
}

QTEST_GUILESS_MAIN(HandlerFailureTest)
#include "handler_failure_test.moc"
