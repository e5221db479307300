// SPDX-License-Identifier: MIT
#include "browser/logic/match_span.h"
#include "tests/support/search_rule.h"

#include <QRandomGenerator>
#include <QtTest>

// Checks searchMatchSpan, which returns the start and length of what a search marks in a name, or
// nothing. A table of hand-picked names pins exact spans, above all where upper-casing changes a
// text's length and positions in the upper-cased name no longer equal those in the name itself. A
// randomized test then compares the function with matchesSearch, the plain rule on upper-cased
// texts. The metatype declaration lets SearchStyle travel through a column of the table.
Q_DECLARE_METATYPE(SearchStyle)

// Which characters of a function name the highlight marks: the searches' own match.
class MatchSpanTest : public QObject {
    Q_OBJECT
private slots:
    void searchMatchSpan_marksWhatTheSearchMatched_data();
    void searchMatchSpan_marksWhatTheSearchMatched();
    void searchMatchSpan_marksExactlyTheRowsTheRuleMatches();
};

void MatchSpanTest::searchMatchSpan_marksWhatTheSearchMatched_data()
{
    QTest::addColumn<QString>("candidate");
    QTest::addColumn<QString>("searchText");
    QTest::addColumn<SearchStyle>("style");
    // Streamed values must have the column's own type, hence the qsizetype casts in the rows.
    QTest::addColumn<qsizetype>("start"); // -1: nothing marked
    QTest::addColumn<qsizetype>("length");

    const SearchStyle first = SearchStyle::FirstLetters;
    const SearchStyle inside = SearchStyle::Substring;
    QTest::newRow("first letters, any case") << "GetGold"
                                             << "gEt" << first << qsizetype(0) << qsizetype(3);
    QTest::newRow("first letters, not at the start") << "TakeItem"
                                                     << "item" << first << qsizetype(-1) << qsizetype(0);
    QTest::newRow("first letters, longer than the name") << "Abs"
                                                         << "absx" << first << qsizetype(-1) << qsizetype(0);
    QTest::newRow("substring, first occurrence") << "ItemItem"
                                                 << "item" << inside << qsizetype(0) << qsizetype(4);
    QTest::newRow("substring, inside") << "TransferItems"
                                       << "ITEM" << inside << qsizetype(8) << qsizetype(4);
    QTest::newRow("substring, absent") << "Abs"
                                       << "x" << inside << qsizetype(-1) << qsizetype(0);
    QTest::newRow("empty search text") << "Abs"
                                       << "" << first << qsizetype(-1) << qsizetype(0);
    QTest::newRow("accented letters") << "Brévine"
                                      << "ÉV" << inside << qsizetype(2) << qsizetype(2);
    // STRASSE holds SS at 4 and 5, both of which come from the one ß at 4, so the length is 1.
    QTest::newRow("upper-casing lengthens: ß is SS") << "Straße"
                                                     << "ss" << inside << qsizetype(4) << qsizetype(1);
    // STRAS ends between the two S of the ß. A span cannot cut a character, so the whole ß is
    // marked and the length is 5.
    QTest::newRow("half of an SS marks the ß") << "Straße"
                                               << "straS" << first << qsizetype(0) << qsizetype(5);
    // In SSAB the match begins at 2, which maps back to 1 in the name.
    QTest::newRow("after a lengthened letter") << "ßab"
                                               << "AB" << inside << qsizetype(1) << qsizetype(2);
    QTest::newRow("a ligature typed, two letters marked")
        << "Offset"
        << "\uFB00" << inside << qsizetype(1) << qsizetype(2);
    QTest::newRow("a character no name holds") << "Omega"
                                               << "Ω" << inside << qsizetype(-1) << qsizetype(0);
    // A text that nearly matches at every position of the longest name there can be.
    const QString longRun = QString(45535, u'A') + u'B' + QString(19999, u'A');
    // The name has 65535 characters. The text needs 20000, just what is left from the B at 45535
    // on; one more a, as in the next row, no longer fits.
    QTest::newRow("nearly everywhere, found once")
        << longRun << u'b' + QString(19999, u'a') << inside << qsizetype(45535) << qsizetype(20000);
    QTest::newRow("nearly everywhere, found nowhere")
        << longRun << u'b' + QString(20000, u'a') << inside << qsizetype(-1) << qsizetype(0);
}

void MatchSpanTest::searchMatchSpan_marksWhatTheSearchMatched()
{
    QFETCH(QString, candidate);
    QFETCH(QString, searchText);
    QFETCH(SearchStyle, style);
    QFETCH(qsizetype, start);
    QFETCH(qsizetype, length);

    const std::optional<MatchSpan> span = searchMatchSpan(candidate, searchText, style);

    // Comparing whole optionals makes an absent span a reported failure, with no need to
    // dereference it.
    if (start < 0)
        QVERIFY(!span);
    else
        QCOMPARE(span, std::optional<MatchSpan>(MatchSpan{start, length}));
}

// Against the plain rule on the upper-cased texts, with the letters whose upper case leaves
// the code page or grows: a span exactly where the rule matches, and what it marks, upper-
// cased, holds the search text's upper case.
void MatchSpanTest::searchMatchSpan_marksExactlyTheRowsTheRuleMatches()
{
    const QString letters = QStringLiteral("aAsSßµÿŸƒšŠx");
    // The fixed seed gives the same texts in each run, so a failure can be repeated.
    QRandomGenerator random(1252);
    const auto randomText = [&](int longest) {
        QString text;
        // The length is drawn once, from 0 to longest, so a candidate may be empty.
        for (int length = random.bounded(longest + 1); text.size() < length;)
            text += letters[random.bounded(static_cast<int>(letters.size()))];
        return text;
    };
    for (int round = 0; round < 3000; ++round) {
        const QString candidate = randomText(10);
        // The added s keeps the search text from being empty and can match half of a ß.
        const QString searchText = randomText(3) + QStringLiteral("s");
        for (SearchStyle style : {SearchStyle::FirstLetters, SearchStyle::Substring}) {
            const std::optional<MatchSpan> span = searchMatchSpan(candidate, searchText, style);
            QCOMPARE(span.has_value(), matchesSearch(candidate.toUpper(), searchText.toUpper(), style));
            // Contains, not equals: for s in ß the span covers the ß, whose upper case SS is
            // longer than S.
            if (span)
                QVERIFY(candidate.mid(span->start, span->length).toUpper().contains(searchText.toUpper()));
        }
    }
}

QTEST_GUILESS_MAIN(MatchSpanTest)
#include "match_span_test.moc"
