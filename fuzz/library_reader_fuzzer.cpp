// SPDX-License-Identifier: MIT
#include "heap_watch.h"

#include "library/reading/library_reader.h"
#include "library/search/search_key.h"
#include "library/table/text_rows.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// The reader keeps the records' bytes and, per record, an offset, a name, its search key
// and a category index; each distinct category adds its text and a hash entry. The worst
// file known, short records with distinct two-byte categories, needs about 12 bytes per
// byte read at its peak. Memory is bounded by the bytes the reader read, which never go
// past the last record, not by the input's size: bytes after the records cost nothing.
// A fixed allowance covers the containers' first allocations.
constexpr long long kMostBytesPerInputByte = 16;
constexpr long long kFixedAllowance = 16 * 1024;

[[noreturn]] void fail(const char *what, long long figure)
{
    std::fprintf(stderr, "library_reader_fuzzer: %s (%lld)\n", what, figure);
    std::abort();
}

// Every text the viewer can be asked to show, decoded and cut as it would be.
void showEveryText(const FunctionTable &table)
{
    for (int index = 0; index < table.size(); ++index) {
        if (keyOfText(table.name(index)) != table.nameKeys().key(index))
            fail("a name's search key differs from the key of its text", index);
        cutTextRows(table.description(index));
        cutTextRows(table.functionText(index));
        const int category = table.categoryIndex(index);
        if (category >= 0 && table.findCategory(table.categories()[category]) != category)
            fail("a category is not found under its own name", index);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    HeapWatch::installHooks();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto inputSize = static_cast<long long>(size);
    MemorySource source(QByteArrayView(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    ReadResult result;
    long long peak = 0;
    {
        const HeapWatch watch;
        result = readLibrary(source);
        peak = watch.peakBytes();
    }
    if (result.bytesRead > inputSize)
        fail("the reader claims to have read more than the input holds", result.bytesRead);
    if (peak > kMostBytesPerInputByte * result.bytesRead + kFixedAllowance)
        fail("the reader needed too much memory for the bytes it read (peak bytes)", peak);
    if (result.table.has_value() == (result.failure != ReadResult::Failure::None))
        fail("a result must hold either a table or a failure", inputSize);
    if (result.table && result.table->nameKeys().size() != result.table->size())
        fail("the search keys do not match the names", inputSize);
    if (result.table)
        showEveryText(*result.table);
    return 0;
}
