#include "record_bytes.h"

#include <utility>

// How the room is taken from the system, grown and given back is the platform's
// (record_bytes_linux.cpp, record_bytes_portable.cpp); the rest is the same everywhere.

RecordBytes::RecordBytes(RecordBytes &&other) noexcept
    : m_data(std::exchange(other.m_data, nullptr))
    , m_size(std::exchange(other.m_size, 0))
    , m_capacity(std::exchange(other.m_capacity, 0))
{
}

RecordBytes &RecordBytes::operator=(RecordBytes &&other) noexcept
{
    if (this != &other) {
        release();
        m_data = std::exchange(other.m_data, nullptr);
        m_size = std::exchange(other.m_size, 0);
        m_capacity = std::exchange(other.m_capacity, 0);
    }
    return *this;
}

RecordBytes::~RecordBytes()
{
    release();
}
