// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

// The library sizes every case runs at.
inline const std::vector<int> kRecordCounts = {10'000, 100'000, 1'000'000};
// Those, then 3,000,000 records when VFV_BENCH_3M is set and 10,000,000 when VFV_BENCH_10M
// is, as far as the largest given (each adds minutes and gigabytes to a run).
std::vector<int> recordCountsUpTo(int largest);
// The two numbers of categories the load sequence is compared at.
constexpr int kFewCategories = 50;
inline int halfAsManyCategories(int records)
{
    return records / 2;
}

// A synthetic library file of that many records and categories, written once per run.
QString libraryFile(int records, int categories);
// The file of that name, written once per run with the bytes made by the function.
QString libraryFileOnce(const QString &name, const std::function<QByteArray()> &bytes);
qint64 libraryFileSize(int records, int categories);

// A load of a million records takes most of a second, so a run holds a single one;
// the median of a few runs is reported instead.
constexpr int kLoadRepetitions = 3;

// Times LoadLibraryFile of the file into a fresh library; freeing what was read is left
// out, as a first load has nothing to free.
void measureLoads(benchmark::State &state, const QString &fileName);

// Registers the case once for each record count.
void forEachRecordCount(benchmark::internal::Benchmark *benchmark);
// The same with the large sizes that are asked for.
void forEachLargeRecordCount(benchmark::internal::Benchmark *benchmark);
