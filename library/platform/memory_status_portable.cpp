// SPDX-License-Identifier: MIT
#include "library/platform/memory_status.h"

// Elsewhere the system is not asked: a load relies on the allocator's own failure.
std::optional<qint64> systemAvailableMemory()
{
    return std::nullopt;
}

void returnFreedMemoryToSystem() {}
