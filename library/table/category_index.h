// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>
#include <QStringList>

#include <optional>
#include <vector>

// The distinct categories of a table and each one's index, found from a category's
// text or straight from its bytes in the file, so that reading a record decodes no
// category it has seen before. A flat table of hashes, not a node per category: with
// hundreds of thousands of categories each lookup costs one or two cache misses, not
// a chain of them. The names come from the file, so the hash is keyed with a seed of
// the index's own: names chosen to collide under a hash known in advance would make
// every lookup walk the whole table.
class CategoryIndex {
public:
    // Hashes the Windows-1252 bytes of a category under a seed: the bytes as the file holds
    // them, so that reading a record hashes them as they are, without decoding them.
    using Hash = std::size_t (*)(QByteArrayView bytes, std::size_t seed);

    // Qt's qHash under a seed of its own, drawn at random and never 0: that seed
    // anyone could guess, and qHash leaves its fastest path for it.
    CategoryIndex();
    // Any hash, so that a test can make names collide as it needs.
    explicit CategoryIndex(Hash hash, std::size_t seed = 0);

    // The reader's entry point for one record's category: the index of the category
    // that these Windows-1252 bytes spell, which becomes the next index when the
    // category is new.
    int intern(QByteArrayView bytes);
    std::optional<int> find(const QString &name) const;

    const QStringList &names() const { return m_names; }
    // What the index holds for this many categories of this many characters in all, as
    // UTF-16 text, with its lists' and slots' room to grow.
    static constexpr qint64 memoryFor(qint64 count, qint64 characters)
    {
        return characters * qint64(sizeof(char16_t)) + count * kMemoryPerCategory;
    }
    // How many slots intern() has looked at: one or two a category while the hashes
    // spread over the table, up to the number of categories when they collide.
    qint64 slotsVisited() const { return m_slotsVisited; }

private:
    struct Slot {
        quint32 hash = 0;
        qint32 index = -1;
    };
    // A string's header and end, rounded up by the allocator; its place in a list that
    // grows by doubling; up to four slots, the table being at most half full.
    static constexpr qint64 kMemoryPerCategory = 48 + 2 * qint64(sizeof(QString)) + 4 * qint64(sizeof(Slot));
    quint32 hashOfBytes(QByteArrayView bytes) const;
    template <typename Equals> std::size_t slotOf(quint32 hash, Equals equals) const;
    void grow();
    void place(const Slot &slot);

    Hash m_hash;
    std::size_t m_seed;
    // A power of two in size and never more than half full.
    std::vector<Slot> m_slots;
    QStringList m_names;
    qint64 m_slotsVisited = 0;
};
