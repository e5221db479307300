// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>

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

// The same answer where text that fits at a size fits at every smaller one too, found from
// a guess: each new size tried loads the font at that size, so a guess one off loads it at
// two or three sizes where the walk down from the largest loads it at every size it passes.
template <typename FitsAt> void fitLargestPixelSizeFrom(int guess, int largest, int smallest, FitsAt fitsAt)
{
    int size = std::clamp(guess, smallest, largest);
    if (!fitsAt(size)) {
        if (size > smallest)
            fitLargestPixelSize(size - 1, smallest, fitsAt);
        return;
    }
    while (size < largest && fitsAt(size + 1))
        ++size;
    // The last size tried did not fit: the box gets back the one that did.
    if (size < largest)
        fitsAt(size);
}
