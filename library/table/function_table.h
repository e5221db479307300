// SPDX-License-Identifier: MIT
#pragma once

#include "library/reading/record_bytes.h"
#include "library/search/key_column.h"
#include "library/table/category_index.h"
#include "library/table/offset_column.h"
#include "library/table/row_texts.h"

#include <QByteArrayView>
#include <QStringList>

#include <optional>
#include <vector>

// The records of one library file, in file order, indexed 0 to UpperIndex().
//
// The records' bytes, as read, are the one copy of every text: a text is decoded when it
// is asked for, a name when a list shows it. Only what every keystroke and filter needs
// (the names' search keys and the records' categories) is made once, at load, and lives
// and dies with the table, so that no search can ever run on keys of another table.
class FunctionTable {
public:
    // The six texts of a record, in file order.
    enum class Field { LeadText, Category, Name, Description, FunctionText, TailText };

    // What the reader hands over once it has checked every count against the bytes.
    struct Contents {
        RecordBytes bytes;
        OffsetColumn recordOffsets;
        std::vector<qint32> categoryIndexes;
        CategoryIndex categories;
        KeyColumn nameKeys;
    };

    // What the table holds for count records beyond their bytes and their names' keys:
    // where each record starts, its category and where its key starts, 12.25 bytes a
    // record. An empty record (12 bytes in the file) costs 24.25 bytes in all.
    static constexpr qint64 memoryForRecords(qint64 count)
    {
        return 2 * OffsetColumn::memoryFor(count) + count * qint64(sizeof(qint32));
    }

    explicit FunctionTable(Contents contents);
    // Moved, the table's names go on reading the table that holds them, never the one it
    // was moved from.
    FunctionTable(FunctionTable &&other) noexcept : m_contents(std::move(other.m_contents)) {}
    FunctionTable &operator=(FunctionTable &&other) noexcept
    {
        m_contents = std::move(other.m_contents);
        return *this;
    }

    int size() const { return static_cast<int>(m_contents.recordOffsets.size()); }
    // What the table holds in memory, categories aside.
    qint64 memoryBytes() const;
    int UpperIndex() const { return size() - 1; }

    // Any text of a record, decoded.
    QString text(int index, Field field) const;
    QString name(int index) const { return text(index, Field::Name); }
    // The name as the file holds it, in Windows-1252.
    QByteArrayView nameBytes(int index) const;
    // The names as RowTexts, decoded one by one as they are asked for.
    const RowTexts &names() const { return m_names; }
    // The search keys of the names, index for index.
    const KeyColumn &nameKeys() const { return m_contents.nameKeys; }
    QString description(int index) const { return text(index, Field::Description); }
    QString functionText(int index) const { return text(index, Field::FunctionText); }

    // The distinct non-empty categories, in the order they first occur in the file.
    const QStringList &categories() const { return m_contents.categories.names(); }
    // Index into categories(), or -1 for a record without a category.
    int categoryIndex(int index) const { return m_contents.categoryIndexes[index]; }
    std::optional<int> findCategory(const QString &category) const;

private:
    QByteArrayView fieldBytes(int index, Field field) const;

    // The names of the table that holds it.
    class Names : public RowTexts {
    public:
        explicit Names(const FunctionTable &table) : m_table(table) {}
        int count() const override { return m_table.size(); }
        QString text(int index) const override { return m_table.name(index); }

    private:
        const FunctionTable &m_table;
    };

    Contents m_contents;
    const Names m_names{*this};
};
