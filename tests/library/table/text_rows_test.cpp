// SPDX-License-Identifier: MIT
#include "browser/logic/fill_list_from_text.h"
#include "library/table/text_rows.h"
#include "tests/support/table_texts.h"

#include <QTest>

namespace {

// A list that only keeps its rows.
class RowList : public ListControl {
public:
    void clear() override { rows.clear(); }
    void setRows(const QStringList &newRows) override { rows = newRows; }
    // Copies the picked texts at once, in the order given, so the tests can compare plain strings.
    // The pointer to the picked numbers must not be null.
    void setPickedRows(std::shared_ptr<const RowTexts> texts, RowNumbers picked) override
    {
        rows.clear();
        for (int index : *picked)
            rows.append(texts->text(index));
    }
    void setAllRows(std::shared_ptr<const RowTexts> texts) override { rows = allTexts(*texts); }
    // Stays -1 even after setPickedRows(), which keeps the texts but not their numbers.
    int pickedIndex(int) const override { return -1; }
    QStringList allRows() const override { return rows; }
    QString rowText(int row) const override { return rows.at(row); }
    int selectedIndex() const override { return -1; }
    void setSelectedIndex(int) override {}
    void setEnabled(bool) override {}
    void setToolTipText(const QString &) override {}
    void setEmptyText(const QString &) override {}

    // Public, so that a test can put old rows in and read the new ones directly.
    QStringList rows;
};

} // namespace

class TextRowsTest : public QObject {
    Q_OBJECT

private slots:
    void fillListFromText_data();
    void fillListFromText();
};

// The rows pin down one rule: a carriage return ends a row, one line feed directly after it is
// dropped, and whatever follows the last carriage return is no row.
void TextRowsTest::fillListFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("empty text") << QString() << QStringList();
    QTest::newRow("no carriage return") << QStringLiteral("Abs(x)") << QStringList();
    // The carriage return ends a row even with nothing before it, so the result is one empty row,
    // not an empty list.
    QTest::newRow("a lone carriage return") << QStringLiteral("\r") << QStringList{QString()};
    QTest::newRow("two terminated lines")
        << QStringLiteral("one\rtwo\r") << QStringList{QStringLiteral("one"), QStringLiteral("two")};
    QTest::newRow("two carriage returns give an empty row")
        << QStringLiteral("one\r\rtwo\r")
        << QStringList{QStringLiteral("one"), QString(), QStringLiteral("two")};
    QTest::newRow("last piece without carriage return is dropped")
        << QStringLiteral("one\rtwo") << QStringList{QStringLiteral("one")};
    QTest::newRow("line feed after carriage return is dropped")
        << QStringLiteral("one\r\ntwo\r\n") << QStringList{QStringLiteral("one"), QStringLiteral("two")};
    // The first two carriage returns each end an empty row, and the third ends "one"; the line
    // feed after each is dropped.
    QTest::newRow("empty lines ending in CR LF")
        << QStringLiteral("\r\n\r\none\r\n") << QStringList{QString(), QString(), QStringLiteral("one")};
    // The first line feed belongs to the line end before it; the second already starts the next
    // row, which becomes "\ntwo".
    QTest::newRow("only the first line feed after a carriage return is dropped")
        << QStringLiteral("one\r\n\ntwo\r") << QStringList{QStringLiteral("one"), QStringLiteral("\ntwo")};
    // Order matters: a line feed that comes first is still part of the row that the carriage
    // return ends.
    QTest::newRow("line feed before a carriage return stays")
        << QStringLiteral("one\n\rtwo\r") << QStringList{QStringLiteral("one\n"), QStringLiteral("two")};
    QTest::newRow("line feed inside a line stays")
        << QStringLiteral("one\ntwo\r") << QStringList{QStringLiteral("one\ntwo")};
    QTest::newRow("line feed alone is no row") << QStringLiteral("one\n") << QStringList();
    // The line feed left at the end must not count as a further row.
    QTest::newRow("trailing line feed after the last carriage return")
        << QStringLiteral("one\r\n") << QStringList{QStringLiteral("one")};
    QTest::newRow("spaces are kept") << QStringLiteral(" one \r  \r")
                                     << QStringList{QStringLiteral(" one "), QStringLiteral("  ")};
}

void TextRowsTest::fillListFromText()
{
    QFETCH(QString, text);
    QFETCH(QStringList, rows);
    RowList list;
    // Must be replaced in every case, also where the text gives no rows and the list has to end up
    // empty.
    list.rows = {QStringLiteral("row of an earlier text")};

    FillListFromText(list, text);
    QCOMPARE(list.rows, rows);
}

QTEST_APPLESS_MAIN(TextRowsTest)
#include "text_rows_test.moc"
