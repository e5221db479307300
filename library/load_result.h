// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

struct LoadResult {
    // Empty when the file was loaded; otherwise names the file and says what is wrong with it.
    QString error;
    bool loaded() const { return error.isEmpty(); }
};
