// SPDX-License-Identifier: MIT
#include "library/reading/byte_source.h"

#include <algorithm>

// Serves reads by clamping to what is left: of 10 bytes, offset 8 and length 4 give 2.
qint64 MemorySource::readAt(qint64 offset, char *into, qint64 length)
{
    const qint64 available = std::clamp<qint64>(m_bytes.size() - offset, 0, length);
    std::copy_n(m_bytes.data() + offset, available, into);
    return available;
}
