// SPDX-License-Identifier: MIT
#include "concurrent_load_runner.h"

#include "input_hold.h"
#include "library/words/shown_file_name.h"
#include "library/words/viewer_text.h"

#include <QFileInfo>
#include <QFutureWatcher>
#include <QLabel>
#include <QProgressDialog>
#include <QPromise>
#include <QThreadPool>
#include <QtConcurrent>

#include <exception>
#include <limits>

namespace {

// A load shorter than this shows no progress: a dialog that flashed up would only distract.
constexpr int kQuietMilliseconds = 300;
constexpr int kProgressSteps = 1000;

// The loads' own threads. Qt's global pool is waited for when the application ends, and a
// read that a stuck disk holds may never end; this pool is never destroyed, so never
// waited for. Each cancelled load may hold a thread until its read returns, so the pool
// sets no limit that would queue the next load behind them.
QThreadPool &loadThreads()
{
    static QThreadPool *const pool = [] {
        auto *threads = new QThreadPool;
        threads->setMaxThreadCount(std::numeric_limits<int>::max());
        return threads;
    }();
    return *pool;
}

// The job's side of the promise: its progress in steps of the whole, and whether the
// user still wants it.
class PromisedProgress : public LoadProgress {
public:
    explicit PromisedProgress(QPromise<PreparedLoad> &promise) : m_promise(promise) {}
    bool carryOn(qint64 bytesRead, qint64 bytesTotal) override
    {
        if (bytesTotal > 0)
            m_promise.setProgressValue(static_cast<int>(bytesRead * kProgressSteps / bytesTotal));
        return !m_promise.isCanceled();
    }

private:
    QPromise<PreparedLoad> &m_promise;
};

// Non-modal: Qt drops a close request to a window that a modal dialog blocks. The input
// hold keeps the window's controls from the user instead. The name is plain text, shown
// as the messages show names.
QProgressDialog *progressDialog(QWidget &window, const QString &fileName)
{
    auto *dialog = new QProgressDialog(&window);
    dialog->setObjectName(QStringLiteral("loadProgress"));
    dialog->setWindowTitle(ViewerText::tr("Loading"));
    auto *label = new QLabel(dialog);
    label->setTextFormat(Qt::PlainText);
    label->setText(ViewerText::tr("Loading %1").arg(shownFileName(QFileInfo(fileName).fileName())));
    dialog->setLabel(label);
    dialog->setWindowModality(Qt::NonModal);
    dialog->setAutoReset(false);
    dialog->setAutoClose(false);
    dialog->setRange(0, kProgressSteps);
    dialog->setMinimumDuration(kQuietMilliseconds);
    // At its minimum, the value starts the clock after which the dialog shows itself.
    dialog->setValue(0);
    return dialog;
}

} // namespace

// What one load holds on the window's thread; the job holds only its own copies. The
// runner owns the watcher and the window the dialog, so that neither outlives them.
struct ConcurrentLoadRunner::Load {
    Load(QObject &runner, QWidget &window, const QString &fileName, Ended whenEnded)
        : ended(std::move(whenEnded))
        , watcher(new QFutureWatcher<PreparedLoad>(&runner))
        , dialog(progressDialog(window, fileName))
        , hold(window)
    {
    }
    // The watcher and the dialog are deleted later: either may be in the middle of the
    // signal that ends the load.
    ~Load()
    {
        watcher->disconnect();
        dialog->disconnect();
        dialog->reset();
        dialog->hide();
        dialog->deleteLater();
        watcher->deleteLater();
    }

    Ended ended;
    QFutureWatcher<PreparedLoad> *const watcher;
    QProgressDialog *const dialog;
    InputHold hold;
};

ConcurrentLoadRunner::ConcurrentLoadRunner(QWidget &window) : m_window(window) {}

ConcurrentLoadRunner::~ConcurrentLoadRunner()
{
    abandon();
}

void ConcurrentLoadRunner::start(const QString &fileName, Job job, Ended ended)
{
    Q_ASSERT(!m_load);
    m_load = std::make_unique<Load>(*this, m_window, fileName, std::move(ended));
    QFutureWatcher<PreparedLoad> &watcher = *m_load->watcher;
    QProgressDialog &dialog = *m_load->dialog;
    connect(&watcher, &QFutureWatcherBase::progressValueChanged, &dialog, &QProgressDialog::setValue);
    connect(&dialog, &QProgressDialog::canceled, &watcher, &QFutureWatcherBase::cancel);
    // Cancel frees the window at once, whatever the job is doing; it stops at its next report.
    // Escape rejects the dialog without a word of Cancel.
    connect(&dialog, &QProgressDialog::canceled, this, &ConcurrentLoadRunner::cancel);
    connect(&dialog, &QDialog::rejected, this, &ConcurrentLoadRunner::cancel);
    connect(&watcher, &QFutureWatcherBase::finished, this, &ConcurrentLoadRunner::finish);
    watcher.setFuture(
        QtConcurrent::run(&loadThreads(), [job = std::move(job)](QPromise<PreparedLoad> &promise) {
            promise.setProgressRange(0, kProgressSteps);
            PromisedProgress progress(promise);
            try {
                promise.addResult(job(progress));
            } catch (...) {
                promise.setException(std::current_exception());
            }
        }));
}

void ConcurrentLoadRunner::abandon()
{
    if (!m_load)
        return;
    m_load->watcher->cancel();
    m_load.reset();
}

// The dialog and the input hold are gone before the end is told: a failure's message
// comes after it.
void ConcurrentLoadRunner::finish()
{
    const QFuture<PreparedLoad> future = m_load->watcher->future();
    end()(Outcome::Finished, [&future] { return future.result(); });
}

void ConcurrentLoadRunner::cancel()
{
    if (!m_load)
        return;
    m_load->watcher->cancel();
    end()(Outcome::Cancelled, {});
}

LoadRunner::Ended ConcurrentLoadRunner::end()
{
    Ended ended = std::move(m_load->ended);
    m_load.reset();
    return ended;
}
