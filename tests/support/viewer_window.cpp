// SPDX-License-Identifier: MIT
#include "viewer_window.h"

#include "library/writer/library_bytes.h"
#include "tests/support/file_dialog_parts.h"
#include "tests/support/modal_driver.h"

#include <QAction>
#include <QApplication>
#include <QStandardPaths>
#include <QTest>

ViewerWindow::ViewerWindow()
{
    // Qt's file dialog keeps its last folder in the user's settings; tests keep theirs apart.
    QStandardPaths::setTestModeEnabled(true);
    window().show();
}

QStringList ViewerWindow::rows(const char *listName)
{
    const ListBox &box = list(listName);
    QStringList result;
    for (int row = 0; row < box.rowCount(); ++row)
        result.append(box.rowText(row));
    return result;
}

void ViewerWindow::clickRow(const char *listName, int row)
{
    ListBox &box = list(listName);
    QTest::mouseClick(box.viewport(), Qt::LeftButton, {},
                      box.visualRect(box.model()->index(row, 0)).center());
}

QString ViewerWindow::load(ModalDriver &driver)
{
    child<QAction>("mnuFLoad").trigger();
    // A desktop gives the window back its activation when the dialog closes; offscreen
    // nobody does.
    window().activateWindow();
    // The load goes on after the menu's action returns; it has ended, its message told,
    // when the busy cursor is gone.
    const bool ended = QTest::qWaitFor([] { return QApplication::overrideCursor() == nullptr; }, 30000);
    QStringList problems = driver.finish();
    if (!ended)
        problems.append(QStringLiteral("the load never ended"));
    return problems.join(QStringLiteral("; "));
}

QString ViewerWindow::loadFile(const QString &path)
{
    ModalDriver driver;
    driver.expect(QStringLiteral("cdlgOpen"), [&path](QWidget &modal) {
        FileDialogParts::chooseFile(modalAs<QFileDialog>(modal), path);
    });
    return load(driver);
}

// Wherever the dialog opens (the folder it remembers, or the last library's), the
// folder is given to it, so that the file confirmed is the one in that folder.
QString ViewerWindow::loadFrom(const QString &folder, const std::function<void(QFileDialog &)> &inspect)
{
    ModalDriver driver;
    driver.expect(QStringLiteral("cdlgOpen"), [&folder, &inspect](QWidget &modal) {
        QFileDialog &dialog = modalAs<QFileDialog>(modal);
        if (inspect)
            inspect(dialog);
        dialog.setDirectory(folder);
        FileDialogParts::pressEnter(dialog);
    });
    return load(driver);
}

void writeLibrary(const QString &folder, const QList<FunctionRecord> &records)
{
    if (!writeBytesToFile(folder + QStringLiteral("/VorlaneJ.vfv"), LibraryBytes(records).bytes()))
        qFatal("cannot write the test library");
}
