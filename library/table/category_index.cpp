// SPDX-License-Identifier: MIT
#include "library/table/category_index.h"

#include "library/words/windows1252.h"

#include <QHash>
#include <QRandomGenerator>
#include <QVarLengthArray>

#include <utility>

namespace {

// Gives each distinct category a lasting number in order of arrival, through a hash table with
// linear probing over a list of names. Both intern() and find() hash the Windows-1252 bytes and
// let slotOf() walk to the name or to a free slot; only intern() adds. The slot count must stay a
// power of two, as hashes are masked with the count less one, and doubling from here keeps it so.
constexpr std::size_t kFirstSlotCount = 64;

std::size_t seededQtHash(QByteArrayView bytes, std::size_t seed)
{
    return qHash(bytes, seed);
}

} // namespace

CategoryIndex::CategoryIndex() : CategoryIndex(seededQtHash, QRandomGenerator::global()->generate64() | 1) {}

CategoryIndex::CategoryIndex(Hash hash, std::size_t seed)
    : m_hash(hash)
    , m_seed(seed)
    , m_slots(kFirstSlotCount)
{
}

quint32 CategoryIndex::hashOfBytes(QByteArrayView bytes) const
{
    return static_cast<quint32>(m_hash(bytes, m_seed));
}

int CategoryIndex::intern(QByteArrayView bytes)
{
    const quint32 hash = hashOfBytes(bytes);
    const std::size_t at = slotOf(hash, [&](const QString &name) { return spellsWindows1252(bytes, name); });
    // The mask makes the distance right across the table's end: from slot 62 of 64 to slot 1 is 3
    // steps, so 4 slots.
    m_slotsVisited += ((at - hash) & (m_slots.size() - 1)) + 1;
    if (m_slots[at].index >= 0)
        return m_slots[at].index;
    m_names.append(decodeWindows1252(bytes));
    const Slot slot{hash, static_cast<qint32>(m_names.size()) - 1};
    // The new name is already counted: with 64 slots, the 33rd makes the table grow. Growing moves
    // the slots, so at no longer holds and a place is sought anew.
    if (2 * m_names.size() > static_cast<qsizetype>(m_slots.size())) {
        grow();
        place(slot);
    } else {
        m_slots[at] = slot;
    }
    Q_ASSERT(2 * m_names.size() <= static_cast<qsizetype>(m_slots.size()));
    return slot.index;
}

// A name that Windows-1252 cannot spell is no category of a file's.
std::optional<int> CategoryIndex::find(const QString &name) const
{
    QVarLengthArray<char, 256> bytes(name.size());
    for (qsizetype at = 0; at < name.size(); ++at) {
        const std::optional<unsigned char> byte = encodeWindows1252(name[at].unicode());
        if (!byte)
            return std::nullopt;
        // The hash must be taken over the same bytes that intern() saw, so the name is encoded
        // first.
        bytes[at] = static_cast<char>(*byte);
    }
    const QByteArrayView spelled(bytes.constData(), bytes.size());
    const std::size_t at =
        slotOf(hashOfBytes(spelled), [&](const QString &listed) { return listed == name; });
    if (m_slots[at].index < 0)
        return std::nullopt;
    return m_slots[at].index;
}

// The slot holding the name, or else the empty slot where it would go.
template <typename Equals> std::size_t CategoryIndex::slotOf(quint32 hash, Equals equals) const
{
    const std::size_t mask = m_slots.size() - 1;
    std::size_t at = hash & mask;
    // Ends because the table is at most half full, so a free slot is always met.
    for (; m_slots[at].index >= 0; at = (at + 1) & mask) {
        const Slot &slot = m_slots[at];
        if (slot.hash == hash && equals(m_names[slot.index]))
            break;
    }
    return at;
}

void CategoryIndex::grow()
{
    const std::vector<Slot> old = std::exchange(m_slots, std::vector<Slot>(2 * m_slots.size()));
    // The stored hashes are enough to place the slots again; no name is read.
    for (const Slot &slot : old) {
        if (slot.index >= 0)
            place(slot);
    }
}

void CategoryIndex::place(const Slot &slot)
{
    const std::size_t mask = m_slots.size() - 1;
    std::size_t at = slot.hash & mask;
    // Compares no names: callers place only categories that the table does not hold yet.
    while (m_slots[at].index >= 0)
        at = (at + 1) & mask;
    m_slots[at] = slot;
}
