/*
 * Wires search boxes, lists and shortcuts together once at set-up, after which the function list's
 * highlight is driven by the search box's textChanged signal.
 */
#include "keyboard_and_copy.h"

#include "list_box.h"
#include "list_copy.h"
#include "match_highlight_delegate.h"
#include "search_box_keys.h"

#include <QLineEdit>
#include <QRadioButton>

namespace {

// The list was rebuilt by this same change of text; the highlight follows it, in the
// style that search used.
void highlightFunctionMatches(const KeyboardAndCopyWidgets &widgets)
{
    auto *delegate = new MatchHighlightDelegate(&widgets.lstFunctions);
    // The view does not take ownership of a delegate set this way, and the one it replaces stays
    // alive as the list's child.
    widgets.lstFunctions.setItemDelegate(delegate);
    const QRadioButton *firstLetters = &widgets.optSearch1;
    // Slots run in the order they were connected, so the handler that rebuilds the list must be
    // connected before this one. The lambda outlives this call, hence its pointer to the button
    // instead of a reference to widgets.
    QObject::connect(&widgets.txtFuncSearch, &QLineEdit::textChanged, delegate,
                     [delegate, firstLetters](const QString &text) {
                         delegate->setSearch(text, firstLetters->isChecked() ? SearchStyle::FirstLetters
                                                                             : SearchStyle::Substring);
                     });
}

} // namespace

// Call once per window: a second call would make another set of key handlers and another highlight
// connection.
void addKeyboardAndCopy(QWidget &window, const KeyboardAndCopyWidgets &widgets)
{
    new SearchBoxKeys(widgets.txtFuncSearch, widgets.lstFunctions);
    new SearchBoxKeys(widgets.txtCatSearch, widgets.lstCat);
    addFocusShortcut(window, widgets.txtFuncSearch);
    moveFocusOnEnter(widgets.txtFuncSearch, widgets.lstFuncView);

    addCopyActions(widgets.lstFunctions, CopyScope::SelectedRow);
    addCopyActions(widgets.lstCat, CopyScope::SelectedRow);
    addCopyActions(widgets.lstFuncView, CopyScope::SelectedRowOrAll);
    addCopyActions(widgets.lstDesc, CopyScope::SelectedRowOrAll);

    highlightFunctionMatches(widgets);
}
