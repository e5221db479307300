/*
 * Checks the highlighting of search matches by comparing pictures: a row is painted once by the
 * delegate under test and once by a plain QStyledItemDelegate, and equal images mean no highlight.
 * One test sets the search on the delegate directly; the other types it into a real window and
 * uses the delegate that the function list has there.
 */
#include "tests/support/viewer_window.h"

#include "browser/match_highlight_delegate.h"

#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

// Lets SearchStyle be stored in a QVariant, which addColumn and QFETCH need. It has to stand at
// global scope, before the first use.
Q_DECLARE_METATYPE(SearchStyle)

// The function list paints what matched the function search in bold.
class MatchHighlightTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void delegate_paintsOnlyMatchingRowsDifferently_data();
    void delegate_paintsOnlyMatchingRowsDifferently();
    void functionSearch_highlightsInBothStyles_data();
    void functionSearch_highlightsInBothStyles();

private:
    QTemporaryDir m_folder;
};

namespace {

// One row of the list as the delegate paints it.
QImage paintedRow(const QAbstractItemDelegate &delegate, const ListBox &list, int row)
{
    QStyleOptionViewItem option;
    option.initFrom(&list);
    // initFrom copies the list's palette, font metrics and state but not the widget itself, which
    // the delegate can use to find the style.
    option.widget = &list;
    option.rect = QRect(0, 0, 200, 20);
    QImage image(option.rect.size(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels. Without the fill, two paintings of the same row could
    // differ by chance.
    image.fill(Qt::white);
    QPainter painter(&image);
    delegate.paint(&painter, option, list.model()->index(row, 0));
    return image;
}

bool paintedAsPlain(const QAbstractItemDelegate &delegate, const ListBox &list, int row)
{
    // Any differing pixel counts, so this tells that a row is highlighted but not how, for example
    // bold or coloured.
    return paintedRow(delegate, list, row) == paintedRow(QStyledItemDelegate(), list, row);
}

} // namespace

void MatchHighlightTest::initTestCase()
{
    QVERIFY(m_folder.isValid());
    // Both functions share a category, so the category filter keeps both and only the search can
    // remove one.
    writeLibrary(m_folder.path(), {{{}, QStringLiteral("Bag"), QStringLiteral("GiveItem"), {}, {}, {}},
                                   {{}, QStringLiteral("Bag"), QStringLiteral("ItemPrice"), {}, {}, {}}});
}

void MatchHighlightTest::delegate_paintsOnlyMatchingRowsDifferently_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("searchText");
    QTest::addColumn<SearchStyle>("style");
    QTest::addColumn<bool>("highlighted");

    QTest::newRow("first letters match") << "GiveItem"
                                         << "gi" << SearchStyle::FirstLetters << true;
    // In "GiveItem" the letters "it" start at the fifth character: no match for the first letters,
    // but one for the substring style in the next row. Case is ignored in both.
    QTest::newRow("first letters elsewhere") << "GiveItem"
                                             << "it" << SearchStyle::FirstLetters << false;
    QTest::newRow("substring match") << "GiveItem"
                                     << "it" << SearchStyle::Substring << true;
    // An empty text is contained in every name, yet it must not highlight anything.
    QTest::newRow("no search text") << "GiveItem"
                                    << "" << SearchStyle::Substring << false;
}

void MatchHighlightTest::delegate_paintsOnlyMatchingRowsDifferently()
{
    QFETCH(QString, row);
    QFETCH(QString, searchText);
    QFETCH(SearchStyle, style);
    QFETCH(bool, highlighted);
    ListBox list;
    list.setRows({row});
    MatchHighlightDelegate delegate;
    delegate.setSearch(searchText, style);

    QCOMPARE(paintedAsPlain(delegate, list, 0), !highlighted);
}

void MatchHighlightTest::functionSearch_highlightsInBothStyles_data()
{
    QTest::addColumn<QString>("styleButton");
    QTest::addColumn<QString>("searchText");

    // "Item" occurs in both names but starts only ItemPrice, so one row is left by first letters.
    // "Price" leaves the same row by substring.
    QTest::newRow("First Letters") << "optSearch1"
                                   << "Item";
    QTest::newRow("InStr") << "optSearch2"
                           << "Price";
}

void MatchHighlightTest::functionSearch_highlightsInBothStyles()
{
    QFETCH(QString, styleButton);
    QFETCH(QString, searchText);
    ViewerWindow viewer;
    QCOMPARE(viewer.loadFrom(m_folder.path()), QString());
    viewer.child<QRadioButton>(styleButton.toLatin1()).setChecked(true);
    ListBox &functions = viewer.list("lstFunctions");

    viewer.child<QLineEdit>("txtFuncSearch").setText(searchText);

    QCOMPARE(functions.rowCount(), 1);
    // Takes the list's own delegate, so this fails if the window doesn't hand the search on to it.
    QVERIFY(!paintedAsPlain(*functions.itemDelegate(), functions, 0));
}

QTEST_MAIN(MatchHighlightTest)
#include "match_highlight_test.moc"
