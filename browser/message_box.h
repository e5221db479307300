#pragma once

#include "logic/controls.h"

#include <QMessageBox>

class WarningMessageBox : public MessageBox {
public:
    explicit WarningMessageBox(QWidget *parent) : m_parent(parent) {}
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
