// SPDX-License-Identifier: MIT
#include "file_dialog_parts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

namespace {

// Drives a QFileDialog through its child widgets, found by the object names Qt gives them. The
// dialog must be Qt's own widget version: a lookup that finds nothing gives null, which is
// dereferenced at once. chooseFile(), pressEnter() and pressCancel() send their clicks and keys
// straight to the widgets, so the dialog reacts before they return.
QPushButton &button(QFileDialog &dialog, QDialogButtonBox::StandardButton which)
{
    return *dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(which);
}

} // namespace

namespace FileDialogParts {

QLineEdit &fileNameEdit(QFileDialog &dialog)
{
    return *dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
}

QComboBox &fileTypeCombo(QFileDialog &dialog)
{
    return *dialog.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
}

QPushButton &openButton(QFileDialog &dialog)
{
    return button(dialog, QDialogButtonBox::Open);
}

QStringList comboItems(const QComboBox &combo)
{
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items.append(combo.itemText(i));
    return items;
}

QStringList listedNames(QFileDialog &dialog)
{
    const QAbstractItemView *view = dialog.findChild<QListView *>(QStringLiteral("listView"));
    // The view's root is the dialog's folder, so only that folder's direct entries are read from
    // the model.
    const QModelIndex folder = view->rootIndex();
    QStringList names;
    for (int row = 0; row < view->model()->rowCount(folder); ++row)
        names.append(view->model()->index(row, 0, folder).data().toString());
    // Sorted so that the result does not depend on the order in which the view shows the entries.
    names.sort();
    return names;
}

void chooseFile(QFileDialog &dialog, const QString &path)
{
    const QFileInfo file(path);
    // The folder is set first because only the bare name goes into the box: "/tmp/a/b.vfv" becomes
    // folder "/tmp/a" and name "b.vfv".
    dialog.setDirectory(file.absolutePath());
    fileNameEdit(dialog).setText(file.fileName());
    QTest::mouseClick(&openButton(dialog), Qt::LeftButton);
}

void pressEnter(QFileDialog &dialog)
{
    QTest::keyClick(&fileNameEdit(dialog), Qt::Key_Return);
}

void pressCancel(QFileDialog &dialog)
{
    QTest::mouseClick(&button(dialog, QDialogButtonBox::Cancel), Qt::LeftButton);
}

} // namespace FileDialogParts
