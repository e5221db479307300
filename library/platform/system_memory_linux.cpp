// SPDX-License-Identifier: MIT
// Linux: an anonymous mapping, which mremap grows by moving pages, never by copying
// bytes, with transparent huge pages asked for once it is large.

#include "library/platform/system_calls.h"

#include <sys/mman.h>
#include <unistd.h>

namespace SystemCalls {
namespace {

constexpr std::size_t kHugePage = 2 << 20;

std::size_t wholePages(std::size_t bytes)
{
    static const auto pageSize = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    return (bytes + pageSize - 1) / pageSize * pageSize;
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

void release(Room &room) noexcept
{
    if (room.data)
        ::munmap(room.data, room.capacity);
    room = {};
}

} // namespace SystemCalls
