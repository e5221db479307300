// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// 64-bit FNV-1a folded to 32 bits, with no seed: a hash anyone can compute ahead of
// time, and so find names for that collide.
quint32 unseededFnv1a(QByteArrayView bytes);

// Distinct ASCII category names whose unseededFnv1a() agree in their lowest
// sharedBits bits: in a flat table of up to 2^sharedBits slots probed linearly they
// would all start at the same slot.
QList<QByteArray> categoriesSharingLowHashBits(int count, int sharedBits);
// As many ordinary names, of the same lengths as those.
QList<QByteArray> ordinaryCategories(int count);
