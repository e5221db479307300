// SPDX-License-Identifier: MIT
#pragma once

// Text in a box of fixed size is fitted by trying pixel sizes from the largest down:
// `fitsAt(size)` gives the box its font at that size and says whether the text then fits.
// The first size that fits is kept; when none does, the smallest is, as `fitsAt` left it.
template <typename FitsAt> void fitLargestPixelSize(int largest, int smallest, FitsAt fitsAt)
{
    for (int size = largest; size > smallest; --size) {
        if (fitsAt(size))
            return;
    }
    fitsAt(smallest);
}
