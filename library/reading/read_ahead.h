// SPDX-License-Identifier: MIT
#pragma once

#include "library/reading/byte_source.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>

// Reads the next piece of a source on a thread of its own, while the reader walks the piece
// before it: copying a file's bytes and building the table from them then take the time of
// the longer one, not of both. One read at a time; the memory it reads into must stay where
// it is until wait() has given the read's outcome.
class ReadAhead {
public:
    explicit ReadAhead(ByteSource &source) : m_source(source) {}
    ReadAhead(const ReadAhead &) = delete;
    ReadAhead &operator=(const ReadAhead &) = delete;
    // Waits for the read in flight: it writes into memory that is freed next.
    ~ReadAhead();

    // Starts reading length bytes at offset into `into`; false, with nothing started, on a
    // single core or when no thread could be had.
    bool start(qint64 offset, char *into, qint64 length) noexcept;
    bool pending() const { return m_pending; }
    // What ByteSource::readAt gave for the read started last, once it has; what it threw
    // is thrown here.
    qint64 wait();

private:
    struct Read {
        qint64 offset;
        char *into;
        qint64 length;
    };

    void serve();

    ByteSource &m_source;
    bool m_pending = false;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::optional<Read> m_asked;
    std::optional<qint64> m_gave;
    std::exception_ptr m_threw;
    bool m_ending = false;
    std::thread m_thread;
};
