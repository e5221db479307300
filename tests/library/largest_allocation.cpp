#include "largest_allocation.h"

#include <atomic>
#include <cstdlib>

namespace {

std::atomic<bool> watching = false;
std::atomic<std::size_t> largest = 0;

void note(std::size_t size)
{
    if (!watching.load(std::memory_order_relaxed))
        return;
    std::size_t seen = largest.load(std::memory_order_relaxed);
    while (size > seen && !largest.compare_exchange_weak(seen, size, std::memory_order_relaxed)) {
    }
}

} // namespace

#if defined(__SANITIZE_ADDRESS__)

// The sanitizer owns malloc; it reports every allocation to a hook instead.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void *, std::size_t),
                                                         void (*onFree)(const volatile void *));

namespace {

// Both hooks must be given, or the sanitizer installs neither.
const bool hooksInstalled = __sanitizer_install_malloc_and_free_hooks(
    [](const volatile void *, std::size_t size) { note(size); }, [](const volatile void *) {});

} // namespace

#else

// glibc lets a program put its own malloc in front of the library's; these forward to
// glibc's own entry points, so memory from either side can be freed by the other.
extern "C" {
void *__libc_malloc(std::size_t size);
void *__libc_calloc(std::size_t count, std::size_t size);
void *__libc_realloc(void *pointer, std::size_t size);

void *malloc(std::size_t size)
{
    note(size);
    return __libc_malloc(size);
}

void *calloc(std::size_t count, std::size_t size)
{
    note(count * size);
    return __libc_calloc(count, size);
}

void *realloc(void *pointer, std::size_t size)
{
    note(size);
    return __libc_realloc(pointer, size);
}
}

#endif

LargestAllocation::LargestAllocation()
{
    largest = 0;
    watching = true;
}

LargestAllocation::~LargestAllocation()
{
    watching = false;
}

std::size_t LargestAllocation::bytes() const
{
    return largest;
}
