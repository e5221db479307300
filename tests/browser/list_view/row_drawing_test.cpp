// SPDX-License-Identifier: MIT
#include "browser/control_adapters.h"
#include "browser/list_view/list_box.h"
#include "tests/support/test_styles.h"
#include "tests/support/viewer_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <memory>

// Rows as the lists draw them on screen, under each style a desktop may give Qt: read
// from the drawn image, never from what the delegate was handed.
class RowDrawingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void searchResult_drawsEveryRowsText_data();
    void searchResult_drawsEveryRowsText();
    void tallAndDeepLetters_areDrawnWhole_data();
    void tallAndDeepLetters_areDrawnWhole();
    void focusedList_looksFocused_data();
    void focusedList_looksFocused();

private:
    QString m_defaultStyle;
};

namespace {

// Pixels of the row's band unlike its right end, where no text reaches: the text's ink.
int inkInRow(const QImage &image, const QRect &row)
{
    const QRect band = row.intersected(image.rect());
    int ink = 0;
    for (int y = band.top(); y <= band.bottom(); ++y) {
        const QRgb background = image.pixel(band.right() - 2, y);
        for (int x = band.left(); x < band.left() + band.width() / 2; ++x)
            ink += image.pixel(x, y) != background ? 1 : 0;
    }
    return ink;
}

// The rightmost pixel column of the row's band that holds ink.
int inkRight(const QImage &image, const QRect &row)
{
    const QRect band = row.intersected(image.rect());
    for (int x = band.right() - 3; x >= band.left(); --x) {
        for (int y = band.top(); y <= band.bottom(); ++y) {
            if (image.pixel(x, y) != image.pixel(band.right() - 2, y))
                return x;
        }
    }
    return -1;
}

QImage drawn(ListBox &list)
{
    list.viewport()->repaint();
    QImage image = list.viewport()->grab().toImage();
    image.setDevicePixelRatio(1);
    return image;
}

QRect rowInImage(const ListBox &list, int row, qreal pixelRatio)
{
    const QRect rect = list.visualRect(list.model()->index(row, 0));
    return {
        QPoint(qRound(rect.left() * pixelRatio), qRound(rect.top() * pixelRatio)),
        QPoint(qRound((rect.right() + 1) * pixelRatio) - 1, qRound((rect.bottom() + 1) * pixelRatio) - 1)};
}

// From the row's top, the first and past the last pixel line with ink: its text's extent.
std::pair<int, int> inkedLines(const QImage &image, const QRect &row)
{
    int first = -1;
    int last = -1;
    for (int y = row.top(); y <= row.bottom(); ++y) {
        if (inkInRow(image, QRect(row.left(), y, row.width(), 1)) > 0) {
            first = first < 0 ? y : first;
            last = y;
        }
    }
    return {first - row.top(), last + 1 - row.top()};
}

} // namespace

void RowDrawingTest::initTestCase()
{
    m_defaultStyle = QApplication::style()->name();
}

void RowDrawingTest::cleanup()
{
    useStyle(m_defaultStyle);
}

void RowDrawingTest::searchResult_drawsEveryRowsText_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<SearchStyle>("searchStyle");
    QTest::addColumn<QString>("searchText");

    for (const char *style : kTestedStyles) {
        QTest::addRow("%s, first letters", style) << style << SearchStyle::FirstLetters << "item";
        QTest::addRow("%s, InStr", style) << style << SearchStyle::Substring << "pri";
        QTest::addRow("%s, no search", style) << style << SearchStyle::Substring << "";
    }
}

// Selected or not, bold or plain, every row's text is drawn.
void RowDrawingTest::searchResult_drawsEveryRowsText()
{
    QFETCH(QString, style);
    QFETCH(SearchStyle, searchStyle);
    QFETCH(QString, searchText);
    if (!useStyle(style))
        QSKIP("style not installed");
    auto *delegate = new MatchHighlightDelegate;
    ListBox list(nullptr, delegate);
    ListMatchHighlight highlight(list, *delegate);
    list.resize(240, 120);
    list.setRows({QStringLiteral("ItemCount"), QStringLiteral("ItemPrice"), QStringLiteral("ItemPrint")});
    highlight.setBuiltBy(searchText.isEmpty() ? std::nullopt
                                              : std::optional(FunctionSearch{searchText, searchStyle}));
    // No focus frame in the way.
    list.setFocusPolicy(Qt::NoFocus);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    list.setSelectedIndex(1);

    const qreal ratio = list.devicePixelRatioF();
    const QImage image = drawn(list);
    highlight.setBuiltBy(std::nullopt);
    const QImage plain = drawn(list);
    for (int row = 0; row < list.rowCount(); ++row) {
        const QRect band = rowInImage(list, row, ratio);
        const int ink = inkInRow(image, band);
        QVERIFY2(ink > 20, qPrintable(QStringLiteral("row %1: %2 pixels of text").arg(row).arg(ink)));
        // Bold is wider than plain: a bold part drawn whole reaches further.
        const QString text = list.rowText(row);
        const bool bold =
            !searchText.isEmpty()
            && (searchStyle == SearchStyle::FirstLetters ? text.startsWith(searchText, Qt::CaseInsensitive)
                                                         : text.contains(searchText, Qt::CaseInsensitive));
        const int reach = inkRight(image, band);
        const int plainReach = inkRight(plain, band);
        QVERIFY2(
            bold ? reach > plainReach : reach == plainReach,
            qPrintable(
                QStringLiteral("row %1 reaches %2 px, plain %3 px").arg(row).arg(reach).arg(plainReach)));
    }
}

void RowDrawingTest::tallAndDeepLetters_areDrawnWhole_data()
{
    QTest::addColumn<QString>("list");
    for (const char *list : {"lstFunctions", "lstCat", "lstFuncView", "lstDesc"})
        QTest::newRow(list) << list;
}

// Accents on capitals reach above the plain capitals, descenders below the letters on the
// line: in every list, by as much as the font draws them, none cut off at the row's edge.
void RowDrawingTest::tallAndDeepLetters_areDrawnWhole()
{
    QFETCH(QString, list);
    ViewerWindow viewer;
    viewer.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer.window()));
    ListBox &box = viewer.list(qPrintable(list));
    // No focus frame in the way.
    viewer.child<QLineEdit>("txtFuncSearch").setFocus();
    const qreal ratio = box.devicePixelRatioF();
    // The font as drawn on the screen's pixels: hinted at that size.
    QFont onScreen = box.font();
    onScreen.setPixelSize(qRound(QFontInfo(box.font()).pixelSize() * ratio));
    const QFontMetricsF metrics(onScreen);
    // The ink of the two rows, from their tops, and the font's own ink of their texts.
    const auto drawnAndMeasured = [&](const char *first, const char *second) {
        box.setRows({QString::fromUtf8(first), QString::fromUtf8(second)});
        const QImage image = drawn(box);
        return std::tuple(inkedLines(image, rowInImage(box, 0, ratio)),
                          inkedLines(image, rowInImage(box, 1, ratio)),
                          metrics.tightBoundingRect(QString::fromUtf8(first)),
                          metrics.tightBoundingRect(QString::fromUtf8(second)));
    };

    const auto [plain, accented, plainInk, accentedInk] = drawnAndMeasured("UAE", "ÜÅÉ");
    const qreal accentHeight = plainInk.top() - accentedInk.top();
    QVERIFY2(
        plain.first - accented.first >= accentHeight - 1,
        qPrintable(
            QStringLiteral("accents %1 px high of %2").arg(plain.first - accented.first).arg(accentHeight)));

    const auto [onLine, deep, onLineInk, deepInk] = drawnAndMeasured("ace", "gjq");
    const qreal descenderDepth = deepInk.bottom() - onLineInk.bottom();
    QVERIFY2(deep.second - onLine.second >= descenderDepth - 1,
             qPrintable(QStringLiteral("descenders %1 px deep of %2")
                            .arg(deep.second - onLine.second)
                            .arg(descenderDepth)));
}

void RowDrawingTest::focusedList_looksFocused_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("emptyText");

    for (const char *style : kTestedStyles) {
        QTest::addRow("%s, empty", style) << style << QStringList() << -1 << QString();
        QTest::addRow("%s, empty, saying why", style)
            << style << QStringList() << -1 << QStringLiteral("Nothing matches.");
        QTest::addRow("%s, nothing selected", style) << style << QStringList{"one", "two"} << -1 << QString();
        QTest::addRow("%s, a row selected", style) << style << QStringList{"one", "two"} << 1 << QString();
    }
}

// Empty or not, whatever is selected, a list with the focus looks unlike one without, as
// soon as it has the focus, before any key has moved it.
void RowDrawingTest::focusedList_looksFocused()
{
    QFETCH(QString, style);
    QFETCH(QStringList, rows);
    QFETCH(int, selected);
    QFETCH(QString, emptyText);
    if (!useStyle(style))
        QSKIP("style not installed");
    QWidget window;
    auto *list = new ListBox(&window);
    list->setEmptyText(emptyText);
    auto *other = new QLineEdit(&window);
    list->setGeometry(0, 0, 200, 100);
    other->setGeometry(0, 110, 200, 20);
    list->setRows(rows);
    if (selected >= 0)
        list->setSelectedIndex(selected);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    other->setFocus();
    const QImage unfocused = drawn(*list);
    list->setFocus();
    const QImage focused = drawn(*list);

    int differing = 0;
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x)
            differing += focused.pixel(x, y) != unfocused.pixel(x, y) ? 1 : 0;
    }
    QVERIFY2(differing >= 50, qPrintable(QStringLiteral("%1 pixels tell the focus").arg(differing)));
}

QTEST_MAIN(RowDrawingTest)
#include "row_drawing_test.moc"
