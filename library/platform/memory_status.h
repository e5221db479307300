// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

#include <optional>

// What the system says about memory, for a load to check before it promises any.

// The bytes the system can still give this process: physical memory not in use and free
// swap, and no more than its cgroup's limits and the process's own leave. Nothing where the system cannot
// tell.
std::optional<qint64> systemAvailableMemory();

// Hands memory that the heap keeps after a large free back to the system, so that what
// the process holds follows what it uses.
void returnFreedMemoryToSystem();
