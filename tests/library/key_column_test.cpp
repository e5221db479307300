/*
 * Holds the search of KeyColumn to a slow, plain rule: expected asks matchesSearch about one text
 * after another, found collects what forEachMatch reports, and the two lists must be equal. The
 * texts come from a fixed table, a seeded generator and runs of one letter. searchKey is compared
 * with toUpper on its own, since the search depends on that folding. TextOccurrences is tested
 * directly, for its positions and for the number of characters it compares.
 */
#include "library/key_column.h"

#include <QRandomGenerator>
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

// The indexes come out ascending and whole lists are compared, so forEachMatch must report in that
// order too, and each match once.
std::vector<int> expected(const QString &typed, SearchStyle style, const QStringList &texts = kTexts)
{
    std::vector<int> matching;
    for (int index = 0; index < texts.size(); ++index) {
        if (matchesSearch(texts[index].toUpper(), typed.toUpper(), style))
            matching.push_back(index);
    }
    return matching;
}

// Folds the typed text with searchKey where expected uses toUpper, so a difference between the two
// foldings can show up here as well.
std::vector<int> found(const KeyColumn &column, const QString &typed, SearchStyle style)
{
    std::vector<int> matching;
    column.forEachMatch(searchKey(typed), style, [&](int index) { matching.push_back(index); });
    return matching;
}

QString randomText(QRandomGenerator &random, const QString &alphabet, int longest)
{
    QString text;
    // The upper bound of bounded is exclusive, hence the + 1: lengths run from 0 to longest, and
    // empty texts occur. The length is drawn once, before the loop; drawn again at each step it
    // would favour short texts.
    for (int length = random.bounded(longest + 1); text.size() < length;)
        text += alphabet[random.bounded(static_cast<int>(alphabet.size()))];
    return text;
}

QStringList randomTexts(QRandomGenerator &random, const QString &alphabet, int count, int longest)
{
    QStringList texts;
    while (texts.size() < count)
        texts.append(randomText(random, alphabet, longest));
    return texts;
}

// Names made of runs of one letter, the texts on which a first-and-last-letter filter
// finds a candidate nearly everywhere.
QStringList runsOfOneLetter(QRandomGenerator &random, int count)
{
    QStringList texts;
    while (texts.size() < count) {
        QString text(random.bounded(90), u'a');
        // About half the names get one 'b', at any place including both ends. The + 1 also keeps
        // the bound above zero when the run is empty.
        if (random.bounded(2))
            text.insert(random.bounded(static_cast<int>(text.size()) + 1), u'b');
        texts.append(text);
    }
    return texts;
}

QStringList typedOnRuns()
{
    QStringList typed;
    // The longest run made above is 89 letters, so 89 can still match there and 90 cannot; 7, 8
    // and 9 lie around the scan's step of eight.
    for (int run : {1, 2, 7, 8, 9, 30, 89, 90}) {
        const QString as(run, u'a');
        typed << as << as + u'b' << u'b' + as << as + u'b' + as << QString(run, u'b');
    }
    return typed;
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
        // One letter becomes two: the 6 characters of "straße" give the 7 of "STRASSE", so a key
        // can be longer than its text.
        QTest::newRow("sharp s grows") << QStringLiteral("straße");
        // Upper-casing takes µ to U+039C and ÿ to U+0178, both outside Latin-1, so shifting
        // letters by a fixed distance would give wrong keys.
        QTest::newRow("high Windows-1252 letters") << QStringLiteral("šœžÿµàé");
    }
    void searchKey_upperCasesLikeToUpper()
    {
        QFETCH(QString, text);
        QCOMPARE(searchKey(text), text.toUpper());
    }

    void forEachMatch_findsWhatEachTextMatches_data()
    {
        // "abcd" and "cde" occur only across the seam between "abc" and "def", so they must find
        // nothing. "strasse" and "SS" must find "Straße" through its upper-cased form.
        QTest::addColumn<QString>("typed");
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

    // Against the plain rule, on texts where the fast filter is right and where it gives up.
    void forEachMatch_agreesWithTheRuleOnManyTexts_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("typedTexts");
        // The fixed seed gives the same texts on every run, so a failure can be repeated. The rows
        // draw from this one generator in turn: a random row put in front changes the texts of
        // those after it.
        QRandomGenerator random(1252);
        QTest::newRow("two letters, short names") << randomTexts(random, QStringLiteral("ab"), 300, 12)
                                                  << randomTexts(random, QStringLiteral("ab"), 200, 6);
        // The two alphabets differ in the case of every letter, so no typed letter matches unless
        // both sides are folded.
        QTest::newRow("three letters, longer names") << randomTexts(random, QStringLiteral("aBc"), 200, 80)
                                                     << randomTexts(random, QStringLiteral("AbC"), 200, 12);
        QTest::newRow("runs of one letter") << runsOfOneLetter(random, 300) << typedOnRuns();
        // Lengths far apart: 30 typed a's fit the names of 40 and 200 letters, 89 or 90 only the
        // one of 200.
        QTest::newRow("one letter and its repeats")
            << QStringList{QString(40, u'a'), QStringLiteral("b"), QString(200, u'a'), QString(),
                           QString(3, u'a')}
            << typedOnRuns();
    }
    void forEachMatch_agreesWithTheRuleOnManyTexts()
    {
        QFETCH(QStringList, texts);
        QFETCH(QStringList, typedTexts);
        const KeyColumn column(texts);
        for (const QString &typed : typedTexts) {
            for (SearchStyle style : {SearchStyle::FirstLetters, SearchStyle::Substring})
                QCOMPARE(found(column, typed, style), expected(typed, style, texts));
        }
    }

    // Long names and a long typed text that agree nearly everywhere: only the last name
    // holds it.
    void forEachMatch_longNamesAlmostMatchingEverywhere_findsTheOne()
    {
        constexpr qsizetype kLongest = 0xFFFF;
        QStringList names(200, QString(kLongest, u'a'));
        const QString tail = QStringLiteral("b a");
        names.last() = QString(kLongest - tail.size(), u'a') + tail;
        const KeyColumn column(names);
        // 3997 a's and then "b a". The last name has 65532 a's before its 'b', so the typed text
        // sits at its very end and not at its start, which is why FirstLetters finds nothing.
        const QString typed = QString(4000 - tail.size(), u'a') + tail;
        QCOMPARE(found(column, typed, SearchStyle::Substring), std::vector<int>{199});
        QCOMPARE(found(column, typed, SearchStyle::FirstLetters), std::vector<int>());
    }

    // Every occurrence, overlapping ones too, for no more work than reading both texts
    // twice, however often the text's first and last characters recur.
    void textOccurrences_findsEachForLinearWork_data()
    {
        QTest::addColumn<QString>("searched");
        QTest::addColumn<QString>("text");
        QTest::newRow("a run, and the run with a different end")
            << QString(100'000, u'a') << QString(999, u'a') + u'b';
        // Matches overlap at every step: 100,000 - 1,000 + 1 = 99,001 positions.
        QTest::newRow("a run, and a shorter run") << QString(100'000, u'a') << QString(1000, u'a');
        QTest::newRow("a run, and the run with a different middle")
            << QString(100'000, u'a') << QString(500, u'a') + u'b' + QString(499, u'a');
        // The typed end "abba" holds two b's in a row, which the alternating text never has, so
        // there is no match although long stretches agree.
        QTest::newRow("alternating letters") << QStringLiteral("ab").repeated(50'000)
                                             << QStringLiteral("ab").repeated(300) + QStringLiteral("ba");
        QTest::newRow("ordinary words")
            << QStringLiteral("PRINTLINE GETVALUE SETVALUE ").repeated(1000) << QStringLiteral("VALUE");
        QTest::newRow("text longer than what is searched") << QStringLiteral("abc") << QStringLiteral("abcd");
    }
    void textOccurrences_findsEachForLinearWork()
    {
        QFETCH(QString, searched);
        QFETCH(QString, text);
        TextOccurrences occurrences(searched, text);
        std::vector<qsizetype> positions;
        for (qsizetype at; (at = occurrences.next()) >= 0;)
            positions.push_back(at);

        std::vector<qsizetype> expectedPositions;
        // Going on from at + 1, not from behind the match, keeps the overlapping occurrences.
        for (qsizetype at = -1; (at = searched.indexOf(text, at + 1)) >= 0;)
            expectedPositions.push_back(at);
        QCOMPARE(positions, expectedPositions);
        // For the run of 100,000 and the text of 1,000 this allows 202,000 comparisons; comparing
        // in full at each position would take about 99 million. The count is read after the loop
        // has drained next, so it covers the whole search.
        QVERIFY2(occurrences.charactersCompared() <= 2 * (searched.size() + text.size()),
                 qPrintable(QString::number(occurrences.charactersCompared())));
    }

    void emptyColumn_matchesNothing()
    {
        const KeyColumn column;
        // Even an empty typed text has no index to report when the column holds no texts.
        QCOMPARE(found(column, QString(), SearchStyle::FirstLetters), std::vector<int>());
        QCOMPARE(found(column, QStringLiteral("a"), SearchStyle::Substring), std::vector<int>());
    }
};

QTEST_APPLESS_MAIN(KeyColumnTest)
#include "key_column_test.moc"
