// SPDX-License-Identifier: MIT
#include "row_number_buffers.h"

#include <algorithm>
#include <cstddef>

// The roomiest free buffer is handed out and the next roomiest kept for the next call;
// smaller free ones are given back.
std::shared_ptr<std::vector<int>> RowNumberBuffers::take(std::size_t mostNumbers)
{
    using Buffer = std::shared_ptr<std::vector<int>>;
    const auto isFree = [](const Buffer &buffer) { return buffer.use_count() == 1; };
    std::erase_if(m_buffers, [&](const Buffer &buffer) {
        return isFree(buffer) && buffer->capacity() > 2 * mostNumbers;
    });
    const auto freeFirst = std::stable_partition(m_buffers.begin(), m_buffers.end(), isFree);
    std::sort(m_buffers.begin(), freeFirst,
              [](const Buffer &one, const Buffer &other) { return one->capacity() > other->capacity(); });
    const auto freeCount = freeFirst - m_buffers.begin();
    m_buffers.erase(m_buffers.begin() + std::min<std::ptrdiff_t>(freeCount, 2), freeFirst);
    if (freeCount == 0)
        m_buffers.insert(m_buffers.begin(), std::make_shared<std::vector<int>>());
    m_buffers.front()->clear();
    return m_buffers.front();
}
