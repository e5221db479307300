// SPDX-License-Identifier: MIT
// Systems without Linux's process status: nothing is known.

#include "process_memory.h"

std::optional<ProcessMemory> processMemory()
{
    return std::nullopt;
}
