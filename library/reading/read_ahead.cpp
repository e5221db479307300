// SPDX-License-Identifier: MIT
#include "library/reading/read_ahead.h"

#include <system_error>

// Hands reads to one worker thread, made by the first start() and kept for later ones. Under
// m_mutex, m_asked carries a request to serve(), and m_gave and m_threw carry its outcome back to
// wait(); m_changed wakes either side.
ReadAhead::~ReadAhead()
{
    if (!m_thread.joinable())
        return;
    {
        const std::lock_guard lock(m_mutex);
        m_ending = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

bool ReadAhead::start(qint64 offset, char *into, qint64 length) noexcept
{
    // One core would only take turns between the two threads.
    if (std::thread::hardware_concurrency() < 2)
        return false;
    try {
        if (!m_thread.joinable())
            m_thread = std::thread([this] { serve(); });
    } catch (const std::system_error &) {
        return false;
    }
    {
        const std::lock_guard lock(m_mutex);
        m_asked = Read{offset, into, length};
        // An outcome left from the read before would let wait() return ahead of this one.
        m_gave.reset();
    }
    m_changed.notify_all();
    m_pending = true;
    return true;
}

qint64 ReadAhead::wait()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_gave.has_value(); });
    m_pending = false;
    if (m_threw)
        std::rethrow_exception(std::exchange(m_threw, nullptr));
    return *m_gave;
}

// A read asked for before the end is read to its end.
void ReadAhead::serve()
{
    std::unique_lock lock(m_mutex);
    while (true) {
        m_changed.wait(lock, [this] { return m_asked || m_ending; });
        if (!m_asked)
            return;
        const Read read = *std::exchange(m_asked, std::nullopt);
        // Unlocked while it reads, so that the destructor can set m_ending meanwhile.
        lock.unlock();
        qint64 gave = -1;
        std::exception_ptr threw;
        try {
            gave = m_source.readAt(read.offset, read.into, read.length);
        } catch (...) {
            threw = std::current_exception();
        }
        lock.lock();
        // Set to -1 even when the read threw, since wait() wakes on m_gave alone.
        m_gave = gave;
        m_threw = threw;
        m_changed.notify_all();
    }
}
