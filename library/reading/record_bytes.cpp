// SPDX-License-Identifier: MIT
#include "library/reading/record_bytes.h"

#include <limits>
#include <new>
#include <utility>

// Owns one block through m_room, which a move hands over, leaving the other object empty with size
// 0; SystemCalls grows, shrinks and frees it.
RecordBytes::RecordBytes(RecordBytes &&other) noexcept
    : m_room(std::exchange(other.m_room, {}))
    , m_size(std::exchange(other.m_size, 0))
{
}

RecordBytes &RecordBytes::operator=(RecordBytes &&other) noexcept
{
    if (this != &other) {
        SystemCalls::release(m_room);
        m_room = std::exchange(other.m_room, {});
        m_size = std::exchange(other.m_size, 0);
    }
    return *this;
}

RecordBytes::~RecordBytes()
{
    SystemCalls::release(m_room);
}

void RecordBytes::reserve(qint64 capacity)
{
    if (capacity <= this->capacity())
        return;
    // Where size_t has 32 bits, the cast would cut a larger capacity short.
    if (static_cast<quint64>(capacity) > std::numeric_limits<std::size_t>::max()
        || !SystemCalls::grow(m_room, static_cast<std::size_t>(capacity)))
        throw std::bad_alloc();
}

void RecordBytes::squeeze()
{
    SystemCalls::shrink(m_room, static_cast<std::size_t>(m_size));
}
