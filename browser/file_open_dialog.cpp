// SPDX-License-Identifier: MIT
#include "file_open_dialog.h"

#include "library/platform/file_name_bytes.h"
#include "library/words/shown_file_name.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

namespace {

// Qt reads a filter's patterns from its last parentheses.
QStringList nameFilters(const QList<FileFilter> &filters)
{
    QStringList result;
    for (const FileFilter &filter : filters)
        result.append(QStringLiteral("%1(%2)").arg(filter.description, filter.pattern));
    return result;
}

// Qt's own widget dialog answers a name that names nothing with a message box that takes
// the name for rich text: a dangling link named <img src=...> would make it read any file.
// Here such a name is answered first, in plain text. The desktop's dialogs never hand
// over a name that does not exist, and make no widgets of Qt's.
class LibraryFileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        if (usesQtWidgets() && fileMode() == ExistingFile) {
            for (const QString &file : selectedFiles()) {
                if (!fileExistsFollowingLinks(file)) {
                    sayNotFound(file);
                    return;
                }
            }
        }
        QFileDialog::accept();
    }

private:
    bool usesQtWidgets() const { return findChild<QWidget *>(QStringLiteral("fileNameEdit")) != nullptr; }

    void sayNotFound(const QString &file)
    {
        QMessageBox box(QMessageBox::Warning, windowTitle(),
                        tr("%1\nFile not found.\nPlease verify the correct file name was given.")
                            .arg(shownFileName(QFileInfo(file).fileName())),
                        QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
};

} // namespace

OpenDialogAnswer FileOpenDialog::show(const OpenDialogRequest &request)
{
    LibraryFileDialog dialog(m_parent);
    dialog.setObjectName(QStringLiteral("cdlgOpen"));
    dialog.setWindowTitle(request.title);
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
    // Set in every dialog, Qt's and the desktop's alike; the proposed name is then taken
    // in that folder.
    dialog.setDirectory(request.folder.isEmpty() ? QDir::currentPath() : request.folder);
    dialog.selectFile(request.proposedFileName);

    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {OpenDialogAnswer::Outcome::Cancelled, {}, {}};
    return {OpenDialogAnswer::Outcome::Confirmed, dialog.selectedFiles().constFirst(), {}};
}
