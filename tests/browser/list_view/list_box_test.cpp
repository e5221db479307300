// SPDX-License-Identifier: MIT
#include "browser/list_view/list_box.h"

#include <QAbstractListModel>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <vector>

using Gesture = std::function<void(ListBox &)>;
// Test tables store their cells by meta type, so both column types are declared before addColumn
// and QFETCH use them.
Q_DECLARE_METATYPE(Gesture)
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

// In viewport coordinates, which is why the clicks built on it go to the viewport and not to the
// list itself.
QPoint rowCentre(const ListBox &box, int row)
{
    return box.visualRect(box.model()->index(row, 0)).center();
}

// Gives back a function to run later: the table is filled before init() has made a list, so the
// row's position can be looked up only when the gesture runs.
Gesture clickRow(int row, Qt::KeyboardModifiers modifiers = {})
{
    return [row, modifiers](ListBox &box) {
        QTest::mouseClick(box.viewport(), Qt::LeftButton, modifiers, rowCentre(box, row));
    };
}

// The key is sent straight to the list, which need not have the focus; after init() the text box
// has it.
Gesture pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    return [key, modifiers](ListBox &box) { QTest::keyClick(&box, key, modifiers); };
}

// Qt makes the first row current when Tab brings the focus into the list.
void tabInto(ListBox &box)
{
    // Goes to whichever widget has the focus, the text box after init(). The list comes next in
    // the tab order.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(box.hasFocus());
}

// The longest row a library can hold: a name or line of 65535 characters.
const QString kLongestRow = QStringLiteral("Sized").repeated(13107);

// The rows as the list draws them, once it has shown or hidden its scroll bars for them.
QImage drawnRows(ListBox &box, const QStringList &rows)
{
    box.setRows(rows);
    QApplication::processEvents();
    const QScrollBar &bar = *box.horizontalScrollBar();
    // A scroll bar that appears or goes changes the viewport's height, so the picture waits until
    // the bar's visibility agrees with its range. If that does not happen in time, the image
    // returned is null.
    if (!QTest::qWaitFor([&bar] { return bar.isVisible() == (bar.maximum() > 0); }))
        return {};
    return box.viewport()->grab().toImage();
}

// Measured in the list's own font; no rows give 0.
int widestAdvance(const ListBox &box, const QStringList &rows)
{
    int widest = 0;
    for (const QString &row : rows)
        widest = qMax(widest, box.fontMetrics().horizontalAdvance(row));
    return widest;
}

// Rows numbered from 0, with no text kept: each row's text is its number.
class NumberedRows : public QAbstractListModel {
public:
    explicit NumberedRows(int count) : m_count(count) {}
    // A row has no children, so a valid parent counts 0 rows, as Qt expects of a flat list.
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : m_count; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        return role == Qt::DisplayRole ? QVariant(QString::number(index.row())) : QVariant();
    }

private:
    int m_count;
};

} // namespace

// Each user gesture runs the click handling once, or not at all when it selects nothing;
// every row shows whole, or cut short where the list says so.
class ListBoxTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void gesture_emitsRowClickedAndKeepsSelection_data();
    void gesture_emitsRowClickedAndKeepsSelection();
    void widestRow_setsTheSidewaysScrollRange_data();
    void widestRow_setsTheSidewaysScrollRange();
    void lineFeed_isDrawnAsAMarkAndKeptInTheRow_data();
    void lineFeed_isDrawnAsAMarkAndKeptInTheRow();
    void longestRow_showsItsStartAsAShortOneDoes_data();
    void longestRow_showsItsStartAsAShortOneDoes();
    void pickedRows_areTheTextsAtTheIndexes_data();
    void pickedRows_areTheTextsAtTheIndexes();
    void hundredsOfMillionsOfRows_reachTheirLastRows();
    void emptyText_isDrawnAndToldOnlyWhileNoRows();

private:
    // The list comes after a text box that has the focus.
    std::unique_ptr<QWidget> m_window;
    // Owned by m_window through its layout, so the pointer holds until the next init() replaces
    // the window.
    ListBox *m_box = nullptr;
};

// Runs before each data row, so each starts with three rows, none selected, and no trace of the
// gesture before it. Assigning m_window deletes the previous window together with its list.
void ListBoxTest::init()
{
    m_window = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(m_window.get());
    auto *edit = new QLineEdit;
    layout->addWidget(edit);
    m_box = new ListBox;
    layout->addWidget(m_box);
    m_box->setRows({"zero", "one", "two"});
    m_window->resize(200, 300);
    m_window->show();
    // A widget reports the focus only while its window is active, so the wait comes before the
    // focus is set and checked.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    edit->setFocus();
    QVERIFY(edit->hasFocus());
}

void ListBoxTest::gesture_emitsRowClickedAndKeepsSelection_data()
{
    // In both selection columns -1 stands for no selected row.
    QTest::addColumn<int>("selectedBefore");
    QTest::addColumn<Gesture>("gesture");
    QTest::addColumn<int>("emitted");
    QTest::addColumn<int>("selectedAfter");

    QTest::newRow("click another row") << 0 << clickRow(2) << 1 << 2;
    QTest::newRow("click the selected row") << 1 << clickRow(1) << 1 << 1;
    // In a single-selection Qt view, Ctrl+click on the selected row would deselect it; here it
    // stays selected and counts as a click.
    QTest::newRow("ctrl+click the selected row") << 1 << clickRow(1, Qt::ControlModifier) << 1 << 1;
    // A double click arrives as several mouse events, but the handling must run once.
    QTest::newRow("double-click a row") << 0 << Gesture([](ListBox &box) {
        QTest::mouseDClick(box.viewport(), Qt::LeftButton, {}, rowCentre(box, 2));
    }) << 1 << 2;
    // Three rows leave the foot of a 300 pixel high window empty, so this point hits no row: no
    // signal, and row 1 stays selected.
    QTest::newRow("click below the last row") << 1 << Gesture([](ListBox &box) {
        QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, QPoint(10, box.viewport()->height() - 5));
    }) << 0 << 1;
    // The press selects row 0 and the two moves rows 1 and 2, one signal each, which makes 3. The
    // release on row 2 adds none.
    QTest::newRow("drag across two rows") << -1 << Gesture([](ListBox &box) {
        QTest::mousePress(box.viewport(), Qt::LeftButton, {}, rowCentre(box, 0));
        QTest::mouseMove(box.viewport(), rowCentre(box, 1));
        QTest::mouseMove(box.viewport(), rowCentre(box, 2));
        QTest::mouseRelease(box.viewport(), Qt::LeftButton, {}, rowCentre(box, 2));
    }) << 3 << 2;
    QTest::newRow("down key") << 0 << pressKey(Qt::Key_Down) << 1 << 1;
    // Jumping from row 0 to row 2 is one change and one signal; row 1 in between is not reported.
    QTest::newRow("end key") << 0 << pressKey(Qt::Key_End) << 1 << 2;
    QTest::newRow("ctrl+space on the selected row")
        << 1 << pressKey(Qt::Key_Space, Qt::ControlModifier) << 0 << 1;
    // Tab makes row 0 current without selecting it, so nothing is emitted and the selection
    // remains -1. The next row shows that Space then selects it.
    QTest::newRow("tab into a list without selection") << -1 << Gesture(tabInto) << 0 << -1;
    QTest::newRow("tab in, then space") << -1 << Gesture([](ListBox &box) {
        tabInto(box);
        QTest::keyClick(&box, Qt::Key_Space);
    }) << 1 << 0;
    QTest::newRow("select a row in code")
        << 0 << Gesture([](ListBox &box) { box.setSelectedIndex(2); }) << 1 << 2;
    // Selecting in code emits as a click does, even when the row was already selected, so callers
    // must expect the signal each time.
    QTest::newRow("select the selected row in code")
        << 2 << Gesture([](ListBox &box) { box.setSelectedIndex(2); }) << 1 << 2;
    // New rows drop the selection silently: the old index 1 is not carried over and no signal
    // tells of it.
    QTest::newRow("replace the rows") << 1 << Gesture([](ListBox &box) { box.setRows({"new"}); }) << 0 << -1;
}

void ListBoxTest::gesture_emitsRowClickedAndKeepsSelection()
{
    QFETCH(int, selectedBefore);
    QFETCH(Gesture, gesture);
    QFETCH(int, emitted);
    QFETCH(int, selectedAfter);
    if (selectedBefore >= 0)
        m_box->setSelectedIndex(selectedBefore);
    // The spy is made after the starting selection, since setSelectedIndex() emits the signal too
    // and would add one to the count.
    QSignalSpy rowClicked(m_box, &ListBox::rowClicked);

    gesture(*m_box);

    QCOMPARE(rowClicked.count(), emitted);
    QCOMPARE(m_box->selectedIndex(), selectedAfter);
}

void ListBoxTest::widestRow_setsTheSidewaysScrollRange_data()
{
    QTest::addColumn<bool>("scrollsToWidestRow");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<bool>("scrolls");

    const QString longRow = QStringLiteral("A function text line far wider than its list box");
    QTest::newRow("long first row") << true << QStringList{longRow, "b"} << true;
    QTest::newRow("long second row") << true << QStringList{"a", longRow} << true;
    QTest::newRow("longest row") << true << QStringList{"a", kLongestRow} << true;
    QTest::newRow("short rows") << true << QStringList{"a", "b"} << false;
    // The same long row as in the first case, but in the mode that cuts rows short, where no
    // sideways range may appear.
    QTest::newRow("long row, cut short instead") << false << QStringList{longRow, "b"} << false;
}

// Scrolled to its end, the list shows the end of its widest row.
void ListBoxTest::widestRow_setsTheSidewaysScrollRange()
{
    QFETCH(bool, scrollsToWidestRow);
    QFETCH(QStringList, rows);
    QFETCH(bool, scrolls);
    m_box->setScrollsToWidestRow(scrollsToWidestRow);

    m_box->setRows(rows);
    // Pending layout work has to run before the scroll range is read.
    QApplication::processEvents();

    const QScrollBar &bar = *m_box->horizontalScrollBar();
    QCOMPARE(bar.maximum() > 0, scrolls);
    // The range's end plus the viewport's width is how far right the list can show. With a
    // viewport of 180 pixels and a widest row of 300, the maximum must be at least 120; more is
    // accepted.
    if (scrolls)
        QVERIFY(bar.maximum() + m_box->viewport()->width() >= widestAdvance(*m_box, rows));
}

void ListBoxTest::lineFeed_isDrawnAsAMarkAndKeptInTheRow_data()
{
    QTest::addColumn<bool>("scrollsToWidestRow");
    QTest::newRow("list that cuts rows short") << false;
    QTest::newRow("list that scrolls to its widest row") << true;
}

// "one…" would hide the rest of the row.
void ListBoxTest::lineFeed_isDrawnAsAMarkAndKeptInTheRow()
{
    QFETCH(bool, scrollsToWidestRow);
    m_box->setScrollsToWidestRow(scrollsToWidestRow);

    const QImage withLineFeed = drawnRows(*m_box, {QStringLiteral("one\ntwo\n")});
    // Read before the next drawnRows(), which replaces the rows. The mark belongs to the drawing
    // alone, and the text keeps its line feeds.
    QCOMPARE(m_box->rowText(0), QStringLiteral("one\ntwo\n"));
    // Here the mark itself is in the text, which gives the picture the first one must match pixel
    // for pixel.
    const QImage withMark = drawnRows(*m_box, {QStringLiteral("one\u21B5two\u21B5")});

    QCOMPARE(withLineFeed, withMark);
}

void ListBoxTest::longestRow_showsItsStartAsAShortOneDoes_data()
{
    // Shares the table of the two list modes, so a mode added there is tested here too.
    lineFeed_isDrawnAsAMarkAndKeptInTheRow_data();
}

// Only what can show of a long row is drawn; the start of the row is what shows.
void ListBoxTest::longestRow_showsItsStartAsAShortOneDoes()
{
    QFETCH(bool, scrollsToWidestRow);
    m_box->setScrollsToWidestRow(scrollsToWidestRow);

    const QImage longest = drawnRows(*m_box, {kLongestRow, "b"});
    // 200 characters are still far wider than the 200 pixel window, so both rows overflow and the
    // viewports have equal size. Only the viewport is compared, so differing scroll ranges do not
    // matter.
    const QImage shortRow = drawnRows(*m_box, {kLongestRow.left(200), "b"});

    QCOMPARE(longest, shortRow);
}

void ListBoxTest::pickedRows_areTheTextsAtTheIndexes_data()
{
    QTest::addColumn<std::vector<int>>("picked");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<bool>("all");
    // Picking 0 and 2 from "a", "b", "c" shows "a" and "c": row 1 of the list then has picked
    // index 2.
    QTest::newRow("some") << std::vector<int>{0, 2} << QStringList{"a", "c"} << false;
    QTest::newRow("every one") << std::vector<int>{0, 1, 2} << QStringList{"a", "b", "c"} << false;
    QTest::newRow("none") << std::vector<int>{} << QStringList{} << false;
    // No index list is handed over in this case; the numbers state what pickedIndex() must answer,
    // each row's own number.
    QTest::newRow("all, without numbers") << std::vector<int>{0, 1, 2} << QStringList{"a", "b", "c"} << true;
}

// Shown, read and drawn as if the picked texts had been given.
void ListBoxTest::pickedRows_areTheTextsAtTheIndexes()
{
    QFETCH(std::vector<int>, picked);
    QFETCH(QStringList, rows);
    QFETCH(bool, all);

    const auto texts = std::make_shared<const StringListTexts>(QStringList{"a", "b", "c"});
    const std::vector<int> numbers = picked;
    if (all)
        m_box->setAllRows(texts);
    else
        m_box->setPickedRows(texts, std::make_shared<const std::vector<int>>(picked));
    QApplication::processEvents();
    const QImage drawn = m_box->viewport()->grab().toImage();

    QCOMPARE(m_box->rowCount(), rows.size());
    QCOMPARE(m_box->allRows(), rows);
    for (int row = 0; row < rows.size(); ++row) {
        QCOMPARE(m_box->rowText(row), rows[row]);
        QCOMPARE(m_box->pickedIndex(row), numbers[row]);
    }
    // Last, because drawnRows() gives the same list plain rows and so ends the picked state that
    // the checks above read.
    QCOMPARE(drawn, drawnRows(*m_box, rows));
}

// More rows than a pixel offset in int can reach (300,000,000 rows are some billions of
// pixels high): the last rows show, are drawn where they are and take clicks there.
void ListBoxTest::hundredsOfMillionsOfRows_reachTheirLastRows()
{
    // At 15 pixels a row this would be 4,500,000,000 pixels, against the 2,147,483,647 an int can
    // hold.
    constexpr int count = 300'000'000;
    // Declared before the view, which does not own its model, so that it is destroyed after it.
    NumberedRows rows(count);
    FixedRowListView list;
    list.setModel(&rows);
    list.resize(200, 150);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    list.setFocus();

    QTest::keyClick(&list, Qt::Key_End);

    const QModelIndex last = rows.index(count - 1);
    QCOMPARE(list.currentIndex(), last);
    const QRect lastRect = list.visualRect(last);
    QVERIFY2(list.viewport()->rect().contains(lastRect),
             qPrintable(QStringLiteral("last row at y %1").arg(lastRect.y())));
    // indexAt() must undo visualRect() this far down too, or clicks would land on other rows.
    QCOMPARE(list.indexAt(lastRect.center()), last);
    // Row 299,999,997, two above the last, is still in the viewport after End, so it can be
    // clicked without scrolling.
    const QModelIndex above = rows.index(count - 3);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(above).center());
    QCOMPARE(list.currentIndex(), above);
    QVERIFY(list.selectionModel()->isSelected(above));
    // The first row lies billions of pixels above the viewport; its rectangle must stay above it
    // and not wrap round to a positive position.
    QCOMPARE(list.visualRect(rows.index(0)).bottom() < 0, true);
}

// Drawn in the empty list and told to screen readers as its description; no row is added
// for it, and once rows come the list looks and reads as before.
void ListBoxTest::emptyText_isDrawnAndToldOnlyWhileNoRows()
{
    m_box->setAccessibleDescription(QStringLiteral("The rows"));
    m_box->setRows({});
    QApplication::processEvents();
    // The list with neither rows nor text: the picture that the text must change and that must
    // come back at the end.
    const QImage blank = m_box->viewport()->grab().toImage();
    const QString text = QStringLiteral("Nothing here yet.");

    m_box->setEmptyText(text);
    QApplication::processEvents();
    // The same interface is read throughout, so its answers have to follow the list's present
    // state.
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(m_box);
    QVERIFY(reader);
    QCOMPARE(reader->text(QAccessible::Description), text);
    QCOMPARE(reader->childCount(), 0);
    QCOMPARE(m_box->rowCount(), 0);
    QVERIFY(m_box->viewport()->grab().toImage() != blank);

    m_box->setRows({"zero"});
    QCOMPARE(reader->text(QAccessible::Description), QStringLiteral("The rows"));
    // The text was not set again: the list keeps it while rows are shown and brings it back when
    // they go.
    m_box->setRows({});
    QCOMPARE(reader->text(QAccessible::Description), text);
    // A new text while the list stays empty replaces the old one, not the list's own.
    const QString other = QStringLiteral("Nothing matches.");
    m_box->setEmptyText(other);
    QCOMPARE(reader->text(QAccessible::Description), other);
    m_box->setRows({"zero"});
    QCOMPARE(reader->text(QAccessible::Description), QStringLiteral("The rows"));
    m_box->setRows({});
    // An empty string takes the text away, so the list's own description and the blank picture
    // return although there are still no rows.
    m_box->setEmptyText(QString());
    QApplication::processEvents();
    QCOMPARE(reader->text(QAccessible::Description), QStringLiteral("The rows"));
    QCOMPARE(m_box->viewport()->grab().toImage(), blank);
}

// Supplies main() with a QApplication. The moc output is included below because the Q_OBJECT class
// is defined in this source and not in a header.
QTEST_MAIN(ListBoxTest)
#include "list_box_test.moc"
