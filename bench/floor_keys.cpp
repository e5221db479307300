#include "floor_keys.h"

#include "record_walk.h"

#include <QFile>

#include <array>
#include <cstring>
#include <stdexcept>

namespace {

constexpr int kNoCategory = -2;

// Windows-1252 upper case byte for byte; letters whose upper case leaves the code page
// (ß, µ) stay as they are.
constexpr std::array<unsigned char, 256> upperCaseBytes()
{
    std::array<unsigned char, 256> upper{};
    for (int byte = 0; byte < 256; ++byte) {
        const bool small = (byte >= 'a' && byte <= 'z') || (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7);
        upper[byte] = static_cast<unsigned char>(small ? byte - 0x20 : byte);
    }
    upper[0x9A] = 0x8A;
    upper[0x9C] = 0x8C;
    upper[0x9E] = 0x8E;
    upper[0xFF] = 0x9F;
    return upper;
}

constexpr std::array<unsigned char, 256> kUpperCase = upperCaseBytes();

QByteArray upperCased(const QString &text)
{
    QByteArray key = text.toLatin1();
    for (char &byte : key)
        byte = static_cast<char>(kUpperCase[static_cast<unsigned char>(byte)]);
    return key;
}

} // namespace

FloorKeys FloorKeys::functionNames(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot open " + fileName.toStdString());
    const auto size = static_cast<std::size_t>(file.size());
    const unsigned char *bytes = file.map(0, file.size());
    FloorKeys keys;
    const bool walked =
        bytes && walkRecords(bytes, size, [&keys](std::size_t, const WalkedRecord &record) {
            const WalkedField &category = record[kWalkedCategory];
            int group = kNoCategory;
            if (category.size > 0) {
                const auto [found, added] = keys.m_groupOfCategory.try_emplace(
                    std::string(reinterpret_cast<const char *>(category.bytes), category.size),
                    static_cast<int>(keys.m_groupOfCategory.size()));
                group = found->second;
            }
            keys.add(record[kWalkedName].bytes, record[kWalkedName].size, group);
        });
    if (!walked)
        throw std::runtime_error("cannot walk " + fileName.toStdString());
    return keys;
}

FloorKeys FloorKeys::texts(const QStringList &texts)
{
    FloorKeys keys;
    for (const QString &text : texts) {
        const QByteArray bytes = text.toLatin1();
        keys.add(reinterpret_cast<const unsigned char *>(bytes.constData()), bytes.size(), 0);
    }
    return keys;
}

int FloorKeys::groupOf(const QString &category) const
{
    const auto found = m_groupOfCategory.find(category.toLatin1().toStdString());
    return found == m_groupOfCategory.end() ? -1 : found->second;
}

void FloorKeys::add(const unsigned char *bytes, std::size_t size, int group)
{
    for (std::size_t at = 0; at < size; ++at)
        m_keys.push_back(kUpperCase[bytes[at]]);
    m_starts.push_back(m_keys.size());
    m_groups.push_back(group);
}

// Anywhere: glibc's memchr and memmem over the joined keys; after a match the search goes
// on at the next key, and an occurrence that runs past its key's end is none.
template <typename Found> void FloorKeys::forEachMatch(const QByteArray &key, Scan scan, Found found) const
{
    const auto length = static_cast<std::size_t>(key.size());
    const int keys = size();
    if (scan == Scan::Prefix || length == 0) {
        for (int index = 0; index < keys; ++index) {
            const std::size_t start = m_starts[index];
            const std::size_t keyLength = m_starts[index + 1] - start;
            const bool matches =
                scan == Scan::Prefix
                    ? keyLength >= length && std::memcmp(m_keys.data() + start, key.data(), length) == 0
                    : keyLength > 0;
            if (matches)
                found(index);
        }
        return;
    }
    const unsigned char *begin = m_keys.data();
    const unsigned char *end = begin + m_keys.size();
    int index = 0;
    for (const unsigned char *from = begin; from < end;) {
        const void *hit = length == 1
                              ? std::memchr(from, key[0], static_cast<std::size_t>(end - from))
                              : ::memmem(from, static_cast<std::size_t>(end - from), key.data(), length);
        if (hit == nullptr)
            return;
        const auto at = static_cast<std::size_t>(static_cast<const unsigned char *>(hit) - begin);
        while (m_starts[index + 1] <= at)
            ++index;
        if (at + length <= m_starts[index + 1])
            found(index);
        from = begin + m_starts[++index];
    }
}

int FloorKeys::scan(const QString &text, Scan scan, int group, std::vector<int> &matches) const
{
    if (matches.size() < static_cast<std::size_t>(size()))
        matches.resize(static_cast<std::size_t>(size()));
    int count = 0;
    int *written = matches.data();
    const QByteArray key = upperCased(text);
    if (group == kAnyGroup)
        forEachMatch(key, scan, [&](int index) { written[count++] = index; });
    else
        forEachMatch(key, scan, [&](int index) {
            if (m_groups[index] == group)
                written[count++] = index;
        });
    return count;
}

const FloorKeys &floorKeysOf(const QString &fileName)
{
    static QString keptFor;
    static FloorKeys kept;
    if (keptFor != fileName) {
        kept = FloorKeys();
        kept = FloorKeys::functionNames(fileName);
        keptFor = fileName;
    }
    return kept;
}
