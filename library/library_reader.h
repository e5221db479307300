#pragma once

#include "byte_source.h"
#include "function_table.h"
#include "load_progress.h"

#include <QString>

#include <optional>

// The table a library file holds, or why it holds none.
struct ReadResult {
    enum class Failure { None, NotALibrary, Damaged, Unreadable, Cancelled };

    std::optional<FunctionTable> table;
    Failure failure = Failure::None;
    // What is wrong, in the user's words, without the file's name.
    QString detail;
    // How far into the source the reader read: never past the end of the last record.
    qint64 bytesRead = 0;
};

// Checks the header against the size the source reports before reading any record, and
// reads only up to the end of the last record, so that neither a hostile header nor
// bytes after the records cost memory or time. Every count is checked against what the
// source holds before anything is sized from it. Throws std::bad_alloc when memory runs
// out; nothing outside the result is changed then. The progress, when given, hears of
// every piece before it is read and can stop the read there.
ReadResult readLibrary(ByteSource &source, LoadProgress *progress = nullptr);
