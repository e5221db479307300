#include "file_open_dialog.h"

#include <QFileDialog>

namespace {

// Qt reads a filter's patterns from its last parentheses and, with the details
// hidden, shows the rest: the description exactly as given.
QStringList nameFilters(const QList<FileFilter> &filters)
{
    QStringList result;
    for (const FileFilter &filter : filters)
        result.append(QStringLiteral("%1(%2)").arg(filter.description, filter.pattern));
    return result;
}

} // namespace

OpenDialogAnswer FileOpenDialog::show(const OpenDialogRequest &request)
{
    QFileDialog dialog(m_parent);
    dialog.setObjectName(QStringLiteral("cdlgOpen"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    // Qt's dialog has no "open as read-only" box to hide. Its ReadOnly option is another
    // thing: no renaming, deleting or new folders, which suits a viewer that writes nothing.
    dialog.setOption(QFileDialog::ReadOnly, request.hideReadOnlyBox);
    dialog.setFileMode(request.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    const QStringList filters = nameFilters(request.filters);
    dialog.setNameFilters(filters);
    if (!filters.isEmpty())
        dialog.selectNameFilter(filters.first());
    dialog.selectFile(request.proposedFileName);

    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {OpenDialogAnswer::Outcome::Cancelled, {}, {}};
    return {OpenDialogAnswer::Outcome::Confirmed, dialog.selectedFiles().constFirst(), {}};
}
