// SPDX-License-Identifier: MIT
// What a user does to the lists of a library with 50 categories, from the input event to
// the lists painted:
//   Action_Window   - a rebuild of the function list: a keystroke with the category filter
//                     on, Backspace to an empty search with it off, unchecking
//                     "Categories:", the first InStr letter and InStr Backspace to empty;
//                     beside its floor, measured after it: the same search as a bare scan
//                     over 8-bit keys of the benchmark's own (bench/floor_keys.h), and one
//                     repaint of the function list as the action left it;
//   Navigate_Window - a click on a row, Down, Page Down, End and a turn of the mouse wheel
//                     on the function list listing every function, until the function
//                     list and the two detail lists are painted.

#include "floor_keys.h"
#include "goals.h"
#include "keystrokes.h"
#include "library_files.h"
#include "loaded_window.h"
#include "painted.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <string>

namespace {

enum class Action {
    FilterOnKeystroke,
    BackspaceFilterOff,
    UncheckCategories,
    FirstInStrLetter,
    InStrBackspace
};

const char *nameOf(Action action)
{
    switch (action) {
    case Action::FilterOnKeystroke:
        return "FilterOnKeystroke";
    case Action::BackspaceFilterOff:
        return "BackspaceFilterOff";
    case Action::UncheckCategories:
        return "UncheckCategories";
    case Action::FirstInStrLetter:
        return "FirstInStrLetter";
    case Action::InStrBackspace:
        return "InStrBackspace";
    }
    return "";
}

bool filterOnBefore(Action action)
{
    return action == Action::FilterOnKeystroke || action == Action::UncheckCategories;
}

SearchStyle styleOf(Action action)
{
    return action == Action::FirstInStrLetter || action == Action::InStrBackspace ? SearchStyle::Substring
                                                                                  : SearchStyle::FirstLetters;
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
    case Action::FirstInStrLetter:
        return {QString(), letters.left(1)};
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

void setBefore(LoadedWindow &window, Action action, const Keystroke &key)
{
    if (action == Action::UncheckCategories)
        window.setCategoryFilter(true);
    else
        window.txtFuncSearch().setText(key.before);
}

void act(LoadedWindow &window, Action action, const Keystroke &key)
{
    if (action == Action::UncheckCategories)
        window.setCategoryFilter(false);
    else
        pressKey(window.txtFuncSearch(), key);
}

// The floor's scan of the action: the text after it, searched the action's way, in the
// selected category while the filter is on.
int floorScan(const FloorKeys &keys, LoadedWindow &window, Action action, const Keystroke &key,
              std::vector<int> &matches)
{
    const FloorKeys::Scan scan =
        styleOf(action) == SearchStyle::FirstLetters ? FloorKeys::Scan::Prefix : FloorKeys::Scan::Anywhere;
    const int group =
        action == Action::FilterOnKeystroke ? keys.groupOf(window.lstCat().rowText(0)) : FloorKeys::kAnyGroup;
    return keys.scan(key.after, scan, group, matches);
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
    const double scan =
        medianSeconds(kFloorRuns, [&] { floorListed = floorScan(keys, window, action, key, matches); });
    QWidget &viewport = *window.lstFunctions().viewport();
    const double repaint = medianSeconds(kFloorRuns, [&] { viewport.repaint(); });
    reportListAction(state, total / static_cast<double>(state.iterations()), scan, repaint,
                     static_cast<int>(state.range(0)));
    state.counters["listed"] = window.lstFunctions().rowCount();
    state.counters["floor_listed"] = floorListed;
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

void clickAt(QWidget &viewport, QPoint at)
{
    const QPointF global = viewport.mapToGlobal(QPointF(at));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&viewport, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&viewport, &release);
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
}

// Ordered by size, so that each size's window is loaded once.
const bool registered = [] {
    for (int records : recordCountsUpTo(10'000'000)) {
        for (Action action : {Action::FilterOnKeystroke, Action::BackspaceFilterOff,
                              Action::UncheckCategories, Action::FirstInStrLetter, Action::InStrBackspace}) {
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
