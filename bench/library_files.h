#pragma once

#include <QString>

#include <benchmark/benchmark.h>

#include <vector>

// The library sizes every case runs at.
inline const std::vector<int> kRecordCounts = {10'000, 100'000, 1'000'000};
// The two numbers of categories the load sequence is compared at.
constexpr int kFewCategories = 50;
inline int halfAsManyCategories(int records)
{
    return records / 2;
}

// A synthetic library file of that many records and categories, written once per run.
QString libraryFile(int records, int categories);
qint64 libraryFileSize(int records, int categories);

// A load of a million records takes most of a second, so a run holds a single one;
// the median of a few runs is reported instead.
constexpr int kLoadRepetitions = 3;

// Registers the case once for each record count.
void forEachRecordCount(benchmark::internal::Benchmark *benchmark);
