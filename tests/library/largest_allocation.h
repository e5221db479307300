#pragma once

#include <cstddef>

// Watches every heap request of the process while it is alive and keeps the largest,
// so a test can tell that a count was checked before anything was sized from it.
class LargestAllocation {
public:
    LargestAllocation();
    ~LargestAllocation();
    LargestAllocation(const LargestAllocation &) = delete;
    LargestAllocation &operator=(const LargestAllocation &) = delete;

    std::size_t bytes() const;
};
