// SPDX-License-Identifier: MIT
// Libraries made to be slow, beside ordinary ones of the same size:
//   HostileCategories_Load - LoadLibraryFile of N records in N/2 categories, the categories
//       chosen to share the low bits of an unseeded hash, or ordinary ones of the same lengths;
//   HostileSearch_Window   - one keystroke in the function search, InStr, over 200 names of
//       65535 'a', pasting N characters: "a…ab a", which meets a candidate at every
//       position, or "ca…a", which meets none, a plain scan of the names.

#include "library_files.h"
#include "loaded_window.h"

#include "library/writer/library_bytes.h"
#include "tests/support/colliding_categories.h"

#include <QApplication>

#include <algorithm>

namespace {

// The crafted names agree in at most this many low bits: enough for clusters of
// thousands of names, few enough that finding them takes a second, not hours.
constexpr int kMostSharedBits = 14;
constexpr int kSearchedNames = 200;
constexpr int kLongestName = 0xFFFF;

// Bare records, so that the categories are most of what a load does.
QByteArray libraryInCategories(int records, const QList<QByteArray> &categories)
{
    LibraryBytes library;
    for (int record = 0; record < records; ++record)
        library.addRaw({QByteArray(), categories[record % categories.size()],
                        "F" + QByteArray::number(record), QByteArray(), QByteArray(), QByteArray()});
    return library.bytes();
}

// The bits that pick a category's first slot once the table has grown to hold them all.
int sharedBitsFor(int categories)
{
    int bits = 0;
    while ((1 << bits) < 2 * categories)
        ++bits;
    return std::min(bits, kMostSharedBits);
}

QString categoriesFile(int records, bool crafted)
{
    const int categories = halfAsManyCategories(records);
    return libraryFileOnce(
        QStringLiteral("categories-%1-%2.vfv").arg(records).arg(crafted ? "crafted" : "ordinary"), [&] {
            return libraryInCategories(
                records, crafted ? categoriesSharingLowHashBits(categories, sharedBitsFor(categories))
                                 : ordinaryCategories(categories));
        });
}

void HostileCategories_Load(benchmark::State &state, bool crafted)
{
    measureLoads(state, categoriesFile(static_cast<int>(state.range(0)), crafted));
}

QString longNamesFile()
{
    return libraryFileOnce(QStringLiteral("long-names.vfv"), [] {
        LibraryBytes library;
        for (int record = 0; record < kSearchedNames; ++record)
            library.addRaw({QByteArray(), "All", QByteArray(kLongestName, 'a'), QByteArray(), QByteArray(),
                            QByteArray()});
        return library.bytes();
    });
}

void HostileSearch_Window(benchmark::State &state, bool almostEverywhere)
{
    LoadedWindow &window = loadedWindow(longNamesFile());
    window.setCategoryFilter(false);
    window.setSearchStyleFirstLetters(false);
    const auto typedLength = static_cast<int>(state.range(0));
    const QString typed = almostEverywhere ? QString(typedLength - 3, u'a') + QStringLiteral("b a")
                                           : u'c' + QString(typedLength - 1, u'a');
    QLineEdit &box = window.txtFuncSearch();
    for (auto _ : state) {
        state.PauseTiming();
        box.setText(QStringLiteral("b"));
        QApplication::processEvents();
        state.ResumeTiming();
        box.setText(typed);
    }
    state.counters["listed"] = window.lstFunctions().rowCount();
    box.clear();
}

const bool registered = [] {
    for (const bool crafted : {false, true}) {
        benchmark::RegisterBenchmark(crafted ? "HostileCategories_Load/Crafted"
                                             : "HostileCategories_Load/Ordinary",
                                     HostileCategories_Load, crafted)
            ->Arg(10'000)
            ->Arg(100'000)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(kLoadRepetitions)
            ->ReportAggregatesOnly();
    }
    for (const bool almostEverywhere : {false, true}) {
        benchmark::RegisterBenchmark(almostEverywhere ? "HostileSearch_Window/AlmostEverywhere"
                                                      : "HostileSearch_Window/NeverStarts",
                                     HostileSearch_Window, almostEverywhere)
            ->Arg(4000)
            ->Arg(10'000)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace
