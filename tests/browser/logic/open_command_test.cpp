// SPDX-License-Identifier: MIT
#include "tests/support/allocation_watch.h"
#include "tests/support/logic_harness.h"

#include "library/words/shown_file_name.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>

// File > Load: what the dialog is asked for, and how the lists follow a load, a
// cancelled dialog, a failed dialog and a file that cannot be loaded.
class OpenCommandTest : public QObject {
    Q_OBJECT

private slots:
    // Each test builds its own LogicHarness, so lists, tables and recorded dialog requests do not
    // carry over from one test to the next.
    void everyUse_asksForExistingLibraryFileProposingSameName();
    void dialog_opensInFolderOfFileChosenLast();
    void cancelBeforeAnyLoad_listsNothingAndSavesNoNames();
    void cancelAfterCategorySearch_appendsMissingCategoriesAndSelectsFirstRow();
    void dialogFailure_showsMessageAndLoadsNothing();
    void failedLoad_showsMessageNamingFileAndKeepsOldTable_data();
    void failedLoad_showsMessageNamingFileAndKeepsOldTable();
    void secondLoad_listsOnlyNewTablesCategories();
    void libraryOfNoFunctions_loadsWithEmptyListsAndNoMessage();
    void secondLoad_dropsRowsLeftByCategorySearch();
    void confirmedEmptyFileName_loadsNothingAndListsAgain();
    void load_showsBusyCursorFromDialogToLists_data();
    void load_showsBusyCursorFromDialogToLists();
    void outOfMemoryAnywhere_failsLoadAndKeepsEarlierLibrary();
    void outOfMemoryAgainWhileListingEarlierLibrary_leavesFunctionListEmpty();
    void load_readsChosenFileOnLoadRunnerReportingProgress();
    void loadCancelledWhileReading_keepsLibraryAndListsAsAfterCancelledDialog_data();
    void loadCancelledWhileReading_keepsLibraryAndListsAsAfterCancelledDialog();
    void loadThrowingOtherThanOutOfMemory_showsMessageNamingFileAndKeepsLibrary();
    void loadRunning_takesNoSecondLoadUntilItEnds_data();
    void loadRunning_takesNoSecondLoadUntilItEnds();
};

namespace {

// Category A owns the first and third functions, so a test can tell table order (apple, banana,
// avocado, cherry) from the rows of one category (apple, avocado). Categories are listed in the
// order they first occur: A, B, C.
LibraryBytes fruitLibrary()
{
    return libraryOf({"A:apple", "B:banana", "A:avocado", "C:cherry"});
}

} // namespace

void OpenCommandTest::everyUse_asksForExistingLibraryFileProposingSameName()
{
    // The dialog is opened before a load, for the load itself and after it, so a request that
    // depended on earlier use would differ in one of the three.
    LogicHarness h;
    h.cancelLoad();
    h.load(fruitLibrary());
    h.cancelLoad();

    QCOMPARE(h.cdlgOpen.requests.size(), 3);
    for (const OpenDialogRequest &request : std::as_const(h.cdlgOpen.requests)) {
        QCOMPARE(request.filters.size(), 2);
        // The blank at the end of each description belongs to the expected text.
        QCOMPARE(request.filters[0].description, QStringLiteral("Vorlane Function Viewer Files (*.vfv) "));
        QCOMPARE(request.filters[0].pattern, QStringLiteral("*.vfv"));
        QCOMPARE(request.filters[1].description, QStringLiteral("All Files (*.*) "));
        QCOMPARE(request.filters[1].pattern, QStringLiteral("*"));
        QCOMPARE(request.proposedFileName, QStringLiteral("VorlaneJ.vfv"));
        QVERIFY(request.fileMustExist);
        QVERIFY(request.hideReadOnlyBox);
    }
}

// Before the first choice it opens in the working folder; a file refused moves it as one
// loaded does, so that the next file of that folder is at hand; a cancelled dialog changes
// nothing.
void OpenCommandTest::dialog_opensInFolderOfFileChosenLast()
{
    LogicHarness h;
    QTemporaryDir first;
    QTemporaryDir second;
    const QString firstLibrary = first.filePath(QStringLiteral("one.vfv"));
    const QString secondLibrary = second.filePath(QStringLiteral("two.vfv"));
    QVERIFY(writeBytesToFile(firstLibrary, fruitLibrary().bytes()));
    QVERIFY(writeBytesToFile(secondLibrary, fruitLibrary().bytes()));
    const QString damaged = second.filePath(QStringLiteral("damaged.vfv"));
    // Three bytes are no library; this is the file that is refused, placed in the second folder so
    // that the move there can be seen.
    QVERIFY(writeBytesToFile(damaged, QByteArray(3, '\0')));

    h.cancelLoad();
    h.loadFile(firstLibrary);
    h.cancelLoad();
    h.loadFile(damaged);
    h.loadFile(secondLibrary);
    h.cancelLoad();

    QStringList folders;
    for (const OpenDialogRequest &request : std::as_const(h.cdlgOpen.requests)) {
        QCOMPARE(request.title, QStringLiteral("Load Function Library"));
        folders.append(request.folder);
    }
    // One folder for each dialog in turn. The second is still empty because the folder is asked
    // for before the first file is chosen. The fifth is already the second folder, although the
    // only file chosen there so far was the damaged one.
    QCOMPARE(folders, (QStringList{{}, {}, first.path(), first.path(), second.path(), second.path()}));
}

void OpenCommandTest::cancelBeforeAnyLoad_listsNothingAndSavesNoNames()
{
    LogicHarness h;

    h.cancelLoad();

    // Without a load there is no table at all, unlike after loading a library of no functions,
    // where an empty one exists.
    QCOMPARE(h.library.table(), nullptr);
    QVERIFY(h.messageBox.messages.isEmpty());
    QCOMPARE(h.lstCat.rows, QStringList());
    QCOMPARE(h.lstCat.selected, -1);
    QCOMPARE(h.lstFunctions.rows, QStringList());
    // The saved names must exist and be empty, which is not the same as nothing having been saved.
    QVERIFY(h.library.savedCategoryNames());
    QCOMPARE(h.savedCategoryNames(), QStringList());
}

// The rows the search left stay first; the categories it hid come back after them.
void OpenCommandTest::cancelAfterCategorySearch_appendsMissingCategoriesAndSelectsFirstRow()
{
    LogicHarness h;
    h.load(fruitLibrary());
    // C is selected first, so the selection of B's row at the end cannot be left over from here.
    h.clickRow(h.lstCat, 2);
    h.type(h.txtCatSearch, QStringLiteral("b"));
    QCOMPARE(h.lstCat.rows, QStringList{"B"});
    // Clearing the log ensures that the lstCat_Click found below was caused by the cancelled
    // dialog, not by the click or the search above.
    h.log.clear();

    h.cancelLoad();

    QCOMPARE(h.lstCat.rows, (QStringList{"B", "A", "C"}));
    QCOMPARE(h.lstCat.selected, 0);
    QVERIFY(h.log.contains("lstCat_Click"));
    QCOMPARE(h.lstFunctions.rows, QStringList{"banana"});
    // The names are saved in the order of the rows, B first, not in table order.
    QCOMPARE(h.savedCategoryNames(), (QStringList{"B", "A", "C"}));
    QVERIFY(h.messageBox.messages.isEmpty());
}

void OpenCommandTest::dialogFailure_showsMessageAndLoadsNothing()
{
    LogicHarness h;
    h.load(fruitLibrary());
    // Selecting B first shows that the failure rebuilds the lists: the selection goes back to row
    // 0 and A's functions are listed.
    h.clickRow(h.lstCat, 1);

    h.cdlgOpen.willFail(QStringLiteral("The dialog could not be shown."));
    h.logic.mnuFLoad_Click();

    QCOMPARE(h.messageBox.messages.size(), 1);
    QCOMPARE(h.messageBox.messages[0].title, QStringLiteral("VorlaneFunctionViewer"));
    QCOMPARE(h.messageBox.messages[0].text, QStringLiteral("The dialog could not be shown."));
    QCOMPARE(h.tableNames(), (QStringList{"apple", "banana", "avocado", "cherry"}));
    QCOMPARE(h.lstCat.selected, 0);
    QCOMPARE(h.lstFunctions.rows, (QStringList{"apple", "avocado"}));
}

void OpenCommandTest::failedLoad_showsMessageNamingFileAndKeepsOldTable_data()
{
    QTest::addColumn<QByteArray>("fileBytes");
    QTest::addColumn<QString>("problem");

    // Cutting the last byte leaves the first record whole and the second one incomplete, which is
    // why the message has to name function 2 of 2.
    const QByteArray whole = libraryOf({"D:date", "E:elder"}).bytes();
    QTest::newRow("file ends inside a record")
        << whole.left(whole.size() - 1) << QStringLiteral("damaged: it ends inside function 2 of 2");
    // An index of -1 stands for an empty library, so -2 is the first value that has to be refused
    // as negative.
    QTest::newRow("negative record index")
        << libraryOf({"D:date"}).bytesWithUpperIndex(-2) << QStringLiteral("negative");
    // The length is passed because the second byte is zero and would otherwise end the string
    // after one byte.
    QTest::newRow("too short for the header") << QByteArray("\x01\x00", 2) << QStringLiteral("too short");
}

// The lists then act on the old table as after a cancel.
void OpenCommandTest::failedLoad_showsMessageNamingFileAndKeepsOldTable()
{
    QFETCH(QByteArray, fileBytes);
    QFETCH(QString, problem);
    LogicHarness h;
    h.load(fruitLibrary());
    // The search leaves only C listed, so the order C, A, B below shows that the rows were kept
    // and the others appended, as opposed to a list built anew as A, B, C.
    h.type(h.txtCatSearch, QStringLiteral("c"));
    const QString damaged = h.writeFile(fileBytes);

    h.loadFile(damaged);

    QCOMPARE(h.messageBox.messages.size(), 1);
    QCOMPARE(h.messageBox.messages[0].title, QStringLiteral("VorlaneFunctionViewer"));
    // The text is passed along so that a failed check prints the message that was shown.
    QVERIFY2(h.messageBox.messages[0].text.contains(damaged), qPrintable(h.messageBox.messages[0].text));
    QVERIFY2(h.messageBox.messages[0].text.contains(problem), qPrintable(h.messageBox.messages[0].text));
    QCOMPARE(h.tableNames(), (QStringList{"apple", "banana", "avocado", "cherry"}));
    QCOMPARE(h.lstCat.rows, (QStringList{"C", "A", "B"}));
    QCOMPARE(h.lstCat.selected, 0);
    QCOMPARE(h.lstFunctions.rows, QStringList{"cherry"});
    QCOMPARE(h.savedCategoryNames(), (QStringList{"C", "A", "B"}));
}

// A header of -1 announces no function at all.
void OpenCommandTest::libraryOfNoFunctions_loadsWithEmptyListsAndNoMessage()
{
    LogicHarness h;
    // The earlier library fills the lists, so that empty lists afterwards mean that the load
    // cleared them.
    h.load(fruitLibrary());

    h.load(LibraryBytes());

    QVERIFY(h.messageBox.messages.isEmpty());
    // The table exists but holds nothing: the load succeeded and replaced the earlier one.
    QVERIFY(h.library.table());
    QCOMPARE(h.tableNames(), QStringList());
    QCOMPARE(h.lstCat.rows, QStringList());
    QCOMPARE(h.lstFunctions.rows, QStringList());
    QCOMPARE(h.savedCategoryNames(), QStringList());
}

void OpenCommandTest::secondLoad_listsOnlyNewTablesCategories()
{
    LogicHarness h;
    h.load(fruitLibrary());

    // C occurs in both libraries. It must take its place from the new table, after D, and A and B
    // must be gone.
    h.load(libraryOf({"D:date", "C:citron", "D:durian"}));

    QCOMPARE(h.lstCat.rows, (QStringList{"D", "C"}));
    QCOMPARE(h.lstCat.selected, 0);
    QCOMPARE(h.lstFunctions.rows, (QStringList{"date", "durian"}));
    QCOMPARE(h.savedCategoryNames(), (QStringList{"D", "C"}));
}

void OpenCommandTest::secondLoad_dropsRowsLeftByCategorySearch()
{
    LogicHarness h;
    h.load(fruitLibrary());
    h.type(h.txtCatSearch, QStringLiteral("c"));

    // The search left C as the only row. Had it been kept, as after a cancelled dialog, the list
    // would read C, B; a finished load starts from nothing and gives B, C.
    h.load(libraryOf({"B:blackberry", "C:citron"}));

    QCOMPARE(h.lstCat.rows, (QStringList{"B", "C"}));
    QCOMPARE(h.lstFunctions.rows, QStringList{"blackberry"});
}

// The dialog's own name when nothing was chosen: nothing is loaded, and the list
// operations run as after a cancel.
void OpenCommandTest::confirmedEmptyFileName_loadsNothingAndListsAgain()
{
    LogicHarness h;
    h.load(fruitLibrary());
    h.type(h.txtCatSearch, QStringLiteral("b"));
    // The load above has already shown the busy cursor, so the count is compared with this value
    // and not with zero.
    const int busyBefore = h.busyCursor.shown;

    h.loadFile(QString());

    QVERIFY(h.messageBox.messages.isEmpty());
    QCOMPARE(h.busyCursor.shown, busyBefore);
    QCOMPARE(h.tableNames(), (QStringList{"apple", "banana", "avocado", "cherry"}));
    QCOMPARE(h.lstCat.rows, (QStringList{"B", "A", "C"}));
    QCOMPARE(h.lstCat.selected, 0);
    QCOMPARE(h.lstFunctions.rows, QStringList{"banana"});
    QCOMPARE(h.savedCategoryNames(), (QStringList{"B", "A", "C"}));
}

void OpenCommandTest::load_showsBusyCursorFromDialogToLists_data()
{
    QTest::addColumn<QByteArray>("fileBytes");
    QTest::addColumn<QStringList>("functionRows");
    QTest::addColumn<int>("messages");
    QTest::newRow("library loaded") << libraryOf({"D:date"}).bytes() << QStringList{"date"} << 0;
    // The four bytes contain zeros, hence the explicit length. No record follows them, so the load
    // fails, the rows of the earlier library's category A are listed again and one message is
    // expected.
    QTest::newRow("damaged file") << QByteArray("\x05\0\0\0", 4) << QStringList{"apple", "avocado"} << 1;
}

// From the dialog's close to the lists rebuilt; a failure's message comes after, with the
// normal cursor back.
void OpenCommandTest::load_showsBusyCursorFromDialogToLists()
{
    QFETCH(QByteArray, fileBytes);
    QFETCH(QStringList, functionRows);
    QFETCH(int, messages);
    LogicHarness h;
    h.load(fruitLibrary());
    const QString fileName = h.writeFile(fileBytes);
    // Resetting the recorder drops what the first load counted, so the checks below see the second
    // load alone. It has to come before the hooks are set, as it would clear them too.
    h.busyCursor = {};
    // Runs at the moment the cursor turns busy: the second dialog has been asked for, and the
    // lists still show the earlier library.
    h.busyCursor.onShow = [&h] {
        QCOMPARE(h.cdlgOpen.requests.size(), 2);
        QCOMPARE(h.lstFunctions.rows, (QStringList{"apple", "avocado"}));
    };
    // Runs when the normal cursor returns: the lists must already be final and the message not yet
    // shown. A failed QCOMPARE leaves only this lambda, but the test still counts as failed.
    h.busyCursor.onHide = [&h, functionRows] {
        QCOMPARE(h.lstFunctions.rows, functionRows);
        QVERIFY(h.messageBox.messages.isEmpty());
    };

    h.loadFile(fileName);

    // These counts also prove that both hooks ran; a hook that was not called would check nothing
    // and go unnoticed.
    QCOMPARE(h.busyCursor.shown, 1);
    QCOMPARE(h.busyCursor.hidden, 1);
    QCOMPARE(h.messageBox.messages.size(), messages);
}

// Every large heap request of the load and of the list operations after it is made to
// fail in turn: each time the message tells it, and the earlier library stays listed,
// searchable and clickable, its lists rebuilt as after any failed load.
void OpenCommandTest::outOfMemoryAnywhere_failsLoadAndKeepsEarlierLibrary()
{
    if (!AllocationWatch::canRefuse())
        QSKIP("no heap request can be made to fail here (a sanitizer's allocator, or no glibc)");
    QStringList many;
    // Spreads 5000 functions over the categories K, L and M, for example L:function4. The size
    // matters: the load has to make requests of 16 KiB or more for the watch to refuse.
    for (int index = 0; index < 5000; ++index)
        many.append(QStringLiteral("%1:function%2").arg(QChar(u'K' + index % 3)).arg(index));
    const LibraryBytes bigLibrary = libraryOf(many);

    int failedPoints = 0;
    // Round n refuses the n-th large request. The loop has no upper limit and ends with the first
    // round in which nothing was refused, since the load then made fewer than n such requests.
    for (int request = 1;; ++request) {
        // A new harness for each round, so that a failure cannot change what the next round starts
        // from.
        LogicHarness h;
        h.load(LibraryBytes()
                   .add(function("A", "apple", {}, "apple()\r"))
                   .add(function("B", "banana", "yellow\r", "banana()\r")));
        h.clickRow(h.lstCat, 1);
        const QString big = h.writeFile(bigLibrary.bytes());
        bool failed = false;
        {
            // The watch lives only in this block, around the load. The checks after it allocate
            // too, and their requests must be neither counted nor refused.
            const AllocationWatch allocations(request, 16 * 1024);
            h.loadFile(big);
            failed = allocations.refused();
        }
        // With nothing refused the load must have succeeded, which the 5000 names confirm before
        // the loop ends.
        if (!failed) {
            QCOMPARE(h.tableNames().size(), 5000);
            break;
        }
        // A refused request that Qt can do without, such as shrinking a buffer, is no failure.
        if (h.messageBox.messages.isEmpty()) {
            QCOMPARE(h.tableNames().size(), 5000);
            continue;
        }
        ++failedPoints;
        QCOMPARE(h.messageBox.messages.size(), 1);
        QCOMPARE(h.messageBox.messages[0].text,
                 QStringLiteral("There is not enough memory to load \"%1\" (1 MB).").arg(shownFileName(big)));
        // As many hides as shows: the exception's way out must not leave the cursor busy.
        QCOMPARE(h.busyCursor.shown, h.busyCursor.hidden);
        QCOMPARE(h.tableNames(), (QStringList{"apple", "banana"}));
        QCOMPARE(h.lstCat.rows, (QStringList{"A", "B"}));
        QCOMPARE(h.lstCat.selected, 0);
        QCOMPARE(h.lstFunctions.rows, QStringList{"apple"});
        QCOMPARE(h.savedCategoryNames(), (QStringList{"A", "B"}));
        // From here on the earlier library is used as a user would, to show that the table behind
        // the rows still works and not just the rows themselves.
        h.clickRow(h.lstCat, 1);
        QCOMPARE(h.lstFunctions.rows, QStringList{"banana"});
        h.clickRow(h.lstFunctions, 0);
        QCOMPARE(h.lstFuncView.rows, QStringList{"banana()"});
        QCOMPARE(h.lstDesc.rows, QStringList{"yellow"});
        // Category B is still selected, so the search, made with the check box toggled, has to
        // reach beyond it to find apple. The letters pp are inside the name, which takes the
        // Substring style.
        h.toggleCheckBox();
        h.chooseSearchStyle(SearchStyle::Substring);
        h.type(h.txtFuncSearch, QStringLiteral("pp"));
        QCOMPARE(h.lstFunctions.rows, QStringList{"apple"});
    }
    qInfo("%d points of failure met", failedPoints);
    // Guards against a test that passes because hardly any request was refused.
    QVERIFY(failedPoints >= 5);
}

// Memory stays short from some large request of the load on, so that even the lists of
// the earlier library cannot be rebuilt: the message tells it, and the function list is
// left empty rather than showing rows of the abandoned table. Once memory is back, the
// earlier library lists again.
void OpenCommandTest::outOfMemoryAgainWhileListingEarlierLibrary_leavesFunctionListEmpty()
{
    if (!AllocationWatch::canRefuse())
        QSKIP("the sanitizers' allocator cannot be made to fail");
    // Large enough that listing either library makes requests of 16 KiB.
    QStringList earlier;
    // Each library has a single category, so selecting its row lists all 5000 functions at once.
    QStringList later;
    for (int index = 0; index < 5000; ++index) {
        earlier.append(QStringLiteral("E:earlier%1").arg(index));
        later.append(QStringLiteral("L:later%1").arg(index));
    }
    const LibraryBytes earlierLibrary = libraryOf(earlier);
    const QByteArray laterBytes = libraryOf(later).bytes();

    int emptiedPoints = 0;
    for (int request = 1;; ++request) {
        LogicHarness h;
        // The earlier library is loaded before the watch begins, with memory still available.
        h.load(earlierLibrary);
        const QString laterFile = h.writeFile(laterBytes);
        bool failed = false;
        try {
            // Unlike the test above, the refusals go on after the first one, so they also meet the
            // attempt to list the earlier library again.
            const AllocationWatch allocations(request, 16 * 1024, AllocationWatch::Refusal::AndEveryLaterOne);
            h.loadFile(laterFile);
            failed = allocations.refused();
        } catch (const std::bad_alloc &) {
            QFAIL(
                qPrintable(QStringLiteral("request %1 refused: File > Load let bad_alloc out").arg(request)));
        }
        if (!failed)
            break;
        // A request was refused, yet no message came, so this round holds no failed load to check.
        if (h.messageBox.messages.isEmpty())
            continue;
        QCOMPARE(h.messageBox.messages.size(), 1);
        QCOMPARE(h.messageBox.messages[0].text,
                 QStringLiteral("There is not enough memory to load \"%1\" (1 MB).")
                     .arg(shownFileName(laterFile)));
        QCOMPARE(h.busyCursor.shown, h.busyCursor.hidden);
        QCOMPARE(h.tableNames().size(), 5000);
        // Both libraries have 5000 functions, so the size alone cannot tell which table was kept;
        // the first name can.
        QCOMPARE(h.tableNames().constFirst(), QStringLiteral("earlier0"));
        // Two results are accepted: no rows, or the complete earlier list where rebuilding it
        // succeeded. A partial list, or one with rows of the later library, fails.
        if (h.lstFunctions.rows.isEmpty())
            ++emptiedPoints;
        else
            QCOMPARE(h.lstFunctions.rows, h.tableNames());

        // The watch has ended, so a click on the category must now list everything again,
        // whichever result came before.
        h.clickRow(h.lstCat, 0);
        QCOMPARE(h.lstFunctions.rows, h.tableNames());
    }
    qInfo("%d points left the function list empty", emptiedPoints);
    // At least one round must have left the list empty, or the case this test is named for was not
    // reached.
    QVERIFY(emptiedPoints >= 1);
}

void OpenCommandTest::load_readsChosenFileOnLoadRunnerReportingProgress()
{
    LogicHarness h;

    const QString fileName = h.load(fruitLibrary());

    // One entry means that the file was read through the runner, and only once.
    QCOMPARE(h.loadRunner.fileNames, QStringList{fileName});
    QVERIFY(h.loadRunner.reports >= 1);
    QCOMPARE(h.tableNames(), (QStringList{"apple", "banana", "avocado", "cherry"}));
}

void OpenCommandTest::loadCancelledWhileReading_keepsLibraryAndListsAsAfterCancelledDialog_data()
{
    QTest::addColumn<int>("cancelAtReport");
    // The number is the progress report at which the load is cancelled: the first comes before the
    // header is read, the second before the records.
    QTest::newRow("before the header") << 1;
    QTest::newRow("before the records") << 2;
}

// The rows a category search left stay first, the hidden categories come back after
// them, as after a cancelled dialog; nothing is told.
void OpenCommandTest::loadCancelledWhileReading_keepsLibraryAndListsAsAfterCancelledDialog()
{
    QFETCH(int, cancelAtReport);
    LogicHarness h;
    h.load(fruitLibrary());
    // The address is kept so that the check below can tell the same table from an equal one built
    // again.
    const FunctionTable *before = h.library.table();
    h.type(h.txtCatSearch, QStringLiteral("b"));
    h.busyCursor = {};
    h.loadRunner.cancelAtReport = cancelAtReport;

    h.load(libraryOf({"D:date", "E:elder"}));

    // Reports stop at the one that was cancelled; a higher count would mean that reading went on
    // after it.
    QCOMPARE(h.loadRunner.reports, cancelAtReport);
    QCOMPARE(h.library.table(), before);
    QVERIFY(h.messageBox.messages.isEmpty());
    QCOMPARE(h.lstCat.rows, (QStringList{"B", "A", "C"}));
    QCOMPARE(h.lstCat.selected, 0);
    QCOMPARE(h.lstFunctions.rows, QStringList{"banana"});
    QCOMPARE(h.savedCategoryNames(), (QStringList{"B", "A", "C"}));
    QCOMPARE(h.busyCursor.shown, 1);
    QCOMPARE(h.busyCursor.hidden, 1);
}

// What the library cannot foresee, such as a length beyond what a container can hold.
void OpenCommandTest::loadThrowingOtherThanOutOfMemory_showsMessageNamingFileAndKeepsLibrary()
{
    LogicHarness h;
    h.load(fruitLibrary());
    h.clickRow(h.lstCat, 1);
    // The runner is given this exception to deliver. Its text, vector::reserve, must appear in the
    // message after the file name.
    h.loadRunner.failure = std::make_exception_ptr(std::length_error("vector::reserve"));

    const QString fileName = h.load(libraryOf({"D:date"}));

    QCOMPARE(h.messageBox.messages.size(), 1);
    QCOMPARE(h.messageBox.messages[0].text,
             QStringLiteral("\"%1\" cannot be loaded: vector::reserve.").arg(shownFileName(fileName)));
    QCOMPARE(h.tableNames(), (QStringList{"apple", "banana", "avocado", "cherry"}));
    QCOMPARE(h.lstCat.rows, (QStringList{"A", "B", "C"}));
    // Row 1 was selected before the load, so row 0 shows that the lists were rebuilt after the
    // failure.
    QCOMPARE(h.lstCat.selected, 0);
    QCOMPARE(h.lstFunctions.rows, (QStringList{"apple", "avocado"}));
    QCOMPARE(h.busyCursor.shown, h.busyCursor.hidden);
}

void OpenCommandTest::loadRunning_takesNoSecondLoadUntilItEnds_data()
{
    QTest::addColumn<bool>("cancelled");
    QTest::addColumn<QStringList>("functionRows");
    // A finished load lists its own function; a cancelled one brings back category A of the
    // earlier library.
    QTest::newRow("finished") << false << QStringList{"date"};
    QTest::newRow("cancelled") << true << QStringList{"apple", "avocado"};
}

// File > Load however it is chosen while a load runs: no dialog, no second load. Once the
// load has ended, finished or cancelled, another may start.
void OpenCommandTest::loadRunning_takesNoSecondLoadUntilItEnds()
{
    QFETCH(bool, cancelled);
    QFETCH(QStringList, functionRows);
    LogicHarness h;
    h.load(fruitLibrary());
    // Held, the load of D:date stays unfinished until finishHeld or cancelHeld, which leaves time
    // to choose the command again.
    h.loadRunner.holdLoads = true;
    h.load(libraryOf({"D:date"}));

    h.loadFile(h.writeFile(libraryOf({"E:elder"}).bytes()));

    // The two dialogs and two files are those of the fruit library and the held load; the attempt
    // in between added neither.
    QCOMPARE(h.cdlgOpen.requests.size(), 2);
    QCOMPARE(h.loadRunner.fileNames.size(), 2);
    if (cancelled)
        h.loadRunner.cancelHeld();
    else
        h.loadRunner.finishHeld();
    QCOMPARE(h.lstFunctions.rows, functionRows);
    QCOMPARE(h.busyCursor.shown, h.busyCursor.hidden);
    // Without this the next load would be held as well, and its rows could not be checked.
    h.loadRunner.holdLoads = false;
    h.load(libraryOf({"E:elder"}));
    // The third dialog shows that the command is accepted again once the held load has ended.
    QCOMPARE(h.cdlgOpen.requests.size(), 3);
    QCOMPARE(h.lstFunctions.rows, QStringList{"elder"});
}

QTEST_GUILESS_MAIN(OpenCommandTest)
#include "open_command_test.moc"
