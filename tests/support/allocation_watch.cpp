// SPDX-License-Identifier: MIT
#include "allocation_watch.h"

#include <atomic>
#include <climits> // and with it the C library's own macros, __GLIBC__ among them

namespace {

std::atomic<bool> watching = false;
std::atomic<std::size_t> largest = 0;
std::atomic<int> requestsToFail = 0;
std::atomic<std::size_t> smallestCounted = 0;
std::atomic<bool> requestRefused = false;
std::atomic<bool> refusingLaterOnes = false;

// Unused where neither way in exists.
[[maybe_unused]] void note(std::size_t size)
{
    if (!watching.load(std::memory_order_relaxed))
        return;
    std::size_t seen = largest.load(std::memory_order_relaxed);
    while (size > seen && !largest.compare_exchange_weak(seen, size, std::memory_order_relaxed)) {
    }
}

} // namespace

// Address and thread sanitizers own malloc. GCC says so with macros of its own, clang only
// through __has_feature.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define VFV_SANITIZER_MALLOC 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define VFV_SANITIZER_MALLOC 1
#endif
#endif

#if defined(VFV_SANITIZER_MALLOC)

// The sanitizer owns malloc; it reports every allocation to a hook instead.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void *, std::size_t),
                                                         void (*onFree)(const volatile void *));

namespace {

// Both hooks must be given, or the sanitizer installs neither.
const bool hooksInstalled = __sanitizer_install_malloc_and_free_hooks(
    [](const volatile void *, std::size_t size) { note(size); }, [](const volatile void *) {});

} // namespace

bool AllocationWatch::canRefuse()
{
    return false;
}

#elif defined(__GLIBC__)

namespace {

// Notes the request and tells whether it is the one to refuse.
bool refuse(std::size_t size)
{
    note(size);
    if (size < smallestCounted)
        return false;
    if (requestRefused && refusingLaterOnes)
        return true;
    if (requestsToFail.load(std::memory_order_relaxed) == 0 || requestsToFail.fetch_sub(1) != 1)
        return false;
    requestRefused = true;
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

bool AllocationWatch::canRefuse()
{
    return true;
}

#else

// No way in: nothing is noted (largestBytes() stays 0) and nothing refused.
bool AllocationWatch::canRefuse()
{
    return false;
}

#endif

AllocationWatch::AllocationWatch() : AllocationWatch(0, 0) {}

AllocationWatch::AllocationWatch(int failingRequest, std::size_t minimumBytes, Refusal refusal)
{
    largest = 0;
    requestRefused = false;
    refusingLaterOnes = refusal == Refusal::AndEveryLaterOne;
    smallestCounted = minimumBytes;
    requestsToFail = failingRequest;
    watching = true;
}

AllocationWatch::~AllocationWatch()
{
    watching = false;
    requestsToFail = 0;
    refusingLaterOnes = false;
}

std::size_t AllocationWatch::largestBytes() const
{
    return largest;
}

bool AllocationWatch::refused() const
{
    return requestRefused;
}
