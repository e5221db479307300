#pragma once

#include "logic/controls.h"

class QWidget;

// Asks for a file with Qt's own Open dialog, the same on every desktop.
class FileOpenDialog : public OpenDialog {
public:
    explicit FileOpenDialog(QWidget *parent) : m_parent(parent) {}
    OpenDialogAnswer show(const OpenDialogRequest &request) override;

private:
    QWidget *m_parent;
};
