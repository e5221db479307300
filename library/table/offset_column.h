// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

#include <limits>
#include <vector>

// Ascending 64-bit offsets, kept in four bytes each: every 64th offset is kept whole and
// the others as their distance from it, which holds as long as 64 consecutive offsets lie
// within 4 GiB of each other. A table of millions of records then spends a third of the
// memory a 64-bit offset each would take.
//   push 5, 9, 70 => at(0) 5, at(1) 9, at(2) 70 (stored: base 5; 0, 4, 65)
class OffsetColumn {
public:
    static constexpr int kBlock = 64;

    // The memory that count offsets take.
    static constexpr qint64 memoryFor(qint64 count)
    {
        return count * qint64(sizeof(quint32)) + (count + kBlock - 1) / kBlock * qint64(sizeof(qint64));
    }

    qint64 size() const { return static_cast<qint64>(m_distances.size()); }
    qint64 at(qint64 index) const { return m_bases[index / kBlock] + m_distances[index]; }

    void reserve(qint64 count)
    {
        m_distances.reserve(static_cast<std::size_t>(count));
        m_bases.reserve(static_cast<std::size_t>((count + kBlock - 1) / kBlock));
    }
    // Not less than the last offset pushed, nor 4 GiB past the last base.
    void push(qint64 offset)
    {
        Q_ASSERT(m_distances.empty() || offset >= at(size() - 1));
        if (m_distances.size() % kBlock == 0)
            m_bases.push_back(offset);
        Q_ASSERT(offset - m_bases.back() <= qint64(std::numeric_limits<quint32>::max()));
        m_distances.push_back(static_cast<quint32>(offset - m_bases.back()));
    }

    qint64 memoryBytes() const
    {
        return static_cast<qint64>(m_distances.capacity() * sizeof(quint32)
                                   + m_bases.capacity() * sizeof(qint64));
    }

private:
    std::vector<quint32> m_distances;
    std::vector<qint64> m_bases;
};
