// SPDX-License-Identifier: MIT
#include "library/words/counted_words.h"
#include "library/words/shown_file_name.h"

#include <QLocale>
#include <QTest>

// How the load's messages count and how they show a file's name.
class MessageWordsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each data row, failed ones too. The default locale is shared by the
    // whole process, so one row's German would otherwise reach the next test.
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void functionCount_saysOneOrManyInTheUsersDigits_data();
    void functionCount_saysOneOrManyInTheUsersDigits();
    void byteCount_saysOneOrMany();
    void shownFileName_cannotForgeTheMessage_data();
    void shownFileName_cannotForgeTheMessage();
};

void MessageWordsTest::functionCount_saysOneOrManyInTheUsersDigits_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<QString>("said");
    // Named outright, so that the expected separators do not depend on the machine's settings.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    // Zero takes the plural; only exactly one takes the singular.
    QTest::newRow("none") << english << qint64(0) << QStringLiteral("0 functions");
    QTest::newRow("one") << english << qint64(1) << QStringLiteral("1 function");
    QTest::newRow("two") << english << qint64(2) << QStringLiteral("2 functions");
    QTest::newRow("English thousands")
        << english << qint64(1819043177) << QStringLiteral("1,819,043,177 functions");
    QTest::newRow("German thousands")
        << german << qint64(1819043177) << QStringLiteral("1.819.043.177 functions");
    QTest::newRow("no grouping in C")
        << QLocale::c() << qint64(1819043177) << QStringLiteral("1819043177 functions");
}

void MessageWordsTest::functionCount_saysOneOrManyInTheUsersDigits()
{
    QFETCH(QLocale, locale);
    QFETCH(qint64, count);
    QFETCH(QString, said);
    // functionCount() is handed just the number, so the locale can reach it only through the
    // default.
    QLocale::setDefault(locale);
    QCOMPARE(functionCount(count), said);
}

void MessageWordsTest::byteCount_saysOneOrMany()
{
    QCOMPARE(byteCount(1), QStringLiteral("1 byte"));
    QCOMPARE(byteCount(3), QStringLiteral("3 bytes"));
}

// The second column leaves out the isolate characters around the name, which the test adds itself.
void MessageWordsTest::shownFileName_cannotForgeTheMessage_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("shownInside");
    QTest::newRow("plain") << QStringLiteral("/home/a/VorlaneJ.vfv")
                           << QStringLiteral("/home/a/VorlaneJ.vfv");
    // The expected text holds a backslash and an n, two visible characters, so the message stays
    // on one line.
    QTest::newRow("line feed adds no line")
        << QStringLiteral("a.vfv\nThe file was loaded") << QStringLiteral("a.vfv\\nThe file was loaded");
    QTest::newRow("carriage return and tab") << QStringLiteral("a\r\tb") << QStringLiteral("a\\r\\tb");
    // The literal is split before the b because b is a hexadecimal digit, and the escape would
    // otherwise read on as \x7fb.
    QTest::newRow("other controls") << QStringLiteral("a\x01\x7f"
                                                      "b")
                                    << QStringLiteral("a\\x01\\x7Fb");
    // Left as it is, the override would show what follows it backwards: "fv.exe" would read
    // "exe.vf", hiding the real ending.
    QTest::newRow("right-to-left override")
        << QStringLiteral("evil\u202Efv.exe") << QStringLiteral("evil\\u202Efv.exe");
    // A raw U+2069 in the name would close the surrounding isolate early and leave the rest of the
    // name outside it.
    QTest::newRow("isolates and marks")
        << QStringLiteral("\u2066\u2067\u2068\u2069\u200E\u200F\u061C")
        << QStringLiteral("\\u2066\\u2067\\u2068\\u2069\\u200E\\u200F\\u061C");
    // Not a control character, yet it breaks the line where text is laid out, so it is escaped as
    // well.
    QTest::newRow("line separator") << QStringLiteral("a\u2028b") << QStringLiteral("a\\u2028b");
    // Letters are not escaped, whatever their direction; the isolate around the name deals with
    // that.
    QTest::newRow("Hebrew letters stay")
        << QStringLiteral("\u05D0\u05D1.vfv") << QStringLiteral("\u05D0\u05D1.vfv");
    QTest::newRow("undecodable byte stays visible")
        << QStringLiteral("caf\uFFFD.vfv") << QStringLiteral("caf\uFFFD.vfv");
}

// The name is set apart by an isolate, so that right-to-left letters in it cannot reorder
// the message around it.
void MessageWordsTest::shownFileName_cannotForgeTheMessage()
{
    QFETCH(QString, fileName);
    QFETCH(QString, shownInside);
    // U+2068 takes the direction from the name's own first strong letter, and U+2069 ends its
    // reach.
    QCOMPARE(shownFileName(fileName), QChar(0x2068) + shownInside + QChar(0x2069));
}

QTEST_APPLESS_MAIN(MessageWordsTest)
#include "message_words_test.moc"
