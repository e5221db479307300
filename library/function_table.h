#pragma once

#include "category_index.h"
#include "function_record.h"
#include "key_column.h"
#include "record_bytes.h"

#include <QStringList>

#include <optional>
#include <vector>

// The records of one library file, in file order, indexed 0 to UpperIndex().
//
// The records' bytes are kept as read and each record's texts are decoded when asked
// for; only what every keystroke and filter needs (names, their search keys and the
// categories) is made once, at load, and lives and dies with the table, so that no
// search can ever run on keys of another table.
class FunctionTable {
public:
    // What the reader hands over once it has checked every count against the bytes.
    struct Contents {
        RecordBytes bytes;
        std::vector<qsizetype> recordOffsets;
        QStringList names;
        std::vector<int> categoryIndexes;
        CategoryIndex categories;
        KeyColumn nameKeys;
    };

    explicit FunctionTable(Contents contents);

    int size() const { return static_cast<int>(m_contents.names.size()); }
    int UpperIndex() const { return size() - 1; }

    FunctionRecord record(int index) const;
    const QString &name(int index) const { return m_contents.names[index]; }
    const QStringList &names() const { return m_contents.names; }
    // The search keys of names(), index for index.
    const KeyColumn &nameKeys() const { return m_contents.nameKeys; }
    QString description(int index) const;
    QString functionText(int index) const;

    // The distinct non-empty categories, in the order they first occur in the file.
    const QStringList &categories() const { return m_contents.categories.names(); }
    // Index into categories(), or -1 for a record without a category.
    int categoryIndex(int index) const { return m_contents.categoryIndexes[index]; }
    std::optional<int> findCategory(const QString &category) const;

private:
    enum class Field { LeadText, Category, Name, Description, FunctionText, TailText };
    QString decodeField(int index, Field field) const;

    Contents m_contents;
};
