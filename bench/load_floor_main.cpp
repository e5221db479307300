// Usage: vfv_load_floor FILE
// Maps the library file, walks every count of every record and keeps each record's
// offset; prints the nanoseconds that took and the number of records.

#include <QFile>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

std::uint16_t count16(const unsigned char *at)
{
    return static_cast<std::uint16_t>(at[0] | (at[1] << 8));
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    QFile file(QFile::decodeName(argv[1]));
    if (!file.open(QIODevice::ReadOnly) || file.size() < 4)
        return 1;
    const auto size = static_cast<std::size_t>(file.size());
    unsigned char *mapped = file.map(0, file.size());
    if (!mapped)
        return 1;
    const unsigned char *bytes = mapped;
    std::int32_t upperIndex = 0;
    std::memcpy(&upperIndex, bytes, 4);
    std::vector<std::size_t> offsets;
    offsets.reserve(static_cast<std::size_t>(upperIndex) + 1);
    std::size_t at = 4;
    for (std::int64_t record = 0; record <= upperIndex; ++record) {
        offsets.push_back(at);
        for (int field = 0; field < 6; ++field) {
            if (at + 2 > size)
                return 1;
            at += 2 + count16(bytes + at);
        }
        if (at > size)
            return 1;
    }
    file.unmap(mapped);
    file.close();
    const auto nanoseconds =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start)
            .count();
    std::printf("%lld %zu\n", static_cast<long long>(nanoseconds), offsets.size());
    return 0;
}
