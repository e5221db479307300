// SPDX-License-Identifier: MIT
#include "library/search/byte_pair_scan.h"
#include "library/search/key_column.h"
#include "library/search/search_key.h"
#include "tests/support/search_rule.h"

#include <QRandomGenerator>
#include <QStringDecoder>
#include <QStringEncoder>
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

std::vector<int> expected(const QString &typed, SearchStyle style, const QStringList &texts = kTexts)
{
    std::vector<int> matching;
    for (int index = 0; index < texts.size(); ++index) {
        if (matchesSearch(texts[index].toUpper(), typed.toUpper(), style))
            matching.push_back(index);
    }
    return matching;
}

using KeyTests = KeyColumn::KeyTests;

// The plain form of the key tests, and AVX2's where the processor has it.
std::vector<KeyTests> testForms()
{
    if (KeyColumn::bestKeyTests() == KeyTests::Wide)
        return {KeyTests::Plain, KeyTests::Wide};
    return {KeyTests::Plain};
}

std::vector<int> found(const KeyColumn &column, const QString &typed, SearchStyle style,
                       KeyTests tests = KeyColumn::bestKeyTests())
{
    std::vector<int> matching;
    column.forEachMatch(
        keyOfSearchText(typed), style, [&](int index) { matching.push_back(index); }, tests);
    return matching;
}

// The column searched in three parts of different sizes, one after the other.
std::vector<int> foundInParts(const KeyColumn &column, const QString &typed, SearchStyle style,
                              KeyTests tests)
{
    std::vector<int> matching;
    auto add = [&](int index) { matching.push_back(index); };
    const int ends[] = {column.size() / 5, column.size() / 2, column.size()};
    for (int begin = 0; int end : ends) {
        column.forEachMatchIn(begin, end, keyOfSearchText(typed), style, add, tests);
        begin = end;
    }
    return matching;
}

// Only the candidates searched: those an earlier text matched.
std::vector<int> foundAmong(const KeyColumn &column, const QString &typed, const std::vector<int> &candidates,
                            SearchStyle style, KeyTests tests)
{
    std::vector<int> matching;
    auto add = [&](int index) { matching.push_back(index); };
    column.forEachMatchAmong(candidates.data(), qsizetype(candidates.size()), keyOfSearchText(typed), style,
                             add, tests);
    return matching;
}

// Whether the key of a text typed on narrows the search of the earlier one, where both
// have keys.
bool narrowsWhereBothMatch(const QString &typed, const QString &earlier, SearchStyle style)
{
    const std::optional<QByteArray> key = keyOfSearchText(typed);
    const std::optional<QByteArray> earlierKey = keyOfSearchText(earlier);
    return !key || !earlierKey || KeyColumn::narrows(*key, *earlierKey, style);
}

// The whole column, the column in parts, and among the matches of each shorter text.
void checkEveryWay(const KeyColumn &column, const QString &typed, SearchStyle style, KeyTests tests,
                   const QStringList &texts, const std::vector<int> &matching)
{
    QCOMPARE(found(column, typed, style, tests), matching);
    QCOMPARE(foundInParts(column, typed, style, tests), matching);
    for (qsizetype length = 0; length < typed.size(); ++length) {
        const QString earlier = typed.left(length);
        QVERIFY(narrowsWhereBothMatch(typed, earlier, style));
        QCOMPARE(foundAmong(column, typed, expected(earlier, style, texts), style, tests), matching);
    }
}

// Qt's own converters, independent of the code page table under test.
QByteArray windows1252(const QString &text)
{
    QStringEncoder encoder("windows-1252");
    const QByteArray bytes = encoder(text);
    if (encoder.hasError())
        qFatal("not a Windows-1252 text");
    return bytes;
}

QString fromWindows1252(const QByteArray &bytes)
{
    return QStringDecoder("windows-1252")(bytes);
}

// The column as a load builds it, from the texts' bytes in the file.
KeyColumn columnOfBytes(const QStringList &texts)
{
    KeyColumn column;
    column.reserve(texts.size(), 0);
    for (const QString &text : texts)
        column.addWindows1252(windows1252(text));
    column.squeeze();
    return column;
}

// Each text's key, as a load makes it.
QByteArray keyOfBytes(const QByteArray &bytes)
{
    KeyColumn column;
    column.addWindows1252(bytes);
    return column.key(0).toByteArray();
}

// The letters whose upper case leaves the code page or grows, with their neighbours.
const QString kAwkwardLetters = QStringLiteral("aAsSßµÿŸƒšŠœŒžŽ€x");

QString randomText(QRandomGenerator &random, const QString &alphabet, int longest)
{
    QString text;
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
        if (random.bounded(2))
            text.insert(random.bounded(static_cast<int>(text.size()) + 1), u'b');
        texts.append(text);
    }
    return texts;
}

QStringList typedOnRuns()
{
    QStringList typed;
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
        QTest::newRow("sharp s grows") << QStringLiteral("straße");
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
        for (const char *typed : {"", "a", "ABC", "cd", "abcd", "cde", "Print", "in", "strasse", "SS", "µ",
                                  "Ÿ", "value", "aaaaaaaaaaaaa", "x", "e"})
            QTest::newRow(typed[0] ? typed : "empty") << QString::fromUtf8(typed);
    }
    void forEachMatch_findsWhatEachTextMatches()
    {
        QFETCH(QString, typed);
        for (const KeyColumn &column : {KeyColumn(kTexts), columnOfBytes(kTexts)}) {
            for (SearchStyle style : {SearchStyle::FirstLetters, SearchStyle::Substring})
                QCOMPARE(found(column, typed, style), expected(typed, style));
        }
    }

    // Two characters of the code page have equal keys exactly when their upper cases are
    // equal, and a key is as long as its upper case: searching keys is then searching the
    // upper-cased texts. Checked for all 256 byte values against QString::toUpper.
    void keyOfEveryByte_standsForItsUpperCase()
    {
        std::vector<QByteArray> keys;
        std::vector<QString> uppers;
        for (int value = 0; value < 256; ++value) {
            const QByteArray byte(1, static_cast<char>(value));
            keys.push_back(keyOfBytes(byte));
            uppers.push_back(fromWindows1252(byte).toUpper());
            QCOMPARE(keys.back().size(), uppers.back().size());
            QCOMPARE(keyOfSearchText(fromWindows1252(byte)), std::optional(keys.back()));
            QCOMPARE(keyOfText(fromWindows1252(byte)), keys.back());
        }
        for (int first = 0; first < 256; ++first) {
            for (int second = 0; second < 256; ++second)
                QCOMPARE(keys[first] == keys[second], uppers[first] == uppers[second]);
        }
        QCOMPARE(keyOfBytes(windows1252(QStringLiteral("ß"))), keyOfBytes("SS"));
    }

    // What the user types may hold any character: its upper case decides.
    void keyOfSearchText_takesAnyCharacterByItsUpperCase_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<std::optional<QByteArray>>("key");
        QTest::newRow("dotless i is I") << QStringLiteral("ı") << std::optional(keyOfBytes("I"));
        QTest::newRow("capital mu is micro's key")
            << QStringLiteral("\u039C") << std::optional(keyOfBytes(windows1252(QStringLiteral("µ"))));
        QTest::newRow("ligature ff is FF") << QStringLiteral("\uFB00") << std::optional(keyOfBytes("FF"));
        QTest::newRow("capital y with diaeresis") << QStringLiteral("Ÿ") << std::optional(keyOfBytes("\xFF"));
        QTest::newRow("omega, in no key") << QStringLiteral("aΩ") << std::optional<QByteArray>();
        QTest::newRow("a surrogate pair, in no key")
            << QStringLiteral("\U0001F600") << std::optional<QByteArray>();
    }
    void keyOfSearchText_takesAnyCharacterByItsUpperCase()
    {
        QFETCH(QString, typed);
        QFETCH(std::optional<QByteArray>, key);
        QCOMPARE(keyOfSearchText(typed), key);
    }

    // Against the plain rule, on texts where the fast filter is right and where it gives up.
    void forEachMatch_agreesWithTheRuleOnManyTexts_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("typedTexts");
        QRandomGenerator random(1252);
        QTest::newRow("two letters, short names") << randomTexts(random, QStringLiteral("ab"), 300, 12)
                                                  << randomTexts(random, QStringLiteral("ab"), 200, 6);
        QTest::newRow("three letters, longer names") << randomTexts(random, QStringLiteral("aBc"), 200, 80)
                                                     << randomTexts(random, QStringLiteral("AbC"), 200, 12);
        QTest::newRow("runs of one letter") << runsOfOneLetter(random, 300) << typedOnRuns();
        QTest::newRow("letters whose upper case leaves the code page or grows")
            << randomTexts(random, kAwkwardLetters, 400, 10)
            << randomTexts(random, kAwkwardLetters + QStringLiteral("\u039C\u0178ıΩ"), 300, 4);
        QTest::newRow("typed texts longer than sixteen letters")
            << randomTexts(random, QStringLiteral("ab"), 300, 40)
            << randomTexts(random, QStringLiteral("ab"), 60, 20);
        QTest::newRow("one letter and its repeats")
            << QStringList{QString(40, u'a'), QStringLiteral("b"), QString(200, u'a'), QString(),
                           QString(3, u'a')}
            << typedOnRuns();
        // The one-letter scan reads 32 bytes of a key at once: the longer keys take another way.
        QTest::newRow("one letter ending names of 31 to 34 letters")
            << QStringList{QString(30, u'a') + u'b', QString(31, u'a') + u'b', QString(32, u'a') + u'b',
                           QString(33, u'a') + u'b'}
            << QStringList{QStringLiteral("b")};
        // AVX2 compares a First Letters text of up to 32 bytes at once, and a key of up to
        // 32 bytes for InStr: the longer ones take another way.
        QStringList aThenB;
        QStringList typedOnA;
        for (int as = 28; as <= 35; ++as) {
            aThenB << QString(as, u'a') + u'b';
            typedOnA << QString(as, u'a') << QString(as, u'a') + u'b';
        }
        QTest::newRow("names and typed texts of 28 to 36 letters") << aThenB << typedOnA;
    }
    // The whole column, the column in parts, and the matches of each shorter text typed
    // on the way (what a growing search narrows) all find what the rule finds, with each
    // form of the key tests the processor can run.
    void forEachMatch_agreesWithTheRuleOnManyTexts()
    {
        QFETCH(QStringList, texts);
        QFETCH(QStringList, typedTexts);
        for (const KeyColumn &column : {KeyColumn(texts), columnOfBytes(texts)}) {
            for (const QString &typed : typedTexts) {
                for (SearchStyle style : {SearchStyle::FirstLetters, SearchStyle::Substring}) {
                    const std::vector<int> matching = expected(typed, style, texts);
                    for (KeyTests tests : testForms())
                        checkEveryWay(column, typed, style, tests, texts, matching);
                }
            }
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
        const KeyColumn column = columnOfBytes(names);
        const QString typed = QString(4000 - tail.size(), u'a') + tail;
        QCOMPARE(found(column, typed, SearchStyle::Substring), std::vector<int>{199});
        QCOMPARE(found(column, typed, SearchStyle::FirstLetters), std::vector<int>());
    }

    // Every occurrence, overlapping ones too, for no more work than reading both texts
    // twice, however often the text's first and last characters recur.
    void textOccurrences_findsEachForLinearWork_data()
    {
        QTest::addColumn<QByteArray>("searched");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("a run, and the run with a different end")
            << QByteArray(100'000, 'a') << QByteArray(999, 'a') + 'b';
        QTest::newRow("a run, and a shorter run") << QByteArray(100'000, 'a') << QByteArray(1000, 'a');
        QTest::newRow("a run, and the run with a different middle")
            << QByteArray(100'000, 'a') << QByteArray(500, 'a') + 'b' + QByteArray(499, 'a');
        QTest::newRow("alternating letters")
            << QByteArray("ab").repeated(50'000) << QByteArray("ab").repeated(300) + QByteArray("ba");
        QTest::newRow("ordinary words")
            << QByteArray("PRINTLINE GETVALUE SETVALUE ").repeated(1000) << QByteArray("VALUE");
        QTest::newRow("one letter") << QByteArray("PRINTLINE GETVALUE ").repeated(100) << QByteArray("E");
        // Once the filter gives up on the run, the matcher falls back from "AABAAA" to "AAB"
        // through the border of a border.
        QTest::newRow("a border's border") << QByteArray(20, 'A') + "AABAAABAAAA" << QByteArray("AABAAAA");
        QTest::newRow("text longer than what is searched") << QByteArray("abc") << QByteArray("abcd");
    }
    void textOccurrences_findsEachForLinearWork()
    {
        QFETCH(QByteArray, searched);
        QFETCH(QByteArray, text);
        TextOccurrences occurrences(searched, text);
        std::vector<qsizetype> positions;
        for (qsizetype at; (at = occurrences.next()) >= 0;)
            positions.push_back(at);

        std::vector<qsizetype> expectedPositions;
        for (qsizetype at = -1; (at = searched.indexOf(text, at + 1)) >= 0;)
            expectedPositions.push_back(at);
        QCOMPARE(positions, expectedPositions);
        QVERIFY2(occurrences.bytesCompared() <= 2 * (searched.size() + text.size()),
                 qPrintable(QString::number(occurrences.bytesCompared())));
    }

    // The scan under a search anywhere, in each version the processor can run, against a
    // plain loop: pairs at every distance, at the ends of the range and none at all.
    void findBytePair_eachVersionFindsWhatAPlainLoopFinds_data()
    {
        QTest::addColumn<QByteArray>("data");
        QRandomGenerator random(2);
        QByteArray fewPairs(300, 'x');
        QByteArray manyPairs(300, 'x');
        for (char &byte : manyPairs)
            byte = "ab"[random.bounded(2)];
        fewPairs[137] = 'a';
        fewPairs[137 + 5] = 'b';
        QTest::newRow("few pairs") << fewPairs;
        QTest::newRow("many pairs") << manyPairs;
        QTest::newRow("no pair") << QByteArray(300, 'a');
    }
    void findBytePair_eachVersionFindsWhatAPlainLoopFinds()
    {
        QFETCH(QByteArray, data);
        using Find = qsizetype (*)(const char *, qsizetype, qsizetype, char, char, qsizetype);
        std::vector<Find> versions{findBytePairPortably, findBytePair};
#if defined(VFV_AVX2_AT_RUN_TIME)
        if (processorHasAvx2())
            versions.push_back(findBytePairAvx2);
        else
            qInfo("this processor has no AVX2: its version is not run");
#endif
        for (qsizetype distance : {0, 1, 5, 16, 31, 33}) {
            for (qsizetype from : {0, 1, 37, 200}) {
                for (qsizetype end : {qsizetype(0), from + 1, from + 40, qsizetype(200)}) {
                    qsizetype plain = -1;
                    for (qsizetype at = from; at < end && plain < 0; ++at) {
                        if (data[at] == 'a' && data[at + distance] == 'b')
                            plain = at;
                    }
                    for (const Find find : versions)
                        QCOMPARE(find(data.constData(), from, end, 'a', 'b', distance), plain);
                }
            }
        }
    }

    void emptyColumn_matchesNothing()
    {
        const KeyColumn column;
        QCOMPARE(found(column, QString(), SearchStyle::FirstLetters), std::vector<int>());
        QCOMPARE(found(column, QString(), SearchStyle::Substring), std::vector<int>());
        QCOMPARE(found(column, QStringLiteral("a"), SearchStyle::Substring), std::vector<int>());
    }
};

QTEST_APPLESS_MAIN(KeyColumnTest)
#include "key_column_test.moc"
