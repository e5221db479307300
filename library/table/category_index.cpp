// SPDX-License-Identifier: MIT
#include "library/table/category_index.h"

#include "library/words/windows1252.h"

#include <QHash>
#include <QRandomGenerator>
#include <QVarLengthArray>

#include <algorithm>

namespace {

constexpr std::size_t kFirstSlotCount = 64;

std::size_t seededQtHash(QStringView characters, std::size_t seed)
{
    return qHash(characters, seed);
}

} // namespace

CategoryIndex::CategoryIndex() : CategoryIndex(seededQtHash, QRandomGenerator::global()->generate64() | 1) {}

CategoryIndex::CategoryIndex(Hash hash, std::size_t seed)
    : m_hash(hash)
    , m_seed(seed)
    , m_slots(kFirstSlotCount)
{
}

// The bytes' characters are hashed, so that a name and its bytes in the file agree.
quint32 CategoryIndex::hashOfBytes(QByteArrayView bytes) const
{
    QVarLengthArray<char16_t, 256> characters(bytes.size());
    std::transform(bytes.begin(), bytes.end(), characters.begin(),
                   [](char byte) { return decodeWindows1252Byte(static_cast<unsigned char>(byte)); });
    return hashOfName(QStringView(characters.constData(), characters.size()));
}

quint32 CategoryIndex::hashOfName(QStringView name) const
{
    return static_cast<quint32>(m_hash(name, m_seed));
}

int CategoryIndex::intern(QByteArrayView bytes)
{
    const quint32 hash = hashOfBytes(bytes);
    const std::size_t at = slotOf(hash, [&](const QString &name) { return spellsWindows1252(bytes, name); });
    m_slotsVisited += ((at - hash) & (m_slots.size() - 1)) + 1;
    if (m_slots[at].index >= 0)
        return m_slots[at].index;
    m_names.append(decodeWindows1252(bytes));
    const Slot slot{hash, static_cast<qint32>(m_names.size()) - 1};
    if (2 * m_names.size() > static_cast<qsizetype>(m_slots.size())) {
        grow();
        place(slot);
    } else {
        m_slots[at] = slot;
    }
    Q_ASSERT(2 * m_names.size() <= static_cast<qsizetype>(m_slots.size()));
    return slot.index;
}

std::optional<int> CategoryIndex::find(const QString &name) const
{
    const std::size_t at = slotOf(hashOfName(name), [&](const QString &listed) { return listed == name; });
    if (m_slots[at].index < 0)
        return std::nullopt;
    return m_slots[at].index;
}

// The slot holding the name, or else the empty slot where it would go.
template <typename Equals> std::size_t CategoryIndex::slotOf(quint32 hash, Equals equals) const
{
    const std::size_t mask = m_slots.size() - 1;
    std::size_t at = hash & mask;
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
    for (const Slot &slot : old) {
        if (slot.index >= 0)
            place(slot);
    }
}

void CategoryIndex::place(const Slot &slot)
{
    const std::size_t mask = m_slots.size() - 1;
    std::size_t at = slot.hash & mask;
    while (m_slots[at].index >= 0)
        at = (at + 1) & mask;
    m_slots[at] = slot;
}
