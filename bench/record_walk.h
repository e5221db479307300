// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

// The benchmarks' own walk over a library file's counts, apart from the viewer's reader so
// that the floors measured with it are not the viewer's code: a 32-bit upper index, then
// per record six fields (lead text, category, name, description, function text, tail
// text), each a 16-bit count and that many bytes.
struct WalkedField {
    const unsigned char *bytes;
    std::size_t size;
};
using WalkedRecord = std::array<WalkedField, 6>;
inline constexpr int kWalkedCategory = 1;
inline constexpr int kWalkedName = 2;

// Calls seen(offset, fields) for each record in file order; false when a count runs past
// the end.
template <typename Seen> bool walkRecords(const unsigned char *bytes, std::size_t size, Seen seen)
{
    if (size < 4)
        return false;
    std::int32_t upperIndex = 0;
    std::memcpy(&upperIndex, bytes, 4);
    std::size_t at = 4;
    WalkedRecord fields{};
    for (std::int64_t record = 0; record <= upperIndex; ++record) {
        const std::size_t offset = at;
        for (WalkedField &field : fields) {
            if (at + 2 > size)
                return false;
            field.size = static_cast<std::size_t>(bytes[at] | (bytes[at + 1] << 8));
            field.bytes = bytes + at + 2;
            at += 2 + field.size;
        }
        if (at > size)
            return false;
        seen(offset, fields);
    }
    return true;
}
