// SPDX-License-Identifier: MIT
// Every other system: the C heap. realloc grows the room; the allocators of glibc, macOS
// and Windows move a large block by remapping its pages rather than copying them where
// they can.

#include "library/platform/system_calls.h"

#include <cstdlib>

namespace SystemCalls {

bool grow(Room &room, std::size_t capacity)
{
    if (capacity <= room.capacity)
        return true;
    void *grown = std::realloc(room.data, capacity);
    if (!grown)
        return false;
    room = {static_cast<char *>(grown), capacity};
    return true;
}

void shrink(Room &room, std::size_t size) noexcept
{
    if (size == room.capacity)
        return;
    if (size == 0) {
        release(room);
        return;
    }
    // Where even shrinking fails, the room stays as it was.
    if (void *shrunk = std::realloc(room.data, size))
        room = {static_cast<char *>(shrunk), size};
}

// The heap's memory is faulted in by the read that first writes to it.
bool prefault(char *, std::size_t) noexcept
{
    return true;
}

void release(Room &room) noexcept
{
    std::free(room.data);
    room = {};
}

} // namespace SystemCalls
