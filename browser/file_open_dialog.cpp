#include "file_open_dialog.h"

#include <QFileDialog>

namespace {

// Qt reads a filter's patterns from its last parentheses.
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
    // Qt's own dialog shows the rest of a filter as given; the desktop's dialogs name a
    // filter as they see fit.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    // No Open dialog here has an "open as read-only" box to hide. The ReadOnly option is
    // another thing: no renaming, deleting or new folders, which suits a viewer that writes
    // nothing.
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
