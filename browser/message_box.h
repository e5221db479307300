// SPDX-License-Identifier: MIT
#pragma once

#include "logic/controls.h"

#include <QMessageBox>

class WarningMessageBox : public MessageDisplay {
public:
    explicit WarningMessageBox(QWidget *parent) : m_parent(parent) {}
    // The window it opens over may be made after it: the window needs its message box first.
    void setParent(QWidget *parent) { m_parent = parent; }
    void showMessage(const QString &title, const QString &text) override
    {
        QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, m_parent);
        box.setObjectName(QStringLiteral("messageBox"));
        // The text names a file, and a file's name is no markup.
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }

private:
    QWidget *m_parent;
};
