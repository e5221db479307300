// SPDX-License-Identifier: MIT
#include "browser/concurrent_load_runner.h"
#include "library/words/shown_file_name.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <chrono>
#include <optional>
#include <semaphore>
#include <stdexcept>

// The runner on a real thread, with jobs that wait where the test holds them: what the
// window sees while the job is stuck, and what the job hears of Cancel and the program's end.
class ConcurrentLoadRunnerTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void cancel_freesWindowAtOnceWhileJobIsStuck_data();
    void cancel_freesWindowAtOnceWhileJobIsStuck();
    void abandon_stopsJobAtItsNextReport();
    void cancelled_tableMadeAfterCancelIsFreedWhenJobEnds();
    void finished_handsOverJobsResult();
    void jobThrowing_resultThrowsItAgain();
    void progress_movesWithBytesRead();
    void progress_namesFileAsPlainText_data();
    void progress_namesFileAsPlainText();
    void whileLoading_inputDroppedAndCloseHonoured();

private:
    // A job that reports having read the first of its bytes, then waits until the test
    // lets it go on, and reports again; it tells whether it was still wanted then.
    LoadRunner::Job heldJob(qint64 firstRead = 0);
    void startHeld(const QString &fileName = QStringLiteral("held.vfv"), qint64 firstRead = 0);
    QProgressDialog *shownProgress();
    void letJobEnd();

    std::unique_ptr<QMainWindow> m_window;
    std::unique_ptr<ConcurrentLoadRunner> m_runner;
    QPushButton *m_button = nullptr;
    // The standard library's, whose hand-over ThreadSanitizer sees; Qt's own it cannot.
    std::counting_semaphore<> m_reported{0};
    std::counting_semaphore<> m_goOn{0};
    std::counting_semaphore<> m_jobEnded{0};
    bool m_held = false;
    bool m_progressShownAtEnd = false;
    std::atomic<int> m_stillWanted = -1;
    QList<LoadRunner::Outcome> m_outcomes;
    std::optional<PreparedLoad> m_result;
    QString m_failure;
};

void ConcurrentLoadRunnerTest::init()
{
    m_window = std::make_unique<QMainWindow>();
    m_button = new QPushButton(QStringLiteral("Any control"), m_window.get());
    m_window->setCentralWidget(m_button);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_runner = std::make_unique<ConcurrentLoadRunner>(*m_window);
    for (std::counting_semaphore<> *semaphore : {&m_reported, &m_goOn, &m_jobEnded}) {
        while (semaphore->try_acquire())
            ;
    }
    m_stillWanted = -1;
    m_outcomes.clear();
    m_result.reset();
    m_failure.clear();
}

// Every job of a test has ended before the next test starts.
void ConcurrentLoadRunnerTest::cleanup()
{
    if (m_held)
        letJobEnd();
    m_runner.reset();
    m_window.reset();
}

LoadRunner::Job ConcurrentLoadRunnerTest::heldJob(qint64 firstRead)
{
    return [this, firstRead](LoadProgress &progress) {
        progress.carryOn(firstRead, 1000);
        m_reported.release();
        m_goOn.acquire();
        m_stillWanted = progress.carryOn(firstRead + 1, 1000) ? 1 : 0;
        m_jobEnded.release();
        return PreparedLoad{nullptr, QStringLiteral("made by the job")};
    };
}

void ConcurrentLoadRunnerTest::startHeld(const QString &fileName, qint64 firstRead)
{
    m_runner->start(fileName, heldJob(firstRead),
                    [this](LoadRunner::Outcome outcome, const LoadRunner::Result &result) {
                        m_outcomes.append(outcome);
                        auto *progress = m_window->findChild<QProgressDialog *>();
                        m_progressShownAtEnd = progress && progress->isVisible();
                        if (outcome != LoadRunner::Outcome::Finished)
                            return;
                        try {
                            m_result = result();
                        } catch (const std::exception &error) {
                            m_failure = QString::fromLatin1(error.what());
                        }
                    });
    m_held = true;
    QVERIFY(m_reported.try_acquire_for(std::chrono::seconds(5)));
}

QProgressDialog *ConcurrentLoadRunnerTest::shownProgress()
{
    QProgressDialog *progress = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            progress = m_window->findChild<QProgressDialog *>(QStringLiteral("loadProgress"));
            return progress && progress->isVisible();
        },
        5000);
    return progress && progress->isVisible() ? progress : nullptr;
}

void ConcurrentLoadRunnerTest::letJobEnd()
{
    m_held = false;
    m_goOn.release();
    QVERIFY(m_jobEnded.try_acquire_for(std::chrono::seconds(5)));
}

void ConcurrentLoadRunnerTest::cancel_freesWindowAtOnceWhileJobIsStuck_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel button") << QStringLiteral("button");
    QTest::newRow("Escape") << QStringLiteral("Escape");
    QTest::newRow("dialog closed") << QStringLiteral("close");
}

// The end is told before the click returns, the job still stuck; the dialog does not come
// back and nothing more is told when the job ends; the job hears of the Cancel.
void ConcurrentLoadRunnerTest::cancel_freesWindowAtOnceWhileJobIsStuck()
{
    QFETCH(QString, how);
    startHeld();
    QProgressDialog *progress = shownProgress();
    QVERIFY(progress);
    const QPointer<QProgressDialog> dialog = progress;

    if (how == u"button")
        QTest::mouseClick(progress->findChild<QPushButton *>(), Qt::LeftButton);
    else if (how == u"Escape")
        QTest::keyClick(progress, Qt::Key_Escape);
    else
        progress->close();

    QCOMPARE(m_outcomes, QList{LoadRunner::Outcome::Cancelled});
    QVERIFY(!progress->isVisible());
    QTest::qWait(400);
    QVERIFY(!dialog || !dialog->isVisible());
    letJobEnd();
    QCOMPARE(m_stillWanted.load(), 0);
    QTest::qWait(50);
    QCOMPARE(m_outcomes, QList{LoadRunner::Outcome::Cancelled});
    QVERIFY(!dialog);
}

// At the program's end the job is told to stop, and nobody waits for it or hears of it.
void ConcurrentLoadRunnerTest::abandon_stopsJobAtItsNextReport()
{
    startHeld();

    m_runner->abandon();
    m_runner.reset();

    letJobEnd();
    QCOMPARE(m_stillWanted.load(), 0);
    QTest::qWait(50);
    QVERIFY(m_outcomes.isEmpty());
}

// A job that made its table all the same, Cancel coming too late for its reads: nothing
// keeps the table once the job has ended.
void ConcurrentLoadRunnerTest::cancelled_tableMadeAfterCancelIsFreedWhenJobEnds()
{
    std::weak_ptr<const FunctionTable> made;
    m_runner->start(
        QStringLiteral("made.vfv"),
        [this, &made](LoadProgress &) {
            m_reported.release();
            m_goOn.acquire();
            const auto table = std::make_shared<const FunctionTable>(FunctionTable::Contents{});
            made = table;
            m_jobEnded.release();
            return PreparedLoad{table, {}};
        },
        [this](LoadRunner::Outcome outcome, const LoadRunner::Result &) { m_outcomes.append(outcome); });
    m_held = true;
    QVERIFY(m_reported.try_acquire_for(std::chrono::seconds(5)));
    QProgressDialog *progress = shownProgress();
    QVERIFY(progress);

    QTest::mouseClick(progress->findChild<QPushButton *>(), Qt::LeftButton);
    letJobEnd();

    QTRY_VERIFY(made.expired());
    QCOMPARE(m_outcomes, QList{LoadRunner::Outcome::Cancelled});
}

// The progress is gone by the time the end is told, so that a failure's message stands alone.
void ConcurrentLoadRunnerTest::finished_handsOverJobsResult()
{
    startHeld();
    QVERIFY(shownProgress());

    letJobEnd();

    QTRY_COMPARE(m_outcomes, QList{LoadRunner::Outcome::Finished});
    QVERIFY(!m_progressShownAtEnd);
    QCOMPARE(m_stillWanted.load(), 1);
    QVERIFY(m_result);
    QCOMPARE(m_result->error, QStringLiteral("made by the job"));
    QTRY_COMPARE(m_window->findChild<QProgressDialog *>(), nullptr);
}

void ConcurrentLoadRunnerTest::jobThrowing_resultThrowsItAgain()
{
    m_runner->start(
        QStringLiteral("thrown.vfv"),
        [](LoadProgress &) -> PreparedLoad { throw std::runtime_error("thrown on the load's thread"); },
        [this](LoadRunner::Outcome outcome, const LoadRunner::Result &result) {
            m_outcomes.append(outcome);
            try {
                m_result = result();
            } catch (const std::runtime_error &error) {
                m_failure = QString::fromLatin1(error.what());
            }
        });

    QTRY_COMPARE(m_outcomes, QList{LoadRunner::Outcome::Finished});
    QCOMPARE(m_failure, QStringLiteral("thrown on the load's thread"));
    QVERIFY(!m_result);
}

// Half of the bytes read shows half of the bar while the job is stuck there.
void ConcurrentLoadRunnerTest::progress_movesWithBytesRead()
{
    startHeld(QStringLiteral("held.vfv"), 500);
    QProgressDialog *progress = shownProgress();
    QVERIFY(progress);

    QTRY_COMPARE(
        double(progress->value() - progress->minimum()) / (progress->maximum() - progress->minimum()), 0.5);
    letJobEnd();
}

void ConcurrentLoadRunnerTest::progress_namesFileAsPlainText_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::newRow("markup") << QStringLiteral("<b>bold<br>&amp;.vfv");
    QTest::newRow("line feed") << QStringLiteral("two\nlines.vfv");
    QTest::newRow("right-to-left override") << QStringLiteral("a\u202Egfv.exe");
}

void ConcurrentLoadRunnerTest::progress_namesFileAsPlainText()
{
    QFETCH(QString, fileName);
    startHeld(QStringLiteral("/some/folder/") + fileName);
    QProgressDialog *progress = shownProgress();
    QVERIFY(progress);

    const auto *label = progress->findChild<QLabel *>();
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->text(), QStringLiteral("Loading %1").arg(shownFileName(fileName)));
    QVERIFY(!label->text().contains(u'\n'));
    letJobEnd();
}

// From the first moment of the load, before its progress shows, clicks and keys to the
// window's controls are dropped; a close request still reaches the window.
void ConcurrentLoadRunnerTest::whileLoading_inputDroppedAndCloseHonoured()
{
    QSignalSpy clicks(m_button, &QPushButton::clicked);
    startHeld();

    QTest::mouseClick(m_button, Qt::LeftButton);
    m_button->setFocus();
    QTest::keyClick(m_button, Qt::Key_Space);
    QVERIFY(!m_window->findChild<QProgressDialog *>()->isVisible());
    QCOMPARE(clicks.count(), 0);
    QVERIFY(m_window->close());
    QVERIFY(!m_window->isVisible());

    letJobEnd();
    QTRY_COMPARE(m_outcomes, QList{LoadRunner::Outcome::Finished});
    m_window->show();
    QTest::mouseClick(m_button, Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
}

QTEST_MAIN(ConcurrentLoadRunnerTest)
#include "concurrent_load_runner_test.moc"
