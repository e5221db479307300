// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <string>
#include <unordered_map>
#include <vector>

// The floor of a list action, kept apart from the viewer's code: the texts' search keys as
// one byte each (Windows-1252, upper-cased byte for byte), back to back, with each text's
// group (its category) beside it, and the plainest scan over them that still leaves the
// matching numbers where a list could take them.
class FloorKeys {
public:
    enum class Scan { Prefix, Anywhere };

    // The function names of a library file, in file order, grouped by category.
    static FloorKeys functionNames(const QString &fileName);
    // The texts as given, all in one group.
    static FloorKeys texts(const QStringList &texts);

    int size() const { return static_cast<int>(m_starts.size()) - 1; }
    // The group of the category of that name; -1 when no record has it.
    int groupOf(const QString &category) const;

    // Writes the numbers of the keys that hold the upper-cased text (at their start, or
    // anywhere) into matches, whose memory is reused, and gives how many there are. With
    // a group, only keys of that group count. An empty text: every key for Prefix, every
    // non-empty one for Anywhere.
    int scan(const QString &text, Scan scan, int group, std::vector<int> &matches) const;
    static constexpr int kAnyGroup = -1;
    // Reads every byte of the keys once, on one core, and gives something of them all, so
    // that the read cannot be left out: the least any scan of them costs.
    unsigned readEveryByte() const;

private:
    void add(const unsigned char *bytes, std::size_t size, int group);
    bool keyMatches(int index, const QByteArray &key, Scan scan) const;
    template <typename Found> void forEachHolding(const QByteArray &key, Found found) const;

    // The keys, then a few bytes that a scan may read past the last one.
    std::vector<unsigned char> m_keys;
    // Key i runs from m_starts[i] to m_starts[i + 1].
    std::vector<std::size_t> m_starts{0};
    std::vector<int> m_groups;
    std::unordered_map<std::string, int> m_groupOfCategory;
};

// The function names of the file last asked for, kept for the cases that follow.
const FloorKeys &floorKeysOf(const QString &fileName);
