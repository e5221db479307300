#pragma once

#include "function_table.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The table held by a library file's bytes, or why the bytes are not a library.
struct ReadResult {
    std::optional<FunctionTable> table;
    QString error;
};

// Checks every count against the bytes that are left before anything is sized from it,
// so a damaged or hostile header can neither crash the reader nor make it allocate more
// than a small multiple of the input. Bytes after the last record are ignored.
ReadResult readLibrary(QByteArray bytes);
