#include "main_window_logic.h"

#include <new>

namespace {

OpenDialogRequest libraryFileRequest()
{
    OpenDialogRequest request;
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

// The chosen file; nothing when the user cancelled or the dialog failed.
std::optional<QString> MainWindowLogic::ShowOpenDialog()
{
    const OpenDialogAnswer answer = m_controls.cdlgOpen.show(libraryFileRequest());
    switch (answer.outcome) {
    case OpenDialogAnswer::Outcome::Confirmed:
        return answer.fileName;
    case OpenDialogAnswer::Outcome::Cancelled:
        return std::nullopt;
    case OpenDialogAnswer::Outcome::Failed:
        m_controls.messageBox.showMessage(kApplicationTitle, answer.failureMessage);
        return std::nullopt;
    }
    return std::nullopt;
}

// The list operations run whatever happened to the file, on the table there is now. A
// failure is told once the lists are rebuilt, with the normal cursor back.
void MainWindowLogic::mnuFLoad_Click()
{
    const std::optional<QString> fileName = ShowOpenDialog();
    if (!fileName || fileName->isEmpty()) {
        listTable();
        return;
    }
    QString failure;
    {
        const BusyCursorGuard busy(m_busyCursor);
        failure = loadAndList(*fileName);
    }
    if (!failure.isEmpty())
        m_controls.messageBox.showMessage(kApplicationTitle, failure);
}

// Everything the load and the list operations replace is kept until the lists show the
// new library, so that running out of memory anywhere on the way is a failed load like
// any other: the earlier table and category rows come back and the list operations run
// on them. A new table starts a new category list: categories of an earlier file are
// not offered.
QString MainWindowLogic::loadAndList(const QString &fileName)
{
    const FunctionLibrary::State before = m_library.state();
    const QStringList categoryRows = m_categoryList.rows();
    try {
        const LoadResult result = m_library.LoadLibraryFile(fileName);
        if (result.loaded())
            m_categoryList.replaceRows({});
        listTable();
        return result.error;
    } catch (const std::bad_alloc &) {
        m_library.restore(before);
        listTableAgain(categoryRows);
        return notEnoughMemoryToLoad(fileName);
    }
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
    } catch (const std::bad_alloc &) {
        m_functionList.clear();
    }
}
