#include "failing_allocation.h"

#include <atomic>

namespace {

std::atomic<int> requestsToFail = 0;
std::atomic<std::size_t> smallestCounted = 0;
std::atomic<bool> refused = false;

} // namespace

#if defined(__SANITIZE_ADDRESS__)

bool FailingAllocation::available()
{
    return false;
}

#else

namespace {

// True when this request is the one to refuse.
bool refuse(std::size_t size)
{
    if (requestsToFail.load(std::memory_order_relaxed) == 0 || size < smallestCounted)
        return false;
    if (requestsToFail.fetch_sub(1) != 1)
        return false;
    refused = true;
    return true;
}

} // namespace

// glibc lets a program put its own malloc in front of the library's; these forward to
// glibc's own entry points, so memory from either side can be freed by the other.
extern "C" {
void *__libc_malloc(std::size_t size);
void *__libc_calloc(std::size_t count, std::size_t size);
void *__libc_realloc(void *pointer, std::size_t size);

void *malloc(std::size_t size)
{
    return refuse(size) ? nullptr : __libc_malloc(size);
}

void *calloc(std::size_t count, std::size_t size)
{
    return refuse(count * size) ? nullptr : __libc_calloc(count, size);
}

void *realloc(void *pointer, std::size_t size)
{
    return refuse(size) ? nullptr : __libc_realloc(pointer, size);
}
}

bool FailingAllocation::available()
{
    return true;
}

#endif

FailingAllocation::FailingAllocation(int failingRequest, std::size_t minimumBytes)
{
    refused = false;
    smallestCounted = minimumBytes;
    requestsToFail = failingRequest;
}

FailingAllocation::~FailingAllocation()
{
    requestsToFail = 0;
}

bool FailingAllocation::happened() const
{
    return refused;
}
