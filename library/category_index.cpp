/*
 * Numbers distinct category texts in order of first appearance, through a hash table with open
 * addressing whose slots point into the list of names. Bytes and decoded text hash alike, so a
 * search can start from either, and bytes are decoded into a string only when their category is
 * new. Nothing is ever removed, so an empty slot always ends a search.
 */
#include "category_index.h"

#include "windows1252.h"

#include <algorithm>

namespace {

constexpr std::size_t kFirstSlotCount = 64;

// One hash for a text and for its bytes: both are hashed character by character.
template <typename Characters, typename CharacterOf>
quint32 hashOf(const Characters &characters, CharacterOf characterOf)
{
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (auto unit : characters)
        hash = (hash ^ characterOf(unit)) * 0x100000001b3u;
    // Slots are chosen by the low bits, so the upper half is folded into them.
    return static_cast<quint32>(hash ^ (hash >> 32));
}

quint32 hashOfBytes(QByteArrayView bytes)
{
    return hashOf(bytes, [](char byte) { return decodeWindows1252Byte(static_cast<unsigned char>(byte)); });
}

quint32 hashOfName(const QString &name)
{
    return hashOf(name, [](QChar character) { return character.unicode(); });
}

bool spells(QByteArrayView bytes, const QString &name)
{
    // One byte decodes to one character, so differing lengths settle it before any character is
    // compared.
    return bytes.size() == name.size()
           && std::equal(bytes.begin(), bytes.end(), name.begin(), [](char byte, QChar character) {
                  return decodeWindows1252Byte(static_cast<unsigned char>(byte)) == character.unicode();
              });
}

} // namespace

int CategoryIndex::intern(QByteArrayView bytes)
{
    return intern(bytes, hashOfBytes(bytes));
}

std::vector<int> CategoryIndex::internAll(const std::vector<QByteArrayView> &categories)
{
    constexpr std::size_t kAhead = 16;
    const std::size_t count = categories.size();
    std::vector<quint32> hashes(count);
    std::vector<int> indexes(count, -1);
    for (std::size_t at = 0; at < std::min(kAhead, count); ++at)
        hashes[at] = hashOfBytes(categories[at]);
    // Each round fetches for three later entries: at 0, the slot of entry 16, the list entry of 8
    // and the characters of 4. Each stage reads what an earlier one fetched.
    for (std::size_t at = 0; at < count; ++at) {
        if (const std::size_t ahead = at + kAhead; ahead < count) {
            hashes[ahead] = hashOfBytes(categories[ahead]);
            prefetchSlot(hashes[ahead]);
        }
        if (const std::size_t ahead = at + kAhead / 2; ahead < count)
            prefetchName(hashes[ahead], false);
        if (const std::size_t ahead = at + kAhead / 4; ahead < count)
            prefetchName(hashes[ahead], true);
        if (!categories[at].isEmpty())
            indexes[at] = intern(categories[at], hashes[at]);
    }
    return indexes;
}

void CategoryIndex::prefetchSlot(quint32 hash) const
{
    if (!m_slots.empty())
        __builtin_prefetch(&m_slots[hash & (m_slots.size() - 1)]);
}

// The name of the first slot the hash leads to: its list entry, or then its characters.
void CategoryIndex::prefetchName(quint32 hash, bool text) const
{
    if (m_slots.empty())
        return;
    // Only the first slot is tried. After a collision this fetches another category's name, which
    // costs time but cannot change an index.
    const Slot &slot = m_slots[hash & (m_slots.size() - 1)];
    if (slot.index < 0)
        return;
    if (text)
        __builtin_prefetch(m_names[slot.index].constData());
    else
        __builtin_prefetch(&m_names[slot.index]);
}

int CategoryIndex::intern(QByteArrayView bytes, quint32 hash)
{
    if (const auto found = lookUp(hash, [&](const QString &name) { return spells(bytes, name); }))
        return *found;
    add(hash, decodeWindows1252(bytes));
    return static_cast<int>(m_names.size()) - 1;
}

std::optional<int> CategoryIndex::find(const QString &name) const
{
    return lookUp(hashOfName(name), [&](const QString &listed) { return listed == name; });
}

template <typename Equals> std::optional<int> CategoryIndex::lookUp(quint32 hash, Equals equals) const
{
    if (m_slots.empty())
        return std::nullopt;
    const std::size_t mask = m_slots.size() - 1;
    // Ends because at least half the slots are empty. The stored hash is compared first, so names
    // are seldom read for a mismatch.
    for (std::size_t at = hash & mask; m_slots[at].index >= 0; at = (at + 1) & mask) {
        const Slot &slot = m_slots[at];
        if (slot.hash == hash && equals(m_names[slot.index]))
            return slot.index;
    }
    return std::nullopt;
}

void CategoryIndex::add(quint32 hash, QString name)
{
    m_names.append(std::move(name));
    // The new name is already counted: the first makes 64 slots, 32 names fill half of them, and
    // the 33rd (66 > 64) doubles them to 128. Doubling keeps the size a power of two, which the
    // masks need.
    if (2 * m_names.size() > static_cast<qsizetype>(m_slots.size())) {
        const std::vector<Slot> old =
            std::exchange(m_slots, std::vector<Slot>(std::max(kFirstSlotCount, 2 * m_slots.size())));
        // The mask has changed, so every slot is placed afresh from its stored hash, without
        // reading the names.
        for (const Slot &slot : old) {
            if (slot.index >= 0)
                place(slot);
        }
    }
    place({hash, static_cast<int>(m_names.size()) - 1});
}

// Compares no names: the caller must know that the category is not yet in the table, and that a
// slot is free.
void CategoryIndex::place(const Slot &slot)
{
    const std::size_t mask = m_slots.size() - 1;
    std::size_t at = slot.hash & mask;
    while (m_slots[at].index >= 0)
        at = (at + 1) & mask;
    m_slots[at] = slot;
}
