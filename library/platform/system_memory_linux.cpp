// SPDX-License-Identifier: MIT
// Linux: an anonymous mapping, which mremap grows by moving pages, never by copying
// bytes, with transparent huge pages asked for once it is large, and faulted in ahead of a
// read by MADV_POPULATE_WRITE where the kernel has it (5.14 on).

#include "library/platform/system_calls.h"

#include <cerrno>

#include <sys/mman.h>
#include <unistd.h>

namespace SystemCalls {
namespace {

constexpr std::size_t kHugePage = 2 << 20;

std::size_t pageSize()
{
    static const auto size = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    return size;
}

std::size_t wholePages(std::size_t bytes)
{
    return (bytes + pageSize() - 1) / pageSize() * pageSize();
}

// An older kernel refuses the advice it does not know; then it is not asked again. Several
// threads fault in at once: the flag and the pages are written with the compiler's atomic
// built-ins, which need no header of the C++ library.
bool populateKnown = true;

bool populate(char *start, std::size_t length)
{
#ifdef MADV_POPULATE_WRITE
    if (__atomic_load_n(&populateKnown, __ATOMIC_RELAXED)) {
        if (::madvise(start, length, MADV_POPULATE_WRITE) == 0)
            return true;
        if (errno != EINVAL)
            return false;
        __atomic_store_n(&populateKnown, false, __ATOMIC_RELAXED);
    }
#endif
    for (std::size_t at = 0; at < length; at += pageSize())
        __atomic_fetch_or(start + at, 0, __ATOMIC_RELAXED);
    return true;
}

} // namespace

bool grow(Room &room, std::size_t capacity)
{
    if (capacity <= room.capacity)
        return true;
    const std::size_t pages = wholePages(capacity);
    void *grown = room.data
                      ? ::mremap(room.data, room.capacity, pages, MREMAP_MAYMOVE)
                      : ::mmap(nullptr, pages, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (grown == MAP_FAILED)
        return false;
    room = {static_cast<char *>(grown), pages};
    if (room.capacity >= kHugePage)
        ::madvise(room.data, room.capacity, MADV_HUGEPAGE);
    return true;
}

void shrink(Room &room, std::size_t size) noexcept
{
    const std::size_t pages = wholePages(size);
    if (pages == room.capacity)
        return;
    if (pages == 0) {
        release(room);
        return;
    }
    // Shrinking in place cannot fail for want of memory.
    if (::mremap(room.data, room.capacity, pages, 0) != MAP_FAILED)
        room.capacity = pages;
}

bool prefault(char *data, std::size_t length) noexcept
{
    const auto address = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t start = address / pageSize() * pageSize();
    return populate(reinterpret_cast<char *>(start), wholePages(address + length - start));
}

void release(Room &room) noexcept
{
    if (room.data)
        ::munmap(room.data, room.capacity);
    room = {};
}

} // namespace SystemCalls
