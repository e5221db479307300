#pragma once

#include <cstddef>

// While alive, makes one heap request fail: the given one, counting from 1, of the
// requests of at least minimumBytes. That is how a load meets the end of memory at a
// point of the test's choosing. The sanitizers own the allocator, so there it cannot
// work; available() says so.
class FailingAllocation {
public:
    FailingAllocation(int failingRequest, std::size_t minimumBytes);
    ~FailingAllocation();
    FailingAllocation(const FailingAllocation &) = delete;
    FailingAllocation &operator=(const FailingAllocation &) = delete;

    static bool available();
    // Whether the chosen request came and was refused.
    bool happened() const;
};
