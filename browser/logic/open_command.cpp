#include "main_window_logic.h"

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

// The list operations run whatever happened to the file, on the table there is now.
void MainWindowLogic::mnuFLoad_Click()
{
    const std::optional<QString> fileName = ShowOpenDialog();
    if (fileName && !fileName->isEmpty())
        loadFile(*fileName);
    BuildCategoryList();
    RefreshFunctionList();
    SaveCategoryNames();
}

// A new table starts a new category list: categories of an earlier file are not offered.
void MainWindowLogic::loadFile(const QString &fileName)
{
    const LoadResult result = m_library.LoadLibraryFile(fileName);
    if (!result.loaded()) {
        m_controls.messageBox.showMessage(kApplicationTitle, result.error);
        return;
    }
    m_searchKeys.prepareNames(*m_library.table());
    m_categoryList.replaceRows({});
}
