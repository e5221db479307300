// SPDX-License-Identifier: MIT
#pragma once

#include "library/search/text_occurrences.h"

#include <QtGlobal>

// The scan under a search anywhere: the first position in [from, end) of data where the
// byte first stands and the byte last stands distance bytes later (end is where such a
// first byte may stand at the latest, exclusive); -1 for none. The bytes up to end +
// distance must be readable.
//
// GCC and clang build a version for AVX2 beside the rest, and findBytePair() takes it
// when the processor has AVX2; elsewhere the SSE2 or NEON one serves, or a plain loop.
#if defined(VFV_SSE2) && defined(__GNUC__)
#define VFV_AVX2_AT_RUN_TIME 1
#endif

qsizetype findBytePair(const char *data, qsizetype from, qsizetype end, char first, char last,
                       qsizetype distance);
qsizetype findBytePairPortably(const char *data, qsizetype from, qsizetype end, char first, char last,
                               qsizetype distance);
#if defined(VFV_AVX2_AT_RUN_TIME)
qsizetype findBytePairAvx2(const char *data, qsizetype from, qsizetype end, char first, char last,
                           qsizetype distance);
bool processorHasAvx2();
#endif
