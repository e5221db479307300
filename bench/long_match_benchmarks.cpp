// SPDX-License-Identifier: MIT
// The bold match in rows that are hard to match: InStr over 20 names of N characters,
// "A…A" "B" "A…A" with the B 30 % from the end (N = 65535: 45535 A, B, 19999 A), the
// text "B" and the A's after it pasted. The function list painted once as the search
// leaves it (the reported time), beside the same rows painted without a search.

#include "goals.h"
#include "library_files.h"
#include "loaded_window.h"

#include "library/writer/library_bytes.h"

#include <QApplication>

namespace {

constexpr int kNames = 20;

// The A's after the B, in proportion to the name's length.
int tailLength(int nameLength)
{
    return static_cast<int>(static_cast<qint64>(nameLength) * 19999 / 65535);
}

QString longMatchFile(int nameLength)
{
    return libraryFileOnce(QStringLiteral("long-match-%1.vfv").arg(nameLength), [nameLength] {
        const int tail = tailLength(nameLength);
        const QByteArray name = QByteArray(nameLength - 1 - tail, 'A') + 'B' + QByteArray(tail, 'A');
        LibraryBytes library;
        for (int record = 0; record < kNames; ++record)
            library.addRaw({QByteArray(), "All", name, QByteArray(), QByteArray(), QByteArray()});
        return library.bytes();
    });
}

void LongMatch_Repaint(benchmark::State &state)
{
    const int nameLength = static_cast<int>(state.range(0));
    LoadedWindow &window = loadedWindow(longMatchFile(nameLength));
    window.setCategoryFilter(false);
    window.setSearchStyleFirstLetters(false);
    QLineEdit &box = window.txtFuncSearch();
    box.setText(u'B' + QString(tailLength(nameLength), u'A'));
    QApplication::processEvents();
    QWidget &viewport = *window.lstFunctions().viewport();
    const double searched = timeSteps(
        state, [] {}, [&] { viewport.repaint(); });
    const int listed = window.lstFunctions().rowCount();
    box.clear();
    QApplication::processEvents();
    const double unsearched = medianSeconds(kFloorRuns, [&] { viewport.repaint(); });
    state.counters["listed"] = listed;
    state.counters["unsearched_ms"] = 1e3 * unsearched;
    state.counters["per_unsearched"] = searched / static_cast<double>(state.iterations()) / unsearched;
}

} // namespace

BENCHMARK(LongMatch_Repaint)->Arg(10'000)->Arg(65'535)->UseManualTime()->Unit(benchmark::kMillisecond);
