// SPDX-License-Identifier: MIT
#include "library/reading/prefaulter.h"

#include "library/platform/system_calls.h"

#include <algorithm>
#include <exception>

namespace {

// One huge page: each thread faults in whole ones.
constexpr std::size_t kPiece = 2 << 20;
// Clearing pages is bound by memory's bandwidth, which a few cores fill.
constexpr unsigned kMostThreads = 4;

// The reading thread and the one reading ahead keep a core each.
constexpr unsigned kCoresOfTheRead = 2;

// Never more threads than cores, those of the read among them, nor than pieces: on two cores
// or fewer, none.
unsigned threadCount(std::size_t pieces)
{
    const unsigned cores = std::thread::hardware_concurrency();
    const unsigned spare = cores > kCoresOfTheRead ? cores - kCoresOfTheRead : 0;
    return static_cast<unsigned>(std::min<std::size_t>({kMostThreads, spare, pieces}));
}

} // namespace

void Prefaulter::start(char *data, std::size_t length) noexcept
{
    stop();
    // Less than a piece costs more to start a thread for than it saves.
    if (length < kPiece)
        return;
    m_data = data;
    m_length = length;
    m_pieces = (length + kPiece - 1) / kPiece;
    m_nextPiece = 0;
    m_stopped = false;
    try {
        for (unsigned thread = 0, count = threadCount(m_pieces); thread < count; ++thread)
            m_threads.emplace_back([this] { faultIn(); });
    } catch (const std::exception &) {
        // As many threads as could be had, if any.
    }
}

void Prefaulter::stop() noexcept
{
    m_stopped = true;
    for (std::thread &thread : m_threads)
        thread.join();
    m_threads.clear();
}

// A piece the system cannot supply ends the faulting in: the read that meets it then fails
// as it would have without it.
void Prefaulter::faultIn() noexcept
{
    while (!m_stopped.load(std::memory_order_relaxed)) {
        const std::size_t piece = m_nextPiece.fetch_add(1, std::memory_order_relaxed);
        if (piece >= m_pieces)
            return;
        const std::size_t offset = piece * kPiece;
        if (!SystemCalls::prefault(m_data + offset, std::min(kPiece, m_length - offset))) {
            m_stopped = true;
            return;
        }
    }
}
