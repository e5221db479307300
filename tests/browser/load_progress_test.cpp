// SPDX-License-Identifier: MIT
#include "browser/main_window.h"
#include "tests/support/fake_controls.h"
#include "tests/support/logic_harness.h"
#include "tests/support/read_gate.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

// A load of a file whose reads are held back: the window goes on painting itself, shows
// the load's progress with the file's name, and Cancel frees it at once, the read still
// held, leaving the earlier library as it was and whatever the user does after it.
class LoadProgressTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void slowLoad_cancelled_freesWindowWhileReadIsHeld();
    void cancelledLoad_laterLoadKeptWhenHeldReadEnds();
    void slowLoad_finished_listsNewLibrary();
    void quickLoad_showsNoProgress();

private:
    struct Window;
    void loadHeldBack(const std::function<void(QProgressDialog &)> &whileShown);
    QProgressDialog *shownProgress();
    void cancelHeldLoad(ReadGate &gate);
    void waitForLoadEnd();

    QTemporaryDir m_dir;
    QString m_fruit;
    QString m_trees;
    std::unique_ptr<Window> m_window;
    // Stays -1 if the dialog never shows, so the tests' check for more than 0 fails for that as
    // well as for no paints.
    int m_paintsBeforeProgress = -1;
};

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    // Qt drops the filter when this object is destroyed, so the counter may go before the widget
    // does.
    explicit PaintCounter(QWidget &widget) { widget.installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        // Returning false passes the event on, so the widget still paints itself.
        return false;
    }
};

// Runs a call when a widget of the given name is shown, before anything else happens.
class ShowWatcher : public QObject {
public:
    ShowWatcher(const QString &objectName, std::function<void()> onShow)
        : m_objectName(objectName)
        , m_onShow(std::move(onShow))
    {
        // Installed on the application because the widget to wait for does not exist yet; it is
        // recognised by name when its show event arrives.
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->objectName() == m_objectName)
            m_onShow();
        return false;
    }

private:
    QString m_objectName;
    std::function<void()> m_onShow;
};

QString write(const QTemporaryDir &dir, const QString &name, const LibraryBytes &library)
{
    const QString fileName = dir.filePath(name);
    if (!writeBytesToFile(fileName, library.bytes()))
        qFatal("cannot write %s", qPrintable(fileName));
    return fileName;
}

QStringList rowsOf(const ListBox &list)
{
    QStringList rows;
    for (int row = 0; row < list.rowCount(); ++row)
        rows.append(list.rowText(row));
    return rows;
}

} // namespace

struct LoadProgressTest::Window {
    FunctionLibrary library;
    FakeProgramShell shell;
    FakeOpenDialog dialog;
    FakeMessageBox messages;
    // Built from the four members above it, so it has to stay last: members are constructed in
    // order of declaration and destroyed in reverse.
    MainWindow window{library, shell, dialog, messages};

    ListBox &list(const char *name) { return *window.findChild<ListBox *>(QLatin1String(name)); }
    QLineEdit &box(const char *name) { return *window.findChild<QLineEdit *>(QLatin1String(name)); }
    void load(const QString &fileName)
    {
        dialog.willChoose(fileName);
        window.findChild<QAction *>(QStringLiteral("mnuFLoad"))->trigger();
    }
};

void LoadProgressTest::init()
{
    m_paintsBeforeProgress = -1;
    m_fruit = write(m_dir, QStringLiteral("fruit.vfv"), libraryOf({"A:apple", "B:banana", "A:avocado"}));
    m_trees = write(m_dir, QStringLiteral("trees.vfv"), libraryOf({"T:oak", "T:elm"}));
    m_window = std::make_unique<Window>();
    m_window->window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_window->window));
    m_window->load(m_fruit);
    waitForLoadEnd();
    QCOMPARE(rowsOf(m_window->list("lstFunctions")), (QStringList{"apple", "avocado"}));
}

void LoadProgressTest::cleanup()
{
    m_window.reset();
}

QProgressDialog *LoadProgressTest::shownProgress()
{
    const auto progress = [this] {
        return m_window->window.findChild<QProgressDialog *>(QStringLiteral("loadProgress"));
    };
    (void)QTest::qWaitFor([&] { return progress() && progress()->isVisible(); }, 5000);
    return progress() && progress()->isVisible() ? progress() : nullptr;
}

// A load has ended, its lists built, when the busy cursor is gone.
void LoadProgressTest::waitForLoadEnd()
{
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::overrideCursor(), nullptr, 10000);
}

// Loads the trees with their reads held back until whileShown, which is given the
// progress dialog as soon as it shows, has run. Notes how often the function list was
// painted before the dialog came.
void LoadProgressTest::loadHeldBack(const std::function<void(QProgressDialog &)> &whileShown)
{
    ReadGate gate(m_trees);
    QWidget &functions = *m_window->list("lstFunctions").viewport();
    PaintCounter paints(functions);
    QTimer::singleShot(50, &functions, [&functions] { functions.update(); });
    const ShowWatcher progressShown(QStringLiteral("loadProgress"),
                                    [this, &paints] { m_paintsBeforeProgress = paints.count; });
    m_window->load(m_trees);
    QProgressDialog *progress = shownProgress();
    QVERIFY(progress);
    QVERIFY(gate.reached());
    whileShown(*progress);
    gate.open();
    waitForLoadEnd();
}

// Presses Cancel on the trees' load, its read held at the gate.
void LoadProgressTest::cancelHeldLoad(ReadGate &gate)
{
    m_window->load(m_trees);
    QProgressDialog *progress = shownProgress();
    QVERIFY(progress);
    QVERIFY(gate.reached());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QTest::mouseClick(progress->findChild<QPushButton *>(), Qt::LeftButton);
}

// Before the click on Cancel returns, the read still held: the dialog gone, the normal
// cursor back, the lists as after a cancelled open dialog, and the window taking input.
// What the user does then stays when the read comes back.
void LoadProgressTest::slowLoad_cancelled_freesWindowWhileReadIsHeld()
{
    const FunctionTable *before = m_window->library.table();
    ReadGate gate(m_trees);

    cancelHeldLoad(gate);

    QCOMPARE(m_window->window.findChild<QProgressDialog *>()->isVisible(), false);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QCOMPARE(m_window->library.table(), before);
    QCOMPARE(rowsOf(m_window->list("lstCat")), (QStringList{"A", "B"}));
    QCOMPARE(rowsOf(m_window->list("lstFunctions")), (QStringList{"apple", "avocado"}));
    QVERIFY(m_window->messages.messages.isEmpty());
    ListBox &categories = m_window->list("lstCat");
    QTest::mouseClick(categories.viewport(), Qt::LeftButton, {},
                      categories.visualRect(categories.model()->index(1, 0)).center());
    QCOMPARE(rowsOf(m_window->list("lstFunctions")), QStringList{"banana"});
    QTest::keyClicks(&m_window->box("txtFuncSearch"), QStringLiteral("ban"));

    gate.open();
    QTest::qWait(400);

    QCOMPARE(m_window->window.findChild<QProgressDialog *>(), nullptr);
    QCOMPARE(m_window->library.table(), before);
    QCOMPARE(m_window->box("txtFuncSearch").text(), QStringLiteral("ban"));
    QCOMPARE(rowsOf(m_window->list("lstFunctions")), QStringList{"banana"});
    QCOMPARE(m_window->list("lstCat").currentIndex().row(), 1);
}

// The abandoned read, ending after a load that followed it, changes nothing of that load.
void LoadProgressTest::cancelledLoad_laterLoadKeptWhenHeldReadEnds()
{
    ReadGate gate(m_trees);
    cancelHeldLoad(gate);
    const QString herbs = write(m_dir, QStringLiteral("herbs.vfv"), libraryOf({"H:mint", "H:sage"}));

    m_window->load(herbs);
    waitForLoadEnd();
    gate.open();
    QTest::qWait(400);

    QCOMPARE(m_window->library.table()->size(), 2);
    QCOMPARE(rowsOf(m_window->list("lstCat")), QStringList{"H"});
    QCOMPARE(rowsOf(m_window->list("lstFunctions")), (QStringList{"mint", "sage"}));
    QVERIFY(m_window->messages.messages.isEmpty());
}

void LoadProgressTest::slowLoad_finished_listsNewLibrary()
{
    bool shown = false;

    loadHeldBack([&shown](QProgressDialog &progress) {
        shown = true;
        QVERIFY(progress.findChild<QLabel *>()->text().contains(QStringLiteral("trees.vfv")));
    });

    QVERIFY(shown);
    QVERIFY2(m_paintsBeforeProgress > 0, "the window was not painted while the file was read");
    QCOMPARE(rowsOf(m_window->list("lstCat")), QStringList{"T"});
    QCOMPARE(rowsOf(m_window->list("lstFunctions")), (QStringList{"oak", "elm"}));
    QVERIFY(m_window->messages.messages.isEmpty());
    QTRY_COMPARE(m_window->window.findChild<QProgressDialog *>(), nullptr);
}

void LoadProgressTest::quickLoad_showsNoProgress()
{
    QTimer poll;
    bool shown = false;
    connect(&poll, &QTimer::timeout, this, [&] {
        auto *progress = m_window->window.findChild<QProgressDialog *>();
        shown = shown || (progress && progress->isVisible());
    });
    poll.start(5);

    m_window->load(m_trees);
    waitForLoadEnd();

    QVERIFY(!shown);
    QCOMPARE(rowsOf(m_window->list("lstFunctions")), (QStringList{"oak", "elm"}));
}

QTEST_MAIN(LoadProgressTest)
#include "load_progress_test.moc"
