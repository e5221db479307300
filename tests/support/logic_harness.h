// SPDX-License-Identifier: MIT
#pragma once

#include "fake_controls.h"
#include "library/writer/library_bytes.h"

#include "browser/logic/main_window_logic.h"
#include "library/function_library.h"

#include <QMetaType>
#include <QTemporaryDir>

#include <exception>

// A function of a test library.
FunctionRecord function(const QString &category, const QString &name, const QString &description = {},
                        const QString &functionText = {});
// A library from "category:name" texts, one record each, in order.
LibraryBytes libraryOf(const QStringList &categoryAndNames);

// Counts how often the busy cursor was shown and hidden; a test can look at the other
// fakes at either moment.
class FakeBusyCursor : public BusyCursor {
public:
    void show() override
    {
        ++shown;
        if (onShow)
            onShow();
    }
    void hide() override
    {
        ++hidden;
        if (onHide)
            onHide();
    }

    int shown = 0;
    int hidden = 0;
    std::function<void()> onShow;
    std::function<void()> onHide;
};

// Runs a load at once, on the caller's thread, as if it were done elsewhere, and tells its
// end before start() returns. It can play the user who presses Cancel: at the given report
// of progress, counting from 1; and a load that throws. Held, a load waits until the test
// finishes or cancels it.
class FakeLoadRunner : public LoadRunner {
public:
    void start(const QString &fileName, Job job, Ended ended) override;
    void abandon() override;

    bool holding() const { return static_cast<bool>(m_ended); }
    void finishHeld();
    void cancelHeld();

    QStringList fileNames;
    bool holdLoads = false;
    int cancelAtReport = 0; // 0: never
    int reports = 0;        // of the last load
    int abandoned = 0;
    std::exception_ptr failure; // thrown instead of running the job

private:
    void finish(const Job &job, const Ended &ended);

    Job m_job;
    Ended m_ended;
};

// The main window's logic over fakes, wired the way the real window wires its
// controls, with the user's actions on them.
struct LogicHarness {
    LogicHarness();
    LogicHarness(const LogicHarness &) = delete;
    LogicHarness &operator=(const LogicHarness &) = delete;

    // A click on a row selects it and runs the list's click handling; a disabled list
    // takes no clicks.
    void clickRow(FakeList &list, int row);
    // The user's click: the value changes, then the click handling runs.
    void toggleCheckBox();
    // The user selects the box's text and types over it, one change per keystroke;
    // typing nothing deletes it. A disabled box takes no typing.
    void type(FakeTextBox &box, const QString &text);
    void chooseSearchStyle(SearchStyle style) { optSearch1.selected = style == SearchStyle::FirstLetters; }

    // File > Load with a file of these bytes chosen; gives the file's path.
    QString load(const LibraryBytes &libraryFile);
    void loadFile(const QString &fileName);
    void cancelLoad();
    QString writeFile(const QByteArray &bytes);

    // Empty when absent.
    QStringList savedCategoryNames() const;
    QStringList tableNames() const;

    CallLog log;
    FunctionLibrary library;
    FakeList lstFunctions{QStringLiteral("lstFunctions"), log};
    FakeList lstCat{QStringLiteral("lstCat"), log};
    FakeList lstFuncView{QStringLiteral("lstFuncView"), log};
    FakeList lstDesc{QStringLiteral("lstDesc"), log};
    FakeTextBox txtFuncSearch;
    FakeTextBox txtCatSearch;
    FakeCheckBox chkCat;
    FakeOptionButton optSearch1;
    FakeOpenDialog cdlgOpen;
    FakeMessageBox messageBox;
    FakeProgramShell shell;
    FakeMatchHighlight lstFunctionsHighlight;
    FakeBusyCursor busyCursor;
    FakeLoadRunner loadRunner;
    MainWindowLogic logic;

private:
    std::function<void()> handler(const QString &name, void (MainWindowLogic::*method)());

    QTemporaryDir m_dir;
    int m_filesWritten = 0;
};

// Something the user does, as a column of a test table.
using UserAction = void (*)(LogicHarness &);
Q_DECLARE_METATYPE(UserAction)
