// SPDX-License-Identifier: MIT
// What a user does to the lists of a library with 50 categories, from the input event to
// the lists painted:
//   Action_Window   - a rebuild of the function list: a keystroke with the category filter
//                     on, a click on the second category, Backspace to an empty search with it off, a click
//                     on "Categories:" that unchecks it, the first First Letters letter, the first, second
//                     and third InStr letters, InStr Backspace to empty and from the third letter, all but
//                     the first with the filter off, each text typed letter by letter after an unrelated one;
//                     beside its floors, measured after it: the same search as a bare scan over 8-bit keys of
//                     the benchmark's own (bench/floor_keys.h), one read of those keys, and one repaint of a
//                     plain QListView holding the rows the function list shows; and how many times the window
//                     painted for the action;
//   Navigate_Window - a click on a row, Down, Page Down, End and a turn of the mouse wheel
//                     on the function list listing every function, until the function
//                     list and the two detail lists are painted.

#include "floor_keys.h"
#include "goals.h"
#include "keystrokes.h"
#include "library_files.h"
#include "loaded_window.h"
#include "painted.h"
#include "plain_list_floor.h"

#include "tests/support/paint_passes.h"

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <string>

namespace {

// A search that no other text typed here grows from.
const QString kUnrelatedSearch = QStringLiteral("#");

enum class Action {
    FilterOnKeystroke,
    CategoryClick,
    BackspaceFilterOff,
    UncheckCategories,
    FirstLetter,
    FirstInStrLetter,
    SecondInStrLetter,
    ThirdInStrLetter,
    InStrBackspace,
    ThirdInStrBackspace
};

const Action kActions[] = {Action::FilterOnKeystroke,  Action::CategoryClick,    Action::BackspaceFilterOff,
                           Action::UncheckCategories,  Action::FirstLetter,      Action::FirstInStrLetter,
                           Action::SecondInStrLetter,  Action::ThirdInStrLetter, Action::InStrBackspace,
                           Action::ThirdInStrBackspace};

const char *nameOf(Action action)
{
    switch (action) {
    case Action::FilterOnKeystroke:
        return "FilterOnKeystroke";
    case Action::CategoryClick:
        return "CategoryClick";
    case Action::BackspaceFilterOff:
        return "BackspaceFilterOff";
    case Action::UncheckCategories:
        return "UncheckCategories";
    case Action::FirstLetter:
        return "FirstLetter";
    case Action::FirstInStrLetter:
        return "FirstInStrLetter";
    case Action::SecondInStrLetter:
        return "SecondInStrLetter";
    case Action::ThirdInStrLetter:
        return "ThirdInStrLetter";
    case Action::InStrBackspace:
        return "InStrBackspace";
    case Action::ThirdInStrBackspace:
        return "ThirdInStrBackspace";
    }
    return "";
}

bool filterOnBefore(Action action)
{
    return action == Action::FilterOnKeystroke || action == Action::CategoryClick
           || action == Action::UncheckCategories;
}

SearchStyle styleOf(Action action)
{
    switch (action) {
    case Action::FirstInStrLetter:
    case Action::SecondInStrLetter:
    case Action::ThirdInStrLetter:
    case Action::InStrBackspace:
    case Action::ThirdInStrBackspace:
        return SearchStyle::Substring;
    default:
        return SearchStyle::FirstLetters;
    }
}

LoadedWindow &windowWithFewCategories(benchmark::State &state)
{
    const int records = static_cast<int>(state.range(0));
    return loadedWindow(libraryFile(records, kFewCategories));
}

// The function search's text before and after the action; both empty when the action
// is no keystroke. The letters are those of the last function listed.
Keystroke keystrokeOf(Action action, const QString &lastListed)
{
    const QString letters = lastListed.left(5).toLower();
    switch (action) {
    case Action::FilterOnKeystroke:
        return {letters.left(4), letters};
    case Action::BackspaceFilterOff:
    case Action::InStrBackspace:
        return {letters.left(1), QString()};
    case Action::FirstLetter:
    case Action::FirstInStrLetter:
        return {QString(), letters.left(1)};
    case Action::SecondInStrLetter:
        return {letters.left(1), letters.left(2)};
    case Action::ThirdInStrLetter:
        return {letters.left(2), letters.left(3)};
    case Action::ThirdInStrBackspace:
        return {letters.left(3), letters.left(2)};
    case Action::CategoryClick:
    case Action::UncheckCategories:
        break;
    }
    return {};
}

// The window as the action finds it: the filter as the action needs, the first category
// selected, the search style set and the function search empty.
Keystroke prepare(LoadedWindow &window, Action action)
{
    window.txtFuncSearch().clear();
    window.setCategoryFilter(filterOnBefore(action));
    window.lstCat().setSelectedIndex(0);
    window.setSearchStyleFirstLetters(styleOf(action) == SearchStyle::FirstLetters);
    const ListBox &functions = window.lstFunctions();
    return keystrokeOf(action, functions.rowText(functions.rowCount() - 1));
}

// The search's text as the user would have typed it, after a search that nothing grows
// from, so that each keystroke finds what it finds afresh rather than as it was kept the
// time before.
void setBefore(LoadedWindow &window, Action action, const Keystroke &key)
{
    if (action == Action::UncheckCategories) {
        window.setCategoryFilter(true);
        return;
    }
    if (action == Action::CategoryClick) {
        window.lstCat().setSelectedIndex(0);
        return;
    }
    QLineEdit &box = window.txtFuncSearch();
    box.setText(kUnrelatedSearch);
    for (qsizetype length = 1; length <= key.before.size(); ++length)
        box.setText(key.before.left(length));
    box.setText(key.before);
}

void clickAt(QWidget &widget, QPoint at);

void act(LoadedWindow &window, Action action, const Keystroke &key)
{
    if (action == Action::UncheckCategories) {
        auto &box = window.control<QCheckBox>("chkCat");
        clickAt(box, box.rect().center());
    } else if (action == Action::CategoryClick) {
        ListBox &categories = window.lstCat();
        clickAt(*categories.viewport(), categories.visualRect(categories.model()->index(1, 0)).center());
    } else {
        pressKey(window.txtFuncSearch(), key);
    }
}

// The floor's scan of the action: the text after it, searched the action's way, in the
// selected category while the filter is on.
int floorScan(const FloorKeys &keys, LoadedWindow &window, Action action, const Keystroke &key,
              std::vector<int> &matches)
{
    const FloorKeys::Scan scan =
        styleOf(action) == SearchStyle::FirstLetters ? FloorKeys::Scan::Prefix : FloorKeys::Scan::Anywhere;
    int group = FloorKeys::kAnyGroup;
    if (action == Action::FilterOnKeystroke)
        group = keys.groupOf(window.lstCat().rowText(0));
    else if (action == Action::CategoryClick)
        group = keys.groupOf(window.lstCat().rowText(1));
    return keys.scan(key.after, scan, group, matches);
}

// Once more, untimed: how many times the window paints for the action.
int paintsOf(LoadedWindow &window, Action action, const Keystroke &key)
{
    setBefore(window, action, key);
    PaintPasses passes(*window.lstFunctions().window());
    passes.passesWhenIdle();
    passes.restart();
    act(window, action, key);
    return passes.passesWhenIdle();
}

void Action_Window(benchmark::State &state, Action action)
{
    LoadedWindow &window = windowWithFewCategories(state);
    const Keystroke key = prepare(window, action);
    PaintedWidgets painted({window.lstFunctions().viewport()});
    const double total = timeSteps(
        state,
        [&] {
            setBefore(window, action, key);
            painted.untilPainted();
        },
        [&] {
            act(window, action, key);
            painted.untilPainted();
        });
    const FloorKeys &keys = floorKeysOf(window.fileName());
    std::vector<int> matches;
    int floorListed = 0;
    ListActionFloor floor;
    floor.scan =
        medianSeconds(kFloorRuns, [&] { floorListed = floorScan(keys, window, action, key, matches); });
    unsigned read = 0;
    floor.read = medianSeconds(kFloorRuns, [&] { read |= keys.readEveryByte(); });
    benchmark::DoNotOptimize(read);
    floor.repaint = plainListRepaintSeconds(window.lstFunctions());
    reportListAction(state, total / static_cast<double>(state.iterations()), floor,
                     static_cast<int>(state.range(0)));
    state.counters["listed"] = window.lstFunctions().rowCount();
    state.counters["floor_listed"] = floorListed;
    state.counters["paints"] = paintsOf(window, action, key);
    window.txtFuncSearch().clear();
}

enum class Gesture { Click, Down, PageDown, End, Wheel };

const char *nameOf(Gesture gesture)
{
    switch (gesture) {
    case Gesture::Click:
        return "Click";
    case Gesture::Down:
        return "Down";
    case Gesture::PageDown:
        return "PageDown";
    case Gesture::End:
        return "End";
    case Gesture::Wheel:
        return "Wheel";
    }
    return "";
}

void sendKey(QWidget &list, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&list, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(&list, &release);
}

void clickAt(QWidget &widget, QPoint at)
{
    const QPointF global = widget.mapToGlobal(QPointF(at));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&widget, &release);
}

void turnWheelDown(QWidget &viewport)
{
    const QPointF at(viewport.width() / 2.0, viewport.height() / 2.0);
    QWheelEvent wheel(at, viewport.mapToGlobal(at), QPoint(), QPoint(0, -QWheelEvent::DefaultDeltasPerStep),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&viewport, &wheel);
}

void perform(ListBox &list, Gesture gesture)
{
    switch (gesture) {
    case Gesture::Click:
        clickAt(*list.viewport(), list.visualRect(list.model()->index(3, 0)).center());
        break;
    case Gesture::Down:
        sendKey(list, Qt::Key_Down);
        break;
    case Gesture::PageDown:
        sendKey(list, Qt::Key_PageDown);
        break;
    case Gesture::End:
        sendKey(list, Qt::Key_End);
        break;
    case Gesture::Wheel:
        turnWheelDown(*list.viewport());
        break;
    }
}

void Navigate_Window(benchmark::State &state, Gesture gesture)
{
    LoadedWindow &window = windowWithFewCategories(state);
    window.txtFuncSearch().clear();
    window.setCategoryFilter(false);
    ListBox &list = window.lstFunctions();
    PaintedWidgets painted({list.viewport(), window.lstFuncView().viewport(), window.lstDesc().viewport()});
    const double total = timeSteps(
        state,
        [&] {
            list.setSelectedIndex(0);
            list.verticalScrollBar()->setValue(0);
            painted.untilPainted();
        },
        [&] {
            perform(list, gesture);
            painted.untilPainted();
        });
    state.counters["per_limit"] = 1e3 * total / static_cast<double>(state.iterations()) / kNavigationMs;
    state.counters["listed"] = list.rowCount();
    state.counters["selected"] = list.selectedIndex();
    state.counters["top_row"] = list.indexAt(QPoint(1, 1)).row();
    state.counters["painted_by_event_loop"] = painted.paintedByEventLoop();
    PaintPasses passes(*list.window());
    list.setSelectedIndex(0);
    list.verticalScrollBar()->setValue(0);
    passes.passesWhenIdle();
    passes.restart();
    perform(list, gesture);
    state.counters["paints"] = passes.passesWhenIdle();
}

// Ordered by size, so that each size's window is loaded once.
const bool registered = [] {
    for (int records : recordCountsUpTo(10'000'000)) {
        for (Action action : kActions) {
            const std::string name = std::string("Action_Window/") + nameOf(action);
            benchmark::RegisterBenchmark(name.c_str(), Action_Window, action)
                ->Arg(records)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        }
        for (Gesture gesture :
             {Gesture::Click, Gesture::Down, Gesture::PageDown, Gesture::End, Gesture::Wheel}) {
            const std::string name = std::string("Navigate_Window/") + nameOf(gesture);
            benchmark::RegisterBenchmark(name.c_str(), Navigate_Window, gesture)
                ->Arg(records)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}();

} // namespace
