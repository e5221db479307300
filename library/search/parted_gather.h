// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

#include <functional>
#include <vector>

// Runs work(part) for each part from 0 to parts - 1, side by side: part 0 on the calling
// thread, each other one on a thread of its own, and returns once all are done. A part
// whose thread cannot be started runs on the calling thread instead. The first failure of
// a part is thrown once every part has ended.
void runSideBySide(int parts, const std::function<void(int part)> &work);

// A search over many numbers split into as many parts as there are cores and the numbers
// pay for, each part gathering its matches into memory of its own that is kept for the
// next search, then joined in order: the first part gathers in place, and the others' are
// copied side by side behind it, as one thread alone copying millions of matches would
// take about as long as the scan.
class PartedGather {
public:
    // What a part must have to look at to pay for its thread, which costs about as much
    // as reading some ten thousand keys in a row: keys in a row, or keys picked here and
    // there (an earlier search's matches), each of which waits for memory.
    static constexpr qsizetype kLeastKeysInARow = 1 << 17;
    static constexpr qsizetype kLeastKeysPicked = 1 << 12;
    // Or category numbers in a row, each of which is a few bytes against a key's dozens.
    static constexpr qsizetype kLeastCategoriesInARow = 1 << 20;
    // Or matches to copy, each of which is four bytes.
    static constexpr qsizetype kLeastMatchesCopied = 1 << 18;

    // How many parts a search of that many numbers is split into, never more than cores.
    static int partsFor(qsizetype count, qsizetype leastPerPart);

    // Fills matches (emptied first) with what scanPart(begin, end, into) appends to into
    // for the numbers from begin to end (exclusive), part after part in order. scanPart
    // runs on several threads at once: it must only read what they share.
    template <typename ScanPart>
    void gather(qsizetype count, qsizetype leastPerPart, std::vector<int> &matches, ScanPart scanPart)
    {
        matches.clear();
        const int parts = partsFor(count, leastPerPart);
        if (parts == 1) {
            scanPart(qsizetype(0), count, matches);
            return;
        }
        m_parts.resize(static_cast<std::size_t>(parts - 1));
        runSideBySide(parts, [&](int part) {
            std::vector<int> &into = part == 0 ? matches : m_parts[static_cast<std::size_t>(part - 1)];
            into.clear();
            scanPart(count * part / parts, count * (part + 1) / parts, into);
        });
        joinBehind(matches);
    }

private:
    // Appends the other parts' matches to the first part's, in order.
    void joinBehind(std::vector<int> &matches) const;

    std::vector<std::vector<int>> m_parts;
};
