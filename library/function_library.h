// SPDX-License-Identifier: MIT
#pragma once

// The function library's chief header: the viewer's data for the whole run and what a
// load gives and says.
#include "library/load_messages.h"
#include "library/load_result.h"
#include "library/prepared_load.h"
#include "library/reading/library_reader.h"
#include "library/reading/load_progress.h"
#include "library/saved_category_names.h"
#include "library/table/function_record.h"
#include "library/table/function_table.h"
#include "library/table/text_rows.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// The viewer's data for the whole run: the table of the last library file loaded and
// the saved copy of the category list. Both are absent until first written, which is
// not the same as being empty.
class FunctionLibrary {
public:
    // What a load and the list updates after it replace. Taking or restoring it copies
    // two pointers, so it can be kept at the start of a load and put back when memory
    // runs out halfway.
    struct State {
        std::shared_ptr<const FunctionTable> table;
        std::shared_ptr<const SavedCategoryNames> categoryNames;
    };

    // Replaces the table with the file's records. A file that cannot be read or is not
    // a library, too little memory to hold it, or anything else thrown while it is read,
    // leaves the table exactly as it was. The same as commit(prepare(fileName, progress)).
    [[nodiscard]] LoadResult LoadLibraryFile(const QString &fileName, LoadProgress *progress = nullptr);

    // Reads the file and prepares its table, touching nothing of the library's state nor
    // any control, so that it can run on another thread while the window goes on. The
    // progress, when given, hears how far the read has come and can stop it.
    [[nodiscard]] PreparedLoad prepare(const QString &fileName, LoadProgress *progress = nullptr) const;
    // prepare() as a call that holds copies of all it needs, for a thread that may outlive
    // the library.
    [[nodiscard]] std::function<PreparedLoad(LoadProgress *)> preparer(const QString &fileName) const;
    // Makes a prepared table the library's, at once; a failed one changes nothing.
    [[nodiscard]] LoadResult commit(PreparedLoad prepared);

    // Where prepare() learns how much memory the system can give; the system's own figure
    // unless a test says otherwise. Not to be changed while a prepare() runs.
    void setAvailableMemory(AvailableMemory availableMemory)
    {
        m_availableMemory = std::move(availableMemory);
    }

    // The first record whose name equals the given one exactly. A click on a function
    // does not look its name up: each row of the list knows its own record, which also
    // tells apart two functions of the same name. This scan by name stays as the plain
    // lookup the click is measured against.
    std::optional<int> FindFunctionIndex(const QString &name) const;

    // nullptr before the first successful load.
    const FunctionTable *table() const { return m_state.table.get(); }
    // The same table, for a list that shows its names for as long as it needs them.
    std::shared_ptr<const FunctionTable> sharedTable() const { return m_state.table; }

    // nullptr before the category names are first saved.
    const SavedCategoryNames *savedCategoryNames() const { return m_state.categoryNames.get(); }
    // Makes the keys first: when that fails, the names saved before stay.
    void replaceCategoryNames(QStringList names);

    State state() const noexcept { return m_state; }
    void restore(State state) noexcept { m_state = std::move(state); }

private:
    State m_state;
    AvailableMemory m_availableMemory;
};
