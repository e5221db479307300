// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <vector>

// Memory for the numbers of a list's rows, handed out again once neither a list shows
// nor anything else keeps it, so that rebuilding allocates nothing once it has held as
// many numbers: allocating and first touching millions of numbers costs more than
// finding them.
class RowNumberBuffers {
public:
    // An empty vector that nothing else holds: the roomiest of those handed out before that
    // are free again, else a new one. Free memory of more than twice mostNumbers numbers is
    // given back.
    std::shared_ptr<std::vector<int>> take(std::size_t mostNumbers);

private:
    std::vector<std::shared_ptr<std::vector<int>>> m_buffers;
};
