#include "heap_watch.h"

#include "library/library_reader.h"
#include "library/text_rows.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// The reader keeps the file's bytes and, per record, an offset, a name and a category
// index; each distinct category adds its text and a hash entry. The worst file known,
// short records with distinct two-byte categories, needs about 10.5 bytes per input
// byte at its peak. A fixed allowance covers the containers' first allocations.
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
        const FunctionRecord record = table.record(index);
        if (record.Name != table.name(index))
            fail("a record's name differs from the name list", index);
        cutTextRows(record.Description);
        cutTextRows(record.FunctionText);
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
    QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    ReadResult result;
    long long peak = 0;
    {
        const HeapWatch watch;
        result = readLibrary(std::move(bytes));
        peak = watch.peakBytes();
    }
    if (peak > kMostBytesPerInputByte * inputSize + kFixedAllowance)
        fail("the reader needed too much memory for its input (peak bytes)", peak);
    if (result.table.has_value() == !result.error.isEmpty())
        fail("a result must hold either a table or an error", inputSize);
    if (result.table)
        showEveryText(*result.table);
    return 0;
}
