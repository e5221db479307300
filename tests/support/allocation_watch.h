// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

// While alive, watches every heap request of the process: it keeps the largest, so a
// test can tell that a count was checked before anything was sized from it, and, when
// asked, makes one request fail, so a load meets the end of memory at a point of the
// test's choosing.
//
// It works by replacing malloc, so a test executable links it and no other malloc
// replacement. The sanitizers own the allocator: there the largest request is still
// noted, but none can be refused; canRefuse() says so. Where neither a sanitizer nor
// glibc lets it in, it notes nothing and refuses nothing.
class AllocationWatch {
public:
    // Only notes the largest request.
    AllocationWatch();
    enum class Refusal { OneRequest, AndEveryLaterOne };
    // Also refuses one request: the given one, counting from 1, of the requests of at
    // least minimumBytes; or that one and every later one of that size, so that memory
    // stays short while a failure is handled.
    AllocationWatch(int failingRequest, std::size_t minimumBytes, Refusal refusal = Refusal::OneRequest);
    ~AllocationWatch();
    AllocationWatch(const AllocationWatch &) = delete;
    AllocationWatch &operator=(const AllocationWatch &) = delete;

    static bool canRefuse();
    std::size_t largestBytes() const;
    // Whether the chosen request came and was refused.
    bool refused() const;
};
