// One keystroke in a search box, through the real window, beside the limits:
//   BareScan  - comparing the prepared upper-cased texts, nothing else;
//   FillList  - putting the matching rows into a list box as the window does, nothing else;
//   Naive     - one QListWidget item per row, every candidate upper-cased per keystroke.
// The function box is searched with the category filter off, so that an empty text
// lists every function; the category box with the filter on, as a user can type there
// only then. Libraries have half as many categories as records.

#include "keystrokes.h"
#include "library_files.h"
#include "loaded_window.h"

#include "browser/logic/picked_rows.h"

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

void Keystroke_Window(benchmark::State &state, SearchCase search)
{
    LoadedWindow &window = windowFor(state, search);
    const bool functions = search.box == SearchBox::Functions;
    QLineEdit &box = functions ? window.txtFuncSearch() : window.txtCatSearch();
    const ListBox &list = functions ? window.lstFunctions() : window.lstCat();
    const Keystroke key = keystrokeFor(searchedTexts(window.library(), search.box), search.matches);
    for (auto _ : state) {
        state.PauseTiming();
        box.setText(key.before);
        QApplication::processEvents();
        state.ResumeTiming();
        box.setText(key.after);
    }
    state.counters["listed"] = list.rowCount();
    box.clear();
}

void Keystroke_BareScan(benchmark::State &state, SearchCase search)
{
    const LoadedWindow &window = windowFor(state, search);
    const QStringList &texts = searchedTexts(window.library(), search.box);
    const KeyColumn &prepared = search.box == SearchBox::Functions
                                    ? window.library().table()->nameKeys()
                                    : window.library().savedCategoryNames()->keys();
    const QString typed = searchKey(keystrokeFor(texts, search.matches).after);
    int matching = 0;
    for (auto _ : state) {
        matching = 0;
        prepared.forEachMatch(typed, search.style, [&matching](int) { ++matching; });
        benchmark::DoNotOptimize(matching);
    }
    state.counters["listed"] = matching;
}

// From the rows the text before the key left to the rows after it.
void Keystroke_FillList(benchmark::State &state, SearchCase search)
{
    const LoadedWindow &window = windowFor(state, search);
    const QStringList &texts = searchedTexts(window.library(), search.box);
    const Keystroke key = keystrokeFor(texts, search.matches);
    const std::vector<int> rowsBefore = matchingIndexes(texts, key.before, search.style);
    const std::vector<int> rowsAfter = matchingIndexes(texts, key.after, search.style);
    ListBox list;
    list.show();
    for (auto _ : state) {
        state.PauseTiming();
        list.setRows(pickedRows(texts, rowsBefore));
        QApplication::processEvents();
        state.ResumeTiming();
        list.setRows(pickedRows(texts, rowsAfter));
    }
    state.counters["listed"] = list.rowCount();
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
    for (auto _ : state) {
        state.PauseTiming();
        fillNaively(list, texts, key.before, search.style);
        QApplication::processEvents();
        state.ResumeTiming();
        fillNaively(list, texts, key.after, search.style);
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
    for (int records : kRecordCounts) {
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
                    registerCase("FillList", Keystroke_FillList);
                    if (records <= kLargestNaiveSize)
                        registerCase("Naive", Keystroke_Naive);
                }
            }
        }
    }
    return true;
}();

} // namespace
