// SPDX-License-Identifier: MIT
#include "tests/support/logic_harness.h"

#include <QTest>

// Quit, closing the window and Help > About are passed on to the program around the
// window; nothing else happens to the lists or the table. Ending the program ends a load
// that runs, and waits for nothing of it.
class ProgramShellTest : public QObject {
    Q_OBJECT

private slots:
    void command_reachesProgramShell_data();
    void command_reachesProgramShell();
    void commandWhileLoading_endsLoadWithProgram_data();
    void commandWhileLoading_endsLoadWithProgram();
};

void ProgramShellTest::command_reachesProgramShell_data()
{
    QTest::addColumn<UserAction>("command");
    QTest::addColumn<int>("programEnds");
    QTest::addColumn<int>("aboutWindowsShown");

    QTest::newRow("File > Quit") << UserAction([](LogicHarness &h) { h.logic.mnuFQuit_Click(); }) << 1 << 0;
    QTest::newRow("window closed") << UserAction([](LogicHarness &h) { h.logic.Form_Unload(); }) << 1 << 0;
    QTest::newRow("Help > About") << UserAction([](LogicHarness &h) { h.logic.mnuHAbout_Click(); }) << 0 << 1;
}

void ProgramShellTest::command_reachesProgramShell()
{
    QFETCH(UserAction, command);
    QFETCH(int, programEnds);
    QFETCH(int, aboutWindowsShown);
    LogicHarness h;
    h.load(libraryOf({"A:a"}));
    // The load has logged list operations of its own; after clearing, an entry can only come from
    // the command.
    h.log.clear();

    command(h);

    QCOMPARE(h.shell.programEnds, programEnds);
    QCOMPARE(h.shell.aboutWindowsShown, aboutWindowsShown);
    QCOMPARE(h.log, CallLog());
    // The one request belongs to the load above, so the command itself opened no dialog.
    QVERIFY(h.cdlgOpen.requests.size() == 1 && h.messageBox.messages.isEmpty());
}

void ProgramShellTest::commandWhileLoading_endsLoadWithProgram_data()
{
    command_reachesProgramShell_data();
}

void ProgramShellTest::commandWhileLoading_endsLoadWithProgram()
{
    QFETCH(UserAction, command);
    QFETCH(int, programEnds);
    LogicHarness h;
    h.loadRunner.holdLoads = true;
    h.load(libraryOf({"A:a"}));
    QVERIFY(h.loadRunner.holding());

    command(h);

    QCOMPARE(h.shell.programEnds, programEnds);
    QCOMPARE(h.loadRunner.abandoned, programEnds);
    QCOMPARE(h.loadRunner.holding(), programEnds == 0);
    QCOMPARE(h.busyCursor.hidden, programEnds);
    QCOMPARE(h.library.table(), nullptr);
}

QTEST_GUILESS_MAIN(ProgramShellTest)
#include "program_shell_test.moc"
