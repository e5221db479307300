#pragma once

#include <QByteArrayView>
#include <QStringList>

#include <optional>
#include <vector>

// The distinct categories of a table and each one's index, found from a category's
// text or straight from its bytes in the file, so that reading a record decodes no
// category it has seen before. A flat table of hashes, not a node per category: with
// hundreds of thousands of categories each lookup costs one or two cache misses, not
// a chain of them.
class CategoryIndex {
public:
    // The index of the category that these Windows-1252 bytes spell, which becomes the
    // next index when the category is new.
    int intern(QByteArrayView bytes);
    // intern() of each, in order; -1 for an empty one. Later lookups are started ahead
    // so that their cache misses overlap instead of coming one after another.
    std::vector<int> internAll(const std::vector<QByteArrayView> &categories);
    std::optional<int> find(const QString &name) const;

    const QStringList &names() const { return m_names; }

private:
    struct Slot {
        quint32 hash = 0;
        qint32 index = -1;
    };
    template <typename Equals> std::optional<int> lookUp(quint32 hash, Equals equals) const;
    int intern(QByteArrayView bytes, quint32 hash);
    void prefetchSlot(quint32 hash) const;
    void prefetchName(quint32 hash, bool text) const;
    void add(quint32 hash, QString name);
    void place(const Slot &slot);

    // A power of two in size and never more than half full.
    std::vector<Slot> m_slots;
    QStringList m_names;
};
