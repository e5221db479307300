// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

class QComboBox;
class QFileDialog;
class QLineEdit;
class QPushButton;

// Qt's own file dialog, reached through the child widgets its user sees.
namespace FileDialogParts {

QLineEdit &fileNameEdit(QFileDialog &dialog);
QComboBox &fileTypeCombo(QFileDialog &dialog);
QPushButton &openButton(QFileDialog &dialog);
QStringList comboItems(const QComboBox &combo);

// The names listed for the dialog's folder; the folder is read in the background, so
// poll this with QTRY_COMPARE.
QStringList listedNames(QFileDialog &dialog);

// Opens the file's folder, names the file and presses Open.
void chooseFile(QFileDialog &dialog, const QString &path);
// Enter in the file name box: confirms the name the dialog shows.
void pressEnter(QFileDialog &dialog);
void pressCancel(QFileDialog &dialog);

} // namespace FileDialogParts
