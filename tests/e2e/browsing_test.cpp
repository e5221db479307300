// SPDX-License-Identifier: MIT
#include "library/writer/library_bytes.h"
#include "tests/support/file_dialog_parts.h"
#include "tests/support/modal_driver.h"
#include "tests/support/viewer_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Three categories; "Abs" is there twice, and "Max" has no description.
LibraryBytes libraryFixture()
{
    // The order of the records matters: the lists show categories by first appearance and
    // functions in file order. Each \r ends a line of text, and the last one adds no empty row.
    LibraryBytes library;
    library.add({{}, "Math", "Abs", "Absolute value.\r", "Abs(x)\rReturns the size of x.\r", {}})
        .add({{}, "Text", "Left", "First characters.\r", "Left(s, n)\r", {}})
        .add({{}, "Math", "Max", {}, "Max(a, b)\r", {}})
        .add({{}, "Actor", "MoveActor", "Moves an actor.\r", "MoveActor(id, x, y)\r", {}})
        .add({{}, "Math", "Atan", "Arc tangent.\r", "Atan(x)\r", {}})
        .add({{}, "Text", "Mid", "Middle characters.\r", "Mid(s, i, n)\r", {}})
        .add({{}, "Math", "Abs", "Two-value form.\r", "Abs(x, y)\rDistance of two values.\r", {}})
        .add({{}, "Actor", "GetActorName", {}, "GetActorName(id)\r", {}});
    return library;
}

const QStringList kCategories = {"Math", "Text", "Actor"};
// "Abs" stands at rows 0 and 3, so a lookup by name alone could not tell the two apart.
const QStringList kMathFunctions = {"Abs", "Max", "Atan", "Abs"};
const QStringList kTextFunctions = {"Left", "Mid"};
// The rows without the category filter, in file order and not grouped: four from "Math", two from
// "Text" and two from "Actor".
const QStringList kAllFunctions = {"Abs", "Left", "Max", "MoveActor", "Atan", "Mid", "Abs", "GetActorName"};

void verifyProposesLibraryFile(QWidget &modal)
{
    // A failing QCOMPARE returns from this helper only. The failure is recorded, and the calling
    // action goes on to close the dialog.
    QFileDialog &dialog = modalAs<QFileDialog>(modal);
    QCOMPARE(FileDialogParts::fileNameEdit(dialog).text(), "VorlaneJ.vfv");
    QCOMPARE(FileDialogParts::fileTypeCombo(dialog).currentIndex(), 0);
}

} // namespace

class BrowsingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void loadThroughDialog_offersFiltersAndListsChosenFile();
    void cancelDialog_loadsNothingAndAppendsMissingCategories();
    void typeInSearchBox_rebuildsItsList_data();
    void typeInSearchBox_rebuildsItsList();
    void clickRows_showDetailsAndToolTips();
    void clickCategoryCheckBox_switchesFilter();
    void loadTruncatedFile_showsMessageAndKeepsOldTable();
    void loadFromAnotherFolder_afterDialogRememberedOne_listsThatLibrary();

private:
    QString cancelLoad() const;
    // Only builds the path; the file does not have to exist.
    QString fixture(const char *fileName) const { return m_dir.filePath(QLatin1String(fileName)); }

    // Holds the files for all tests and, being declared first, outlives the window.
    QTemporaryDir m_dir;
    std::unique_ptr<ViewerWindow> m_viewer;
};

void BrowsingTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QByteArray library = libraryFixture().bytes();
    QVERIFY(writeBytesToFile(fixture("library.vfv"), library));
    // chopped returns a shortened copy and leaves the full bytes as they are. The missing three
    // bytes belong to the end of the eighth and last record.
    QVERIFY(writeBytesToFile(fixture("damaged.vfv"), library.chopped(3)));
    // These two files give the "All Files" filter something to add to the listing.
    QVERIFY(writeBytesToFile(fixture("README"), "no extension"));
    QVERIFY(writeBytesToFile(fixture("notes.txt"), "another extension"));
}

void BrowsingTest::init()
{
    m_viewer = std::make_unique<ViewerWindow>();
    QVERIFY(QTest::qWaitForWindowExposed(&m_viewer->window()));
}

void BrowsingTest::cleanup()
{
    m_viewer.reset();
}

// File > Load, cancelled in a dialog that proposes the library file.
QString BrowsingTest::cancelLoad() const
{
    // The expectation must be in place before the load starts, because the dialog runs its own
    // event loop and the load does not go on until it is closed. The driver's timer fires inside
    // that loop.
    ModalDriver driver;
    driver.expect("cdlgOpen", [](QWidget &modal) {
        verifyProposesLibraryFile(modal);
        FileDialogParts::pressCancel(modalAs<QFileDialog>(modal));
    });
    return m_viewer->load(driver);
}

void BrowsingTest::loadThroughDialog_offersFiltersAndListsChosenFile()
{
    // Created before the load, so it also counts the click that the load itself triggers on the
    // first category.
    QSignalSpy categoryClicks(&m_viewer->list("lstCat"), &ListBox::rowClicked);
    ModalDriver driver;
    // The driver is captured by reference because the action adds another expectation to it while
    // the dialog is open.
    driver.expect("cdlgOpen", [this, &driver](QWidget &modal) {
        QFileDialog &dialog = modalAs<QFileDialog>(modal);
        QLineEdit &fileName = FileDialogParts::fileNameEdit(dialog);
        QComboBox &fileTypes = FileDialogParts::fileTypeCombo(dialog);
        verifyProposesLibraryFile(modal);
        QCOMPARE(FileDialogParts::comboItems(fileTypes),
                 QStringList({"Vorlane Function Viewer Files (*.vfv)", "All Files (*.*)"}));

        dialog.setDirectory(m_dir.path());
        // The folder is read in the background, so the listing is polled. The first filter hides
        // README and notes.txt.
        QTRY_COMPARE(FileDialogParts::listedNames(dialog), QStringList({"damaged.vfv", "library.vfv"}));
        // Down moves the combo box from the first filter to the second, "All Files".
        QTest::keyClick(&fileTypes, Qt::Key_Down);
        QTRY_COMPARE(FileDialogParts::listedNames(dialog),
                     QStringList({"README", "damaged.vfv", "library.vfv", "notes.txt"}));

        fileName.setText("missing.vfv");
        QVERIFY(!FileDialogParts::openButton(dialog).isEnabled());
        // Must be registered before Return is pressed, since the message box blocks inside that
        // key click. The entry for the dialog has already been taken off the driver's list, so
        // this one is next in line.
        driver.expect("QMessageBox", [](QWidget &refusal) {
            QMessageBox &box = modalAs<QMessageBox>(refusal);
            QVERIFY2(box.text().contains("missing.vfv"), qPrintable(box.text()));
            QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
        });
        QTest::keyClick(&fileName, Qt::Key_Return);
        // Refusing the name must not close the dialog; the same dialog then takes the valid file.
        QVERIFY(dialog.isVisible());

        FileDialogParts::chooseFile(dialog, fixture("library.vfv"));
    });

    QCOMPARE(m_viewer->load(driver), QString());
    QCOMPARE(m_viewer->rows("lstCat"), kCategories);
    QCOMPARE(m_viewer->list("lstCat").selectedIndex(), 0);
    // The load selects the first category and runs its click exactly once.
    QCOMPARE(categoryClicks.count(), 1);
    QCOMPARE(m_viewer->rows("lstFunctions"), kMathFunctions);
    // Selecting a category fills the function list but selects no function, so no text is shown
    // yet.
    QCOMPARE(m_viewer->rows("lstFuncView"), QStringList());
}

void BrowsingTest::cancelDialog_loadsNothingAndAppendsMissingCategories()
{
    // Cancelling before a library has been loaded must leave both lists empty.
    QCOMPARE(cancelLoad(), QString());
    QCOMPARE(m_viewer->rows("lstCat"), QStringList());
    QCOMPARE(m_viewer->rows("lstFunctions"), QStringList());

    QCOMPARE(m_viewer->loadFile(fixture("library.vfv")), QString());
    QLineEdit &categorySearch = m_viewer->child<QLineEdit>("txtCatSearch");
    // Only "Text" starts with "t", so the list is down to one row before the next cancelled load.
    QTest::keyClicks(&categorySearch, "t");
    QCOMPARE(m_viewer->rows("lstCat"), QStringList({"Text"}));

    QCOMPARE(cancelLoad(), QString());
    // The row already listed stays first, and the missing categories follow in file order: "Text",
    // then "Math" and "Actor".
    QCOMPARE(m_viewer->rows("lstCat"), QStringList({"Text", "Math", "Actor"}));
    // Row 0 is now "Text" and no longer "Math", which is why the functions of "Text" are listed.
    QCOMPARE(m_viewer->list("lstCat").selectedIndex(), 0);
    QCOMPARE(m_viewer->rows("lstFunctions"), kTextFunctions);

    // The saved category names now come in the list's new order.
    QTest::keyClick(&categorySearch, Qt::Key_Backspace);
    QCOMPARE(m_viewer->rows("lstCat"), QStringList({"Text", "Math", "Actor"}));
}

// After a load, "Math" is the selected category.
void BrowsingTest::typeInSearchBox_rebuildsItsList_data()
{
    QTest::addColumn<QString>("searchBox");
    QTest::addColumn<QString>("styleButton");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("searchedList");
    QTest::addColumn<QStringList>("matches");
    QTest::addColumn<QStringList>("allRows");

    // "Max" contains an "a" but does not start with one, so it drops out.
    QTest::newRow("functions by first letters")
        << "txtFuncSearch"
        << "optSearch1"
        << "a"
        << "lstFunctions" << QStringList({"Abs", "Atan", "Abs"}) << kMathFunctions;
    // All four names contain an "a" in either case, so "Max" stays. This sets the substring style
    // apart from the row above.
    QTest::newRow("functions by substring") << "txtFuncSearch"
                                            << "optSearch2"
                                            << "a"
                                            << "lstFunctions" << kMathFunctions << kMathFunctions;
    // "abs(" is one character longer than "Abs". A name that matches only up to its own end is not
    // a match.
    QTest::newRow("functions, longer than every name") << "txtFuncSearch"
                                                       << "optSearch1"
                                                       << "abs("
                                                       << "lstFunctions" << QStringList() << kMathFunctions;
    QTest::newRow("categories by first letters") << "txtCatSearch"
                                                 << "optSearch1"
                                                 << "t"
                                                 << "lstCat" << QStringList({"Text"}) << kCategories;
    // "Math", "Text" and "Actor" all contain a "t", so the capital letter also checks that case is
    // ignored.
    QTest::newRow("categories by substring") << "txtCatSearch"
                                             << "optSearch2"
                                             << "T"
                                             << "lstCat" << kCategories << kCategories;
}

void BrowsingTest::typeInSearchBox_rebuildsItsList()
{
    QFETCH(QString, searchBox);
    QFETCH(QString, styleButton);
    QFETCH(QString, typed);
    QFETCH(QString, searchedList);
    QFETCH(QStringList, matches);
    QFETCH(QStringList, allRows);
    QCOMPARE(m_viewer->loadFile(fixture("library.vfv")), QString());
    // The style is chosen while the search box is empty, so the function list must not change yet.
    QTest::mouseClick(&m_viewer->child<QRadioButton>(qPrintable(styleButton)), Qt::LeftButton);
    QVERIFY(m_viewer->child<QRadioButton>(qPrintable(styleButton)).isChecked());
    QCOMPARE(m_viewer->rows("lstFunctions"), kMathFunctions);

    QLineEdit &box = m_viewer->child<QLineEdit>(qPrintable(searchBox));
    QTest::keyClicks(&box, typed);
    QCOMPARE(m_viewer->rows(qPrintable(searchedList)), matches);
    if (searchBox == "txtCatSearch") {
        // Searching the categories drops their selection, but the function list keeps showing
        // "Math" until a category is clicked.
        QCOMPARE(m_viewer->list("lstCat").selectedIndex(), -1);
        QCOMPARE(m_viewer->rows("lstFunctions"), kMathFunctions);
    } else {
        // Searching the functions leaves the category list and its selection alone.
        QCOMPARE(m_viewer->rows("lstCat"), kCategories);
        QCOMPARE(m_viewer->list("lstCat").selectedIndex(), 0);
    }

    // One Backspace for each typed character. The last one empties the box, and an empty search
    // lists all rows again.
    for (qsizetype i = 0; i < typed.size(); ++i)
        QTest::keyClick(&box, Qt::Key_Backspace);
    QCOMPARE(m_viewer->rows(qPrintable(searchedList)), allRows);
}

void BrowsingTest::clickRows_showDetailsAndToolTips()
{
    QCOMPARE(m_viewer->loadFile(fixture("library.vfv")), QString());
    ListBox &functions = m_viewer->list("lstFunctions");
    ListBox &functionText = m_viewer->list("lstFuncView");
    // Both spies are created after the load, so the click that comes with the load is not counted.
    QSignalSpy categoryClicks(&m_viewer->list("lstCat"), &ListBox::rowClicked);
    QSignalSpy functionClicks(&functions, &ListBox::rowClicked);

    m_viewer->clickRow("lstCat", 1);
    QCOMPARE(categoryClicks.count(), 1);
    QCOMPARE(m_viewer->rows("lstFunctions"), kTextFunctions);
    m_viewer->clickRow("lstCat", 0);
    QCOMPARE(m_viewer->rows("lstFunctions"), kMathFunctions);

    // The second "Abs" shows its own texts, not those of the first.
    m_viewer->clickRow("lstFunctions", 3);
    QCOMPARE(functionClicks.count(), 1);
    // The text is split at each \r into one row per line.
    QCOMPARE(m_viewer->rows("lstFuncView"), QStringList({"Abs(x, y)", "Distance of two values."}));
    QCOMPARE(m_viewer->rows("lstDesc"), QStringList({"Two-value form."}));
    QCOMPARE(functions.toolTip(), literalToolTip("Abs"));

    // The second click hits the row that is already selected. Code that reacted only to a change
    // of selection would leave the stale tool tip in place.
    functions.setToolTip("stale");
    m_viewer->clickRow("lstFunctions", 3);
    QCOMPARE(functionClicks.count(), 2);
    QCOMPARE(functions.toolTip(), literalToolTip("Abs"));

    m_viewer->clickRow("lstFuncView", 1);
    QCOMPARE(functionText.toolTip(), literalToolTip("Distance of two values."));
    // The same check for the function text list: clicking the selected row again must renew the
    // tool tip.
    functionText.setToolTip("stale");
    m_viewer->clickRow("lstFuncView", 1);
    QCOMPARE(functionText.toolTip(), literalToolTip("Distance of two values."));

    m_viewer->clickRow("lstFunctions", 0);
    QCOMPARE(m_viewer->rows("lstFuncView"), QStringList({"Abs(x)", "Returns the size of x."}));
    QTest::keyClick(&functions, Qt::Key_Down);
    // Rows 3, 3 and 0 were clicked with the mouse, which makes three; the arrow key adds the
    // fourth, so keyboard moves count as clicks.
    QCOMPARE(functionClicks.count(), 4);
    QCOMPARE(functions.toolTip(), literalToolTip("Max"));
    QCOMPARE(m_viewer->rows("lstFuncView"), QStringList({"Max(a, b)"}));
    // "Max" has no description, so the text of the "Abs" shown before must be cleared.
    QCOMPARE(m_viewer->rows("lstDesc"), QStringList());
}

void BrowsingTest::clickCategoryCheckBox_switchesFilter()
{
    QCOMPARE(m_viewer->loadFile(fixture("library.vfv")), QString());
    QCheckBox &filter = m_viewer->child<QCheckBox>("chkCat");
    ListBox &categories = m_viewer->list("lstCat");
    QLineEdit &categorySearch = m_viewer->child<QLineEdit>("txtCatSearch");
    QLineEdit &functionSearch = m_viewer->child<QLineEdit>("txtFuncSearch");
    // Text goes into both boxes first, so that the checks below can show that switching the filter
    // off empties both.
    QTest::keyClicks(&functionSearch, "a");
    QTest::keyClicks(&categorySearch, "t");
    QCOMPARE(m_viewer->rows("lstCat"), QStringList({"Text"}));

    QTest::mouseClick(&filter, Qt::LeftButton);
    QVERIFY(!filter.isChecked());
    QVERIFY(!categories.isEnabled());
    QVERIFY(!categorySearch.isEnabled());
    QCOMPARE(categorySearch.text(), QString());
    QCOMPARE(functionSearch.text(), QString());
    // Without the filter the functions of all categories are listed, including those that do not
    // start with "a".
    QCOMPARE(m_viewer->rows("lstFunctions"), kAllFunctions);
    QCOMPARE(m_viewer->rows("lstCat"), kCategories);

    QSignalSpy categoryClicks(&categories, &ListBox::rowClicked);
    m_viewer->clickRow("lstCat", 1);
    // A disabled list ignores the mouse, so the click neither emits a signal nor filters the
    // functions.
    QCOMPARE(categoryClicks.count(), 0);
    QCOMPARE(m_viewer->rows("lstFunctions"), kAllFunctions);

    // No category is selected after the category search: under the filter nothing qualifies.
    QTest::mouseClick(&filter, Qt::LeftButton);
    QVERIFY(filter.isChecked());
    QVERIFY(categories.isEnabled());
    QVERIFY(categorySearch.isEnabled());
    QCOMPARE(m_viewer->rows("lstCat"), kCategories);
    QCOMPARE(categories.selectedIndex(), -1);
    QCOMPARE(m_viewer->rows("lstFunctions"), QStringList());

    // Clicking a category is enough to fill the function list again.
    m_viewer->clickRow("lstCat", 1);
    QCOMPARE(m_viewer->rows("lstFunctions"), kTextFunctions);
}

void BrowsingTest::loadTruncatedFile_showsMessageAndKeepsOldTable()
{
    QCOMPARE(m_viewer->loadFile(fixture("library.vfv")), QString());
    // Moves away from the state right after a load, so that the checks at the end can tell what
    // the failed load resets and what it keeps.
    m_viewer->clickRow("lstCat", 1);
    m_viewer->clickRow("lstFunctions", 0);
    QCOMPARE(m_viewer->rows("lstFuncView"), QStringList({"Left(s, n)"}));

    const QString damaged = fixture("damaged.vfv");
    ModalDriver driver;
    // The driver handles windows in the order they are expected: first the file dialog, then the
    // message about the damaged file.
    driver.expect("cdlgOpen", [&damaged](QWidget &modal) {
        FileDialogParts::chooseFile(modalAs<QFileDialog>(modal), damaged);
    });
    driver.expect("messageBox", [&damaged](QWidget &modal) {
        QMessageBox &box = modalAs<QMessageBox>(modal);
        QCOMPARE(box.windowTitle(), "VorlaneFunctionViewer");
        QCOMPARE(box.standardButtons(), QMessageBox::Ok);
        QCOMPARE(box.buttons().size(), 1);
        QVERIFY2(box.text().contains(damaged), qPrintable(box.text()));
        // The count in the message follows from the fixture: eight records, with the cut in the
        // last one.
        QVERIFY2(box.text().contains("ends inside function 8 of 8"), qPrintable(box.text()));
        QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
    });
    // An empty result is expected even though the file is refused, because the user learns of it
    // from the message box.
    QCOMPARE(m_viewer->load(driver), QString());

    // The failed load lists the old categories again and selects the first, so the functions go
    // back from "Text" to "Math". The function text still shows the earlier click.
    QCOMPARE(m_viewer->rows("lstCat"), kCategories);
    QCOMPARE(m_viewer->list("lstCat").selectedIndex(), 0);
    QCOMPARE(m_viewer->rows("lstFunctions"), kMathFunctions);
    QCOMPARE(m_viewer->rows("lstFuncView"), QStringList({"Left(s, n)"}));
    // The old table can still be searched. "MoveActor" and "Mid" start with "m" too, but they
    // belong to other categories, so only "Max" is left.
    QTest::keyClicks(&m_viewer->child<QLineEdit>("txtFuncSearch"), "m");
    QCOMPARE(m_viewer->rows("lstFunctions"), QStringList({"Max"}));
}

// The dialog remembers the folder of the file last chosen; the next load from another
// folder lists the library there.
void BrowsingTest::loadFromAnotherFolder_afterDialogRememberedOne_listsThatLibrary()
{
    QCOMPARE(m_viewer->loadFile(fixture("library.vfv")), QString());
    QCOMPARE(m_viewer->rows("lstCat"), kCategories);
    QTemporaryDir other;
    // Neither name occurs in the first library, so the final checks cannot pass on rows left over
    // from it.
    writeLibrary(other.path(), {{{}, "Sound", "Hum", {}, {}, {}}});

    QCOMPARE(m_viewer->loadFrom(other.path()), QString());

    QCOMPARE(m_viewer->rows("lstCat"), QStringList{"Sound"});
    QCOMPARE(m_viewer->rows("lstFunctions"), QStringList{"Hum"});
}

// The class with Q_OBJECT is defined in this .cpp file, so its .moc file has to be included as
// well.
QTEST_MAIN(BrowsingTest)
#include "browsing_test.moc"
