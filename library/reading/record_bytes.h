// SPDX-License-Identifier: MIT
#pragma once

#include "library/platform/system_calls.h"

#include <QtGlobal>

// The bytes of a table's records, in memory of their own. A load fills hundreds of
// megabytes once: on Linux the room grows by remapping, never by copying what is already
// there, and large pages spare most of the page faults; elsewhere it grows as the C
// heap's realloc grows a block. Growing beyond what memory allows throws std::bad_alloc.
class RecordBytes {
public:
    RecordBytes() = default;
    RecordBytes(RecordBytes &&other) noexcept;
    RecordBytes &operator=(RecordBytes &&other) noexcept;
    RecordBytes(const RecordBytes &) = delete;
    RecordBytes &operator=(const RecordBytes &) = delete;
    ~RecordBytes();

    qint64 size() const { return m_size; }
    qint64 capacity() const { return static_cast<qint64>(m_room.capacity); }
    const char *data() const { return m_room.data; }
    char *data() { return m_room.data; }

    // Room for at least that many bytes; what is there stays.
    void reserve(qint64 capacity);
    // At most capacity(); bytes beyond the old size are whatever was written there.
    void resize(qint64 size)
    {
        Q_ASSERT(size >= 0 && size <= capacity());
        m_size = size;
    }
    // Gives back the room beyond size().
    void squeeze();

private:
    SystemCalls::Room m_room;
    qint64 m_size = 0;
};
