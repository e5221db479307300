// SPDX-License-Identifier: MIT
// Usage: vfv_load_floor map|read FILE (see load_floor.h)
// Prints the nanoseconds the floor took and the number of records.

#include "load_floor.h"
#include "record_walk.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file's bytes in fresh anonymous memory, huge pages advised; nullptr when it fails.
unsigned char *readIntoFreshMemory(int descriptor, std::size_t size)
{
    // Anonymous pages get their memory on first touch, so the huge page advice has to come before
    // read fills them. It is only a hint, and its result is ignored.
    void *memory = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        return nullptr;
#ifdef MADV_HUGEPAGE
    ::madvise(memory, size, MADV_HUGEPAGE);
#endif
    auto *bytes = static_cast<unsigned char *>(memory);
    // read may return fewer bytes than asked for, so each turn continues at done. Zero before size
    // is reached means the file ended early and counts as a failure, like an error.
    for (std::size_t done = 0; done < size;) {
        const ssize_t got = ::read(descriptor, bytes + done, size - done);
        if (got <= 0)
            return nullptr;
        done += static_cast<std::size_t>(got);
    }
    return bytes;
}

unsigned char *fileBytes(const char *mode, int descriptor, std::size_t size)
{
    if (std::strcmp(mode, kReadFloor) == 0)
        return readIntoFreshMemory(descriptor, size);
    // Mapped pages are brought in as walkRecords touches them, so that cost falls in the walk,
    // still inside the timed span.
    void *mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
    return mapped == MAP_FAILED ? nullptr : static_cast<unsigned char *>(mapped);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3 || (std::strcmp(argv[1], kMapFloor) != 0 && std::strcmp(argv[1], kReadFloor) != 0)) {
        std::fprintf(stderr, "usage: %s %s|%s FILE\n", argv[0], kMapFloor, kReadFloor);
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const int descriptor = ::open(argv[2], O_RDONLY | O_CLOEXEC);
    struct stat status {};
    if (descriptor < 0 || ::fstat(descriptor, &status) != 0)
        return 1;
    const auto size = static_cast<std::size_t>(status.st_size);
    const unsigned char *bytes = fileBytes(argv[1], descriptor, size);
    if (bytes == nullptr)
        return 1;
    std::int32_t upperIndex = 0;
    if (size >= 4)
        std::memcpy(&upperIndex, bytes, 4);
    std::vector<std::size_t> offsets;
    offsets.reserve(static_cast<std::size_t>(std::max(upperIndex, -1)) + 1);
    if (!walkRecords(bytes, size,
                     [&](std::size_t offset, const WalkedRecord &) { offsets.push_back(offset); }))
        return 1;
    ::close(descriptor);
    // A load keeps the bytes it read: giving them back is no part of it.
    const auto nanoseconds =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start)
            .count();
    ::munmap(const_cast<unsigned char *>(bytes), size);
    std::printf("%lld %zu\n", static_cast<long long>(nanoseconds), offsets.size());
    return 0;
}
