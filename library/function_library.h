#pragma once

#include "function_record.h"
#include "function_table.h"
#include "list_control.h"
#include "text_rows.h"

#include <QString>
#include <QStringList>

#include <optional>

struct LoadResult {
    // Empty when the file was loaded; otherwise names the file and what is wrong with it.
    QString error;
    bool loaded() const { return error.isEmpty(); }
};

// The viewer's data for the whole run: the table of the last library file loaded and
// the saved copy of the category list. Both are absent until first written, which is
// not the same as being empty.
class FunctionLibrary {
public:
    // Replaces the table with the file's records. A file that cannot be read or is
    // not a library leaves the table exactly as it was.
    [[nodiscard]] LoadResult LoadLibraryFile(const QString &fileName);

    // The first record whose name equals the given one exactly. A click on a function
    // does not look its name up: each row of the list knows its own record, which also
    // tells apart two functions of the same name. This scan by name stays as the plain
    // lookup the click is measured against.
    std::optional<int> FindFunctionIndex(const QString &name) const;

    // nullptr before the first successful load.
    const FunctionTable *table() const { return m_table ? &*m_table : nullptr; }

    // nullptr before the category names are first saved.
    const QStringList *categoryNames() const { return m_categoryNames ? &*m_categoryNames : nullptr; }
    void replaceCategoryNames(QStringList names) { m_categoryNames = std::move(names); }

private:
    std::optional<FunctionTable> m_table;
    std::optional<QStringList> m_categoryNames;
};
