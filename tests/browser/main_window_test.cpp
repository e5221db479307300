// SPDX-License-Identifier: MIT
#include "tests/support/viewer_window.h"

#include "library/writer/library_bytes.h"
#include "tests/support/file_dialog_parts.h"
#include "tests/support/modal_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolTip>

#include <memory>

namespace {

// A control of the window as laid out in twips; tab indexes order the controls that take focus.
struct Control {
    // The QObject object name, by which control() finds the widget; it also serves as the name of
    // the test's data row.
    const char *name;
    // Handed to QObject::inherits(), so a class derived from the named one passes as well.
    const char *kind;
    // Null leaves the widget's text unchecked; an empty string requires an empty text but skips
    // the check that it fits its box.
    const char *caption;
    QRect twips;
    // Labels hold a number here too, so the tab stops run with gaps: 0, 2, 3, 4, 6 and so on.
    int tabIndex;
    // Read just for widgets that are QAbstractButtons; the false in the other rows has no effect.
    bool checked;
};

const Control kControls[] = {
    {"lstFunctions", "ListBox", nullptr, {120, 360, 4455, 2790}, 0, false},
    {"Label1_0", "QLabel", "Functions:", {120, 120, 735, 195}, 1, false},
    {"lstCat", "ListBox", nullptr, {4680, 360, 4335, 2790}, 2, false},
    {"optSearch1", "QRadioButton", "First Letters", {9360, 600, 1335, 195}, 3, true},
    {"optSearch2", "QRadioButton", "InStr", {9360, 840, 735, 195}, 4, false},
    {"Label1_2", "QLabel", "Search Style:", {9120, 360, 945, 195}, 5, false},
    {"txtFuncSearch", "QLineEdit", "", {120, 3240, 4335, 285}, 6, false},
    {"txtCatSearch", "QLineEdit", "", {4680, 3240, 4335, 285}, 7, false},
    {"chkCat", "QCheckBox", "Categories:", {4680, 120, 1215, 255}, 8, true},
    {"lstFuncView", "ListBox", nullptr, {120, 3840, 10455, 2010}, 9, false},
    {"Label1_1", "QLabel", "The Function:", {120, 3600, 990, 195}, 10, false},
    {"lstDesc", "ListBox", nullptr, {120, 6240, 10455, 840}, 11, false},
    {"Label1_3", "QLabel", "Vorlane description of Function (if exists)", {120, 6000, 2835, 195}, 12, false},
};

// At 15 twips to the pixel, lstFunctions at {120, 360, 4455, 2790} becomes {8, 24, 297, 186}. The
// division is an integer one, so a table entry that is not a multiple of 15 would lose its
// fraction; the present entries all divide evenly.
QRect pixelsFromTwips(const QRect &twips)
{
    return {twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15};
}

bool takesTabFocus(const char *kind)
{
    return qstrcmp(kind, "QLabel") != 0;
}

// The control that follows in tab order, the first one following the last.
QString nextTabStopInTable(int tabIndex)
{
    // One pass finds both the lowest index above the given one and the lowest index overall. From
    // 0 the answer is lstCat (2), since label 1 is skipped; from 11 only label 12 lies above, so
    // next stays null and the result wraps round to lstFunctions.
    const Control *next = nullptr;
    const Control *first = nullptr;
    for (const Control &control : kControls) {
        if (!takesTabFocus(control.kind))
            continue;
        if (!first || control.tabIndex < first->tabIndex)
            first = &control;
        if (control.tabIndex > tabIndex && (!next || control.tabIndex < next->tabIndex))
            next = &control;
    }
    return QLatin1String((next ? next : first)->name);
}

QWidget *nextTabStop(QWidget *widget)
{
    // The focus chain is a ring that also holds widgets Tab does not stop at, such as the labels,
    // so those are stepped over. Coming back to the starting widget ends the walk, which keeps it
    // finite when there is no other tab stop.
    QWidget *next = widget->nextInFocusChain();
    while (next != widget && !((next->focusPolicy() & Qt::TabFocus) && next->isEnabled()))
        next = next->nextInFocusChain();
    return next;
}

// "objectName 'caption'" for every menu and entry, entries indented, shortcuts appended.
QStringList describeMenus(const QMenuBar &bar)
{
    // The two-argument arg() fills both places at once, so a percent sign in a name is not taken
    // for a place marker. Separators are written as '-' whatever their text, and a shortcut added
    // to an entry changes its line and so fails the menu test.
    const auto describe = [](const QString &name, const QAction *action) {
        QString text =
            QStringLiteral("%1 '%2'").arg(name, action->isSeparator() ? QStringLiteral("-") : action->text());
        for (const QKeySequence &shortcut : action->shortcuts())
            text += QLatin1Char(' ') + shortcut.toString();
        return text;
    };
    QStringList lines;
    for (const QAction *menuAction : bar.actions()) {
        // Each action on the bar has to carry a menu, because its menu() is used without a null
        // check.
        lines.append(describe(menuAction->menu()->objectName(), menuAction));
        for (const QAction *item : menuAction->menu()->actions())
            lines.append(QStringLiteral("  ") + describe(item->objectName(), item));
    }
    return lines;
}

// What a user reads in a tool tip: its text, rendered as Qt renders it, with the number
// of images and tables the rendering holds.
struct RenderedToolTip {
    QString text;
    int images = 0;
    int tables = 0;
};

RenderedToolTip rendered(const QString &toolTip)
{
    QTextDocument document;
    // Qt's tool tip label makes the same guess between rich and plain text, so the document reads
    // the string the way the tip does.
    if (Qt::mightBeRichText(toolTip))
        document.setHtml(toolTip);
    else
        document.setPlainText(toolTip);
    // toPlainText() turns non-breaking spaces into ordinary ones, so a tip that uses them to keep
    // white space still compares equal to the original text.
    RenderedToolTip shown{document.toPlainText()};
    // An inline image is a text fragment with an image format, so it is found by walking the
    // fragments of each block; the plain text alone would not identify it.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            shown.images += fragment.fragment().charFormat().isImageFormat() ? 1 : 0;
    }
    // A table is a frame of the document. Only direct children of the root frame are counted, so a
    // table nested in another adds nothing, but a single outer table already makes the count
    // nonzero.
    shown.tables = int(document.rootFrame()->childFrames().size());
    return shown;
}

// A small image in the folder, named shown.png: a path that markup could fetch.
QString imageIn(const QTemporaryDir &folder)
{
    const QString image = folder.filePath(QStringLiteral("shown.png"));
    // QVERIFY returns without a value and so cannot be used in a function that returns a QString;
    // qFatal ends the whole test program instead. The pixels are left unset because only a
    // loadable file is needed.
    if (!folder.isValid() || !QImage(4, 4, QImage::Format_RGB32).save(image))
        qFatal("cannot write the test image");
    return image;
}

// Rests the pointer on the list: Qt shows the list's tool tip.
QString toolTipShownOver(ListBox &list)
{
    const QPoint where(5, 5);
    // The event goes to the viewport, which is the widget under the pointer in a scroll area, and
    // the position is in its coordinates. sendEvent() delivers it before returning, so the tip's
    // state can be read straight away.
    QHelpEvent event(QEvent::ToolTip, where, list.viewport()->mapToGlobal(where));
    QApplication::sendEvent(list.viewport(), &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// The tool tip on the screen.
const QWidget *shownToolTip()
{
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    // QTipLabel is private to Qt, so it can be recognised only by its class name. The visibility
    // check passes over a tip that is hidden but not yet deleted.
    const auto tip = std::find_if(windows.cbegin(), windows.cend(), [](const QWidget *window) {
        return window->inherits("QTipLabel") && window->isVisible();
    });
    return tip == windows.cend() ? nullptr : *tip;
}

} // namespace

// Qt Test calls init() and cleanup() around each data row, not just around each function, so every
// row starts with a new window and may change its widgets freely. A slot ending in _data fills the
// table for the slot of the same name without that ending.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void controls_matchTheControlTable_data();
    void controls_matchTheControlTable();
    void window_hasFixedSizeAndNoMinimizeOrMaximize();
    void maximiseOrFullScreenRequest_isUndone_data();
    void maximiseOrFullScreenRequest_isUndone();
    void menus_matchTheMenuTable();
    void start_focusIsOnFunctionList();
    void optionButtons_areOneGroup();
    void lists_keepRowsInTheOrderAdded_data();
    void lists_keepRowsInTheOrderAdded();
    void lists_holdOnlyTheDelegateThatDrawsThem_data() { lists_keepRowsInTheOrderAdded_data(); }
    void lists_holdOnlyTheDelegateThatDrawsThem();
    void textsFromFile_showLiterally_data();
    void textsFromFile_showLiterally();
    void failureMessage_showsFileNameLiterally_data();
    void failureMessage_showsFileNameLiterally();
    void emptyTexts_leaveNoToolTip_data();
    void emptyTexts_leaveNoToolTip();
    void load_showsBusyCursorUntilListsAreBuilt_data();
    void load_showsBusyCursorUntilListsAreBuilt();
    void toolTip_showsTheRowOnOneLineWithinTheScreen_data();
    void toolTip_showsTheRowOnOneLineWithinTheScreen();
    void control_usesTheDesktopsFonts_data();
    void control_usesTheDesktopsFonts();
    void captions_shareTheLargestSizeAtWhichAllFit_data();
    void captions_shareTheLargestSizeAtWhichAllFit();

private:
    // Valid only while m_viewer holds a window, which is from init() to cleanup().
    MainWindow &window() const { return m_viewer->window(); }
    // Gives null when no descendant has both this object name and the requested type, so a wrong
    // type looks the same as a missing widget.
    template <typename Widget = QWidget> Widget *control(const char *name) const
    {
        return window().findChild<Widget *>(QLatin1String(name));
    }

    std::unique_ptr<ViewerWindow> m_viewer;
};

void MainWindowTest::init()
{
    m_viewer = std::make_unique<ViewerWindow>();
    // Geometry, focus and tool tips are meaningful only once the window is on screen. If this
    // check fails, Qt Test skips the test function for that row.
    QVERIFY(QTest::qWaitForWindowExposed(&window()));
}

void MainWindowTest::cleanup()
{
    m_viewer.reset();
}

void MainWindowTest::controls_matchTheControlTable_data()
{
    QTest::addColumn<int>("row");
    // The index is passed rather than the Control itself, which is not a type registered with Qt's
    // meta-object system.
    for (int row = 0; row < int(std::size(kControls)); ++row)
        QTest::newRow(kControls[row].name) << row;
}

void MainWindowTest::controls_matchTheControlTable()
{
    QFETCH(int, row);
    const Control &expected = kControls[row];
    QWidget *widget = control(expected.name);
    QVERIFY(widget);
    QVERIFY(widget->inherits(expected.kind));
    // geometry() is relative to the parent, so the comparison with the table holds only if the
    // parent is the central widget.
    QCOMPARE(widget->parentWidget(), window().centralWidget());
    QCOMPARE(widget->geometry(), pixelsFromTwips(expected.twips));
    QVERIFY(widget->isVisible());
    QVERIFY(widget->isEnabled());

    if (expected.caption) {
        // Labels, line edits and buttons all have a "text" property, so one check serves them
        // without a cast.
        QCOMPARE(widget->property("text").toString(), QString::fromUtf8(expected.caption));
        if (*expected.caption) {
            // A size hint wider than the box would mean a clipped caption. The boxes are low as
            // well: 195 twips leave 13 pixels for the font's height.
            QVERIFY2(widget->sizeHint().width() <= widget->width(),
                     qPrintable(QStringLiteral("needs %1 px").arg(widget->sizeHint().width())));
            QVERIFY(widget->fontMetrics().height() <= widget->height());
        }
    }
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        QCOMPARE(button->isChecked(), expected.checked);
    if (auto *list = qobject_cast<ListBox *>(widget))
        QCOMPARE(list->model()->rowCount(), 0);

    if (takesTabFocus(expected.kind))
        QCOMPARE(nextTabStop(widget)->objectName(), nextTabStopInTable(expected.tabIndex));
    else
        QCOMPARE(widget->focusPolicy(), Qt::NoFocus);
}

void MainWindowTest::window_hasFixedSizeAndNoMinimizeOrMaximize()
{
    QCOMPARE(window().objectName(), QStringLiteral("FuncMain"));
    QCOMPARE(window().windowTitle(), QStringLiteral("Vorlane Tarvos Function Viewer"));
    // The width is the right edge of optSearch1, the control that reaches furthest: (9360 + 1335)
    // / 15 = 713.
    QCOMPARE(window().centralWidget()->size(), QSize(713, 481));
    // Equal minimum and maximum sizes are what keep the window from being resized.
    QCOMPARE(window().minimumSize(), window().maximumSize());
    QCOMPARE(window().size(), window().minimumSize());
    QVERIFY(!(window().windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(window().windowFlags() & Qt::WindowMaximizeButtonHint));
}

void MainWindowTest::maximiseOrFullScreenRequest_isUndone_data()
{
    QTest::addColumn<Qt::WindowState>("state");
    QTest::newRow("maximised") << Qt::WindowMaximized;
    QTest::newRow("full screen") << Qt::WindowFullScreen;
}

// As a title bar's button or a compositor's key asks it; Wayland's compositors are checked
// by scripts/wayland_check.sh.
void MainWindowTest::maximiseOrFullScreenRequest_isUndone()
{
    QFETCH(Qt::WindowState, state);
    QVERIFY(QTest::qWaitForWindowExposed(&window()));
    const QSize size = window().size();
    window().setWindowState(state);
    // Polled rather than compared once, because the change of state and its undoing may need
    // several turns of the event loop. The sizes are compared only after the state is back to
    // normal.
    QTRY_COMPARE(window().windowState(), Qt::WindowNoState);
    QCOMPARE(window().size(), size);
    QCOMPARE(window().centralWidget()->size(), QSize(713, 481));
}

void MainWindowTest::menus_matchTheMenuTable()
{
    // The list fixes the order of the menus and entries as well as their names. The parentheses
    // around it keep the macro from splitting the braces at their commas.
    QCOMPARE(describeMenus(*window().menuBar()), (QStringList{
                                                     QStringLiteral("mnuFile 'File'"),
                                                     QStringLiteral("  mnuFLoad 'Load'"),
                                                     QStringLiteral("  mnuSep '-'"),
                                                     QStringLiteral("  mnuFQuit 'Quit'"),
                                                     QStringLiteral("mnuHelp 'Help'"),
                                                     QStringLiteral("  mnuHAbout 'About'"),
                                                 }));
}

void MainWindowTest::start_focusIsOnFunctionList()
{
    window().activateWindow();
    // QApplication::focusWidget() is null while no window of the application is active, so the
    // focus can be asked for only after this wait.
    QVERIFY(QTest::qWaitForWindowActive(&window()));
    QCOMPARE(QApplication::focusWidget(), control("lstFunctions"));
}

void MainWindowTest::optionButtons_areOneGroup()
{
    auto *firstLetters = control<QAbstractButton>("optSearch1");
    auto *inStr = control<QAbstractButton>("optSearch2");
    // InStr is clicked first because First Letters starts out checked; clicking back then shows
    // that the exclusion works both ways.
    QTest::mouseClick(inStr, Qt::LeftButton);
    QVERIFY(inStr->isChecked());
    QVERIFY(!firstLetters->isChecked());
    QTest::mouseClick(firstLetters, Qt::LeftButton);
    QVERIFY(firstLetters->isChecked());
    QVERIFY(!inStr->isChecked());
}

void MainWindowTest::lists_keepRowsInTheOrderAdded_data()
{
    QTest::addColumn<QString>("name");
    for (const Control &expected : kControls)
        if (qstrcmp(expected.kind, "ListBox") == 0)
            QTest::newRow(expected.name) << QString::fromLatin1(expected.name);
}

void MainWindowTest::lists_keepRowsInTheOrderAdded()
{
    QFETCH(QString, name);
    // This order matches no sorting: ascending gives a, b, C or, by character code, C, a, b, and
    // descending gives C, b, a or b, a, C. A list that sorted its rows would therefore be noticed.
    const QStringList rows{QStringLiteral("b"), QStringLiteral("C"), QStringLiteral("a")};
    ListControl &control = m_viewer->list(qPrintable(name));
    control.setRows(rows);

    QCOMPARE(m_viewer->rows(qPrintable(name)), rows);
}

void MainWindowTest::lists_holdOnlyTheDelegateThatDrawsThem()
{
    QFETCH(QString, name);
    ListBox &list = m_viewer->list(qPrintable(name));
    // Setting a new delegate on a view does not delete the old one, which would stay behind as a
    // child and show up here as a second entry. The delegate in use must itself be a child of the
    // list.
    QCOMPARE(list.findChildren<QAbstractItemDelegate *>(),
             QList<QAbstractItemDelegate *>{list.itemDelegate()});
}

void MainWindowTest::textsFromFile_showLiterally_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("bold") << "<b>Bold</b>Name";
    // A real image, so that a rendering that fetched it would show it rather than hang.
    QTest::newRow("image") << "<img src=\"IMAGE\">";
    // Taken as markup, this would make a table far larger than a screen; the tables count in the
    // test catches it.
    QTest::newRow("huge table") << "<table width=30000 height=30000><tr><td>cell";
    // A rendering that read this as HTML would show "&" in place of "&amp;".
    QTest::newRow("entity and quotes") << "a &amp; b \"c\" 'd'";
    QTest::newRow("white space") << "  two  spaces\tand a tab  ";
}

// A name, a category and a row of a function's text that look like markup are shown as
// they are, in the lists and in the tool tips, and no file they name is fetched.
void MainWindowTest::textsFromFile_showLiterally()
{
    QFETCH(QString, text);
    QTemporaryDir folder;
    // Replaced at run time because the temporary folder's path is not known when the data table is
    // built; rows without the word are unchanged.
    text.replace(QStringLiteral("IMAGE"), imageIn(folder));
    LibraryBytes library;
    // The second field ends up in lstCat, the third in lstFunctions and the fifth in lstFuncView.
    // The line break closes the single row of the function's text and is not part of that row.
    library.add({{}, text, text, {}, text + QStringLiteral("\r\n"), {}});
    const QString path = folder.filePath(QStringLiteral("markup.vfv"));
    QVERIFY(writeBytesToFile(path, library.bytes()));
    QCOMPARE(m_viewer->loadFile(path), QString());
    QCOMPARE(m_viewer->rows("lstCat"), QStringList{text});
    QCOMPARE(m_viewer->rows("lstFunctions"), QStringList{text});

    // The order matters: the function is picked in lstFunctions before a row of its text is
    // clicked in lstFuncView.
    for (const char *name : {"lstFunctions", "lstFuncView"}) {
        ListBox &list = m_viewer->list(name);
        m_viewer->clickRow(name, 0);
        QCOMPARE(list.rowText(0), text);

        const QString toolTip = toolTipShownOver(list);
        // Ties what Qt displays to the list's own property, so the checks below speak for both.
        QCOMPARE(toolTip, list.toolTip());
        const RenderedToolTip shown = rendered(toolTip);
        QCOMPARE(shown.text, text);
        QCOMPARE(shown.images, 0);
        QCOMPARE(shown.tables, 0);
        QToolTip::hideText();
    }
}

void MainWindowTest::failureMessage_showsFileNameLiterally_data()
{
    QTest::addColumn<QString>("fileName");

    QTest::newRow("bold") << "<b>bad.vfv";
    QTest::newRow("image") << "<img src=shown.png>.vfv";
}

void MainWindowTest::failureMessage_showsFileNameLiterally()
{
    QFETCH(QString, fileName);
    QTemporaryDir folder;
    // Puts shown.png beside the damaged file, so the name in the second data row refers to an
    // image that exists.
    imageIn(folder);
    const QString damaged = folder.filePath(fileName);
    // The length is given because the bytes contain a zero, at which a constructor without a
    // length would stop.
    QVERIFY(writeBytesToFile(damaged, QByteArray("\x05\x00", 2)));

    ModalDriver driver;
    driver.expect(QStringLiteral("cdlgOpen"), [&damaged](QWidget &modal) {
        FileDialogParts::chooseFile(modalAs<QFileDialog>(modal), damaged);
    });
    driver.expect(QStringLiteral("messageBox"), [&fileName](QWidget &modal) {
        QMessageBox &box = modalAs<QMessageBox>(modal);
        // Under Qt's automatic format a name such as "<b>bad.vfv" could be taken for rich text and
        // lose its tag on screen.
        QCOMPARE(box.textFormat(), Qt::PlainText);
        QVERIFY2(box.text().contains(fileName), qPrintable(box.text()));
        QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
    });
    QCOMPARE(m_viewer->load(driver), QString());
}

void MainWindowTest::emptyTexts_leaveNoToolTip_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("row");

    QTest::newRow("function without a name") << "lstFunctions" << 0;
    // The text "first\r\n\r\nlast\r\n" gives the rows "first", "" and "last", so row 1 is the
    // empty one.
    QTest::newRow("empty line of a function's text") << "lstFuncView" << 1;
}

// A row that shows nothing has no tool tip either, not an empty box.
void MainWindowTest::emptyTexts_leaveNoToolTip()
{
    QFETCH(QString, list);
    QFETCH(int, row);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("empty.vfv"));
    QVERIFY(writeBytesToFile(
        path, LibraryBytes()
                  .add({{}, QStringLiteral("Kind"), {}, {}, QStringLiteral("first\r\n\r\nlast\r\n"), {}})
                  .bytes()));
    QCOMPARE(m_viewer->loadFile(path), QString());
    // Picks the function first, so that lstFuncView has rows when the data row asks for that list.
    m_viewer->clickRow("lstFunctions", 0);
    ListBox &listBox = m_viewer->list(qPrintable(list));
    m_viewer->clickRow(qPrintable(list), row);
    // Without this, a click that selected nothing would also leave no tool tip and the test would
    // pass for the wrong reason.
    QCOMPARE(listBox.selectedIndex(), row);
    QCOMPARE(listBox.rowText(row), QString());

    QCOMPARE(listBox.toolTip(), QString());
    QCOMPARE(toolTipShownOver(listBox), QString());
}

void MainWindowTest::load_showsBusyCursorUntilListsAreBuilt_data()
{
    QTest::addColumn<QByteArray>("fileBytes");
    QTest::addColumn<bool>("fails");

    QTest::newRow("library")
        << LibraryBytes().add({{}, QStringLiteral("Kind"), QStringLiteral("Name"), {}, {}, {}}).bytes()
        << false;
    QTest::newRow("damaged file") << QByteArray("\x05\x00\x00\x00", 4) << true;
}

// The application's busy cursor, over every window, from the chosen file to the lists
// built; the failure's message and the window after it have the normal cursor back.
void MainWindowTest::load_showsBusyCursorUntilListsAreBuilt()
{
    QFETCH(QByteArray, fileBytes);
    QFETCH(bool, fails);
    QTemporaryDir folder;
    const QString earlier = folder.filePath(QStringLiteral("earlier.vfv"));
    QVERIFY(writeBytesToFile(
        earlier,
        LibraryBytes().add({{}, QStringLiteral("Old"), QStringLiteral("Kept"), {}, {}, {}}).bytes()));
    QCOMPARE(m_viewer->loadFile(earlier), QString());
    const QString path = folder.filePath(QStringLiteral("chosen.vfv"));
    QVERIFY(writeBytesToFile(path, fileBytes));
    QList<int> cursorsWhileListing;
    // Connected after the earlier library is loaded, so only the load under test is recorded. The
    // test does not click lstCat itself; the signal serves as a probe that runs while the lists
    // are being handled. -1 stands for no busy cursor, as no cursor shape has that value.
    QObject::connect(&m_viewer->list("lstCat"), &ListBox::rowClicked, &window(), [&cursorsWhileListing] {
        cursorsWhileListing.append(QApplication::overrideCursor() ? QApplication::overrideCursor()->shape()
                                                                  : -1);
    });
    ModalDriver driver;
    driver.expect(QStringLiteral("cdlgOpen"), [&path](QWidget &modal) {
        FileDialogParts::chooseFile(modalAs<QFileDialog>(modal), path);
    });
    // Stays false unless the message box appears while no override cursor is set. Comparing it
    // with fails therefore asks for a message with the normal cursor in the damaged case.
    bool normalCursorUnderMessage = false;
    if (fails) {
        driver.expect(QStringLiteral("messageBox"), [&normalCursorUnderMessage](QWidget &modal) {
            normalCursorUnderMessage = !QApplication::overrideCursor();
            QTest::mouseClick(modalAs<QMessageBox>(modal).button(QMessageBox::Ok), Qt::LeftButton);
        });
    }

    QCOMPARE(m_viewer->load(driver), QString());

    // An empty record would equal an empty expected list in the next comparison, so it is ruled
    // out first.
    QVERIFY(!cursorsWhileListing.isEmpty());
    QCOMPARE(cursorsWhileListing, QList<int>(cursorsWhileListing.size(), Qt::WaitCursor));
    QCOMPARE(normalCursorUnderMessage, fails);
    // Override cursors form a stack, so null here means that each one set during the load has been
    // taken off again.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void MainWindowTest::toolTip_showsTheRowOnOneLineWithinTheScreen_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("shown"); // ending in "…": that far, then cut

    const QString name =
        QStringLiteral("Path/To/A/Function/Whose/Name/Has/Many/Parts/Split/By/Slashes/Like/A/File/Path");
    QTest::newRow("long name") << name << name;
    // Each character gets its own mark, so "\r\n" becomes two: ⏎ for the carriage return and ↵ for
    // the line feed.
    QTest::newRow("line breaks") << "one\r\ntwo\rthree\nfour"
                                 << "one⏎↵two⏎three↵four";
    // 6 characters repeated 10922 times make a row of 65532, which has to be cut.
    QTest::newRow("longest row") << QStringLiteral("Sized/").repeated(10922) << "Sized/Sized/…";
    QTest::newRow("only line feeds") << QString(1597, u'\n') << "↵↵↵…";
    QTest::newRow("markup") << "<b>bold</b> & <i>more</i>"
                            << "<b>bold</b> & <i>more</i>";
}

// A row's tool tip shows it on one line, line breaks marked as in the list, no wider or
// taller than the screen: a row that would be is cut short with a visible mark.
void MainWindowTest::toolTip_showsTheRowOnOneLineWithinTheScreen()
{
    QFETCH(QString, row);
    QFETCH(QString, shown);
    ListBox &list = m_viewer->list("lstFunctions");
    // Sets the text directly, so the list needs no rows and no selection for this test.
    list.setToolTipText(row);

    const QString toolTip = toolTipShownOver(list);
    const QWidget *tip = shownToolTip();
    QVERIFY(tip);
    const QString text = rendered(toolTip).text;
    QToolTip::hideText();

    if (shown.endsWith(u'…')) {
        // The expected text without its last character is the prefix to look for: "Sized/Sized/…"
        // asks for a tip that starts with "Sized/Sized/" and ends in "…". Where exactly the cut
        // falls depends on the font and the screen, so it is not fixed here.
        QVERIFY2(text.startsWith(shown.chopped(1)) && text.endsWith(u'…'), qPrintable(text.left(80)));
        QVERIFY(text.size() < row.size());
    } else {
        QCOMPARE(text, shown);
    }
    // Less than two line heights leaves room for the tip's margins but not for a second line.
    QVERIFY2(tip->height() < 2 * QFontMetrics(QToolTip::font()).height(), "more than one line");
    QVERIFY2(tip->width() <= list.screen()->availableGeometry().width(),
             qPrintable(QStringLiteral("%1 px wide").arg(tip->width())));
}

void MainWindowTest::control_usesTheDesktopsFonts_data()
{
    QTest::addColumn<QString>("name");
    for (const Control &control : kControls)
        QTest::newRow(control.name) << QString::fromLatin1(control.name);
}

// The lists and boxes in the desktop's font, the function's text in its fixed-width one;
// a caption in the desktop's font at the largest size that fits its box, narrowed only at
// a size where the font as it is does not fit.
void MainWindowTest::control_usesTheDesktopsFonts()
{
    QFETCH(QString, name);
    QWidget &widget = *control(qPrintable(name));
    const QFont desktop = QApplication::font();
    if (name == QLatin1String("lstFuncView")) {
        QCOMPARE(widget.font(), QFontDatabase::systemFont(QFontDatabase::FixedFont));
        return;
    }
    // A missing property reads as an empty string, so a list without a text and an empty line edit
    // take the same branch below.
    const QString caption = widget.property("text").toString();
    if (caption.isEmpty()) {
        QCOMPARE(widget.font(), desktop);
        return;
    }
    // QFontInfo tells which font was really found, not which was asked for, and gives a pixel size
    // even when the font was set in points.
    QCOMPARE(QFontInfo(widget.font()).family(), QFontInfo(desktop).family());
    const int size = QFontInfo(widget.font()).pixelSize();
    QVERIFY(size <= QFontInfo(desktop).pixelSize());
    // A narrowed font is justified only if the same size without narrowing is too wide. The
    // widget's font is changed to measure that, which harms no other row since the window is
    // replaced.
    if (widget.font().stretch() != QFont::Unstretched) {
        QFont unnarrowed = widget.font();
        unnarrowed.setStretch(QFont::Unstretched);
        widget.setFont(unnarrowed);
        QVERIFY2(widget.sizeHint().width() > widget.width(), "narrowed where the font as it is fits");
    }
}

void MainWindowTest::captions_shareTheLargestSizeAtWhichAllFit_data()
{
    QTest::addColumn<int>("pointSize");
    QTest::newRow("9 pt") << 9;
    QTest::newRow("15 pt, taller than the captions' boxes") << 15;
}

void MainWindowTest::captions_shareTheLargestSizeAtWhichAllFit()
{
    QFETCH(int, pointSize);
    const QFont desktop = QApplication::font();
    QFont large = desktop;
    large.setPointSize(pointSize);
    QApplication::setFont(large);
    // The window made by init() was built under the desktop's font, so a new one is built while
    // the large font is set. The desktop's font is put back before any check can leave the
    // function, or later tests would inherit the large one.
    m_viewer = std::make_unique<ViewerWindow>();
    QApplication::setFont(desktop);

    QList<QWidget *> captioned;
    for (const Control &control : kControls) {
        if (control.caption && *control.caption)
            captioned.append(this->control(control.name));
    }
    // The first caption sets the size that the others must share.
    const int size = QFontInfo(captioned.constFirst()->font()).pixelSize();
    const auto fits = [](const QWidget &widget) {
        return widget.sizeHint().width() <= widget.width()
               && widget.fontMetrics().height() <= widget.height();
    };
    bool oneLarger = false;
    for (QWidget *widget : std::as_const(captioned)) {
        QCOMPARE(QFontInfo(widget->font()).pixelSize(), size);
        QVERIFY2(fits(*widget), qPrintable(widget->objectName()));
        QFont larger = widget->font();
        larger.setPixelSize(size + 1);
        // Tries the caption one pixel larger. A single caption that no longer fits proves the
        // shared size is the largest possible, as all have to change together. If none overflows,
        // the size must already be the full one of the requested font.
        widget->setFont(larger);
        oneLarger = oneLarger || !fits(*widget);
    }
    QVERIFY2(oneLarger || size == QFontInfo(large).pixelSize(), "every caption would fit one size larger");
}

// Supplies main() with a QApplication, which widgets need. The .moc file is included because the
// class with Q_OBJECT is defined in this source file, not in a header.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
