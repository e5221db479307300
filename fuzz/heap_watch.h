// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

// Measures the most heap the current thread holds at once, above what it held when the
// watch started. Blocks freed that were made before the start count against the figure,
// so it reads as the extra memory the watched code needed at its worst moment.
class HeapWatch {
public:
    // Installs the sanitizer allocator hooks; call once, before any watch.
    static void installHooks();

    HeapWatch();
    ~HeapWatch();
    HeapWatch(const HeapWatch &) = delete;
    HeapWatch &operator=(const HeapWatch &) = delete;

    long long peakBytes() const;
};
