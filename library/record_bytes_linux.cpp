// Linux: the room is an anonymous mapping, which mremap grows by moving pages, never
// by copying bytes, with transparent huge pages asked for once it is large.

#include "record_bytes.h"

#include <new>

#include <sys/mman.h>
#include <unistd.h>

namespace {

constexpr qint64 kHugePage = 2 << 20;

qint64 pageSize()
{
    static const qint64 size = ::sysconf(_SC_PAGESIZE);
    return size;
}

qint64 wholePages(qint64 bytes)
{
    return (bytes + pageSize() - 1) / pageSize() * pageSize();
}

} // namespace

void RecordBytes::release() noexcept
{
    if (m_data)
        ::munmap(m_data, static_cast<size_t>(m_capacity));
    m_data = nullptr;
    m_size = m_capacity = 0;
}

void RecordBytes::reserve(qint64 capacity)
{
    if (capacity <= m_capacity)
        return;
    const qint64 pages = wholePages(capacity);
    void *room =
        m_data ? ::mremap(m_data, static_cast<size_t>(m_capacity), static_cast<size_t>(pages), MREMAP_MAYMOVE)
               : ::mmap(nullptr, static_cast<size_t>(pages), PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (room == MAP_FAILED)
        throw std::bad_alloc();
    m_data = static_cast<char *>(room);
    m_capacity = pages;
    if (m_capacity >= kHugePage)
        ::madvise(m_data, static_cast<size_t>(m_capacity), MADV_HUGEPAGE);
}

void RecordBytes::squeeze()
{
    const qint64 pages = wholePages(m_size);
    if (pages == m_capacity)
        return;
    if (pages == 0) {
        release();
        return;
    }
    // Shrinking in place cannot fail for want of memory.
    if (::mremap(m_data, static_cast<size_t>(m_capacity), static_cast<size_t>(pages), 0) != MAP_FAILED)
        m_capacity = pages;
}
