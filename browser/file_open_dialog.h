// SPDX-License-Identifier: MIT
#pragma once

#include "logic/controls.h"

class QWidget;

// Asks for a file with the desktop's own Open dialog where Qt has one for it (GTK's,
// KDE's, the desktop portal's), and with Qt's widget dialog elsewhere.
class FileOpenDialog : public OpenDialog {
public:
    explicit FileOpenDialog(QWidget *parent) : m_parent(parent) {}
    // The window it opens over may be made after it: the window needs its dialog first.
    void setParent(QWidget *parent) { m_parent = parent; }
    OpenDialogAnswer show(const OpenDialogRequest &request) override;

private:
    QWidget *m_parent;
};
