// What a user does to the lists of a library with 50 categories, from the input event to
// the lists painted:
//   Action_Window   - a rebuild of the function list: a keystroke with the category filter
//                     on, Backspace to an empty search with it off, unchecking
//                     "Categories:", the first InStr letter and InStr Backspace to empty;
//   Action_Collect  - the scan and the matches gathered that the same rebuild cannot do without;
//   Action_Repaint  - painting the function list once as it stands after it;
//   Navigate_Window - a click on a row, Down, Page Down, End and a turn of the mouse wheel
//                     on the function list listing every function, until the function
//                     list and the two detail lists are painted.

#include "keystrokes.h"
#include "library/search_key.h"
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
    window.lstCat().selectRow(0);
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

void Action_Window(benchmark::State &state, Action action)
{
    LoadedWindow &window = windowWithFewCategories(state);
    const Keystroke key = prepare(window, action);
    PaintedWidgets painted({window.lstFunctions().viewport()});
    for (auto _ : state) {
        state.PauseTiming();
        setBefore(window, action, key);
        painted.untilPainted();
        state.ResumeTiming();
        act(window, action, key);
        painted.untilPainted();
    }
    state.counters["listed"] = window.lstFunctions().rowCount();
    window.txtFuncSearch().clear();
}

void Action_Collect(benchmark::State &state, Action action)
{
    LoadedWindow &window = windowWithFewCategories(state);
    const Keystroke key = prepare(window, action);
    const FunctionTable &table = *window.library().table();
    // -1: every record qualifies.
    const int category = action == Action::FilterOnKeystroke
                             ? table.findCategory(window.lstCat().rowText(0)).value_or(-1)
                             : -1;
    const std::optional<QByteArray> typed = keyOfSearchText(key.after);
    std::vector<int> records;
    for (auto _ : state) {
        records = {};
        records.reserve(table.size());
        table.nameKeys().forEachMatch(typed, styleOf(action), [&](int record) {
            if (category < 0 || table.categoryIndex(record) == category)
                records.push_back(record);
        });
        benchmark::DoNotOptimize(records.data());
    }
    state.counters["listed"] = static_cast<double>(records.size());
}

void Action_Repaint(benchmark::State &state, Action action)
{
    LoadedWindow &window = windowWithFewCategories(state);
    const Keystroke key = prepare(window, action);
    setBefore(window, action, key);
    act(window, action, key);
    QApplication::processEvents();
    QWidget &viewport = *window.lstFunctions().viewport();
    for (auto _ : state)
        viewport.repaint();
    state.counters["listed"] = window.lstFunctions().rowCount();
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
    for (auto _ : state) {
        state.PauseTiming();
        list.selectRow(0);
        list.verticalScrollBar()->setValue(0);
        painted.untilPainted();
        state.ResumeTiming();
        perform(list, gesture);
        painted.untilPainted();
    }
    state.counters["listed"] = list.rowCount();
    state.counters["selected"] = list.selectedRow();
    state.counters["top_row"] = list.indexAt(QPoint(1, 1)).row();
    state.counters["painted_by_event_loop"] = painted.paintedByEventLoop();
}

// Ordered by size, so that each size's window is loaded once.
const bool registered = [] {
    for (int records : listRecordCounts()) {
        for (Action action : {Action::FilterOnKeystroke, Action::BackspaceFilterOff,
                              Action::UncheckCategories, Action::FirstInStrLetter, Action::InStrBackspace}) {
            const auto registerCase = [&](const char *measure, auto function) {
                const std::string name = std::string("Action_") + measure + '/' + nameOf(action);
                benchmark::RegisterBenchmark(name.c_str(), function, action)
                    ->Arg(records)
                    ->Unit(benchmark::kMillisecond);
            };
            registerCase("Window", Action_Window);
            registerCase("Collect", Action_Collect);
            registerCase("Repaint", Action_Repaint);
        }
        for (Gesture gesture :
             {Gesture::Click, Gesture::Down, Gesture::PageDown, Gesture::End, Gesture::Wheel}) {
            const std::string name = std::string("Navigate_Window/") + nameOf(gesture);
            benchmark::RegisterBenchmark(name.c_str(), Navigate_Window, gesture)
                ->Arg(records)
                ->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}();

} // namespace
