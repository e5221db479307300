// SPDX-License-Identifier: MIT
// One keystroke in a search box, from the key event to the list painted:
//   Window - the key sent to the real window's box, until its list is painted, beside its
//            floors, measured after it: the same search as a bare scan over 8-bit keys of
//            the benchmark's own (bench/floor_keys.h), one read of those keys, and one
//            repaint of a plain QListView holding the rows the list shows;
//   Naive  - one QListWidget item per row, every candidate upper-cased per keystroke,
//            until painted.
// The function box is searched with the category filter off, so that an empty text
// lists every function; the category box with the filter on, as a user can type there
// only then. Libraries have half as many categories as records.

#include "floor_keys.h"
#include "goals.h"
#include "keystrokes.h"
#include "library_files.h"
#include "loaded_window.h"
#include "painted.h"
#include "plain_list_floor.h"
#include "tests/support/search_rule.h"

#include <QListWidget>

#include <string>

namespace {

constexpr int kLargestNaiveSize = 100'000;

struct SearchCase {
    SearchBox box;
    SearchStyle style;
    Matches matches;
};

LoadedWindow &windowFor(benchmark::State &state, const SearchCase &search)
{
    const int records = static_cast<int>(state.range(0));
    LoadedWindow &window = loadedWindow(libraryFile(records, halfAsManyCategories(records)));
    window.setCategoryFilter(search.box == SearchBox::Categories);
    window.setSearchStyleFirstLetters(search.style == SearchStyle::FirstLetters);
    return window;
}

QLineEdit &searchBox(LoadedWindow &window, SearchBox box)
{
    return box == SearchBox::Functions ? window.txtFuncSearch() : window.txtCatSearch();
}

ListBox &searchedList(LoadedWindow &window, SearchBox box)
{
    return box == SearchBox::Functions ? window.lstFunctions() : window.lstCat();
}

// With the box empty, its list shows every text it searches.
QStringList everyRow(const ListBox &list)
{
    QStringList rows;
    rows.reserve(list.rowCount());
    for (int row = 0; row < list.rowCount(); ++row)
        rows.append(list.rowText(row));
    return rows;
}

FloorKeys::Scan scanOf(SearchStyle style)
{
    return style == SearchStyle::FirstLetters ? FloorKeys::Scan::Prefix : FloorKeys::Scan::Anywhere;
}

void Keystroke_Window(benchmark::State &state, SearchCase search)
{
    LoadedWindow &window = windowFor(state, search);
    QLineEdit &box = searchBox(window, search.box);
    ListBox &list = searchedList(window, search.box);
    box.clear();
    const FloorKeys categoryKeys =
        search.box == SearchBox::Categories ? FloorKeys::texts(everyRow(list)) : FloorKeys();
    const FloorKeys &keys =
        search.box == SearchBox::Functions ? floorKeysOf(window.fileName()) : categoryKeys;
    const Keystroke key = keystrokeFor(list.rowText(list.rowCount() - 1), search.matches);
    PaintedWidgets painted({list.viewport()});
    const double total = timeSteps(
        state,
        [&] {
            // After a search that nothing grows from: each keystroke finds afresh.
            box.setText(QStringLiteral("#"));
            box.setText(key.before);
            painted.untilPainted();
        },
        [&] {
            pressKey(box, key);
            painted.untilPainted();
        });
    std::vector<int> matches;
    int floorListed = 0;
    ListActionFloor floor;
    floor.scan = medianSeconds(kFloorRuns, [&] {
        floorListed = keys.scan(key.after, scanOf(search.style), FloorKeys::kAnyGroup, matches);
    });
    unsigned read = 0;
    floor.read = medianSeconds(kFloorRuns, [&] { read |= keys.readEveryByte(); });
    benchmark::DoNotOptimize(read);
    floor.repaint = plainListRepaintSeconds(list);
    reportListAction(state, total / static_cast<double>(state.iterations()), floor,
                     static_cast<int>(state.range(0)));
    state.counters["listed"] = list.rowCount();
    state.counters["floor_listed"] = floorListed;
    state.counters["painted_by_event_loop"] = painted.paintedByEventLoop();
    box.clear();
}

void fillNaively(QListWidget &list, const QStringList &texts, const QString &typed, SearchStyle style)
{
    list.clear();
    const QString typedKey = typed.toUpper();
    for (const QString &text : texts) {
        if (matchesSearch(text.toUpper(), typedKey, style))
            list.addItem(text);
    }
}

void Keystroke_Naive(benchmark::State &state, SearchCase search)
{
    LoadedWindow &window = windowFor(state, search);
    searchBox(window, search.box).clear();
    const QStringList texts = everyRow(searchedList(window, search.box));
    const Keystroke key = keystrokeFor(texts.constLast(), search.matches);
    QListWidget list;
    list.setUniformItemSizes(true);
    list.show();
    PaintedWidgets painted({list.viewport()});
    for (auto _ : state) {
        state.PauseTiming();
        fillNaively(list, texts, key.before, search.style);
        painted.untilPainted();
        state.ResumeTiming();
        fillNaively(list, texts, key.after, search.style);
        painted.untilPainted();
    }
    state.counters["listed"] = list.count();
}

std::string caseName(const char *measure, const SearchCase &search)
{
    return std::string("Keystroke_") + measure + '/' + nameOf(search.box) + '/' + nameOf(search.style) + '/'
           + nameOf(search.matches);
}

// Ordered by size, so that each size's window is loaded once.
const bool registered = [] {
    for (int records : recordCountsUpTo(3'000'000)) {
        for (SearchBox box : {SearchBox::Functions, SearchBox::Categories}) {
            for (SearchStyle style : {SearchStyle::FirstLetters, SearchStyle::Substring}) {
                for (Matches matches : {Matches::Few, Matches::Every}) {
                    const SearchCase search{box, style, matches};
                    benchmark::RegisterBenchmark(caseName("Window", search).c_str(), Keystroke_Window, search)
                        ->Arg(records)
                        ->UseManualTime()
                        ->Unit(benchmark::kMillisecond);
                    if (records <= kLargestNaiveSize)
                        benchmark::RegisterBenchmark(caseName("Naive", search).c_str(), Keystroke_Naive,
                                                     search)
                            ->Arg(records)
                            ->Unit(benchmark::kMillisecond);
                }
            }
        }
    }
    return true;
}();

} // namespace
