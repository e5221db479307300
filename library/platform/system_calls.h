// SPDX-License-Identifier: MIT
#pragma once

// What the reader asks of the system directly, answered by one file per platform; the
// seam, its files and its rules are told in docs/design.md ("The system-call seam").

#include <cstddef>
#include <cstdint>

namespace SystemCalls {

// A descriptor on POSIX systems, a HANDLE on Windows.
using FileHandle = std::intptr_t;
inline constexpr FileHandle kNoFile = -1;

struct OpenedFile {
    FileHandle handle = kNoFile;
    std::int64_t size = 0;
    // Whether what the name led to is an ordinary file; anything else is closed again.
    bool ordinary = false;
    // The system's error code (errno, GetLastError()) when it could not be opened.
    int error = 0;
};

// Opens the file that the UTF-8 name leads to, without waiting (a named pipe would wait
// for a writer), and tells whether it is an ordinary file and its size.
OpenedFile openForReading(const char *utf8Name);
void close(FileHandle handle);
// Reads up to length bytes at offset, fewer where the file ends; -1 on a read error,
// with its code in error.
std::int64_t readAt(FileHandle handle, std::int64_t offset, char *into, std::int64_t length, int &error);

// Memory of one's own; capacity counts its bytes.
struct Room {
    char *data = nullptr;
    std::size_t capacity = 0;
};

// Grows the room to at least that capacity, what it holds kept; false, with the room as
// it was, when memory is short.
bool grow(Room &room, std::size_t capacity);
// Gives back what lies beyond size, where that is possible; an empty room is released.
void shrink(Room &room, std::size_t size) noexcept;
void release(Room &room) noexcept;
// Has the system supply the pages of length bytes at data, inside a room, as a first write
// to each would, without changing a byte of them: a read into them on another thread at the
// same time loses nothing. Linux is asked with MADV_POPULATE_WRITE, or where the kernel is
// older each page is written atomically with what it holds; elsewhere nothing is done and
// the read faults its pages in itself. False when the system gave no more memory.
bool prefault(char *data, std::size_t length) noexcept;

} // namespace SystemCalls
