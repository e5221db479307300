#include "function_list.h"

#include <QCoreApplication>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("FunctionList", text);
}

QString howToLoad()
{
    return tr("No library loaded yet. Choose File > Load to open one.");
}

QString whyEmpty(const FunctionTable &table, const std::optional<FunctionSearch> &builtBy)
{
    if (builtBy)
        return tr("No function matches the search.");
    if (table.size() == 0)
        return tr("This library holds no functions.");
    return tr("No function to list: choose a category.");
}

} // namespace

FunctionList::FunctionList(ListControl &control, MatchHighlight &highlight)
    : m_control(control)
    , m_highlight(highlight)
{
    m_control.setEmptyText(howToLoad());
}

void FunctionList::showRecords(const FunctionTable &table, std::vector<int> records,
                               const std::optional<FunctionSearch> &builtBy)
{
    m_highlight.setBuiltBy(builtBy);
    m_control.setEmptyText(whyEmpty(table, builtBy));
    m_control.setPickedRows(table.names(), records);
    m_records = std::move(records);
}

void FunctionList::clear()
{
    m_records.clear();
    m_highlight.setBuiltBy(std::nullopt);
    m_control.setEmptyText(howToLoad());
    m_control.clear();
}

std::optional<int> FunctionList::selectedRecord() const
{
    const int row = m_control.selectedIndex();
    if (row < 0 || row >= static_cast<int>(m_records.size()))
        return std::nullopt;
    return m_records[row];
}

QString FunctionList::selectedText() const
{
    const int row = m_control.selectedIndex();
    return row < 0 ? QString() : m_control.rowText(row);
}
