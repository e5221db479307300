// SPDX-License-Identifier: MIT
#pragma once

#include "browser/logic/controls.h"
#include "browser/logic/list_control.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>

// Plain stand-ins for the window's controls. Like the real ones, a list runs its
// click handling at once, nested, whenever a row is selected (the selected row too),
// and a text box runs its change handling at once when its text really changes.
// Each fake can note what was done to it in a shared log, so a test sees the order.

// What happened, in order: "lstCat.select(0)", "lstFunctions.setRows(a,b)", ...
using CallLog = QStringList;

class FakeList : public ListControl {
public:
    FakeList(QString name, CallLog &log) : m_name(std::move(name)), m_log(log) {}

    void clear() override;
    void setRows(const QStringList &newRows) override;
    void setPickedRows(std::shared_ptr<const RowTexts> texts, RowNumbers picked) override;
    void setAllRows(std::shared_ptr<const RowTexts> texts) override;
    int pickedIndex(int row) const override;
    QStringList allRows() const override { return rows; }
    QString rowText(int row) const override { return rows.value(row); }
    int selectedIndex() const override { return selected; }
    void setSelectedIndex(int row) override;
    void setEnabled(bool isEnabled) override { enabled = isEnabled; }
    void setToolTipText(const QString &text) override { toolTip = text; }
    void setEmptyText(const QString &text) override { emptyText = text; }

    std::function<void()> onClick;
    // Runs before new rows are taken: a test can make it throw, as a list short of memory would.
    std::function<void()> onSetRows;
    QStringList rows;
    int selected = -1;
    bool enabled = true;
    QString toolTip;
    QString emptyText;

private:
    QString m_name;
    CallLog &m_log;
    // The numbers behind the rows, while they are picked ones.
    std::vector<int> m_picked;
};

class FakeTextBox : public TextBox {
public:
    QString text() const override { return m_text; }
    void setText(const QString &text) override;
    void setEnabled(bool isEnabled) override { enabled = isEnabled; }

    std::function<void()> onChange;
    bool enabled = true;

private:
    QString m_text;
};

class FakeMatchHighlight : public MatchHighlight {
public:
    void setBuiltBy(const std::optional<FunctionSearch> &search) override { builtBy = search; }

    std::optional<FunctionSearch> builtBy;
};

class FakeCheckBox : public CheckBox {
public:
    int value() const override { return checked ? 1 : 0; }

    bool checked = true;
};

class FakeOptionButton : public OptionButton {
public:
    bool isSelected() const override { return selected; }

    bool selected = true;
};

// Answers with the scripted answers in turn, then cancels.
class FakeOpenDialog : public OpenDialog {
public:
    OpenDialogAnswer show(const OpenDialogRequest &request) override;

    void willChoose(const QString &fileName);
    void willCancel();
    void willFail(const QString &message);

    QList<OpenDialogRequest> requests;

private:
    std::deque<OpenDialogAnswer> m_answers;
};

class FakeMessageBox : public MessageDisplay {
public:
    struct Message {
        QString title;
        QString text;
    };
    void showMessage(const QString &title, const QString &text) override { messages.append({title, text}); }

    QList<Message> messages;
};

class FakeProgramShell : public ProgramShell {
public:
    void showAboutWindow() override { ++aboutWindowsShown; }
    void endProgram() override { ++programEnds; }

    int aboutWindowsShown = 0;
    int programEnds = 0;
};
