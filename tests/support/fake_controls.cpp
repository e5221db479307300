// SPDX-License-Identifier: MIT
#include "fake_controls.h"

#include <numeric>

// Records what the logic does to its controls and plays back scripted answers. A list logs each
// change of its rows or selection under its own name in a log shared with the other lists, so that
// calls to different lists keep their order. State is updated before a click or change callback
// runs, as the callback may read the control or change it again. Clearing or filling a list drops
// the selection without running the click callback.
void FakeList::clear()
{
    m_log.append(m_name + QStringLiteral(".clear"));
    rows.clear();
    m_picked.clear();
    selected = -1;
}

// As with the real list, new rows leave no row selected.
void FakeList::setRows(const QStringList &newRows)
{
    // Comes before the log entry and any change, so if it throws, the list keeps its old rows,
    // numbers and selection.
    if (onSetRows)
        onSetRows();
    m_log.append(QStringLiteral("%1.setRows(%2)").arg(m_name, newRows.join(u',')));
    rows = newRows;
    m_picked.clear();
    selected = -1;
}

// Logged as the rows it shows, as setRows() logs them; the numbers are kept, as the real
// list keeps them.
void FakeList::setPickedRows(std::shared_ptr<const RowTexts> texts, RowNumbers picked)
{
    QStringList shown;
    for (int index : *picked)
        shown.append(texts->text(index));
    // Copied before setRows() and stored after it, because setRows() empties m_picked.
    std::vector<int> numbers = *picked;
    setRows(shown);
    m_picked = std::move(numbers);
}

void FakeList::setAllRows(std::shared_ptr<const RowTexts> texts)
{
    auto every = std::make_shared<std::vector<int>>(static_cast<std::size_t>(texts->count()));
    std::iota(every->begin(), every->end(), 0);
    setPickedRows(std::move(texts), std::move(every));
}

// Gives -1 for a row out of range, and for rows that came from a plain setRows(), which have no
// numbers behind them.
int FakeList::pickedIndex(int row) const
{
    if (row < 0 || row >= static_cast<int>(m_picked.size()))
        return -1;
    return m_picked[row];
}

void FakeList::setSelectedIndex(int row)
{
    m_log.append(QStringLiteral("%1.select(%2)").arg(m_name).arg(row));
    selected = row;
    if (onClick)
        onClick();
}

void FakeTextBox::setText(const QString &text)
{
    // Setting the same text again runs no callback, so a handler that writes back the text already
    // there does not start itself again.
    if (text == m_text)
        return;
    m_text = text;
    if (onChange)
        onChange();
}

OpenDialogAnswer FakeOpenDialog::show(const OpenDialogRequest &request)
{
    // Noted even when no answer is left, so a test can count the dialogs shown.
    requests.append(request);
    if (m_answers.empty())
        return {OpenDialogAnswer::Outcome::Cancelled, {}, {}};
    const OpenDialogAnswer answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

void FakeOpenDialog::willChoose(const QString &fileName)
{
    m_answers.push_back({OpenDialogAnswer::Outcome::Confirmed, fileName, {}});
}

void FakeOpenDialog::willCancel()
{
    m_answers.push_back({OpenDialogAnswer::Outcome::Cancelled, {}, {}});
}

void FakeOpenDialog::willFail(const QString &message)
{
    m_answers.push_back({OpenDialogAnswer::Outcome::Failed, {}, message});
}
