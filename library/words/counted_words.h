// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Counts as the user reads them, digits grouped as the user's locale groups them:
//   1 => "1 function", 0 => "0 functions", 1819043177 => "1,819,043,177 functions" (English)
QString functionCount(qint64 count);
//   1 => "1 byte", 3 => "3 bytes"
QString byteCount(qint64 count);
// A number alone, grouped the same way: 1048576 => "1,048,576" (English)
QString groupedNumber(qint64 number);
