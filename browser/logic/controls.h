// SPDX-License-Identifier: MIT
#pragma once

#include "library/search/search_match.h"

#include <QList>
#include <QString>

#include <optional>

// The controls the main window's logic touches besides its lists, as plain
// interfaces so that the logic can be driven by fakes.

class TextBox {
public:
    virtual ~TextBox() = default;
    virtual QString text() const = 0;
    // Runs the box's change handling at once when the text changes; setting the text
    // it already has is no change and runs nothing.
    virtual void setText(const QString &text) = 0;
    virtual void setEnabled(bool enabled) = 0;
};

// The function search that built the function list: the text it searched for, in its style.
struct FunctionSearch {
    QString text;
    SearchStyle style = SearchStyle::FirstLetters;
    friend bool operator==(const FunctionSearch &, const FunctionSearch &) = default;
};

// Marks in the function list's rows what the search that built the list matched.
class MatchHighlight {
public:
    virtual ~MatchHighlight() = default;
    // Nothing: the rows were built by no search (a category click, a filter change, a
    // load), and nothing is marked.
    virtual void setBuiltBy(const std::optional<FunctionSearch> &search) = 0;
};

class CheckBox {
public:
    virtual ~CheckBox() = default;
    // 0 unchecked, 1 checked.
    virtual int value() const = 0;
};

class OptionButton {
public:
    virtual ~OptionButton() = default;
    virtual bool isSelected() const = 0;
};

struct FileFilter {
    QString description;
    QString pattern;
};

struct OpenDialogRequest {
    QString title;
    // Where it opens; empty for the working folder.
    QString folder;
    QList<FileFilter> filters; // the first one is chosen initially
    QString proposedFileName;
    bool fileMustExist = false;
    bool hideReadOnlyBox = false;
};

struct OpenDialogAnswer {
    enum class Outcome { Confirmed, Cancelled, Failed };
    Outcome outcome = Outcome::Cancelled;
    QString fileName;       // the chosen file's full path when confirmed
    QString failureMessage; // what went wrong when failed
};

class OpenDialog {
public:
    virtual ~OpenDialog() = default;
    // Shows the dialog modally and waits for the user.
    virtual OpenDialogAnswer show(const OpenDialogRequest &request) = 0;
};

// Not called MessageBox: Windows' headers define that name as a macro.
class MessageDisplay {
public:
    virtual ~MessageDisplay() = default;
    // A message with an OK button only.
    virtual void showMessage(const QString &title, const QString &text) = 0;
};

// What the main window asks of the program around it.
class ProgramShell {
public:
    virtual ~ProgramShell() = default;
    virtual void showAboutWindow() = 0;
    virtual void endProgram() = 0;
};
