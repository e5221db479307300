// SPDX-License-Identifier: MIT
// Repainting a list box of the longest rows a library can hold (65535 characters) beside
// one of short rows (24 characters) and one of rows just wider than the list (120), each
// painted whole as after a scroll:
//   FunctionList     - rows cut short with "…", as the function list draws names;
//   BoldFunctionList - the same with the search's match in bold;
//   FunctionText     - rows drawn whole, the list scrolled sideways to their middle, as
//                      the function text list draws its lines.

#include "browser/list_view/list_box.h"
#include "browser/list_view/match_highlight_delegate.h"

#include <QApplication>
#include <QScrollBar>

#include <benchmark/benchmark.h>

namespace {

enum class RowList { FunctionList, BoldFunctionList, FunctionText };

constexpr int kShortRow = 24;
constexpr int kWiderThanTheList = 120;
constexpr int kLongestRow = 65535;

QStringList rowsOfLength(int length)
{
    QStringList rows;
    for (int row = 0; row < 20; ++row)
        rows.append(
            QStringLiteral("Name%1Of").arg(row, 2, 10, QChar(u'0')).repeated(length / 8 + 1).left(length));
    return rows;
}

void RowRepaint(benchmark::State &state, RowList kind)
{
    ListBox list;
    const bool text = kind == RowList::FunctionText;
    list.resize(text ? 697 : 297, text ? 134 : 186);
    list.setScrollsToWidestRow(text);
    if (kind == RowList::BoldFunctionList) {
        auto *delegate = new MatchHighlightDelegate(&list);
        delegate->setSearch(FunctionSearch{QStringLiteral("name"), SearchStyle::FirstLetters});
        list.setItemDelegate(delegate);
    }
    list.setRows(rowsOfLength(static_cast<int>(state.range(0))));
    list.show();
    QApplication::processEvents();
    list.horizontalScrollBar()->setValue(list.horizontalScrollBar()->maximum() / 2);
    QApplication::processEvents();
    for (auto _ : state)
        list.viewport()->repaint();
    state.counters["scrolled_to"] = list.horizontalScrollBar()->value();
}

} // namespace

BENCHMARK_CAPTURE(RowRepaint, FunctionList, RowList::FunctionList)
    ->Arg(kShortRow)
    ->Arg(kWiderThanTheList)
    ->Arg(kLongestRow)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RowRepaint, BoldFunctionList, RowList::BoldFunctionList)
    ->Arg(kShortRow)
    ->Arg(kWiderThanTheList)
    ->Arg(kLongestRow)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RowRepaint, FunctionText, RowList::FunctionText)
    ->Arg(kShortRow)
    ->Arg(kWiderThanTheList)
    ->Arg(kLongestRow)
    ->Unit(benchmark::kMillisecond);
