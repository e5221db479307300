// SPDX-License-Identifier: MIT
#pragma once

#include "library/reading/byte_source.h"
#include "library/reading/load_progress.h"
#include "library/table/function_table.h"

#include <QString>

#include <functional>
#include <optional>

// The table a library file holds, or why it holds none.
struct ReadResult {
    enum class Failure { None, NotALibrary, Damaged, Unreadable, NotEnoughMemory, Cancelled };

    std::optional<FunctionTable> table;
    Failure failure = Failure::None;
    // What is wrong, in the user's words, without the file's name; for NotEnoughMemory
    // the two figures below say it.
    QString detail;
    // How far into the source the reader read: never past the end of the last record.
    qint64 bytesRead = 0;
    // What the table and the lists built from it need, as far as the reader came: the
    // memory it promised for a table it read. For NotEnoughMemory the least it would have
    // needed, beside what the system could give when the read began.
    qint64 bytesNeeded = 0;
    qint64 bytesAvailable = 0;
};

// The bytes the system can still give; nothing where it cannot tell. Tests hand in a
// small figure of their own.
using AvailableMemory = std::function<std::optional<qint64>()>;

// Checks the header against the size the source reports before reading any record, and
// reads only up to the end of the last record, so that neither a hostile header nor
// bytes after the records cost memory or time. Every count is checked against what the
// source holds before anything is sized from it, and what the table will take against
// what memory is available before it is taken. Throws what the allocator or Qt throws
// (std::bad_alloc when memory runs out all the same); nothing outside the result is
// changed then. The progress, when given, hears of every piece before it is read and
// can stop the read there. A large source is read on a thread of its own and its memory
// faulted in on a few more, never more than the cores; none outlives the call, which
// returns once a read in flight has (a stuck read holds it, as it would hold one thread).
ReadResult readLibrary(ByteSource &source, const AvailableMemory &availableMemory = {},
                       LoadProgress *progress = nullptr);
