// One keystroke in a search box, from the key event to the list painted, beside what it
// cannot do without:
//   Window    - the key sent to the real window's box, until its list is painted;
//   BareScan  - comparing the prepared upper-cased texts, nothing else;
//   Collect   - the scan plus gathering the matches, as the list is given them;
//   Repaint   - painting the list once as it stands after the key;
//   Naive     - one QListWidget item per row, every candidate upper-cased per keystroke,
//               until painted.
// The function box is searched with the category filter off, so that an empty text
// lists every function; the category box with the filter on, as a user can type there
// only then. Libraries have half as many categories as records.

#include "keystrokes.h"
#include "library/search_key.h"
#include "library_files.h"
#include "loaded_window.h"
#include "painted.h"

#include <QApplication>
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

void Keystroke_Window(benchmark::State &state, SearchCase search)
{
    LoadedWindow &window = windowFor(state, search);
    QLineEdit &box = searchBox(window, search.box);
    ListBox &list = searchedList(window, search.box);
    PaintedWidgets painted({list.viewport()});
    const Keystroke key = keystrokeFor(searchedTexts(window.library(), search.box), search.matches);
    for (auto _ : state) {
        state.PauseTiming();
        box.setText(key.before);
        painted.untilPainted();
        state.ResumeTiming();
        pressKey(box, key);
        painted.untilPainted();
    }
    state.counters["listed"] = list.rowCount();
    state.counters["painted_by_event_loop"] = painted.paintedByEventLoop();
    box.clear();
}

// The keys the window's own searches use, kept with the table and the saved names.
const KeyColumn &preparedKeys(const LoadedWindow &window, SearchBox box)
{
    return box == SearchBox::Functions ? window.library().table()->nameKeys()
                                       : window.library().savedCategoryNames()->keys();
}

void Keystroke_BareScan(benchmark::State &state, SearchCase search)
{
    const LoadedWindow &window = windowFor(state, search);
    const KeyColumn &prepared = preparedKeys(window, search.box);
    const QStringList &texts = searchedTexts(window.library(), search.box);
    const std::optional<QByteArray> typed = keyOfSearchText(keystrokeFor(texts, search.matches).after);
    int matching = 0;
    for (auto _ : state) {
        matching = 0;
        prepared.forEachMatch(typed, search.style, [&matching](int) { ++matching; });
        benchmark::DoNotOptimize(matching);
    }
    state.counters["listed"] = matching;
}

void Keystroke_Collect(benchmark::State &state, SearchCase search)
{
    const LoadedWindow &window = windowFor(state, search);
    const KeyColumn &prepared = preparedKeys(window, search.box);
    const QStringList &texts = searchedTexts(window.library(), search.box);
    const std::optional<QByteArray> typed = keyOfSearchText(keystrokeFor(texts, search.matches).after);
    std::vector<int> matching;
    for (auto _ : state) {
        matching = {};
        matching.reserve(texts.size());
        prepared.forEachMatch(typed, search.style, [&matching](int index) { matching.push_back(index); });
        benchmark::DoNotOptimize(matching.data());
    }
    state.counters["listed"] = static_cast<double>(matching.size());
}

void Keystroke_Repaint(benchmark::State &state, SearchCase search)
{
    LoadedWindow &window = windowFor(state, search);
    QLineEdit &box = searchBox(window, search.box);
    ListBox &list = searchedList(window, search.box);
    box.setText(keystrokeFor(searchedTexts(window.library(), search.box), search.matches).after);
    QApplication::processEvents();
    for (auto _ : state)
        list.viewport()->repaint();
    state.counters["listed"] = list.rowCount();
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
    const LoadedWindow &window = windowFor(state, search);
    const QStringList &texts = searchedTexts(window.library(), search.box);
    const Keystroke key = keystrokeFor(texts, search.matches);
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
    for (int records : listRecordCounts()) {
        for (SearchBox box : {SearchBox::Functions, SearchBox::Categories}) {
            for (SearchStyle style : {SearchStyle::FirstLetters, SearchStyle::Substring}) {
                for (Matches matches : {Matches::Few, Matches::Every}) {
                    const SearchCase search{box, style, matches};
                    const auto registerCase = [&](const char *measure, auto function) {
                        benchmark::RegisterBenchmark(caseName(measure, search).c_str(), function, search)
                            ->Arg(records)
                            ->Unit(benchmark::kMillisecond);
                    };
                    registerCase("Window", Keystroke_Window);
                    registerCase("BareScan", Keystroke_BareScan);
                    registerCase("Collect", Keystroke_Collect);
                    registerCase("Repaint", Keystroke_Repaint);
                    if (records <= kLargestNaiveSize)
                        registerCase("Naive", Keystroke_Naive);
                }
            }
        }
    }
    return true;
}();

} // namespace
