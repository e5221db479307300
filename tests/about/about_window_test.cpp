// SPDX-License-Identifier: MIT
#include "about/about_window.h"
#include "about/whole_text_font.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

// QTest runs the private slots in the order they are declared, and a slot whose name ends in _data
// supplies the rows for the one it is named after.
class AboutWindowTest : public QObject {
    Q_OBJECT

private slots:
    void window_isFixedSizeToolWindow();
    void shown_isCentredOnTheScreen();
    void greeting_isLargeAndCentred();
    void credits_areReadOnlyInTheirBox();
    void credits_showWholeWithoutScrolling();
    void fitFontToWholeText_choosesLargestSizeThatShowsWholeText_data();
    void fitFontToWholeText_choosesLargestSizeThatShowsWholeText();
    void credits_haveTheirLineShape();
    void credits_holdNoContactAddress();
    void escape_closesTheWindow();
    void maximiseRequest_isUndone();

private:
    // One window serves all the tests, so its position and visibility carry over from one to the
    // next; a test that needs it shown shows it itself.
    AboutWindow m_window;
};

namespace {

// The first of the font's families that is installed: the one the program means to use.
QString installedFamilyOf(const QFont &font)
{
    // families() is in order of preference, so the first installed one is the family expected. The
    // text returned when there is none names the whole list, which makes a failed comparison
    // readable.
    for (const QString &family : font.families()) {
        if (QFontDatabase::hasFamily(family))
            return family;
    }
    return QStringLiteral("none of ") + font.families().join(u',');
}

// The text's end, its last line with the margin below it, lies inside the box, with the
// pixel to spare that the box asks before it would offer to scroll.
bool showsWholeText(const QPlainTextEdit &box)
{
    // A cursor of its own, so the box's cursor and scroll position stay put. cursorRect() is in
    // viewport coordinates, which is why its bottom can be held against the viewport's height.
    QTextCursor end(box.document());
    end.movePosition(QTextCursor::End);
    // With a margin of 4 and a viewport 137 high, the last line's bottom must lie above 132.
    const qreal below = box.document()->documentMargin() + 1;
    return box.cursorRect(end).bottom() + below < box.viewport()->height();
}

} // namespace

void AboutWindowTest::window_isFixedSizeToolWindow()
{
    QCOMPARE(m_window.objectName(), QStringLiteral("frmAbout"));
    QVERIFY(m_window.windowTitle().startsWith(QStringLiteral("Brought to you by ")));
    // Together with the line before, this asks for some text after the prefix without fixing what
    // it is.
    QVERIFY(m_window.windowTitle().size() > QStringLiteral("Brought to you by ").size());
    QCOMPARE(m_window.windowType(), Qt::Tool);
    // Equal minimum and maximum sizes are what stop the window from being resized.
    QCOMPARE(m_window.minimumSize(), QSize(312, 206));
    QCOMPARE(m_window.maximumSize(), QSize(312, 206));
    QVERIFY(!(m_window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
}

// Each time it is shown, wherever it was left; centres may differ by the half pixel an
// odd size cannot split.
void AboutWindowTest::shown_isCentredOnTheScreen()
{
    // Two different starting points, so that a window which merely stays where it was left cannot
    // pass both rounds.
    for (const QPoint leftAt : {QPoint(0, 0), QPoint(37, 211)}) {
        m_window.move(leftAt);
        m_window.show();
        // The frame's geometry can be relied on only once the window system has shown the window.
        QVERIFY(QTest::qWaitForWindowExposed(&m_window));
        QVERIFY(m_window.screen());
        const QPoint offCentre =
            m_window.frameGeometry().center() - m_window.screen()->availableGeometry().center();
        // The sum of both offsets counts: one pixel off each way passes, two one way and one the
        // other does not.
        QVERIFY2(offCentre.manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1 px right of the centre, %2 px below it")
                                .arg(offCentre.x())
                                .arg(offCentre.y())));
        // Hidden again so that the next round's show() is a real one.
        m_window.hide();
    }
}

void AboutWindowTest::greeting_isLargeAndCentred()
{
    auto *greeting = m_window.findChild<QLabel *>(QStringLiteral("lbl"));
    QVERIFY(greeting);
    QCOMPARE(greeting->text(), QStringLiteral("Yeah!"));
    QCOMPARE(greeting->geometry(), QRect(8, 8, 289, 41));
    QCOMPARE(greeting->alignment(), Qt::AlignCenter);
    QCOMPARE(greeting->font().families().constFirst(), QStringLiteral("Tahoma"));
    // QFont holds what was asked for, QFontInfo what the system found for it; the checks below are
    // on the latter, so a silent substitute is noticed.
    const QFontInfo used(greeting->font());
    QCOMPARE(used.family(), installedFamilyOf(greeting->font()));
    QCOMPARE(used.pointSize(), 24);
    QCOMPARE(used.weight(), int(QFont::Normal));
    QVERIFY(!used.italic());
    // The label has a fixed geometry, so a hint larger than it would mean a clipped greeting.
    QVERIFY(greeting->sizeHint().width() <= greeting->width());
    QVERIFY(greeting->sizeHint().height() <= greeting->height());
}

void AboutWindowTest::credits_areReadOnlyInTheirBox()
{
    auto *credits = m_window.findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
    QVERIFY(credits);
    QCOMPARE(credits->geometry(), QRect(8, 64, 297, 137));
    QVERIFY(credits->isReadOnly());
    // The box's background takes the button colour, not the usual colour of an editable field.
    QCOMPARE(credits->palette().color(QPalette::Base), credits->palette().color(QPalette::Button));
}

// Run at several scale factors: the box is fixed, the font's size is chosen to fit it.
void AboutWindowTest::credits_showWholeWithoutScrolling()
{
    auto *credits = m_window.findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
    m_window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_window));

    QVERIFY2(showsWholeText(*credits), qPrintable(QString::number(credits->font().pixelSize())));
    const QFontInfo used(credits->font());
    QCOMPARE(used.family(), installedFamilyOf(credits->font()));
    // The size asked for must be the size used; otherwise the fit was worked out for a font that
    // is not on screen.
    QCOMPARE(used.pixelSize(), credits->font().pixelSize());
    // Fitting alone could be met by unreadably small text, so the size has a floor of 9 pixels.
    QVERIFY2(used.pixelSize() >= 9, qPrintable(QString::number(used.pixelSize())));
}

void AboutWindowTest::fitFontToWholeText_choosesLargestSizeThatShowsWholeText_data()
{
    // fitsAtLargest tells whether the box can show the text at the size of creditsFont(), or needs
    // a smaller one.
    QTest::addColumn<QSize>("boxSize");
    QTest::addColumn<bool>("fitsAtLargest");

    // The same size as the box in the window, so this row covers the case the user sees.
    QTest::newRow("the credits' box") << QSize(297, 137) << true;
    QTest::newRow("room to spare") << QSize(400, 300) << true;
    QTest::newRow("lower") << QSize(297, 100) << false;
    QTest::newRow("narrower: lines wrap") << QSize(150, 137) << false;
}

void AboutWindowTest::fitFontToWholeText_choosesLargestSizeThatShowsWholeText()
{
    QFETCH(QSize, boxSize);
    QFETCH(bool, fitsAtLargest);
    QPlainTextEdit box(AboutWindow::creditsText());
    // With both scroll bars off, the viewport keeps its size whatever the font, and each size is
    // judged against the same room.
    box.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box.resize(boxSize);
    box.show();
    // The box must be laid out at its real size before text can be measured in it.
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QFont largest = AboutWindow::creditsFont();

    fitFontToWholeText(box, largest);

    const int chosen = box.font().pixelSize();
    QVERIFY(showsWholeText(box));
    // This works both ways: a box with room must keep the largest size, and one without must get a
    // smaller one.
    QCOMPARE(chosen == largest.pixelSize(), fitsAtLargest);
    // One pixel more must no longer fit, which shows that the chosen size is the largest and not
    // just one that fits. At the largest size there is nothing further to try.
    if (!fitsAtLargest) {
        QFont larger = box.font();
        larger.setPixelSize(chosen + 1);
        box.setFont(larger);
        QVERIFY2(!showsWholeText(box), qPrintable(QString::number(chosen)));
    }
}

void AboutWindowTest::credits_haveTheirLineShape()
{
    const auto *credits = m_window.findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
    // Eight lines that each end in a break give nine pieces, numbered 0 to 8 in the checks below.
    const QStringList lines = credits->toPlainText().split(QLatin1Char('\n'));
    // Every line ends with a line break, so the text ends with an empty piece.
    QCOMPARE(lines.size(), 9);
    QCOMPARE(lines.last(), QString());
    // The spacer lines hold spaces and are not empty, so they are compared exactly and not
    // trimmed.
    QCOMPARE(lines[1], QStringLiteral(" "));
    QCOMPARE(lines[2], QStringLiteral(" "));
    QCOMPARE(lines[6], QStringLiteral("  "));
    // The lines that carry words need only be non-blank, so their wording can change without
    // touching this test.
    for (int line : {0, 3, 4, 5, 7})
        QVERIFY2(!lines[line].trimmed().isEmpty(), qPrintable(QString::number(line)));
    QVERIFY(lines[3].contains(QStringLiteral("Thank"), Qt::CaseInsensitive));
}

void AboutWindowTest::credits_holdNoContactAddress()
{
    const QString text = m_window.findChild<QPlainTextEdit *>(QStringLiteral("Text1"))->toPlainText();
    // The word boundary keeps ordinary words out: ".com" at the end of a name matches, ".common"
    // does not.
    static const QRegularExpression address(QStringLiteral(R"(@|://|www\.|\.(com|org|net)\b)"),
                                            QRegularExpression::CaseInsensitiveOption);
    QVERIFY2(!text.contains(address), qPrintable(text));
}

void AboutWindowTest::escape_closesTheWindow()
{
    m_window.show();
    // Keyboard focus is given only to a widget in the active window, so the key has to wait until
    // the window is active.
    m_window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&m_window));
    // From the credits box too, which takes the keys it can use.
    m_window.findChild<QPlainTextEdit *>(QStringLiteral("Text1"))->setFocus();
    // Sent to the widget that really has the focus, so the key takes the same way as one typed by
    // the user.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!m_window.isVisible());
}

// As a title bar's button or a compositor's key asks it; Wayland's compositors are checked
// by scripts/wayland_check.sh.
void AboutWindowTest::maximiseRequest_isUndone()
{
    m_window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_window));
    m_window.setWindowState(Qt::WindowMaximized);
    // The state may be put back only when later events are handled, so this check is repeated
    // until it holds or times out.
    QTRY_COMPARE(m_window.windowState(), Qt::WindowNoState);
    // The normal state alone is not enough: the window must also be back at its fixed size.
    QCOMPARE(m_window.size(), QSize(312, 206));
    m_window.close();
}

// QTEST_MAIN makes the QApplication before the test object, which the AboutWindow member needs, as
// no widget can be made without one.
QTEST_MAIN(AboutWindowTest)
#include "about_window_test.moc"
