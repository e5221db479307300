// SPDX-License-Identifier: MIT
#include "browser/main_window.h"
#include "library/writer/library_bytes.h"
#include "tests/support/fake_controls.h"
#include "tests/support/synthetic_library.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// Loads on the real runner's thread, each cancelled at a moment drawn at random over the
// time a load takes: while the read goes on, as it ends, after it has ended and before the
// window has heard of it. Whatever the moment, the load ends once, with either table and
// lists that show it, the window free again.
class LoadStressTest : public QObject {
    Q_OBJECT

private slots:
    void loadsCancelledAtRandomMoments_endEachOnceWithEitherTable();
};

namespace {

struct Window {
    FunctionLibrary library;
    FakeProgramShell shell;
    FakeOpenDialog dialog;
    FakeMessageBox messages;
    MainWindow window{library, shell, dialog, messages};

    void load(const QString &fileName)
    {
        dialog.willChoose(fileName);
        window.findChild<QAction *>(QStringLiteral("mnuFLoad"))->trigger();
    }
    bool loading() const { return QApplication::overrideCursor() != nullptr; }
    // As the Cancel button, the Escape key and closing the dialog do, whether it shows or not.
    void cancel()
    {
        if (auto *progress = window.findChild<QProgressDialog *>(QStringLiteral("loadProgress")))
            emit progress->canceled();
    }
};

QString write(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString fileName = dir.filePath(name);
    if (!writeBytesToFile(fileName, bytes))
        qFatal("cannot write %s", qPrintable(fileName));
    return fileName;
}

} // namespace

void LoadStressTest::loadsCancelledAtRandomMoments_endEachOnceWithEitherTable()
{
    QTemporaryDir dir;
    // Several pieces of reading, so that a Cancel can fall between them.
    const QStringList files{
        write(dir, QStringLiteral("large.vfv"), syntheticLibraryBytes({.records = 20'000, .categories = 40})),
        write(dir, QStringLiteral("small.vfv"), syntheticLibraryBytes({.records = 300, .categories = 7})),
    };
    Window w;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    QElapsedTimer clock;
    clock.start();
    w.load(files[0]);
    QTRY_VERIFY_WITH_TIMEOUT(!w.loading(), 20000);
    const int longest = int(clock.elapsed()) + 1;
    QRandomGenerator random(QRandomGenerator::global()->generate());

    int cancelled = 0;
    int finished = 0;
    for (int round = 0; round < 60; ++round) {
        const FunctionTable *before = w.library.table();
        const QString &fileName = files[round % 2 ? 0 : 1];
        QTimer::singleShot(int(random.bounded(longest)), &w.window, [&w] { w.cancel(); });
        w.load(fileName);
        QTRY_VERIFY_WITH_TIMEOUT(!w.loading(), 20000);

        const FunctionTable *after = w.library.table();
        ++(after == before ? cancelled : finished);
        QCOMPARE(w.window.findChild<ListBox *>(QStringLiteral("lstCat"))->rowCount(),
                 after->categories().size());
        QVERIFY(w.messages.messages.isEmpty());
        QTRY_VERIFY(!w.window.findChild<QProgressDialog *>());
        // A Cancel that came after the end finds no load to cancel.
        QTest::qWait(int(random.bounded(3)));
    }
    qInfo("%d loads cancelled, %d finished", cancelled, finished);
    QVERIFY(cancelled > 0);
    QVERIFY(finished > 0);
}

QTEST_MAIN(LoadStressTest)
#include "load_stress_test.moc"
