/*
 * Holds KeyColumn's search against a plain one: found() collects the indexes the column reports,
 * expected() tries matchesSearch() on each text in turn, and the two must agree for both styles.
 * The typed text goes through searchKey() on one side and toUpper() on the other, so another test
 * holds those two equal. Order counts too, because whole vectors are compared.
 */
#include "library/key_column.h"

#include <QTest>

#include <vector>

namespace {

// Long enough that the scan's eight-at-a-time part and its tail both meet matches,
// with keys that end where the next begins ("ABC" + "DEF" must not match "CD").
const QStringList kTexts = {
    QStringLiteral("abc"),        QStringLiteral("def"),          QString(),
    QStringLiteral("PrintLine"),  QStringLiteral("print"),        QStringLiteral("x"),
    QStringLiteral("Straße"),     QStringLiteral("µeter"),        QStringLiteral("ÿes"),
    QStringLiteral("getCDValue"), QStringLiteral("aaaaaaaaaaaa"), QStringLiteral("Value"),
    QStringLiteral("cd"),
};

// Indexes come out ascending and without repeats, which forEachMatch() therefore has to match.
// Typed "strasse" and the text "Straße" both become "STRASSE", so index 6 is expected for it.
std::vector<int> expected(const QString &typed, SearchStyle style)
{
    std::vector<int> matching;
    for (int index = 0; index < kTexts.size(); ++index) {
        if (matchesSearch(kTexts[index].toUpper(), typed.toUpper(), style))
            matching.push_back(index);
    }
    return matching;
}

// The callback gets an index into the list the column was built from, not a position in joined
// text.
std::vector<int> found(const KeyColumn &column, const QString &typed, SearchStyle style)
{
    std::vector<int> matching;
    column.forEachMatch(searchKey(typed), style, [&](int index) { matching.push_back(index); });
    return matching;
}

} // namespace

class KeyColumnTest : public QObject {
    Q_OBJECT

private slots:
    void searchKey_upperCasesLikeToUpper_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("ascii") << QStringLiteral("getValue_2(x)");
        QTest::newRow("empty") << QString();
        // Six characters in, seven out: a conversion that keeps the length would fail.
        QTest::newRow("sharp s grows") << QStringLiteral("straße");
        // The capitals of ÿ and µ, U+0178 and U+039C, lie outside Latin-1 although the small
        // letters lie inside it.
        QTest::newRow("high Windows-1252 letters") << QStringLiteral("šœžÿµàé");
    }
    void searchKey_upperCasesLikeToUpper()
    {
        QFETCH(QString, text);
        QCOMPARE(searchKey(text), text.toUpper());
    }

    void forEachMatch_findsWhatEachTextMatches_data()
    {
        QTest::addColumn<QString>("typed");
        // "abcd" and "cde" exist only across the join of the first two texts, so they must find
        // nothing.
        for (const char *typed : {"", "a", "ABC", "cd", "abcd", "cde", "Print", "in", "strasse", "SS", "µ",
                                  "Ÿ", "value", "aaaaaaaaaaaaa", "x", "e"})
            QTest::newRow(typed[0] ? typed : "empty") << QString::fromUtf8(typed);
    }
    void forEachMatch_findsWhatEachTextMatches()
    {
        QFETCH(QString, typed);
        const KeyColumn column(kTexts);
        for (SearchStyle style : {SearchStyle::FirstLetters, SearchStyle::Substring})
            QCOMPARE(found(column, typed, style), expected(typed, style));
    }

    // Even an empty typed text has no row to report here.
    void emptyColumn_matchesNothing()
    {
        const KeyColumn column;
        QCOMPARE(found(column, QString(), SearchStyle::FirstLetters), std::vector<int>());
        QCOMPARE(found(column, QStringLiteral("a"), SearchStyle::Substring), std::vector<int>());
    }
};

QTEST_APPLESS_MAIN(KeyColumnTest)
#include "key_column_test.moc"
