// Every other system: the room comes from the C heap. realloc grows it; the allocators of
// glibc, macOS and Windows move a large block by remapping its pages rather than copying
// them where they can.

#include "record_bytes.h"

#include <cstdint>
#include <cstdlib>
#include <new>

void RecordBytes::release() noexcept
{
    std::free(m_data);
    m_data = nullptr;
    m_size = m_capacity = 0;
}

void RecordBytes::reserve(qint64 capacity)
{
    if (capacity <= m_capacity)
        return;
    if (static_cast<quint64>(capacity) > SIZE_MAX)
        throw std::bad_alloc();
    void *room = std::realloc(m_data, static_cast<std::size_t>(capacity));
    if (!room)
        throw std::bad_alloc();
    m_data = static_cast<char *>(room);
    m_capacity = capacity;
}

void RecordBytes::squeeze()
{
    if (m_size == m_capacity)
        return;
    if (m_size == 0) {
        release();
        return;
    }
    // Where even shrinking fails, the room stays as it was.
    if (void *room = std::realloc(m_data, static_cast<std::size_t>(m_size))) {
        m_data = static_cast<char *>(room);
        m_capacity = m_size;
    }
}
