// SPDX-License-Identifier: MIT
#include "sample_script.h"

#include <QStringList>

#include <optional>

namespace {

// Builds records from a script one line at a time. parseSampleScript() feeds the lines, numbered
// from 1, to a ScriptReader, which keeps the current category and the records so far. A category
// line only sets that state, a function line adds a record under it, and text lines grow the last
// record, so the order of lines matters. The first line that fits nowhere ends the parse with an
// exception.
const QString kLineEnd = QStringLiteral("\r\n");

[[noreturn]] void fail(qsizetype lineNumber, const QString &message)
{
    throw SampleScriptError(QStringLiteral("line %1: %2").arg(lineNumber).arg(message).toStdString());
}

// "| text" => "text", "|" => "", "|  indented" => " indented".
QString afterMarker(const QString &line)
{
    // The line must not be empty, since front() reads its first character; at most one space after
    // the marker is dropped.
    return line.mid(line.startsWith(line.front() + QLatin1Char(' ')) ? 2 : 1);
}

class ScriptReader {
public:
    void read(const QString &line, qsizetype lineNumber)
    {
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            return;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')))
            m_category = line.mid(1, line.size() - 2);
        else if (line.startsWith(QLatin1String("function ")))
            startFunction(line.mid(9), lineNumber);
        else if (line.startsWith(QLatin1Char('|')))
            currentFunction(lineNumber).FunctionText += afterMarker(line) + kLineEnd;
        else if (line.startsWith(QLatin1Char('>')))
            currentFunction(lineNumber).Description += afterMarker(line) + kLineEnd;
        else
            fail(lineNumber, QStringLiteral("not a statement: ") + line);
    }

    QList<FunctionRecord> records() const { return m_records; }

private:
    void startFunction(const QString &name, qsizetype lineNumber)
    {
        if (!m_category)
            fail(lineNumber, QStringLiteral("a function before the first [category]"));
        m_records.append({{}, *m_category, name, {}, {}, {}});
    }

    FunctionRecord &currentFunction(qsizetype lineNumber)
    {
        if (m_records.isEmpty())
            fail(lineNumber, QStringLiteral("a text line before the first function"));
        return m_records.last();
    }

    // Unset until the first category line, which differs from the empty category that "[]" sets.
    std::optional<QString> m_category;
    QList<FunctionRecord> m_records;
};

} // namespace

QList<FunctionRecord> parseSampleScript(const QString &script)
{
    ScriptReader reader;
    // A line feed at the script's end yields one more, empty line, which read() skips.
    const QStringList lines = script.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        // A checkout with Windows line ends reads the same.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        reader.read(line, i + 1);
    }
    return reader.records();
}
