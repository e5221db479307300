// SPDX-License-Identifier: MIT
// Drives the real viewer through one user's session, offscreen: load a library through
// the open dialog, search, click rows, open About, quit. It writes nothing itself: the
// library file is made beforehand, so a trace of this run shows the viewer's own file use.
#include "app/viewer_program.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

// Generous, for runs under valgrind.
constexpr int kPatienceMs = 60000;

class Session {
public:
    explicit Session(const QString &libraryFile) : m_libraryFile(libraryFile) {}

    void run();
    int failures() const { return m_failures; }

private:
    template <typename Widget> Widget *child(const char *name) const;
    void expect(bool condition, const char *what);
    void chooseMenuEntry(const char *menuName, const char *entryName,
                         const std::function<void()> &answer = {});
    void answerOpenDialog();
    void clickRow(const char *listName, int row);
    void typeInto(const char *boxName, const QString &text);
    void clearBox(const char *boxName);
    int rowCount(const char *listName) const;

    QString m_libraryFile;
    QWidget *m_window = nullptr;
    int m_failures = 0;
};

QWidget *topLevel(const QString &objectName)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == objectName)
            return widget;
    }
    return nullptr;
}

template <typename Widget> Widget *Session::child(const char *name) const
{
    auto *found = m_window->findChild<Widget *>(QLatin1String(name));
    if (!found) {
        std::fprintf(stderr, "scripted_session: no control named %s\n", name);
        std::abort();
    }
    return found;
}

void Session::expect(bool condition, const char *what)
{
    if (condition)
        return;
    std::fprintf(stderr, "scripted_session: expected %s\n", what);
    ++m_failures;
}

// Opens the menu on the menu bar and clicks the entry, as a user does. What the entry
// shows modally, the given step answers once it is up.
void Session::chooseMenuEntry(const char *menuName, const char *entryName,
                              const std::function<void()> &answer)
{
    QMenuBar *menuBar = static_cast<QMainWindow *>(m_window)->menuBar();
    auto *menu = child<QMenu>(menuName);
    auto *entry = child<QAction>(entryName);
    QTest::mouseClick(menuBar, Qt::LeftButton, {}, menuBar->actionGeometry(menu->menuAction()).center());
    expect(QTest::qWaitFor([menu] { return menu->isVisible(); }, kPatienceMs), "the menu to open");
    if (answer)
        QTimer::singleShot(0, m_window, answer);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
}

// Puts the library's full name into the dialog's file name box and clicks Open.
void Session::answerOpenDialog()
{
    QFileDialog *dialog = nullptr;
    const bool shown = QTest::qWaitFor(
        [this, &dialog] {
            dialog = m_window->findChild<QFileDialog *>(QStringLiteral("cdlgOpen"));
            return dialog && dialog->isVisible();
        },
        kPatienceMs);
    expect(shown, "the open dialog");
    if (!shown)
        return;
    auto *fileName = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    expect(fileName != nullptr, "a file name box in the open dialog");
    if (!fileName) {
        dialog->reject();
        return;
    }
    // Pasted, not typed: typed keys would let the box's completer pick folders on the way.
    fileName->setText(m_libraryFile);
    // The dialog enables Open once its folder listing, read in the background, holds the file.
    QPushButton *open =
        dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Open);
    expect(QTest::qWaitFor([open] { return open->isEnabled(); }, kPatienceMs),
           "the open button to be enabled");
    QTest::mouseClick(open, Qt::LeftButton);
}

void Session::clickRow(const char *listName, int row)
{
    auto *list = child<QAbstractItemView>(listName);
    const QRect rowArea = list->visualRect(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowArea.center());
}

void Session::typeInto(const char *boxName, const QString &text)
{
    QTest::keyClicks(child<QLineEdit>(boxName), text);
}

void Session::clearBox(const char *boxName)
{
    auto *box = child<QLineEdit>(boxName);
    while (!box->text().isEmpty())
        QTest::keyClick(box, Qt::Key_Backspace);
}

int Session::rowCount(const char *listName) const
{
    return child<QAbstractItemView>(listName)->model()->rowCount();
}

void Session::run()
{
    m_window = topLevel(QStringLiteral("FuncMain"));
    expect(m_window && QTest::qWaitForWindowExposed(m_window, kPatienceMs), "the main window");
    if (!m_window) {
        QCoreApplication::exit(1);
        return;
    }

    chooseMenuEntry("mnuFile", "mnuFLoad", [this] { answerOpenDialog(); });
    // The load goes on after the menu's entry; it has ended when the busy cursor is gone.
    expect(QTest::qWaitFor([] { return QApplication::overrideCursor() == nullptr; }, kPatienceMs),
           "the load ended");
    expect(rowCount("lstFunctions") > 0, "functions listed after the load");
    expect(rowCount("lstCat") == 3, "three categories after the load");

    clickRow("lstFunctions", 0);
    expect(rowCount("lstFuncView") > 0, "the function's text after clicking it");
    clickRow("lstFuncView", 1);
    typeInto("txtFuncSearch", QStringLiteral("pl"));
    clickRow("lstFunctions", 1);
    clearBox("txtFuncSearch");

    QTest::mouseClick(child<QRadioButton>("optSearch2"), Qt::LeftButton);
    typeInto("txtFuncSearch", QStringLiteral("tune"));
    clickRow("lstFunctions", 0);
    typeInto("txtCatSearch", QStringLiteral("ou"));
    clickRow("lstCat", 0);
    clearBox("txtCatSearch");
    QTest::mouseClick(child<QCheckBox>("chkCat"), Qt::LeftButton);
    QTest::mouseClick(child<QCheckBox>("chkCat"), Qt::LeftButton);

    chooseMenuEntry("mnuHelp", "mnuHAbout");
    QWidget *about = topLevel(QStringLiteral("frmAbout"));
    expect(about && QTest::qWaitForWindowExposed(about, kPatienceMs), "the About window");

    chooseMenuEntry("mnuFile", "mnuFQuit");
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s LIBRARY_FILE\n", argv[0]);
        return 2;
    }
    Session session(QString::fromLocal8Bit(argv[1]));
    QTimer::singleShot(0, &application, [&session] { session.run(); });
    ViewerProgram program;
    const int exitCode = program.run();
    return exitCode != 0 ? exitCode : session.failures();
}
