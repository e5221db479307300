// SPDX-License-Identifier: MIT
// Drives the main window's logic, over the tests' fakes of its controls, with a library
// and a run of user actions taken from the input, and checks after each action that the
// lists still agree with the table.
#include "library/table/text_rows.h"
#include "library/words/windows1252.h"
#include "tests/support/logic_harness.h"

#include <QSet>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "main_window_logic_fuzzer: %s\n", what);
    std::abort();
}

void check(bool holds, const char *what)
{
    if (!holds)
        fail(what);
}

// The input, read from the front: a library, then actions, each a byte and its arguments.
// Reading past the end gives zeros, so every input is a whole script.
class Script {
public:
    Script(const std::uint8_t *data, std::size_t size) : m_data(data), m_size(size) {}

    bool atEnd() const { return m_at >= m_size; }
    int byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    QByteArray bytes(int count)
    {
        const auto taken =
            static_cast<qsizetype>(std::min<std::size_t>(count, m_size - std::min(m_at, m_size)));
        QByteArray result(reinterpret_cast<const char *>(m_data + m_at), taken);
        m_at += static_cast<std::size_t>(taken);
        return result;
    }
    // A library file: two bytes of length, then that many bytes.
    QByteArray libraryFile()
    {
        const int low = byte();
        const int high = byte();
        return bytes(low | high << 8);
    }
    // A few characters of the code page the library's names are in.
    QString typedText() { return decodeWindows1252(bytes(byte() % 6)); }

private:
    const std::uint8_t *m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

// The plain rule of the searches, kept apart from the logic's own.
bool matches(const QString &name, const QString &typed, SearchStyle style)
{
    const QString nameKey = name.toUpper();
    const QString typedKey = typed.toUpper();
    if (style == SearchStyle::FirstLetters)
        return nameKey.startsWith(typedKey);
    return !nameKey.isEmpty() && nameKey.contains(typedKey);
}

// The names the function list should show: the records the filter lets through and the
// search, if one built the list, matches, in the table's order.
QStringList expectedFunctionRows(const LogicHarness &h, const std::optional<FunctionSearch> &search)
{
    const FunctionTable &table = *h.library.table();
    const int selected = h.lstCat.selected;
    QStringList rows;
    for (int record = 0; record < table.size(); ++record) {
        const int category = table.categoryIndex(record);
        const bool admitted =
            !h.chkCat.checked
            || (selected >= 0 && category >= 0 && table.categories()[category] == h.lstCat.rows[selected]);
        if (admitted && (!search || matches(table.name(record), search->text, search->style)))
            rows.append(table.name(record));
    }
    return rows;
}

void checkSelection(const FakeList &list)
{
    check(list.selected >= -1 && list.selected < list.rows.size(), "a list's selected row is out of range");
}

// What holds after every action. Messages and category rows are looked at only when new:
// a long script can fail many loads, and most actions leave the categories alone.
class Invariants {
public:
    // The function list is compared with the table only when the action rebuilt it last:
    // a category search, say, leaves it as it was while the category it was built for is
    // no longer selected.
    void check(const LogicHarness &h, bool functionListRebuilt)
    {
        checkNoException(h);
        for (const FakeList *list : {&h.lstFunctions, &h.lstCat, &h.lstFuncView, &h.lstDesc})
            checkSelection(*list);
        ::check(h.busyCursor.shown == h.busyCursor.hidden, "the busy cursor was left on");
        checkCategoriesDistinct(h.lstCat.rows);
        if (!h.library.table()) {
            ::check(h.lstFunctions.rows.isEmpty(), "functions are listed without a table");
            return;
        }
        if (functionListRebuilt)
            ::check(h.lstFunctions.rows == expectedFunctionRows(h, h.lstFunctionsHighlight.builtBy),
                    "the function list does not show what the table, the filter and the search give");
    }

private:
    // The handlers catch every exception and tell it in a message; the fuzzer meets none.
    void checkNoException(const LogicHarness &h)
    {
        const QList<FakeMessageBox::Message> &messages = h.messageBox.messages;
        for (; m_messagesRead < messages.size(); ++m_messagesRead) {
            const QString &text = messages[m_messagesRead].text;
            ::check(!text.endsWith(QStringLiteral("the lists are left as they were.")),
                    "a handler met an exception");
            ::check(!text.contains(QStringLiteral("cannot be loaded:")), "a load met an exception");
        }
    }

    void checkCategoriesDistinct(const QStringList &rows)
    {
        if (rows == m_categoriesChecked)
            return;
        const QSet<QString> distinct(rows.cbegin(), rows.cend());
        ::check(distinct.size() == rows.size(), "the category list holds a row twice");
        m_categoriesChecked = rows;
    }

    qsizetype m_messagesRead = 0;
    QStringList m_categoriesChecked;
};

// A click on a function shows the text and description of a function of that name.
void checkDetails(const LogicHarness &h)
{
    const FunctionTable *table = h.library.table();
    if (!table || h.lstFunctions.selected < 0)
        return;
    const QString name = h.lstFunctions.rows[h.lstFunctions.selected];
    for (int record = 0; record < table->size(); ++record) {
        if (table->name(record) == name && cutTextRows(table->functionText(record)) == h.lstFuncView.rows
            && cutTextRows(table->description(record)) == h.lstDesc.rows)
            return;
    }
    fail("the details shown belong to no function of the clicked name");
}

// Whether a row could be clicked.
bool clickSomeRow(LogicHarness &h, FakeList &list, Script &script)
{
    const int row = script.byte();
    if (list.rows.isEmpty() || !list.enabled)
        return false;
    h.clickRow(list, row % list.rows.size());
    return true;
}

// A load the logic finished leaves the saved names equal to the category list.
void loadAndCheck(LogicHarness &h, const QByteArray &bytes)
{
    h.loadFile(h.writeFile(bytes));
    check(h.savedCategoryNames() == h.lstCat.rows, "the saved category names differ from the list");
}

// Whether the action ends with the function list rebuilt from what the controls hold now.
bool act(LogicHarness &h, Script &script)
{
    switch (script.byte() % 12) {
    case 0:
        clickSomeRow(h, h.lstFunctions, script);
        checkDetails(h);
        break;
    case 1:
        return clickSomeRow(h, h.lstCat, script);
    case 2:
        clickSomeRow(h, h.lstFuncView, script);
        break;
    case 3:
        h.toggleCheckBox();
        break;
    case 4: {
        const QString text = script.typedText();
        // Typing a text of one letter, or none, over the same text changes nothing.
        const bool changes = text.size() > 1 || text != h.txtFuncSearch.text();
        h.type(h.txtFuncSearch, text);
        return changes;
    }
    case 5:
        h.type(h.txtCatSearch, script.typedText());
        break;
    case 6:
        h.chooseSearchStyle(script.byte() % 2 == 0 ? SearchStyle::FirstLetters : SearchStyle::Substring);
        break;
    case 7:
        loadAndCheck(h, script.libraryFile());
        return true;
    case 8:
        h.cancelLoad();
        return true;
    case 9:
        h.cdlgOpen.willFail(QStringLiteral("The dialog failed."));
        h.logic.mnuFLoad_Click();
        return true;
    case 10: {
        // The user cancels the load's progress at one of its first reports.
        const FunctionTable *before = h.library.table();
        h.loadRunner.cancelAtReport = script.byte() % 3 + 1;
        h.loadFile(h.writeFile(script.libraryFile()));
        const bool cancelled = h.loadRunner.reports >= h.loadRunner.cancelAtReport;
        h.loadRunner.cancelAtReport = 0;
        check(!cancelled || h.library.table() == before, "a cancelled load changed the table");
        return true;
    }
    case 11:
        h.loadFile(QStringLiteral("/nonexistent/library.vfv"));
        return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Script script(data, size);
    LogicHarness h;
    loadAndCheck(h, script.libraryFile());
    Invariants invariants;
    invariants.check(h, true);
    while (!script.atEnd()) {
        const bool rebuilt = act(h, script);
        invariants.check(h, rebuilt);
    }
    return 0;
}
