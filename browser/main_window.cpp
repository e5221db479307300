// SPDX-License-Identifier: MIT
#include "main_window.h"

#include "browser/list_view/list_copy.h"
#include "button_indicators.h"
#include "caption_font.h"
#include "framed_line_edit.h"
#include "layout/fixed_size_window.h"
#include "layout/twips.h"
#include "menu_bar_keys.h"
#include "search_box_keys.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>

namespace {

// Names a widget, menu or action and hands the same pointer back, so that a control can be made,
// named and stored within one member initializer. The type is deduced from the argument, so a
// QLabel comes back as a QLabel.
template <typename Widget> Widget *named(Widget *widget, const char *objectName)
{
    widget->setObjectName(QLatin1String(objectName));
    return widget;
}

} // namespace

// Members are built in the order the class declares them, whatever the order written here: the
// client first, as the controls' parent, the delegate before the list that takes it, and the
// adapters before m_logic, which is handed them. Destruction runs backwards, so m_logic goes
// before the adapters, and the widgets go last, as children of the window. In the body,
// createMenus() must come before connectEvents(), which connects the menu actions it stores.
MainWindow::MainWindow(FunctionLibrary &library, ProgramShell &shell, OpenDialog &openDialog,
                       MessageDisplay &messageBox, QWidget *parent)
    : QMainWindow(parent)
    , m_client(named(new QWidget(this), "client"))
    , m_functionsDelegate(new MatchHighlightDelegate)
    , m_lstFunctions(named(new ListBox(m_client, m_functionsDelegate), "lstFunctions"))
    , m_functionsLabel(named(new QLabel(tr("Functions:"), m_client), "Label1_0"))
    , m_lstCat(named(new ListBox(m_client), "lstCat"))
    , m_optSearch1(named(new QRadioButton(tr("First Letters"), m_client), "optSearch1"))
    , m_optSearch2(named(new QRadioButton(tr("InStr"), m_client), "optSearch2"))
    , m_searchStyleLabel(named(new QLabel(tr("Search Style:"), m_client), "Label1_2"))
    , m_txtFuncSearch(named(new FramedLineEdit(m_client), "txtFuncSearch"))
    , m_txtCatSearch(named(new FramedLineEdit(m_client), "txtCatSearch"))
    , m_chkCat(named(new QCheckBox(tr("Categories:"), m_client), "chkCat"))
    , m_lstFuncView(named(new ListBox(m_client), "lstFuncView"))
    , m_functionTextLabel(named(new QLabel(tr("The Function:"), m_client), "Label1_1"))
    , m_lstDesc(named(new ListBox(m_client), "lstDesc"))
    , m_descriptionLabel(
          named(new QLabel(tr("Vorlane description of Function (if exists)"), m_client), "Label1_3"))
    , m_functionSearchBox(*m_txtFuncSearch)
    , m_categorySearchBox(*m_txtCatSearch)
    , m_categoryCheckBox(*m_chkCat)
    , m_firstLettersOption(*m_optSearch1)
    , m_functionsHighlight(*m_lstFunctions, *m_functionsDelegate)
    , m_logic(library, {*m_lstFunctions, *m_lstCat, *m_lstFuncView, *m_lstDesc, m_functionSearchBox,
                        m_categorySearchBox, m_categoryCheckBox, m_firstLettersOption, openDialog, messageBox,
                        shell, m_functionsHighlight, m_busyCursor, m_loadRunner})
{
    setObjectName(QStringLiteral("FuncMain"));
    setWindowTitle(tr("Vorlane Tarvos Function Viewer"));
    // CustomizeWindowHint switches off the default title bar hints, so the window asks only for
    // what is listed: a title, a system menu and a close button, but no minimise or maximise
    // button. The last hint gives it a thin dialog frame on Windows.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setCentralWidget(m_client);
    placeControls();
    describeForScreenReaders();
    createMenus();
    connectEvents();
    setupKeyboard();
    setupCopy();
    // Holds the window at its size hint, the fixed client plus the menu bar, so it adjusts by
    // itself if the menu bar's height changes.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    new FixedSizeWindow(*this);
    // The window is not shown yet: Qt remembers the choice and gives the list the keyboard once
    // the window becomes active.
    m_lstFunctions->setFocus();
}

void MainWindow::placeControls()
{
    // A twip is 1/1440 inch, so at 96 dots per inch 15 twips make a pixel and 10695 by 7215 twips
    // come to 713 by 481 pixels. The boxes below must stay within this: the first option button
    // ends at 9360 + 1335 = 10695, exactly the right edge.
    m_client->setFixedSize(fromTwips(10695), fromTwips(7215));
    // Each control's box in twips: left, top, width, height.
    const struct {
        QWidget *control;
        QRect box;
    } boxes[] = {
        {m_lstFunctions, twipsRect(120, 360, 4455, 2790)},
        {m_functionsLabel, twipsRect(120, 120, 735, 195)},
        {m_lstCat, twipsRect(4680, 360, 4335, 2790)},
        {m_optSearch1, twipsRect(9360, 600, 1335, 195)},
        {m_optSearch2, twipsRect(9360, 840, 735, 195)},
        {m_searchStyleLabel, twipsRect(9120, 360, 945, 195)},
        {m_txtFuncSearch, twipsRect(120, 3240, 4335, 285)},
        {m_txtCatSearch, twipsRect(4680, 3240, 4335, 285)},
        {m_chkCat, twipsRect(4680, 120, 1215, 255)},
        {m_lstFuncView, twipsRect(120, 3840, 10455, 2010)},
        {m_functionTextLabel, twipsRect(120, 3600, 990, 195)},
        {m_lstDesc, twipsRect(120, 6240, 10455, 840)},
        {m_descriptionLabel, twipsRect(120, 6000, 2835, 195)},
    };
    // No layout manages the client, so a control stays where it is put here, and a longer caption
    // does not widen its box.
    for (const auto &[control, box] : boxes)
        control->setGeometry(box);
    // A function's text and description are read whole: no row is cut short.
    m_lstFuncView->setScrollsToWidestRow(true);
    m_lstDesc->setScrollsToWidestRow(true);

    fitIndicators({m_optSearch1, m_optSearch2, m_chkCat});
    // A function's text lines up in columns.
    m_lstFuncView->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_txtFuncSearch->fitFontToBox();
    m_txtCatSearch->fitFontToBox();
    fitCaptionFonts({m_functionsLabel, m_optSearch1, m_optSearch2, m_searchStyleLabel, m_chkCat,
                     m_functionTextLabel, m_descriptionLabel});

    // The option buttons share a parent, which makes them exclusive: checking this one keeps the
    // other clear. Both calls run before connectEvents(), so the check box's toggled signal does
    // not reach m_logic while the window is still being built.
    m_optSearch1->setChecked(true);
    m_chkCat->setChecked(true);

    const QList<QWidget *> tabOrder = {m_lstFunctions, m_lstCat, m_optSearch1,  m_optSearch2, m_txtFuncSearch,
                                       m_txtCatSearch, m_chkCat, m_lstFuncView, m_lstDesc};
    // Each call links one neighbouring pair, so the loop starts at 1: first the function list to
    // the category list, last the function's text to its description.
    for (qsizetype at = 1; at < tabOrder.size(); ++at)
        QWidget::setTabOrder(tabOrder[at - 1], tabOrder[at]);
}

// The lists and boxes have no caption of their own to be read out, and four unnamed lists
// sound alike; the buttons and the check box are named by their captions. Labels are the
// buddies of what they caption. The controls were created in tab order, so a screen reader
// reads them in that order too.
void MainWindow::describeForScreenReaders()
{
    const auto name = [](QWidget *control, const QString &accessibleName, const QString &description) {
        control->setAccessibleName(accessibleName);
        control->setAccessibleDescription(description);
    };
    name(m_lstFunctions, tr("Functions"), tr("The functions of the chosen category; choose one to see it"));
    name(m_lstCat, tr("Categories"), tr("Narrows the function list to one category"));
    name(m_txtFuncSearch, tr("Function search"), tr("Lists the functions whose names match what you type"));
    name(m_txtCatSearch, tr("Category search"), tr("Lists the categories whose names match what you type"));
    name(m_lstFuncView, tr("The function"), tr("The chosen function's text, line by line"));
    name(m_lstDesc, tr("Description"),
         tr("The game maker's description of the chosen function, if there is one"));
    m_optSearch1->setAccessibleDescription(tr("Searches match the first letters of a name"));
    m_optSearch2->setAccessibleDescription(tr("Searches match anywhere in a name"));
    m_chkCat->setAccessibleDescription(tr("Lists only the functions of the chosen category"));

    // The captions as written here contain no ampersand, so a buddy adds no Alt shortcut and only
    // ties the caption to its control. The search style label takes the first option button to
    // stand for the pair.
    m_functionsLabel->setBuddy(m_lstFunctions);
    m_searchStyleLabel->setBuddy(m_optSearch1);
    m_functionTextLabel->setBuddy(m_lstFuncView);
    m_descriptionLabel->setBuddy(m_lstDesc);
}

void MainWindow::createMenus()
{
    QMenu *file = named(menuBar()->addMenu(tr("File")), "mnuFile");
    // The three entries that do something are kept in members for connectEvents(); the menus and
    // the separator need no pointer, since their parents own them.
    m_mnuFLoad = named(file->addAction(tr("Load")), "mnuFLoad");
    named(file->addSeparator(), "mnuSep");
    m_mnuFQuit = named(file->addAction(tr("Quit")), "mnuFQuit");

    QMenu *help = named(menuBar()->addMenu(tr("Help")), "mnuHelp");
    m_mnuHAbout = named(help->addAction(tr("About")), "mnuHAbout");
    // Must follow the last addMenu(): its constructor walks the menus present at that moment to
    // watch them for Escape, and a menu added later would go unwatched.
    new MenuBarKeys(*this, *menuBar());
}

void MainWindow::connectEvents()
{
    connect(m_lstFunctions, &ListBox::rowClicked, this, [this] { m_logic.lstFunctions_Click(); });
    connect(m_lstFuncView, &ListBox::rowClicked, this, [this] { m_logic.lstFuncView_Click(); });
    connect(m_lstCat, &ListBox::rowClicked, this, [this] { m_logic.lstCat_Click(); });
    // On toggled, which a click emits after the value changed and before the button paints
    // itself at once: the lists' changes are painted in that same paint.
    connect(m_chkCat, &QCheckBox::toggled, this, [this] { m_logic.chkCat_Click(); });
    // textChanged, unlike textEdited, also fires when the program changes the text, so emptying
    // the box with Escape runs the search too.
    connect(m_txtFuncSearch, &QLineEdit::textChanged, this, [this] { m_logic.txtFuncSearch_Change(); });
    connect(m_txtCatSearch, &QLineEdit::textChanged, this, [this] { m_logic.txtCatSearch_Change(); });
    connect(m_mnuFLoad, &QAction::triggered, this, [this] { m_logic.mnuFLoad_Click(); });
    connect(m_mnuFQuit, &QAction::triggered, this, [this] { m_logic.mnuFQuit_Click(); });
    connect(m_mnuHAbout, &QAction::triggered, this, [this] { m_logic.mnuHAbout_Click(); });
}

// Working from the keyboard beside a script editor: the search boxes steer their lists,
// Ctrl+L goes to the function search, Enter from there to the function's text.
void MainWindow::setupKeyboard()
{
    new SearchBoxKeys(*m_txtFuncSearch, *m_lstFunctions);
    new SearchBoxKeys(*m_txtCatSearch, *m_lstCat);
    addFocusShortcut(*this, *m_txtFuncSearch);
    // The function list must hold a selection before the focus moves on, or there would be no
    // chosen function whose text could be read.
    moveOnWithFirstRow(*m_txtFuncSearch, *m_lstFunctions, *m_lstFuncView);
}

void MainWindow::setupCopy()
{
    addCopyActions(*m_lstFunctions, CopyScope::SelectedRow);
    addCopyActions(*m_lstCat, CopyScope::SelectedRow);
    addCopyActions(*m_lstFuncView, CopyScope::SelectedRowOrAll);
    addCopyActions(*m_lstDesc, CopyScope::SelectedRowOrAll);
}

// Runs the unload handling while the controls still exist, then accepts the event whatever that
// handling did: closing cannot be refused here.
void MainWindow::closeEvent(QCloseEvent *event)
{
    m_logic.Form_Unload();
    event->accept();
}
