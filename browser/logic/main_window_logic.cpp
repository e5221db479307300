// SPDX-License-Identifier: MIT
#include "main_window_logic.h"

#include "browser/logic/fill_list_from_text.h"
#include "library/search/search_key.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <new>
#include <utility>

namespace {

OpenDialogRequest libraryFileRequest(const QString &folder)
{
    OpenDialogRequest request;
    request.title = QCoreApplication::translate("MainWindowLogic", "Load Function Library");
    request.folder = folder;
    // "All Files" lists every file: a "*.*" pattern would hide names without a dot.
    request.filters = {
        {QStringLiteral("Vorlane Function Viewer Files (*.vfv) "), QStringLiteral("*.vfv")},
        {QStringLiteral("All Files (*.*) "), QStringLiteral("*")},
    };
    request.proposedFileName = QStringLiteral("VorlaneJ.vfv");
    request.fileMustExist = true;
    request.hideReadOnlyBox = true;
    return request;
}

} // namespace

MainWindowLogic::MainWindowLogic(FunctionLibrary &library, const MainWindowControls &controls)
    : m_library(library)
    , m_controls(controls)
    , m_categoryList(controls.lstCat)
    , m_functionList(controls.lstFunctions, controls.lstFunctionsHighlight)
{
}

// The handlers, in the order the window connects them.

void MainWindowLogic::lstFunctions_Click()
{
    guarded([this] {
        m_controls.lstFunctions.setToolTipText(m_functionList.selectedText());
        const FunctionTable *table = m_library.table();
        if (!table)
            return;
        const int record = m_functionList.selectedRecord().value_or(0);
        // The description is cut before either list changes, so that running out of memory
        // changes neither.
        const QStringList descriptionRows = cutTextRows(table->description(record));
        FillListFromText(m_controls.lstFuncView, table->functionText(record));
        m_controls.lstDesc.setRows(descriptionRows);
    });
}

void MainWindowLogic::lstFuncView_Click()
{
    guarded([this] {
        const ListControl &view = m_controls.lstFuncView;
        const int row = view.selectedIndex();
        m_controls.lstFuncView.setToolTipText(row < 0 ? QString() : view.rowText(row));
    });
}

void MainWindowLogic::lstCat_Click()
{
    guarded([this] { RefreshFunctionList(); });
}

void MainWindowLogic::chkCat_Click()
{
    guarded([this] {
        RefreshFunctionList();
        m_controls.txtCatSearch.setText(QString());
        rethrowNestedFailure();
        m_controls.txtFuncSearch.setText(QString());
        rethrowNestedFailure();
        const bool filterOn = m_controls.chkCat.value() != 0;
        m_controls.lstCat.setEnabled(filterOn);
        m_controls.txtCatSearch.setEnabled(filterOn);
    });
}

void MainWindowLogic::txtFuncSearch_Change()
{
    guarded([this] {
        const std::shared_ptr<const FunctionTable> table = m_library.sharedTable();
        if (!table) {
            m_functionList.clear();
            return;
        }
        const CategoryFilter filter = categoryFilter(*table);
        const QString text = m_controls.txtFuncSearch.text();
        const SearchStyle style = searchStyle();
        const FunctionSearch search{text, style};
        // Nothing typed lists every name, in First Letters even the empty ones.
        const bool everyName =
            text.isEmpty() && (style == SearchStyle::FirstLetters || !table->nameKeys().holdsEmptyKey());
        if (filter.admitsAll() && everyName) {
            m_functionList.showEveryRecord(table, search);
            return;
        }
        const std::optional<QByteArray> key = keyOfSearchText(text);
        if (!key) {
            m_functionList.recordsToShow(table->size());
            m_functionList.showRecords(table, search);
            return;
        }
        const SearchScope scope{table, filter.isOn(), filter.categoryIndex(), style};
        if (m_functionList.showFoundBefore(table, search, scope, *key))
            return;
        findFunctions(*table, filter, scope, *key, m_functionList.recordsToShow(table->size()));
        m_functionList.showFound(table, search, scope, *key);
    });
}

// Leaves no category selected and the function list as it was.
void MainWindowLogic::txtCatSearch_Change()
{
    guarded([this] {
        const SavedCategoryNames *savedNames = m_library.savedCategoryNames();
        if (!savedNames) {
            m_categoryList.replaceRows({});
            return;
        }
        const KeyColumn &keys = savedNames->keys();
        const std::optional<QByteArray> key = keyOfSearchText(m_controls.txtCatSearch.text());
        const SearchStyle style = searchStyle();
        m_partedGather.gather(keys.size(), PartedGather::kLeastKeysInARow,
                              m_categoryList.pickedToShow(keys.size()),
                              [&](qsizetype begin, qsizetype end, std::vector<int> &into) {
                                  auto found = [&](int index) { into.push_back(index); };
                                  keys.forEachMatchIn(int(begin), int(end), key, style, found);
                              });
        m_categoryList.showPicked(savedNames->names());
    });
}

// The list operations run whatever happened to the file, on the table there is now, once
// the read is over. A load that runs takes no second one, by whatever route it comes.
void MainWindowLogic::mnuFLoad_Click()
{
    guarded([this] {
        if (m_loading)
            return;
        const std::optional<QString> fileName = ShowOpenDialog();
        if (!fileName || fileName->isEmpty()) {
            listTable();
            return;
        }
        startLoad(*fileName);
    });
}

void MainWindowLogic::mnuFQuit_Click()
{
    guarded([this] {
        abandonLoad();
        m_controls.shell.endProgram();
    });
}

void MainWindowLogic::mnuHAbout_Click()
{
    guarded([this] { m_controls.shell.showAboutWindow(); });
}

void MainWindowLogic::Form_Unload()
{
    guarded([this] {
        abandonLoad();
        m_controls.shell.endProgram();
    });
}

// The guard around every handler.

// No exception leaves a handler into the event loop, which would end the program: the
// first failure among the handlers running now, nested ones included, is kept and told
// once by the outermost. Each handler works out what its lists will show before it
// changes any of them, so a failure leaves them as they were.
template <typename Work> void MainWindowLogic::guarded(Work &&work)
{
    ++m_handlerDepth;
    try {
        work();
    } catch (const std::exception &) {
        if (!m_handlerFailure)
            m_handlerFailure = std::current_exception();
    }
    if (--m_handlerDepth > 0 || !m_handlerFailure)
        return;
    const std::exception_ptr failure = std::exchange(m_handlerFailure, nullptr);
    tellFailure(failure);
}

void MainWindowLogic::tellFailure(const std::exception_ptr &failure)
{
    try {
        try {
            std::rethrow_exception(failure);
        } catch (const std::bad_alloc &) {
            m_controls.messageBox.showMessage(
                kApplicationTitle,
                QCoreApplication::translate(
                    "MainWindowLogic",
                    "There is not enough memory for that; the lists are left as they were."));
        } catch (const std::exception &error) {
            m_controls.messageBox.showMessage(
                kApplicationTitle,
                QCoreApplication::translate("MainWindowLogic",
                                            "That could not be done (%1); the lists are left as they were.")
                    .arg(QString::fromLocal8Bit(error.what())));
        }
    } catch (const std::exception &) {
        // Not even the message could be made: the lists still are as they were.
    }
}

// A nested handler that failed keeps its failure, so that it does not pass through the
// control that ran it; the handler that set the control's row or text goes no further
// once the control returns, and a load takes the failure over as a failure of the load.
void MainWindowLogic::rethrowNestedFailure()
{
    if (m_handlerFailure)
        std::rethrow_exception(std::exchange(m_handlerFailure, nullptr));
}

// The list operations.

void MainWindowLogic::BuildCategoryList()
{
    const FunctionTable *table = m_library.table();
    if (!table)
        return;
    m_categoryList.appendMissing(table->categories());
    m_categoryList.selectFirstRow();
    rethrowNestedFailure();
}

void MainWindowLogic::RefreshFunctionList()
{
    const std::shared_ptr<const FunctionTable> table = m_library.sharedTable();
    if (!table) {
        m_functionList.clear();
        return;
    }
    const CategoryFilter filter = categoryFilter(*table);
    if (filter.admitsAll()) {
        m_functionList.showEveryRecord(table, std::nullopt);
        return;
    }
    m_partedGather.gather(table->size(), PartedGather::kLeastCategoriesInARow,
                          m_functionList.recordsToShow(table->size()),
                          [&](qsizetype begin, qsizetype end, std::vector<int> &into) {
                              for (auto record = static_cast<int>(begin); record < end; ++record) {
                                  if (filter.admits(record))
                                      into.push_back(record);
                              }
                          });
    m_functionList.showRecords(table, std::nullopt);
}

// The records whose names match the key, among those found before when the key narrows
// an earlier search in the same scope, else among those the filter lets through; the
// parts of a long search side by side.
void MainWindowLogic::findFunctions(const FunctionTable &table, const CategoryFilter &filter,
                                    const SearchScope &scope, const QByteArray &key,
                                    std::vector<int> &records)
{
    const KeyColumn &keys = table.nameKeys();
    const std::optional<QByteArray> typed = key;
    if (const RowNumbers candidates = m_functionList.recordsNarrowedBy(scope, key)) {
        m_partedGather.gather(static_cast<qsizetype>(candidates->size()), PartedGather::kLeastKeysPicked,
                              records, [&](qsizetype begin, qsizetype end, std::vector<int> &into) {
                                  auto found = [&](int record) { into.push_back(record); };
                                  keys.forEachMatchAmong(candidates->data() + begin, end - begin, typed,
                                                         scope.style, found);
                              });
        return;
    }
    m_partedGather.gather(table.size(), PartedGather::kLeastKeysInARow, records,
                          [&](qsizetype begin, qsizetype end, std::vector<int> &into) {
                              auto found = [&](int record) {
                                  if (filter.admits(record))
                                      into.push_back(record);
                              };
                              keys.forEachMatchIn(int(begin), int(end), typed, scope.style, found);
                          });
}

void MainWindowLogic::SaveCategoryNames()
{
    m_library.replaceCategoryNames(m_categoryList.rows());
}

MainWindowLogic::CategoryFilter::CategoryFilter(const FunctionTable &table, bool filterOn,
                                                const std::optional<QString> &category)
    : m_table(table)
    , m_filterOn(filterOn)
    , m_categoryIndex(category ? table.findCategory(*category) : std::nullopt)
{
}

MainWindowLogic::CategoryFilter MainWindowLogic::categoryFilter(const FunctionTable &table) const
{
    return CategoryFilter(table, m_controls.chkCat.value() != 0, m_categoryList.selectedCategory());
}

SearchStyle MainWindowLogic::searchStyle() const
{
    return m_controls.optSearch1.isSelected() ? SearchStyle::FirstLetters : SearchStyle::Substring;
}

// The open command.

// The chosen file; nothing when the user cancelled or the dialog failed.
std::optional<QString> MainWindowLogic::ShowOpenDialog()
{
    const OpenDialogAnswer answer = m_controls.cdlgOpen.show(libraryFileRequest(m_lastLibraryFolder));
    switch (answer.outcome) {
    case OpenDialogAnswer::Outcome::Confirmed:
        // Whether or not the file loads: the user may try the next file of the same folder.
        rememberFolderOf(answer.fileName);
        return answer.fileName;
    case OpenDialogAnswer::Outcome::Cancelled:
        return std::nullopt;
    case OpenDialogAnswer::Outcome::Failed:
        m_controls.messageBox.showMessage(kApplicationTitle, answer.failureMessage);
        return std::nullopt;
    }
    return std::nullopt;
}

// The table is read and prepared on the load runner's thread, away from the one the
// window reads; the busy cursor shows until the runner tells the load's end.
void MainWindowLogic::startLoad(const QString &fileName)
{
    m_loading = std::make_unique<BusyCursorGuard>(m_controls.busyCursor);
    try {
        m_controls.loadRunner.start(
            fileName,
            [prepare = m_library.preparer(fileName)](LoadProgress &progress) { return prepare(&progress); },
            [this, fileName](LoadRunner::Outcome outcome, const LoadRunner::Result &result) {
                loadEnded(fileName, outcome, result);
            });
    } catch (const std::exception &) {
        m_loading.reset();
        throw;
    }
}

// Back on the window's thread, the rest of File > Load in its order. Cancelled: nothing
// changed, and the list operations run as after a cancelled dialog. A failure is told once
// the lists are rebuilt, with the normal cursor back.
void MainWindowLogic::loadEnded(const QString &fileName, LoadRunner::Outcome outcome,
                                const LoadRunner::Result &result)
{
    guarded([&] {
        QString failure;
        {
            const std::unique_ptr<BusyCursorGuard> busy = std::move(m_loading);
            if (outcome == LoadRunner::Outcome::Cancelled)
                listTable();
            else
                failure = loadAndList(fileName, result);
        }
        if (!failure.isEmpty())
            m_controls.messageBox.showMessage(kApplicationTitle, failure);
    });
}

// The job stops at its next report; its end, whenever it comes, changes nothing.
void MainWindowLogic::abandonLoad()
{
    if (!m_loading)
        return;
    m_controls.loadRunner.abandon();
    m_loading.reset();
}

// Everything the load and the list operations replace is kept until the lists show the
// new library, so that running out of memory anywhere on the way is a failed load like
// any other: the earlier table and category rows come back and the list operations run
// on them. A new table starts a new category list: categories of an earlier file are
// not offered.
QString MainWindowLogic::loadAndList(const QString &fileName, const LoadRunner::Result &result)
{
    const FunctionLibrary::State before = m_library.state();
    const QStringList categoryRows = m_categoryList.rows();
    try {
        const LoadResult loaded = m_library.commit(result());
        if (loaded.loaded())
            m_categoryList.replaceRows({});
        listTable();
        rethrowNestedFailure();
        if (loaded.loaded())
            forgetDetailsOfReplacedTable();
        return loaded.error;
    } catch (const std::exception &error) {
        m_handlerFailure = nullptr;
        m_library.restore(before);
        listTableAgain(categoryRows);
        return failedToLoad(fileName, error);
    }
}

// The details and tool tips showed records of the table just discarded.
void MainWindowLogic::forgetDetailsOfReplacedTable()
{
    m_controls.lstFuncView.clear();
    m_controls.lstDesc.clear();
    m_controls.lstFunctions.setToolTipText(QString());
    m_controls.lstFuncView.setToolTipText(QString());
}

void MainWindowLogic::rememberFolderOf(const QString &fileName)
{
    m_lastLibraryFolder = QFileInfo(fileName).absolutePath();
}

void MainWindowLogic::listTable()
{
    BuildCategoryList();
    RefreshFunctionList();
    SaveCategoryNames();
}

// The memory of the abandoned table is free again, so the lists can be rebuilt; if even
// that fails, the function list is left empty rather than pointing past its table.
void MainWindowLogic::listTableAgain(const QStringList &categoryRows)
{
    try {
        m_categoryList.replaceRows(categoryRows);
        listTable();
        rethrowNestedFailure();
    } catch (const std::exception &) {
        m_handlerFailure = nullptr;
        m_functionList.clear();
    }
}
