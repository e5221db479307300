// SPDX-License-Identifier: MIT
#include "heap_watch.h"

#include <sanitizer/allocator_interface.h>

#include <algorithm>

namespace {

// Per thread, so allocations on other threads do not count.
thread_local bool watching = false;
thread_local long long currentBytes = 0;
thread_local long long peakBytes = 0;

void onMalloc(const volatile void *, size_t size)
{
    if (!watching)
        return;
    currentBytes += static_cast<long long>(size);
    peakBytes = std::max(peakBytes, currentBytes);
}

void onFree(const volatile void *block)
{
    // Blocks the allocator does not own, null among them, have no size to ask for.
    if (!watching || !__sanitizer_get_ownership(const_cast<const void *>(block)))
        return;
    // May go below zero: after freeing 100 older bytes, allocating 60 leaves the peak at 0.
    currentBytes -= static_cast<long long>(__sanitizer_get_allocated_size(const_cast<const void *>(block)));
}

} // namespace

void HeapWatch::installHooks()
{
    __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree);
}

HeapWatch::HeapWatch()
{
    // A second watch on the same thread would restart the first one's count.
    currentBytes = 0;
    ::peakBytes = 0;
    watching = true;
}

HeapWatch::~HeapWatch()
{
    watching = false;
}

long long HeapWatch::peakBytes() const
{
    return ::peakBytes;
}
