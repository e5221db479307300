/*
 * Checks the about window's frame, greeting and credits against fixed values: names, sizes, font
 * and the layout of the text. The tests share one window, built with the test object, and only
 * read from it, so none depends on another having run. Child widgets are found by object name, so
 * renaming one breaks its tests.
 */
#include "about/about_window.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>

class AboutWindowTest : public QObject {
    Q_OBJECT

private slots:
    void window_isFixedSizeToolWindow();
    void greeting_isLargeAndCentred();
    void credits_areReadOnlyInTheirBox();
    void credits_haveTheirLineShape();
    void credits_holdNoContactAddress();

private:
    AboutWindow m_window;
};

void AboutWindowTest::window_isFixedSizeToolWindow()
{
    QCOMPARE(m_window.objectName(), QStringLiteral("frmAbout"));
    QVERIFY(m_window.windowTitle().startsWith(QStringLiteral("Brought to you by ")));
    QVERIFY(m_window.windowTitle().size() > QStringLiteral("Brought to you by ").size());
    QCOMPARE(m_window.windowType(), Qt::Tool);
    QCOMPARE(m_window.minimumSize(), QSize(312, 206));
    QCOMPARE(m_window.maximumSize(), QSize(312, 206));
    // The mask is non-zero if either button is asked for, so both must be absent.
    QVERIFY(!(m_window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
}

void AboutWindowTest::greeting_isLargeAndCentred()
{
    auto *greeting = m_window.findChild<QLabel *>(QStringLiteral("lbl"));
    QVERIFY(greeting);
    QCOMPARE(greeting->text(), QStringLiteral("Yeah!"));
    QCOMPARE(greeting->geometry(), QRect(8, 8, 289, 41));
    QCOMPARE(greeting->alignment(), Qt::AlignCenter);
    QCOMPARE(greeting->font().family(), QStringLiteral("Tahoma"));
    QCOMPARE(greeting->font().pointSize(), 24);
    QCOMPARE(greeting->font().weight(), QFont::Normal);
    // The text's own size in this font must fit the 289 by 41 label, or it would be cut off.
    QVERIFY(greeting->sizeHint().width() <= greeting->width());
    QVERIFY(greeting->sizeHint().height() <= greeting->height());
}

void AboutWindowTest::credits_areReadOnlyInTheirBox()
{
    auto *credits = m_window.findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
    QVERIFY(credits);
    QCOMPARE(credits->geometry(), QRect(8, 64, 297, 137));
    QVERIFY(credits->isReadOnly());
    QCOMPARE(credits->palette().color(QPalette::Base), credits->palette().color(QPalette::Button));
}

void AboutWindowTest::credits_haveTheirLineShape()
{
    const auto *credits = m_window.findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
    // Eight lines, each with its break, split into nine pieces. The count is compared before the
    // pieces are, since a mismatch ends the test before an index can run past the list.
    const QStringList lines = credits->toPlainText().split(QLatin1Char('\n'));
    // Every line ends with a line break, so the text ends with an empty piece.
    QCOMPARE(lines.size(), 9);
    QCOMPARE(lines.last(), QString());
    // The blank lines hold exactly one, one and two spaces. The others need only hold something,
    // apart from the thanks in lines[3], so their wording is free.
    QCOMPARE(lines[1], QStringLiteral(" "));
    QCOMPARE(lines[2], QStringLiteral(" "));
    QCOMPARE(lines[6], QStringLiteral("  "));
    for (int line : {0, 3, 4, 5, 7})
        QVERIFY2(!lines[line].trimmed().isEmpty(), qPrintable(QString::number(line)));
    QVERIFY(lines[3].contains(QStringLiteral("Thank"), Qt::CaseInsensitive));
}

void AboutWindowTest::credits_holdNoContactAddress()
{
    const QString text = m_window.findChild<QPlainTextEdit *>(QStringLiteral("Text1"))->toPlainText();
    static const QRegularExpression address(QStringLiteral(R"(@|://|www\.|\.(com|org|net)\b)"),
                                            QRegularExpression::CaseInsensitiveOption);
    QVERIFY2(!text.contains(address), qPrintable(text));
}

// Makes the application object before the test object, whose AboutWindow member, being a widget,
// cannot be built without one.
QTEST_MAIN(AboutWindowTest)
#include "about_window_test.moc"
