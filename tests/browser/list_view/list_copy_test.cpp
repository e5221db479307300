// SPDX-License-Identifier: MIT
#include "tests/support/viewer_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

using MenuKey = void (*)(ListBox &);
// The declaration lets a plain function pointer travel as test data: addColumn<MenuKey>() and
// QFETCH pass values through Qt's meta-type system.
Q_DECLARE_METATYPE(MenuKey)

// Copying from the real window's lists: Ctrl+C and the context menu.
class ListCopyTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    // Qt Test calls init() and cleanup() around each data row, not just around each test function,
    // so a test may change selection, filter or clipboard without affecting the next row.
    void init();
    void cleanup();

    // Qt Test pairs a slot with its data by name: the `_data` slot fills the table, and the slot
    // of the same name without the suffix runs once per row. Renaming one without the other breaks
    // the pair.
    void ctrlC_copiesSelectedRow_data();
    void ctrlC_copiesSelectedRow();
    void ctrlC_withNoRowSelected_leavesClipboard();
    void contextMenu_offersCopyAndInTextListsCopyAll_data();
    void contextMenu_offersCopyAndInTextListsCopyAll();
    void copyAll_copiesWholeTextWithPlatformLineBreaks_data();
    void copyAll_copiesWholeTextWithPlatformLineBreaks();
    void rightClick_copiesRowUnderPointerAndChangesNothing_data();
    void rightClick_copiesRowUnderPointerAndChangesNothing();
    void contextMenu_disablesWhatWouldCopyNothing_data();
    void contextMenu_disablesWhatWouldCopyNothing();
    void rightClickOnDisabledList_opensNoMenu();
    void keyboardMenu_isForTheSelectedRow_data();
    void keyboardMenu_isForTheSelectedRow();

private:
    // Holds the library that initTestCase() writes once. The tests only load from it, so they can
    // share it.
    QTemporaryDir m_folder;
    std::unique_ptr<ViewerWindow> m_viewer;
};

namespace {

// Row 1 has leading and doubled spaces, row 2 is empty, and the text ends with a break; the tests
// below expect all of these to survive copying. The CRLF breaks must not show up in a copied row.
const QString kFunctionText = QStringLiteral("Spin(actor, turns)\r\n  turns  at least 1\r\n\r\nend\r\n");
const QString kDescription = QStringLiteral("Turns the actor’s head.\r\nTwice.\r\n");

// The Menu key as the window system reports it: a keyboard context-menu request on the
// window, which Qt hands to the focused widget.
void pressMenuKey(ListBox &list)
{
    QWindow *window = list.window()->windowHandle();
    // The position given is the window's own corner, not a point on a row, so the list has to find
    // the row from its selection.
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(), window->mapToGlobal(QPoint()));
    QApplication::sendEvent(window, &event);
}

void pressShiftF10(ListBox &list)
{
    // The key goes to the window rather than to the list, so that it takes Qt's own path to the
    // widget with the focus.
    QTest::keyClick(list.window()->windowHandle(), Qt::Key_F10, Qt::ShiftModifier);
}

// Hands the menu to `act` once it is open, and closes it; events that lead up to it (a
// modifier's own press) may run first. A menu that does not open fails the test.
void whenMenuOpens(const std::function<void(QMenu &)> &act, int triesLeft = 100)
{
    // The first look comes as soon as events are processed, the later ones 10 ms apart. Counting
    // down from 100 to 0 gives 100 waits, so a menu has about one second to open.
    QTimer::singleShot(triesLeft == 100 ? 0 : 10, [act, triesLeft] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu && triesLeft > 0) {
            whenMenuOpens(act, triesLeft - 1);
            return;
        }
        // On failure the macro returns from the lambda, so the null menu is not used below.
        QVERIFY2(menu, "no menu opened");
        act(*menu);
        // Triggering an action from code does not close the menu, so it has to be closed here,
        // after `act` is done with its entries.
        menu->close();
    });
}

// Opens the focused list's context menu from the keyboard and hands its entries to `act`
// while it is open.
void withContextMenu(ListBox &list, const std::function<void(QMenu &)> &act, MenuKey key = pressMenuKey)
{
    // Both key functions address the window, and only the focus decides which list receives the
    // request.
    list.setFocus();
    // The timer must be set before the key is sent. The callers' lambdas write to locals that are
    // compared as soon as this function returns, so `act` has to run while the key is being
    // handled.
    whenMenuOpens(act);
    key(list);
}

QPoint rowCentre(const ListBox &list, int row)
{
    // visualRect() gives viewport coordinates, so a caller that sends the event to the window must
    // map the point first.
    return list.visualRect(list.model()->index(row, 0)).center();
}

// A right-click as the window system delivers it: the press, the context menu it opens,
// the release.
void rightClick(ListBox &list, const QPoint &where, const std::function<void(QMenu &)> &act)
{
    whenMenuOpens(act);
    QWindow *window = list.window()->windowHandle();
    const QPoint inWindow = list.viewport()->mapTo(list.window(), where);
    QTest::mouseClick(window, Qt::RightButton, {}, inWindow);
}

// The list's own copy action, which Ctrl+C must reach: in a window that is not active,
// Qt's item view would copy the current row itself.
QAction *copyAction(ListBox &list)
{
    for (QAction *action : list.actions()) {
        // Returns the first action whose shortcut is the platform's standard copy key. The result
        // is null if the list has none, so the tests verify it before they attach a spy.
        if (action->shortcut() == QKeySequence::Copy)
            return action;
    }
    return nullptr;
}

QStringList entryTexts(const QMenu &menu)
{
    QStringList texts;
    for (const QAction *action : menu.actions())
        texts.append(action->text());
    return texts;
}

} // namespace

void ListCopyTest::initTestCase()
{
    QVERIFY(m_folder.isValid());
    // Two functions share a category and the third has its own, so switching category would change
    // the function list. Twirl has neither description nor text: showing it leaves both text lists
    // empty.
    writeLibrary(m_folder.path(),
                 {{{}, QStringLiteral("Motion"), QStringLiteral("Spin"), kDescription, kFunctionText, {}},
                  {{}, QStringLiteral("Motion"), QStringLiteral("Twirl"), {}, {}, {}},
                  {{}, QStringLiteral("Sound"), QStringLiteral("Hum"), {}, {}, {}}});
}

// The first function clicked: every list has rows.
void ListCopyTest::init()
{
    m_viewer = std::make_unique<ViewerWindow>();
    QCOMPARE(m_viewer->loadFrom(m_folder.path()), QString());
    // Selecting from code also fills the text and description lists, which many tests use without
    // a further step. No row is selected in those two lists yet.
    m_viewer->list("lstFunctions").setSelectedIndex(0);
    // A marker: a test that expects no copy checks that this text is still there.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    // Shortcuts reach only the active window.
    m_viewer->window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&m_viewer->window()));
}

void ListCopyTest::cleanup()
{
    // The window goes before init() builds the next one, also after a failed test, as Qt Test runs
    // cleanup() then too.
    m_viewer.reset();
}

void ListCopyTest::ctrlC_copiesSelectedRow_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("copied");

    QTest::newRow("function") << "lstFunctions" << 0 << "Spin";
    QTest::newRow("category") << "lstCat" << 1 << "Sound";
    QTest::newRow("first text line") << "lstFuncView" << 0 << "Spin(actor, turns)";
    QTest::newRow("later text line, without its line feed") << "lstFuncView" << 1 << "  turns  at least 1";
    // An empty row is still a row: the clipboard must become empty, not keep "before".
    QTest::newRow("empty text line") << "lstFuncView" << 2 << "";
    QTest::newRow("description line") << "lstDesc" << 0 << "Turns the actor’s head.";
}

void ListCopyTest::ctrlC_copiesSelectedRow()
{
    QFETCH(QString, list);
    QFETCH(int, row);
    QFETCH(QString, copied);
    ListBox &listBox = m_viewer->list(list.toLatin1());
    listBox.setSelectedIndex(row);
    listBox.setFocus();
    QVERIFY(copyAction(listBox));
    // The text alone would not show who copied it. The spy proves that the list's own action ran,
    // and that it ran exactly once.
    QSignalSpy copies(copyAction(listBox), &QAction::triggered);

    QTest::keyClick(&listBox, Qt::Key_C, Qt::ControlModifier);

    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    QCOMPARE(copies.count(), 1);
}

void ListCopyTest::ctrlC_withNoRowSelected_leavesClipboard()
{
    ListBox &descriptions = m_viewer->list("lstDesc");
    descriptions.setFocus();
    // Taking the focus made the first row current, though not selected: Qt's own copy
    // would copy it.
    QVERIFY(descriptions.currentIndex().isValid());
    QVERIFY(copyAction(descriptions));
    QSignalSpy copies(copyAction(descriptions), &QAction::triggered);

    QTest::keyClick(&descriptions, Qt::Key_C, Qt::ControlModifier);

    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    // The action does fire, so it is not disabled for want of a selection. It must itself notice
    // that no row is selected and leave the clipboard alone.
    QCOMPARE(copies.count(), 1);
}

void ListCopyTest::contextMenu_offersCopyAndInTextListsCopyAll_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("entries");

    const QStringList copy{QStringLiteral("Copy")};
    // The order matters as well as the texts: other tests take the first entry as Copy and the
    // last as Copy All.
    const QStringList copyAndAll{QStringLiteral("Copy"), QStringLiteral("Copy All")};
    QTest::newRow("functions") << "lstFunctions" << copy;
    QTest::newRow("categories") << "lstCat" << copy;
    QTest::newRow("function text") << "lstFuncView" << copyAndAll;
    QTest::newRow("description") << "lstDesc" << copyAndAll;
}

void ListCopyTest::contextMenu_offersCopyAndInTextListsCopyAll()
{
    QFETCH(QString, list);
    QFETCH(QStringList, entries);
    ListBox &listBox = m_viewer->list(list.toLatin1());
    listBox.setSelectedIndex(0);
    QStringList offered;

    withContextMenu(listBox, [&offered](QMenu &menu) {
        offered = entryTexts(menu);
        // The entry is triggered while the menu is still open, so the row it copies must be known
        // by then; here that is the selected row 0.
        menu.actions().constFirst()->trigger();
    });

    QCOMPARE(offered, entries);
    QCOMPARE(QGuiApplication::clipboard()->text(), listBox.rowText(0));
}

void ListCopyTest::copyAll_copiesWholeTextWithPlatformLineBreaks_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("copied");

    // Four CRLF breaks in the source become four "\n" in the text read back from the clipboard.
    // The empty line stays, as does the break after "end".
    QTest::newRow("function text") << "lstFuncView"
                                   << "Spin(actor, turns)\n  turns  at least 1\n\nend\n";
    QTest::newRow("description") << "lstDesc"
                                 << "Turns the actor’s head.\nTwice.\n";
}

void ListCopyTest::copyAll_copiesWholeTextWithPlatformLineBreaks()
{
    QFETCH(QString, list);
    QFETCH(QString, copied);

    // No row has been selected in either text list, so Copy All must work without a selection.
    withContextMenu(m_viewer->list(list.toLatin1()),
                    [](QMenu &menu) { menu.actions().constLast()->trigger(); });

    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
}

void ListCopyTest::rightClick_copiesRowUnderPointerAndChangesNothing_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("row");

    QTest::newRow("category") << "lstCat" << 1;
    QTest::newRow("function") << "lstFunctions" << 1;
    // Row 2 is the empty line, so a successful copy replaces "before" with an empty text.
    QTest::newRow("function text") << "lstFuncView" << 2;
    QTest::newRow("description") << "lstDesc" << 1;
}

// The category list's click would switch the category and rebuild the function list.
void ListCopyTest::rightClick_copiesRowUnderPointerAndChangesNothing()
{
    QFETCH(QString, list);
    QFETCH(int, row);
    // The click is aimed by position, so the window has to be on screen with its rows laid out
    // before the point is computed.
    QVERIFY(QTest::qWaitForWindowExposed(&m_viewer->window()));
    ListBox &listBox = m_viewer->list(list.toLatin1());
    // All four lists are recorded, not just the one clicked, because a click in one list can
    // refill another.
    const QList<QByteArray> names{"lstFunctions", "lstCat", "lstFuncView", "lstDesc"};
    QList<QStringList> rowsBefore;
    QList<int> selectedBefore;
    // A QSignalSpy is a QObject and cannot be copied, so the list holds shared pointers to the
    // spies.
    QList<std::shared_ptr<QSignalSpy>> clicks;
    for (const QByteArray &name : names) {
        rowsBefore.append(m_viewer->rows(name));
        selectedBefore.append(m_viewer->list(name).selectedIndex());
        clicks.append(std::make_shared<QSignalSpy>(&m_viewer->list(name), &ListBox::rowClicked));
    }
    // If the row were already selected, copying the selected row would pass for copying the row
    // under the pointer.
    QVERIFY(row < listBox.rowCount() && listBox.selectedIndex() != row);
    QStringList offered;

    rightClick(listBox, rowCentre(listBox, row), [&offered](QMenu &menu) {
        offered = entryTexts(menu);
        menu.actions().constFirst()->trigger();
    });

    QVERIFY(!offered.isEmpty());
    QCOMPARE(QGuiApplication::clipboard()->text(), listBox.rowText(row));
    for (qsizetype at = 0; at < names.size(); ++at) {
        QCOMPARE(m_viewer->rows(names[at]), rowsBefore[at]);
        QCOMPARE(m_viewer->list(names[at]).selectedIndex(), selectedBefore[at]);
        // An unchanged selection is not enough: a reported click could still set off the work of a
        // normal click.
        QCOMPARE(clicks[at]->count(), 0);
    }
}

void ListCopyTest::contextMenu_disablesWhatWouldCopyNothing_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("functionShown"); // the function clicked first
    QTest::addColumn<bool>("belowRows");    // opened with the mouse below the last row
    QTest::addColumn<QList<bool>>("enabled");

    QTest::newRow("on a row") << "lstFuncView" << 0 << false << QList<bool>{true, true};
    // Copy depends on the row under the pointer, Copy All on the list having rows. Below the rows
    // of a filled list, Copy is off and Copy All stays on.
    QTest::newRow("below the rows") << "lstFuncView" << 0 << true << QList<bool>{false, true};
    QTest::newRow("below the categories") << "lstCat" << 0 << true << QList<bool>{false};
    // Function 1 is Twirl, whose text is empty. Without rows there is no row centre to aim at, so
    // the click goes below the rows.
    QTest::newRow("empty text list") << "lstFuncView" << 1 << true << QList<bool>{false, false};
    QTest::newRow("empty description") << "lstDesc" << 1 << true << QList<bool>{false, false};
}

void ListCopyTest::contextMenu_disablesWhatWouldCopyNothing()
{
    QFETCH(QString, list);
    QFETCH(int, functionShown);
    QFETCH(bool, belowRows);
    QFETCH(QList<bool>, enabled);
    QVERIFY(QTest::qWaitForWindowExposed(&m_viewer->window()));
    m_viewer->list("lstFunctions").setSelectedIndex(functionShown);
    ListBox &listBox = m_viewer->list(list.toLatin1());
    // Five pixels above the lower edge lies below the last row only because these lists are too
    // short to fill their viewport.
    const QPoint where = belowRows ? QPoint(10, listBox.viewport()->height() - 5) : rowCentre(listBox, 0);
    QList<bool> offered;

    rightClick(listBox, where, [&offered](QMenu &menu) {
        for (const QAction *action : menu.actions())
            offered.append(action->isEnabled());
    });

    QCOMPARE(offered, enabled);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
}

// With the filter off the category list takes no input.
void ListCopyTest::rightClickOnDisabledList_opensNoMenu()
{
    QVERIFY(QTest::qWaitForWindowExposed(&m_viewer->window()));
    QTest::mouseClick(&m_viewer->child<QCheckBox>("chkCat"), Qt::LeftButton);
    ListBox &categories = m_viewer->list("lstCat");
    QVERIFY(!categories.isEnabled());
    bool menuOpened = false;
    // whenMenuOpens() would fail the test when no menu appears, which is the result wanted here.
    // This timer looks once, and closes a menu that did open so that it cannot hold up the test.
    QTimer::singleShot(0, [&menuOpened] {
        if (QWidget *popup = QApplication::activePopupWidget()) {
            menuOpened = true;
            popup->close();
        }
    });

    // The click is sent to the window, so Qt itself decides what a disabled list gets to see.
    QTest::mouseClick(categories.window()->windowHandle(), Qt::RightButton, {},
                      categories.viewport()->mapTo(categories.window(), rowCentre(categories, 0)));
    // Gives the timer a turn of the event loop; otherwise `menuOpened` could be read before
    // anything had looked for a menu.
    QTest::qWait(1);

    QVERIFY(!menuOpened);
}

void ListCopyTest::keyboardMenu_isForTheSelectedRow_data()
{
    QTest::addColumn<MenuKey>("key");
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QList<bool>>("enabled");
    QTest::addColumn<QString>("copied"); // by the first entry

    // The cast turns the function's name into a pointer of exactly the column's type, which the
    // data table requires.
    QTest::newRow("Menu key, function")
        << MenuKey(pressMenuKey) << "lstFunctions" << 1 << QList<bool>{true} << "Twirl";
    QTest::newRow("Shift+F10, function")
        << MenuKey(pressShiftF10) << "lstFunctions" << 1 << QList<bool>{true} << "Twirl";
    QTest::newRow("Menu key, text line")
        << MenuKey(pressMenuKey) << "lstFuncView" << 1 << QList<bool>{true, true} << "  turns  at least 1";
    QTest::newRow("Shift+F10, description")
        << MenuKey(pressShiftF10) << "lstDesc" << 1 << QList<bool>{true, true} << "Twice.";
    // A row of -1 stands for no selection. Copy is then disabled, and the clipboard is expected to
    // keep the "before" set by init().
    QTest::newRow("Menu key, nothing selected")
        << MenuKey(pressMenuKey) << "lstFuncView" << -1 << QList<bool>{false, true} << "before";
    QTest::newRow("Shift+F10, nothing selected")
        << MenuKey(pressShiftF10) << "lstDesc" << -1 << QList<bool>{false, true} << "before";
}

void ListCopyTest::keyboardMenu_isForTheSelectedRow()
{
    QFETCH(MenuKey, key);
    QFETCH(QString, list);
    QFETCH(int, selected);
    QFETCH(QList<bool>, enabled);
    QFETCH(QString, copied);
    ListBox &listBox = m_viewer->list(list.toLatin1());
    // For -1 the list stays as init() left it. Taking the focus may still make row 0 current, so
    // the menu must go by the selection and not by the current row.
    if (selected >= 0)
        listBox.setSelectedIndex(selected);
    QList<bool> offered;

    withContextMenu(
        listBox,
        [&offered](QMenu &menu) {
            for (const QAction *action : menu.actions())
                offered.append(action->isEnabled());
            // trigger() does nothing on a disabled action, so the same call serves the rows where
            // nothing may be copied.
            menu.actions().constFirst()->trigger();
        },
        key);

    QCOMPARE(offered, enabled);
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
}

// The clipboard and the widgets need a QApplication, which this macro creates. The .moc file is
// included because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(ListCopyTest)
#include "list_copy_test.moc"
