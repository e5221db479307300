// SPDX-License-Identifier: MIT
#pragma once

#include "library/table/function_table.h"

#include <QString>

#include <memory>

// A file read and its table prepared, not yet the library's.
struct PreparedLoad {
    // Null when the file could not be loaded; the error says why.
    std::shared_ptr<const FunctionTable> table;
    QString error;
};
