// SPDX-License-Identifier: MIT
#include "logic_harness.h"

#include "table_texts.h"

#include <utility>

// Plays a user's session against MainWindowLogic with fakes in place of the window. An action on
// the harness changes a fake or scripts a dialog answer; the callback made by handler() then logs
// the handler's name and calls the logic at once, nested in the action. FakeLoadRunner runs a
// load's job on the caller's thread, or keeps it until finishHeld() or cancelHeld(). Library files
// are real files in a temporary folder that lasts as long as the harness.
FunctionRecord function(const QString &category, const QString &name, const QString &description,
                        const QString &functionText)
{
    return {QString(), category, name, description, functionText, QString()};
}

LibraryBytes libraryOf(const QStringList &categoryAndNames)
{
    LibraryBytes bytes;
    for (const QString &entry : categoryAndNames) {
        // Splits at the first colon, so "Math:Sin:2" gives category "Math" and name "Sin:2".
        // Without a colon the whole text serves as both.
        const qsizetype colon = entry.indexOf(u':');
        bytes.add(function(entry.left(colon), entry.mid(colon + 1)));
    }
    return bytes;
}

void FakeLoadRunner::start(const QString &fileName, Job job, Ended ended)
{
    fileNames.append(fileName);
    // Only one load can be held: holding another replaces the first, whose end is then never told.
    if (holdLoads) {
        m_job = std::move(job);
        m_ended = std::move(ended);
        return;
    }
    finish(job, ended);
}

void FakeLoadRunner::abandon()
{
    ++abandoned;
    m_job = nullptr;
    m_ended = nullptr;
}

void FakeLoadRunner::finishHeld()
{
    // Both members are emptied before the job runs, so holding() is already false in the callback,
    // and a load started and held from there is not wiped afterwards. A load must be held when
    // this is called.
    const Job job = std::exchange(m_job, nullptr);
    const Ended ended = std::exchange(m_ended, nullptr);
    finish(job, ended);
}

void FakeLoadRunner::cancelHeld()
{
    m_job = nullptr;
    std::exchange(m_ended, nullptr)(Outcome::Cancelled, {});
}

void FakeLoadRunner::finish(const Job &job, const Ended &ended)
{
    class CountingProgress : public LoadProgress {
    public:
        explicit CountingProgress(FakeLoadRunner &runner) : m_runner(runner) {}
        bool carryOn(qint64, qint64) override
        {
            // With cancelAtReport 2 the first report gives 1 < 2 and carries on, the second gives
            // 2 < 2 and stops. With 0 the second condition always carries on.
            return ++m_runner.reports < m_runner.cancelAtReport || m_runner.cancelAtReport == 0;
        }

    private:
        FakeLoadRunner &m_runner;
    };
    reports = 0;
    if (failure) {
        // The job is skipped, and the exception is thrown only when the receiver asks for the
        // prepared load, so it surfaces in the receiver's own code.
        ended(Outcome::Finished, [this]() -> PreparedLoad { std::rethrow_exception(failure); });
        return;
    }
    CountingProgress progress(*this);
    const PreparedLoad prepared = job(progress);
    // A job that ends before the chosen report counts as finished: with cancelAtReport 5 and three
    // reports, nothing was cancelled.
    if (cancelAtReport > 0 && reports >= cancelAtReport)
        ended(Outcome::Cancelled, {});
    else
        ended(Outcome::Finished, [&prepared] { return prepared; });
}

LogicHarness::LogicHarness()
    : logic(library, {lstFunctions, lstCat, lstFuncView, lstDesc, txtFuncSearch, txtCatSearch, chkCat,
                      optSearch1, cdlgOpen, messageBox, shell, lstFunctionsHighlight, busyCursor, loadRunner})
{
    lstFunctions.onClick =
        handler(QStringLiteral("lstFunctions_Click"), &MainWindowLogic::lstFunctions_Click);
    lstFuncView.onClick = handler(QStringLiteral("lstFuncView_Click"), &MainWindowLogic::lstFuncView_Click);
    lstCat.onClick = handler(QStringLiteral("lstCat_Click"), &MainWindowLogic::lstCat_Click);
    txtFuncSearch.onChange =
        handler(QStringLiteral("txtFuncSearch_Change"), &MainWindowLogic::txtFuncSearch_Change);
    txtCatSearch.onChange =
        handler(QStringLiteral("txtCatSearch_Change"), &MainWindowLogic::txtCatSearch_Change);
}

std::function<void()> LogicHarness::handler(const QString &name, void (MainWindowLogic::*method)())
{
    // Captures the harness's address, so these callbacks hold only while the harness stays in
    // place; it cannot be copied.
    return [this, name, method] {
        log.append(name);
        (logic.*method)();
    };
}

void LogicHarness::clickRow(FakeList &list, int row)
{
    if (list.enabled)
        list.setSelectedIndex(row);
}

void LogicHarness::toggleCheckBox()
{
    chkCat.checked = !chkCat.checked;
    handler(QStringLiteral("chkCat_Click"), &MainWindowLogic::chkCat_Click)();
}

void LogicHarness::type(FakeTextBox &box, const QString &text)
{
    if (!box.enabled)
        return;
    if (text.isEmpty())
        box.setText(QString());
    // Typing "cat" sets "c", "ca" and "cat", running the change handling each time. If the box
    // already held "c", the first step changes nothing and runs no handler.
    for (qsizetype typed = 1; typed <= text.size(); ++typed)
        box.setText(text.left(typed));
}

QString LogicHarness::load(const LibraryBytes &libraryFile)
{
    const QString fileName = writeFile(libraryFile.bytes());
    loadFile(fileName);
    return fileName;
}

void LogicHarness::loadFile(const QString &fileName)
{
    // The answer must be queued before the menu handler runs, as the fake dialog cancels when it
    // has none.
    cdlgOpen.willChoose(fileName);
    handler(QStringLiteral("mnuFLoad_Click"), &MainWindowLogic::mnuFLoad_Click)();
}

void LogicHarness::cancelLoad()
{
    cdlgOpen.willCancel();
    handler(QStringLiteral("mnuFLoad_Click"), &MainWindowLogic::mnuFLoad_Click)();
}

QString LogicHarness::writeFile(const QByteArray &bytes)
{
    // The rising number gives each file a new name, so an earlier library stays as it was when
    // another is written.
    const QString fileName = m_dir.filePath(QStringLiteral("library%1.vfv").arg(++m_filesWritten));
    if (!writeBytesToFile(fileName, bytes))
        qFatal("cannot write the test library %s", qPrintable(fileName));
    return fileName;
}

QStringList LogicHarness::savedCategoryNames() const
{
    const SavedCategoryNames *names = library.savedCategoryNames();
    // An absent list and an empty one look the same to the caller.
    return names ? names->names() : QStringList();
}

QStringList LogicHarness::tableNames() const
{
    const FunctionTable *table = library.table();
    return table ? allTexts(table->names()) : QStringList();
}
