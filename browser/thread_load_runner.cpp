// SPDX-License-Identifier: MIT
#include "thread_load_runner.h"

#include "library/words/viewer_text.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <exception>
#include <memory>

namespace {

// A load shorter than this shows no progress: a dialog that flashed up would only distract.
constexpr int kQuietMilliseconds = 300;
constexpr int kProgressSteps = 1000;
constexpr int kProgressUpdateMilliseconds = 50;

// What the loading thread and the window's thread share.
class SharedProgress : public LoadProgress {
public:
    bool carryOn(qint64 bytesRead, qint64 bytesTotal) override
    {
        m_read = bytesRead;
        m_total = bytesTotal;
        return !m_cancelled;
    }
    void cancel() { m_cancelled = true; }
    bool cancelled() const { return m_cancelled; }
    int step() const
    {
        const qint64 total = m_total;
        return total <= 0 ? 0 : static_cast<int>(m_read * kProgressSteps / total);
    }

private:
    std::atomic<qint64> m_read = 0;
    std::atomic<qint64> m_total = 0;
    std::atomic<bool> m_cancelled = false;
};

// The file's name in plain text: a name is no markup.
std::unique_ptr<QProgressDialog> progressDialog(QWidget &window, const QString &fileName)
{
    auto dialog = std::make_unique<QProgressDialog>(&window);
    dialog->setObjectName(QStringLiteral("loadProgress"));
    dialog->setWindowTitle(ViewerText::tr("Loading"));
    auto *label = new QLabel(dialog.get());
    label->setTextFormat(Qt::PlainText);
    label->setText(ViewerText::tr("Loading %1").arg(QFileInfo(fileName).fileName()));
    dialog->setLabel(label);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setAutoReset(false);
    dialog->setAutoClose(false);
    dialog->setRange(0, kProgressSteps);
    dialog->setMinimumDuration(0);
    return dialog;
}

} // namespace

LoadRunner::Outcome ThreadLoadRunner::run(const QString &fileName, const Job &job)
{
    SharedProgress progress;
    std::exception_ptr failure;
    // Set before the thread reports that it finished, so that whoever hears the report
    // finds it set.
    std::atomic<bool> done = false;
    QEventLoop waiting;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        try {
            job(progress);
        } catch (...) {
            failure = std::current_exception();
        }
        done = true;
    }));
    QObject::connect(worker.get(), &QThread::finished, &waiting, &QEventLoop::quit);
    worker->start();
    // No thread to be had: the load runs here, as it would have without one.
    if (!worker->isRunning() && !done) {
        job(progress);
        return Outcome::Finished;
    }

    QTimer::singleShot(kQuietMilliseconds, &waiting, &QEventLoop::quit);
    waiting.exec(QEventLoop::ExcludeUserInputEvents);
    if (!done) {
        const std::unique_ptr<QProgressDialog> dialog = progressDialog(m_window, fileName);
        QObject::connect(dialog.get(), &QProgressDialog::canceled, &waiting,
                         [&progress] { progress.cancel(); });
        QTimer update;
        QObject::connect(&update, &QTimer::timeout, dialog.get(), [&] { dialog->setValue(progress.step()); });
        update.start(kProgressUpdateMilliseconds);
        dialog->show();
        if (!done)
            waiting.exec();
    }
    // The event loop may have been left for the program's end, with the load still going.
    if (!done)
        progress.cancel();
    worker->wait();
    if (failure)
        std::rethrow_exception(failure);
    return progress.cancelled() ? Outcome::Cancelled : Outcome::Finished;
}
