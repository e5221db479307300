// SPDX-License-Identifier: MIT
#pragma once

#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

// Faults in the memory a read is about to fill, on threads of its own, ahead of the read:
// a new page is cleared by the kernel when it is first written, and at hundreds of
// megabytes that clearing is most of a load when the reading thread meets every page
// itself. Spread over a few cores it takes a fraction of that, and the read then only
// copies. The threads change no byte (SystemCalls::prefault), so the read may overtake
// them; the memory must stay where it is until stop().
class Prefaulter {
public:
    Prefaulter() = default;
    Prefaulter(const Prefaulter &) = delete;
    Prefaulter &operator=(const Prefaulter &) = delete;
    ~Prefaulter() { stop(); }

    // Starts faulting in length bytes at data, in order, after stopping what went on before.
    // Less than a piece, or no thread to be had, and the read faults its pages in itself.
    void start(char *data, std::size_t length) noexcept;
    // Stops once the pieces being faulted in now are done, and waits for them.
    void stop() noexcept;

private:
    void faultIn() noexcept;

    char *m_data = nullptr;
    std::size_t m_pieces = 0;
    std::size_t m_length = 0;
    std::atomic<std::size_t> m_nextPiece = 0;
    std::atomic<bool> m_stopped = false;
    std::vector<std::thread> m_threads;
};
