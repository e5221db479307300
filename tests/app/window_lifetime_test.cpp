// SPDX-License-Identifier: MIT
#include "app/viewer_program.h"

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Whether the window has the menu entry, which is then chosen.
[[nodiscard]] bool choose(const MainWindow &window, const char *menuEntry)
{
    // The lookup goes through all descendants of the window, so an action parented to a menu or a
    // menu bar is found too; the object name must match exactly.
    QAction *action = window.findChild<QAction *>(QLatin1String(menuEntry));
    if (!action)
        return false;
    // Slots connected directly have run by the time this returns, so a caller can check the effect
    // on its next line. An action explicitly disabled ignores the call, and the result is true
    // even then.
    action->trigger();
    return true;
}

QList<QWidget *> aboutWindows()
{
    QList<QWidget *> found;
    // Hidden top-level widgets are listed as well, so a window that was closed but still exists
    // counts.
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("frmAbout"))
            found.append(widget);
    return found;
}

// Runs the event loop, doing the step once it has started; the code exec() returned,
// or -1 when the loop was still running after a few seconds.
int runEventLoop(const std::function<void()> &step)
{
    QTimer stuck;
    stuck.setSingleShot(true);
    // The exit code -1 keeps a loop that had to be stopped apart from one that ended by a normal
    // quit, which gives 0.
    QObject::connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    stuck.start(5000);
    // A quit asked for before exec() runs would have no effect, so the step waits for the first
    // turn of the loop.
    QTimer::singleShot(0, &stuck, step);
    return QApplication::exec();
}

} // namespace

// Each test builds its own ViewerProgram. aboutWindows() looks through the whole application, so
// an About window outliving its program would be counted in the next test.
class WindowLifetimeTest : public QObject {
    Q_OBJECT

private slots:
    void quitOrCloseMainWindow_endsEventLoopWhileAboutIsOpen_data();
    void quitOrCloseMainWindow_endsEventLoopWhileAboutIsOpen();
    void helpAboutTwice_showsOneWindow();
    void aboutReopened_showsItsInitialState();
};

void WindowLifetimeTest::quitOrCloseMainWindow_endsEventLoopWhileAboutIsOpen_data()
{
    QTest::addColumn<bool>("throughQuit");

    QTest::newRow("File > Quit") << true;
    QTest::newRow("closing the main window") << false;
}

void WindowLifetimeTest::quitOrCloseMainWindow_endsEventLoopWhileAboutIsOpen()
{
    QFETCH(bool, throughQuit);
    ViewerProgram program;
    program.window().show();
    bool aboutWasOpen = false;
    // A failed QVERIFY in here leaves only the lambda. The loop then runs on until the timer ends
    // it, and the result of -1 fails the test below.
    const int result = runEventLoop([&] {
        QVERIFY(choose(program.window(), "mnuHAbout"));
        // Noted before the quit or close, since the state of the About window after the loop has
        // ended says nothing of this moment.
        aboutWasOpen = program.about().window() && program.about().window()->isVisible();
        if (throughQuit)
            QVERIFY(choose(program.window(), "mnuFQuit"));
        else
            program.window().close();
    });
    QCOMPARE(result, 0);
    QVERIFY(aboutWasOpen);
}

void WindowLifetimeTest::helpAboutTwice_showsOneWindow()
{
    ViewerProgram program;
    program.window().show();
    QVERIFY(choose(program.window(), "mnuHAbout"));
    QVERIFY(choose(program.window(), "mnuHAbout"));

    const QList<QWidget *> windows = aboutWindows();
    QCOMPARE(windows.size(), 1);
    QVERIFY(windows.front()->isVisible());
    QVERIFY(program.window().isVisible());
}

void WindowLifetimeTest::aboutReopened_showsItsInitialState()
{
    ViewerProgram program;
    program.window().show();
    QVERIFY(choose(program.window(), "mnuHAbout"));
    QWidget *about = program.about().window();
    QVERIFY(about);
    auto *credits = about->findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
    QVERIFY(credits);
    QVERIFY(QTest::qWaitForWindowExposed(about));
    QScrollBar *scrollBar = credits->verticalScrollBar();
    // The credits show whole: what is left to restore is the cursor and the selection.
    QCOMPARE(scrollBar->maximum(), 0);
    // Keeping the anchor while the cursor goes to the end selects the text in between, so both
    // position and selection differ from the state checked after reopening.
    credits->moveCursor(QTextCursor::End, QTextCursor::KeepAnchor);
    scrollBar->setValue(scrollBar->maximum());

    about->close();
    QVERIFY(choose(program.window(), "mnuHAbout"));
    // Comparing pointers shows that the same widget came back: neither a second window beside it
    // nor a new one in its place.
    QCOMPARE(aboutWindows(), QList<QWidget *>{about});
    QVERIFY(about->isVisible());
    QCOMPARE(scrollBar->value(), 0);
    QCOMPARE(credits->textCursor().position(), 0);
    QVERIFY(!credits->textCursor().hasSelection());
}

QTEST_MAIN(WindowLifetimeTest)
#include "window_lifetime_test.moc"
