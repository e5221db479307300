/*
 * Checks what the viewer's lists put on the clipboard through Ctrl+C and through the Copy and Copy
 * All entries of their context menus. Each test starts with a new window in which the first
 * function is selected, which fills the text and description lists, and with a known word on the
 * clipboard, so a copy that did nothing is noticed. Menu tests go through withContextMenu, which
 * queues the work on the menu before it opens the menu.
 */
#include "tests/support/viewer_window.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

// Copying from the real window's lists: Ctrl+C and the context menu.
class ListCopyTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void ctrlC_copiesSelectedRow_data();
    void ctrlC_copiesSelectedRow();
    void ctrlC_withNoRowSelected_leavesClipboard();
    void contextMenu_offersCopyAndInTextListsCopyAll_data();
    void contextMenu_offersCopyAndInTextListsCopyAll();
    void copyAll_copiesWholeTextWithPlatformLineBreaks_data();
    void copyAll_copiesWholeTextWithPlatformLineBreaks();

private:
    QTemporaryDir m_folder;
    std::unique_ptr<ViewerWindow> m_viewer;
};

namespace {

// Four lines, the third one empty. The indentation, the double space and the CR LF line ends are
// there to show what a copy keeps and what it changes.
const QString kFunctionText = QStringLiteral("Spin(actor, turns)\r\n  turns  at least 1\r\n\r\nend\r\n");
// The curly apostrophe has to survive the way through the library file, the list and the
// clipboard.
const QString kDescription = QStringLiteral("Turns the actor’s head.\r\nTwice.\r\n");

// Opens the list's context menu and hands its entries to `act` while it is open.
void withContextMenu(ListBox &list, const std::function<void(QMenu &)> &act)
{
    // Queued before the menu opens, because the menu runs its own event loop and holds up the
    // sendEvent call below until it closes. The timer fires inside that loop. `act` is copied into
    // the timer's callback.
    QTimer::singleShot(0, [act] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        // Leaves only this callback; the test function that opened the menu goes on and has to
        // check its own results.
        QVERIFY(menu);
        act(*menu);
        // Triggering an action from code doesn't close the menu, so without this the menu's event
        // loop would go on running.
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                            list.viewport()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(list.viewport(), &event);
}

QStringList entryTexts(const QMenu &menu)
{
    QStringList texts;
    for (const QAction *action : menu.actions())
        texts.append(action->text());
    return texts;
}

} // namespace

// Hum has neither description nor text; it is there to give the category list a second row,
// "Sound".
void ListCopyTest::initTestCase()
{
    QVERIFY(m_folder.isValid());
    writeLibrary(m_folder.path(),
                 {{{}, QStringLiteral("Motion"), QStringLiteral("Spin"), kDescription, kFunctionText, {}},
                  {{}, QStringLiteral("Sound"), QStringLiteral("Hum"), {}, {}, {}}});
}

// The first function clicked: every list has rows.
void ListCopyTest::init()
{
    m_viewer = std::make_unique<ViewerWindow>();
    QCOMPARE(m_viewer->loadFrom(m_folder.path()), QString());
    m_viewer->list("lstFunctions").selectRow(0);
    // The clipboard outlives the window, so it is set anew here; otherwise a text copied by the
    // previous test could make the next one pass.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
}

void ListCopyTest::cleanup()
{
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
    // The leading spaces stay, while neither the CR nor the LF of the line end is copied.
    QTest::newRow("later text line, without its line feed") << "lstFuncView" << 1 << "  turns  at least 1";
    // Copying an empty row replaces "before" with an empty text, unlike Ctrl+C with no row
    // selected, which leaves it alone.
    QTest::newRow("empty text line") << "lstFuncView" << 2 << "";
    QTest::newRow("description line") << "lstDesc" << 0 << "Turns the actor’s head.";
}

void ListCopyTest::ctrlC_copiesSelectedRow()
{
    QFETCH(QString, list);
    QFETCH(int, row);
    QFETCH(QString, copied);
    ListBox &listBox = m_viewer->list(list.toLatin1());
    listBox.selectRow(row);
    listBox.setFocus();

    QTest::keyClick(&listBox, Qt::Key_C, Qt::ControlModifier);

    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
}

// The description list has rows from init but no selected one, and taking the focus must not make
// Ctrl+C copy its current row.
void ListCopyTest::ctrlC_withNoRowSelected_leavesClipboard()
{
    ListBox &descriptions = m_viewer->list("lstDesc");
    descriptions.setFocus();

    QTest::keyClick(&descriptions, Qt::Key_C, Qt::ControlModifier);

    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
}

void ListCopyTest::contextMenu_offersCopyAndInTextListsCopyAll_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("entries");

    // The lists of names offer one entry; the two lists that show a longer text line by line offer
    // Copy All too.
    const QStringList copy{QStringLiteral("Copy")};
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
    // Copy acts on the selected row, so one is selected before the menu opens.
    listBox.selectRow(0);
    QStringList offered;

    withContextMenu(listBox, [&offered](QMenu &menu) {
        offered = entryTexts(menu);
        // Copy is the first entry in both menus, so triggering it must yield the selected row
        // alone, even where Copy All is offered.
        menu.actions().constFirst()->trigger();
    });

    QCOMPARE(offered, entries);
    QCOMPARE(QGuiApplication::clipboard()->text(), listBox.rowText(0));
}

void ListCopyTest::copyAll_copiesWholeTextWithPlatformLineBreaks_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("copied");

    // Each CR LF becomes a single line feed. The empty line and the line break at the very end are
    // kept, so the text is not just the rows joined together.
    QTest::newRow("function text") << "lstFuncView"
                                   << "Spin(actor, turns)\n  turns  at least 1\n\nend\n";
    QTest::newRow("description") << "lstDesc"
                                 << "Turns the actor’s head.\nTwice.\n";
}

void ListCopyTest::copyAll_copiesWholeTextWithPlatformLineBreaks()
{
    QFETCH(QString, list);
    QFETCH(QString, copied);

    // No row is selected here: Copy All, the last entry, works without a selection.
    withContextMenu(m_viewer->list(list.toLatin1()),
                    [](QMenu &menu) { menu.actions().constLast()->trigger(); });

    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
}

QTEST_MAIN(ListCopyTest)
#include "list_copy_test.moc"
