// SPDX-License-Identifier: MIT
#pragma once

#include "app/viewer_program.h"
#include "browser/list_view/list_box.h"

#include <QFileDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class ModalDriver;

// The real viewer as app/main.cpp builds it, its main window shown, with Qt's settings
// kept apart from the user's.
class ViewerWindow {
public:
    ViewerWindow();

    MainWindow &window() { return m_program.window(); }
    template <typename Widget> Widget &child(const char *objectName)
    {
        auto *widget = window().findChild<Widget *>(QLatin1String(objectName));
        if (!widget)
            qFatal("the main window has no %s %s", Widget::staticMetaObject.className(), objectName);
        return *widget;
    }
    ListBox &list(const char *objectName) { return child<ListBox>(objectName); }
    QStringList rows(const char *listName);
    void clickRow(const char *listName, int row);

    // File > Load, returning what went wrong with the windows it opened (empty when
    // nothing did), so that a dialog left open fails the test instead of hanging it.
    // Here the driver acts on those windows.
    QString load(ModalDriver &driver);
    // Here the dialog is given the file's path, and Open is pressed.
    QString loadFile(const QString &path);
    // Here `inspect` looks at the dialog as it opens; then the dialog is shown the folder,
    // and Enter confirms the file name it proposes there.
    QString loadFrom(const QString &folder, const std::function<void(QFileDialog &)> &inspect = {});

private:
    ViewerProgram m_program;
};

// A library file of the given records, written as VorlaneJ.vfv into the folder.
void writeLibrary(const QString &folder, const QList<FunctionRecord> &records);
