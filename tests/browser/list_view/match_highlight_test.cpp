// SPDX-License-Identifier: MIT
#include "tests/support/viewer_window.h"

#include "browser/list_view/match_highlight_delegate.h"
#include "tests/support/file_dialog_parts.h"
#include "tests/support/modal_driver.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

// Decides whether a row is highlighted by comparing pixels: the row is painted once by the list's
// delegate and once by a plain QStyledItemDelegate, and any difference counts as bold. The first
// test gives a bare ListBox its own MatchHighlightDelegate; the other two work through a whole
// ViewerWindow, so they also cover how the window hands its search to the delegate. The window
// tests load the library that initTestCase() writes, and each data row builds a window of its own.
Q_DECLARE_METATYPE(SearchStyle)

using WindowAction = void (*)(ViewerWindow &, const QString &folder);
// All the rebuild functions share this signature so that one column can hold them, though only the
// two loads use the folder.
Q_DECLARE_METATYPE(WindowAction)

// The function list paints in bold what the function search that built it matched.
class MatchHighlightTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void delegate_paintsOnlyMatchingRowsDifferently_data();
    void delegate_paintsOnlyMatchingRowsDifferently();
    void functionSearch_highlightsInBothStyles_data();
    void functionSearch_highlightsInBothStyles();
    void rebuildBySomethingElse_drawsNoRowBold_data();
    void rebuildBySomethingElse_drawsNoRowBold();

private:
    QTemporaryDir m_folder;
};

namespace {

// One row of the list as the delegate paints it.
QImage paintedRow(const QAbstractItemDelegate &delegate, const ListBox &list, int row)
{
    QStyleOptionViewItem option;
    // Takes palette, font and state from the list, so both delegates start from the same option
    // and differ only in what they add.
    option.initFrom(&list);
    option.widget = &list;
    // A fixed rectangle gives every image the same size, wherever the row lies in the list.
    option.rect = QRect(0, 0, 200, 20);
    QImage image(option.rect.size(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels. Without the fill, two images of the same row could
    // differ where nothing was painted.
    image.fill(Qt::white);
    QPainter painter(&image);
    delegate.paint(&painter, option, list.model()->index(row, 0));
    return image;
}

bool paintedAsPlain(const QAbstractItemDelegate &delegate, const ListBox &list, int row)
{
    // QImage compares contents, so one differing pixel is enough to make a row count as
    // highlighted.
    return paintedRow(delegate, list, row) == paintedRow(QStyledItemDelegate(), list, row);
}

QList<int> rowsPaintedBold(const ListBox &list)
{
    QList<int> bold;
    for (int row = 0; row < list.rowCount(); ++row) {
        // Asks the delegate installed in the list, so the result reflects the search that the
        // window last gave it.
        if (!paintedAsPlain(*list.itemDelegate(), list, row))
            bold.append(row);
    }
    return bold;
}

void clickFirstCategory(ViewerWindow &viewer, const QString &)
{
    // Row 0 is "Bag", the category already shown; clicking it rebuilds the same function list
    // without a search.
    viewer.clickRow("lstCat", 0);
}

// The check box's click, twice, so that the filter is on again with the search box emptied.
void toggleFilterTwice(ViewerWindow &viewer, const QString &)
{
    auto &filter = viewer.child<QCheckBox>("chkCat");
    QTest::mouseClick(&filter, Qt::LeftButton);
    QTest::mouseClick(&filter, Qt::LeftButton);
}

void loadAgain(ViewerWindow &viewer, const QString &folder)
{
    QCOMPARE(viewer.loadFrom(folder), QString());
}

// A file that is refused leaves the table, and the function list is rebuilt from it.
void loadDamagedFile(ViewerWindow &viewer, const QString &folder)
{
    const QString damaged = folder + QStringLiteral("/damaged.vfv");
    ModalDriver driver;
    // Both answers are set up before load() runs, since it opens the dialogs itself: first the
    // file dialog, then the message box that reports the refusal.
    driver.expect(QStringLiteral("cdlgOpen"), [&damaged](QWidget &modal) {
        FileDialogParts::chooseFile(modalAs<QFileDialog>(modal), damaged);
    });
    driver.expect(QStringLiteral("messageBox"), [](QWidget &modal) {
        QTest::mouseClick(modalAs<QMessageBox>(modal).button(QMessageBox::Ok), Qt::LeftButton);
    });
    QCOMPARE(viewer.load(driver), QString());
}

} // namespace

void MatchHighlightTest::initTestCase()
{
    QVERIFY(m_folder.isValid());
    // "Item" begins ItemPrice but lies inside GiveItem, so a first-letters search in Bag finds one
    // of its two functions. ItemCount would match too, but belongs to another category, so it
    // shows up if the category is ignored.
    writeLibrary(m_folder.path(), {{{}, QStringLiteral("Bag"), QStringLiteral("GiveItem"), {}, {}, {}},
                                   {{}, QStringLiteral("Bag"), QStringLiteral("ItemPrice"), {}, {}, {}},
                                   {{}, QStringLiteral("Coin"), QStringLiteral("ItemCount"), {}, {}, {}}});
    QFile damaged(m_folder.filePath(QStringLiteral("damaged.vfv")));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    // The length is passed because the data contains a zero byte, at which a QByteArray made from
    // the bare literal would stop.
    QCOMPARE(damaged.write(QByteArray("\x05\x00", 2)), qint64(2));
}

void MatchHighlightTest::delegate_paintsOnlyMatchingRowsDifferently_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("searchText");
    QTest::addColumn<SearchStyle>("style");
    QTest::addColumn<bool>("builtBySearch");
    QTest::addColumn<bool>("highlighted");

    QTest::newRow("first letters match") << "GiveItem"
                                         << "gi" << SearchStyle::FirstLetters << true << true;
    // "it" is found in "GiveItem" only from the fifth letter on, so it counts as a substring but
    // not as first letters. The lower-case texts also show that case is ignored.
    QTest::newRow("first letters elsewhere") << "GiveItem"
                                             << "it" << SearchStyle::FirstLetters << true << false;
    QTest::newRow("substring match") << "GiveItem"
                                     << "it" << SearchStyle::Substring << true << true;
    QTest::newRow("no search text") << "GiveItem"
                                    << "" << SearchStyle::Substring << true << false;
    // The text would match, but a list that no search built must stay plain.
    QTest::newRow("built by no search") << "GiveItem"
                                        << "gi" << SearchStyle::FirstLetters << false << false;
}

void MatchHighlightTest::delegate_paintsOnlyMatchingRowsDifferently()
{
    QFETCH(QString, row);
    QFETCH(QString, searchText);
    QFETCH(SearchStyle, style);
    QFETCH(bool, builtBySearch);
    QFETCH(bool, highlighted);
    ListBox list;
    list.setRows({row});
    MatchHighlightDelegate delegate;
    // An absent search and a search with empty text are different inputs; both must leave the row
    // plain.
    delegate.setSearch(builtBySearch ? std::optional(FunctionSearch{searchText, style}) : std::nullopt);

    QCOMPARE(paintedAsPlain(delegate, list, 0), !highlighted);
}

void MatchHighlightTest::functionSearch_highlightsInBothStyles_data()
{
    QTest::addColumn<QString>("styleButton");
    QTest::addColumn<QString>("searchText");

    QTest::newRow("First Letters") << "optSearch1"
                                   << "Item";
    // "Price" occurs only inside ItemPrice and begins no name, so a row is found only if the style
    // really was switched.
    QTest::newRow("InStr") << "optSearch2"
                           << "Price";
}

void MatchHighlightTest::functionSearch_highlightsInBothStyles()
{
    QFETCH(QString, styleButton);
    QFETCH(QString, searchText);
    ViewerWindow viewer;
    QCOMPARE(viewer.loadFrom(m_folder.path()), QString());
    // The style is chosen before the text is set, so the search that builds the list already uses
    // it.
    viewer.child<QRadioButton>(styleButton.toLatin1()).setChecked(true);
    ListBox &functions = viewer.list("lstFunctions");

    viewer.child<QLineEdit>("txtFuncSearch").setText(searchText);

    QCOMPARE(functions.rowCount(), 1);
    QVERIFY(!paintedAsPlain(*functions.itemDelegate(), functions, 0));
}

void MatchHighlightTest::rebuildBySomethingElse_drawsNoRowBold_data()
{
    QTest::addColumn<WindowAction>("rebuild");

    QTest::newRow("category click") << WindowAction(clickFirstCategory);
    QTest::newRow("filter change") << WindowAction(toggleFilterTwice);
    QTest::newRow("load") << WindowAction(loadAgain);
    QTest::newRow("failed load") << WindowAction(loadDamagedFile);
}

// With "Item" still in the search box, the rebuilt list is the whole category, no result.
void MatchHighlightTest::rebuildBySomethingElse_drawsNoRowBold()
{
    QFETCH(WindowAction, rebuild);
    ViewerWindow viewer;
    QCOMPARE(viewer.loadFrom(m_folder.path()), QString());
    ListBox &functions = viewer.list("lstFunctions");
    QTest::keyClicks(&viewer.child<QLineEdit>("txtFuncSearch"), QStringLiteral("Item"));
    QCOMPARE(viewer.rows("lstFunctions"), QStringList{QStringLiteral("ItemPrice")});
    // Confirms that a highlight was there to lose; otherwise the final check could pass without
    // the rebuild clearing anything.
    QCOMPARE(rowsPaintedBold(functions), QList<int>{0});

    rebuild(viewer, m_folder.path());

    QCOMPARE(viewer.rows("lstFunctions"),
             QStringList({QStringLiteral("GiveItem"), QStringLiteral("ItemPrice")}));
    // ItemPrice still fits the text in the search box, so it would be painted bold if the delegate
    // kept the old search.
    QCOMPARE(rowsPaintedBold(functions), QList<int>());
}

// Fonts and widget painting need the QApplication that this macro creates.
QTEST_MAIN(MatchHighlightTest)
#include "match_highlight_test.moc"
