// SPDX-License-Identifier: MIT
#pragma once

#include "library/search/byte_pair_scan.h"
#include "library/table/offset_column.h"

#include <QByteArrayView>
#include <QtGlobal>

// The tests of KeyColumn's scans with AVX2, 32 bytes at a time, for up to 64 keys given by
// their indexes: bit i is set when the key of indexes[i] passes. keys and starts are the
// column's (key i runs from starts.at(i) to starts.at(i + 1)), padded as it is.
#if defined(VFV_AVX2_AT_RUN_TIME)
struct WideKeys {
    const char *keys;
    const OffsetColumn &starts;
};

// Keys starting with typed, a text of up to 32 bytes in one test; padded32 is typed
// followed by zero bytes.
quint64 keysStartingWithAvx2(WideKeys column, const int *indexes, int count, QByteArrayView typed,
                             const char *padded32);
// Keys holding the byte, a key of up to 32 bytes in one test.
quint64 keysHoldingAvx2(WideKeys column, const int *indexes, int count, char byte);
// Keys holding typed, a text of up to 16 bytes in a key of up to 32 in one test.
quint64 keysContainingAvx2(WideKeys column, const int *indexes, int count, QByteArrayView typed);
#endif
