// SPDX-License-Identifier: MIT
#include "parted_gather.h"

#include <QThread>

#include <algorithm>
#include <exception>
#include <system_error>
#include <thread>

// Runs the parts of a job side by side and joins the matches they gathered, in the order of the
// parts. The calling thread takes part 0 and those no thread could be had for. An exception waits
// until every thread is joined; then that of the lowest failed part is thrown.
void runSideBySide(int parts, const std::function<void(int part)> &work)
{
    std::vector<std::exception_ptr> failures(static_cast<std::size_t>(parts));
    const auto run = [&](int part) {
        try {
            work(part);
        } catch (...) {
            failures[static_cast<std::size_t>(part)] = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    std::vector<int> leftOver;
    // Reserved ahead, so that neither list has to grow while threads are running.
    threads.reserve(static_cast<std::size_t>(parts));
    leftOver.reserve(static_cast<std::size_t>(parts));
    for (int part = 1; part < parts; ++part) {
        try {
            threads.emplace_back(run, part);
        } catch (const std::system_error &) {
            leftOver.push_back(part);
        }
    }
    run(0);
    for (int part : leftOver)
        run(part);
    for (std::thread &thread : threads)
        thread.join();
    for (const std::exception_ptr &failure : failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
}

int PartedGather::partsFor(qsizetype count, qsizetype leastPerPart)
{
    // At least 1000 per part, 2500 pay for two parts; 300 give 0, which is raised to 1.
    const qsizetype paying = count / leastPerPart;
    return static_cast<int>(std::clamp<qsizetype>(paying, 1, std::max(1, QThread::idealThreadCount())));
}

void PartedGather::joinBehind(std::vector<int> &matches) const
{
    std::vector<std::size_t> startOf;
    startOf.reserve(m_parts.size());
    std::size_t total = matches.size();
    for (const std::vector<int> &part : m_parts) {
        // Behind 5 matches, parts of 3 and 4 start at 5 and 8, and the total is 12. As no two
        // ranges overlap, the copies need no lock.
        startOf.push_back(total);
        total += part.size();
    }
    matches.resize(total);
    const auto copyPart = [&](int part) {
        const std::vector<int> &from = m_parts[static_cast<std::size_t>(part)];
        std::copy(from.begin(), from.end(), matches.begin() + static_cast<std::ptrdiff_t>(startOf[part]));
    };
    // Counts only what the parts add; front() needs at least one part.
    const qsizetype copied = static_cast<qsizetype>(total - startOf.front());
    if (partsFor(copied, kLeastMatchesCopied) == 1) {
        for (int part = 0; part < int(m_parts.size()); ++part)
            copyPart(part);
        return;
    }
    runSideBySide(int(m_parts.size()), copyPart);
}
