// SPDX-License-Identifier: MIT
#pragma once

#include "browser/logic/controls.h"

// Stand-ins for what would wait for a person: the measured code runs, nobody is asked.

class ScriptedOpenDialog : public OpenDialog {
public:
    explicit ScriptedOpenDialog(QString fileName) : m_fileName(std::move(fileName)) {}
    void answerWith(QString fileName) { m_fileName = std::move(fileName); }
    OpenDialogAnswer show(const OpenDialogRequest &) override
    {
        return {OpenDialogAnswer::Outcome::Confirmed, m_fileName, {}};
    }

private:
    QString m_fileName;
};

class SilentMessageBox : public MessageDisplay {
public:
    void showMessage(const QString &, const QString &text) override { lastMessage = text; }
    QString lastMessage;
};
