#include "browser/control_adapters.h"
#include "browser/list_box.h"

#include <QApplication>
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

private:
    QString m_defaultStyle;
};

namespace {

// The styles checked: Qt's own and the one GNOME users install so that Qt matches.
const char *const kStyles[] = {"Fusion", "Windows", "Adwaita", "Adwaita-Dark"};

// Gives the application the style for the rest of the test; false when it is not installed.
bool useStyle(const QString &name)
{
    QStyle *style = QStyleFactory::create(name);
    if (!style)
        return false;
    QApplication::setStyle(style);
    return true;
}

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

    for (const char *style : kStyles) {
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
    ListBox list;
    ListMatchHighlight highlight(list);
    list.resize(240, 120);
    list.setRows({QStringLiteral("ItemCount"), QStringLiteral("ItemPrice"), QStringLiteral("ItemPrint")});
    highlight.setBuiltBy(searchText.isEmpty() ? std::nullopt
                                              : std::optional(FunctionSearch{searchText, searchStyle}));
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    list.selectRow(1);

    const QImage image = drawn(list);
    for (int row = 0; row < list.rowCount(); ++row) {
        const int ink = inkInRow(image, rowInImage(list, row, list.devicePixelRatioF()));
        QVERIFY2(ink > 20, qPrintable(QStringLiteral("row %1: %2 pixels of text").arg(row).arg(ink)));
    }
}

QTEST_MAIN(RowDrawingTest)
#include "row_drawing_test.moc"
