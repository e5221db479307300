#include "modal_driver.h"

#include "browser/list_box.h"
#include "browser/main_window.h"
#include "library/function_library.h"
#include "tests/support/library_bytes.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

class StubShell : public ProgramShell {
public:
    void showAboutWindow() override {}
    void endProgram() override {}
};

// Three categories; "Abs" is there twice, and "Max" has no description.
LibraryBytes libraryFixture()
{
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
const QStringList kMathFunctions = {"Abs", "Max", "Atan", "Abs"};
const QStringList kTextFunctions = {"Left", "Mid"};
const QStringList kAllFunctions = {"Abs", "Left", "Max", "MoveActor", "Atan", "Mid", "Abs", "GetActorName"};

QFileDialog &asFileDialog(QWidget &modal)
{
    return *qobject_cast<QFileDialog *>(&modal);
}

QMessageBox &asMessageBox(QWidget &modal)
{
    return *qobject_cast<QMessageBox *>(&modal);
}

void verifyProposesLibraryFile(QWidget &modal)
{
    QFileDialog &dialog = asFileDialog(modal);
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

private:
    template <typename Control> Control &control(const char *objectName) const;
    QStringList rows(const char *listName) const;
    void clickRow(const char *listName, int row) const;
    QString runLoad(ModalDriver &driver) const;
    QString loadThroughDialog(const QString &path) const;
    QString fixture(const char *fileName) const { return m_dir.filePath(QLatin1String(fileName)); }

    QTemporaryDir m_dir;
    StubShell m_shell;
    std::unique_ptr<FunctionLibrary> m_library;
    std::unique_ptr<MainWindow> m_window;
};

void BrowsingTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QByteArray library = libraryFixture().bytes();
    QVERIFY(writeBytesToFile(fixture("library.vfv"), library));
    QVERIFY(writeBytesToFile(fixture("damaged.vfv"), library.chopped(3)));
    QVERIFY(writeBytesToFile(fixture("README"), "no extension"));
    QVERIFY(writeBytesToFile(fixture("notes.txt"), "another extension"));
}

void BrowsingTest::init()
{
    m_library = std::make_unique<FunctionLibrary>();
    m_window = std::make_unique<MainWindow>(*m_library, m_shell);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void BrowsingTest::cleanup()
{
    m_window.reset();
    m_library.reset();
}

template <typename Control> Control &BrowsingTest::control(const char *objectName) const
{
    auto *found = m_window->findChild<Control *>(QLatin1String(objectName));
    if (!found)
        qFatal("the main window has no control %s", objectName);
    return *found;
}

QStringList BrowsingTest::rows(const char *listName) const
{
    const ListBox &list = control<ListBox>(listName);
    QStringList result;
    for (int row = 0; row < list.model()->rowCount(); ++row)
        result.append(list.model()->index(row, 0).data().toString());
    return result;
}

void BrowsingTest::clickRow(const char *listName, int row) const
{
    ListBox &list = control<ListBox>(listName);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      list.visualRect(list.model()->index(row, 0)).center());
}

// File > Load, with the driver acting on the windows it opens; empty, or what went wrong.
QString BrowsingTest::runLoad(ModalDriver &driver) const
{
    control<QAction>("mnuFLoad").trigger();
    return driver.finish().join(QStringLiteral("; "));
}

QString BrowsingTest::loadThroughDialog(const QString &path) const
{
    ModalDriver driver;
    driver.expect("cdlgOpen",
                  [&path](QWidget &modal) { FileDialogParts::chooseFile(asFileDialog(modal), path); });
    return runLoad(driver);
}

void BrowsingTest::loadThroughDialog_offersFiltersAndListsChosenFile()
{
    QSignalSpy categoryClicks(&control<ListBox>("lstCat"), &ListBox::rowClicked);
    ModalDriver driver;
    driver.expect("cdlgOpen", [this, &driver](QWidget &modal) {
        QFileDialog &dialog = asFileDialog(modal);
        QLineEdit &fileName = FileDialogParts::fileNameEdit(dialog);
        QComboBox &fileTypes = FileDialogParts::fileTypeCombo(dialog);
        verifyProposesLibraryFile(modal);
        QCOMPARE(FileDialogParts::comboItems(fileTypes),
                 QStringList({"Vorlane Function Viewer Files (*.vfv)", "All Files (*.*)"}));

        dialog.setDirectory(m_dir.path());
        QTRY_COMPARE(FileDialogParts::listedNames(dialog), QStringList({"damaged.vfv", "library.vfv"}));
        QTest::keyClick(&fileTypes, Qt::Key_Down);
        QTRY_COMPARE(FileDialogParts::listedNames(dialog),
                     QStringList({"README", "damaged.vfv", "library.vfv", "notes.txt"}));

        fileName.setText("missing.vfv");
        QVERIFY(!FileDialogParts::openButton(dialog).isEnabled());
        driver.expect("QMessageBox", [](QWidget &refusal) {
            QMessageBox &box = asMessageBox(refusal);
            QVERIFY2(box.text().contains("missing.vfv"), qPrintable(box.text()));
            QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
        });
        QTest::keyClick(&fileName, Qt::Key_Return);
        QVERIFY(dialog.isVisible());

        FileDialogParts::chooseFile(dialog, fixture("library.vfv"));
    });

    QCOMPARE(runLoad(driver), QString());
    QCOMPARE(rows("lstCat"), kCategories);
    QCOMPARE(control<ListBox>("lstCat").selectedRow(), 0);
    QCOMPARE(categoryClicks.count(), 1);
    QCOMPARE(rows("lstFunctions"), kMathFunctions);
    QCOMPARE(rows("lstFuncView"), QStringList());
}

void BrowsingTest::cancelDialog_loadsNothingAndAppendsMissingCategories()
{
    ModalDriver firstCancel;
    firstCancel.expect("cdlgOpen", [](QWidget &modal) {
        verifyProposesLibraryFile(modal);
        FileDialogParts::pressCancel(asFileDialog(modal));
    });
    QCOMPARE(runLoad(firstCancel), QString());
    QCOMPARE(rows("lstCat"), QStringList());
    QCOMPARE(rows("lstFunctions"), QStringList());

    QCOMPARE(loadThroughDialog(fixture("library.vfv")), QString());
    QLineEdit &categorySearch = control<QLineEdit>("txtCatSearch");
    QTest::keyClicks(&categorySearch, "t");
    QCOMPARE(rows("lstCat"), QStringList({"Text"}));

    ModalDriver secondCancel;
    secondCancel.expect("cdlgOpen", [](QWidget &modal) {
        verifyProposesLibraryFile(modal);
        FileDialogParts::pressCancel(asFileDialog(modal));
    });
    QCOMPARE(runLoad(secondCancel), QString());
    QCOMPARE(rows("lstCat"), QStringList({"Text", "Math", "Actor"}));
    QCOMPARE(control<ListBox>("lstCat").selectedRow(), 0);
    QCOMPARE(rows("lstFunctions"), kTextFunctions);

    // The saved category names now come in the list's new order.
    QTest::keyClick(&categorySearch, Qt::Key_Backspace);
    QCOMPARE(rows("lstCat"), QStringList({"Text", "Math", "Actor"}));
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

    QTest::newRow("functions by first letters")
        << "txtFuncSearch"
        << "optSearch1"
        << "a"
        << "lstFunctions" << QStringList({"Abs", "Atan", "Abs"}) << kMathFunctions;
    QTest::newRow("functions by substring") << "txtFuncSearch"
                                            << "optSearch2"
                                            << "a"
                                            << "lstFunctions" << kMathFunctions << kMathFunctions;
    QTest::newRow("functions, longer than every name") << "txtFuncSearch"
                                                       << "optSearch1"
                                                       << "abs("
                                                       << "lstFunctions" << QStringList() << kMathFunctions;
    QTest::newRow("categories by first letters") << "txtCatSearch"
                                                 << "optSearch1"
                                                 << "t"
                                                 << "lstCat" << QStringList({"Text"}) << kCategories;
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
    QCOMPARE(loadThroughDialog(fixture("library.vfv")), QString());
    QTest::mouseClick(&control<QRadioButton>(qPrintable(styleButton)), Qt::LeftButton);
    QVERIFY(control<QRadioButton>(qPrintable(styleButton)).isChecked());
    QCOMPARE(rows("lstFunctions"), kMathFunctions);

    QLineEdit &box = control<QLineEdit>(qPrintable(searchBox));
    QTest::keyClicks(&box, typed);
    QCOMPARE(rows(qPrintable(searchedList)), matches);
    if (searchBox == "txtCatSearch") {
        QCOMPARE(control<ListBox>("lstCat").selectedRow(), -1);
        QCOMPARE(rows("lstFunctions"), kMathFunctions);
    } else {
        QCOMPARE(rows("lstCat"), kCategories);
        QCOMPARE(control<ListBox>("lstCat").selectedRow(), 0);
    }

    for (qsizetype i = 0; i < typed.size(); ++i)
        QTest::keyClick(&box, Qt::Key_Backspace);
    QCOMPARE(rows(qPrintable(searchedList)), allRows);
}

void BrowsingTest::clickRows_showDetailsAndToolTips()
{
    QCOMPARE(loadThroughDialog(fixture("library.vfv")), QString());
    ListBox &functions = control<ListBox>("lstFunctions");
    ListBox &functionText = control<ListBox>("lstFuncView");
    QSignalSpy categoryClicks(&control<ListBox>("lstCat"), &ListBox::rowClicked);
    QSignalSpy functionClicks(&functions, &ListBox::rowClicked);

    clickRow("lstCat", 1);
    QCOMPARE(categoryClicks.count(), 1);
    QCOMPARE(rows("lstFunctions"), kTextFunctions);
    clickRow("lstCat", 0);
    QCOMPARE(rows("lstFunctions"), kMathFunctions);

    // The second "Abs" shows its own texts, not those of the first.
    clickRow("lstFunctions", 3);
    QCOMPARE(functionClicks.count(), 1);
    QCOMPARE(rows("lstFuncView"), QStringList({"Abs(x, y)", "Distance of two values."}));
    QCOMPARE(rows("lstDesc"), QStringList({"Two-value form."}));
    QCOMPARE(functions.toolTip(), "Abs");

    functions.setToolTip("stale");
    clickRow("lstFunctions", 3);
    QCOMPARE(functionClicks.count(), 2);
    QCOMPARE(functions.toolTip(), "Abs");

    clickRow("lstFuncView", 1);
    QCOMPARE(functionText.toolTip(), "Distance of two values.");
    functionText.setToolTip("stale");
    clickRow("lstFuncView", 1);
    QCOMPARE(functionText.toolTip(), "Distance of two values.");

    clickRow("lstFunctions", 0);
    QCOMPARE(rows("lstFuncView"), QStringList({"Abs(x)", "Returns the size of x."}));
    QTest::keyClick(&functions, Qt::Key_Down);
    QCOMPARE(functionClicks.count(), 4);
    QCOMPARE(functions.toolTip(), "Max");
    QCOMPARE(rows("lstFuncView"), QStringList({"Max(a, b)"}));
    QCOMPARE(rows("lstDesc"), QStringList());
}

void BrowsingTest::clickCategoryCheckBox_switchesFilter()
{
    QCOMPARE(loadThroughDialog(fixture("library.vfv")), QString());
    QCheckBox &filter = control<QCheckBox>("chkCat");
    ListBox &categories = control<ListBox>("lstCat");
    QLineEdit &categorySearch = control<QLineEdit>("txtCatSearch");
    QLineEdit &functionSearch = control<QLineEdit>("txtFuncSearch");
    QTest::keyClicks(&functionSearch, "a");
    QTest::keyClicks(&categorySearch, "t");
    QCOMPARE(rows("lstCat"), QStringList({"Text"}));

    QTest::mouseClick(&filter, Qt::LeftButton);
    QVERIFY(!filter.isChecked());
    QVERIFY(!categories.isEnabled());
    QVERIFY(!categorySearch.isEnabled());
    QCOMPARE(categorySearch.text(), QString());
    QCOMPARE(functionSearch.text(), QString());
    QCOMPARE(rows("lstFunctions"), kAllFunctions);
    QCOMPARE(rows("lstCat"), kCategories);

    QSignalSpy categoryClicks(&categories, &ListBox::rowClicked);
    clickRow("lstCat", 1);
    QCOMPARE(categoryClicks.count(), 0);
    QCOMPARE(rows("lstFunctions"), kAllFunctions);

    // No category is selected after the category search: under the filter nothing qualifies.
    QTest::mouseClick(&filter, Qt::LeftButton);
    QVERIFY(filter.isChecked());
    QVERIFY(categories.isEnabled());
    QVERIFY(categorySearch.isEnabled());
    QCOMPARE(rows("lstCat"), kCategories);
    QCOMPARE(categories.selectedRow(), -1);
    QCOMPARE(rows("lstFunctions"), QStringList());

    clickRow("lstCat", 1);
    QCOMPARE(rows("lstFunctions"), kTextFunctions);
}

void BrowsingTest::loadTruncatedFile_showsMessageAndKeepsOldTable()
{
    QCOMPARE(loadThroughDialog(fixture("library.vfv")), QString());
    clickRow("lstCat", 1);
    clickRow("lstFunctions", 0);
    QCOMPARE(rows("lstFuncView"), QStringList({"Left(s, n)"}));

    const QString damaged = fixture("damaged.vfv");
    ModalDriver driver;
    driver.expect("cdlgOpen",
                  [&damaged](QWidget &modal) { FileDialogParts::chooseFile(asFileDialog(modal), damaged); });
    driver.expect("messageBox", [&damaged](QWidget &modal) {
        QMessageBox &box = asMessageBox(modal);
        QCOMPARE(box.windowTitle(), "VorlaneFunctionViewer");
        QCOMPARE(box.standardButtons(), QMessageBox::Ok);
        QCOMPARE(box.buttons().size(), 1);
        QVERIFY2(box.text().contains(damaged), qPrintable(box.text()));
        QVERIFY2(box.text().contains("ends inside record 8 of 8"), qPrintable(box.text()));
        QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
    });
    QCOMPARE(runLoad(driver), QString());

    QCOMPARE(rows("lstCat"), kCategories);
    QCOMPARE(control<ListBox>("lstCat").selectedRow(), 0);
    QCOMPARE(rows("lstFunctions"), kMathFunctions);
    QCOMPARE(rows("lstFuncView"), QStringList({"Left(s, n)"}));
    QTest::keyClicks(&control<QLineEdit>("txtFuncSearch"), "m");
    QCOMPARE(rows("lstFunctions"), QStringList({"Max"}));
}

QTEST_MAIN(BrowsingTest)
#include "browsing_test.moc"
