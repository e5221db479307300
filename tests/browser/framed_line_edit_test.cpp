// SPDX-License-Identifier: MIT
#include "tests/support/test_styles.h"
#include "tests/support/viewer_window.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPainter>
#include <QStyleFactory>
#include <QTest>

// The search boxes as drawn on screen, read from their image, under each style a desktop
// may give Qt and with a desktop font taller than they are.
class FramedLineEditTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void searchBox_hasFrameThatFocusChanges_data();
    void searchBox_hasFrameThatFocusChanges();
    void searchBox_showsTallTextWhole_data();
    void searchBox_showsTallTextWhole();

private:
    QFont m_desktopFont;
    QString m_desktopStyle;
};

namespace {

QImage drawn(QWidget &widget)
{
    QImage image = widget.grab().toImage();
    image.setDevicePixelRatio(1);
    return image;
}

// The pixels of the top and bottom two rows, away from the corners; in device pixels, so
// four rows each at twice the scale.
QList<QRgb> edgeRows(const QImage &image, qreal ratio)
{
    const int band = qRound(2 * ratio);
    QList<QRgb> pixels;
    for (int y = 0; y < image.height(); ++y) {
        if (y >= band && y < image.height() - band)
            continue;
        for (int x = 8; x < image.width() - 8; ++x)
            pixels.append(image.pixel(x, y));
    }
    return pixels;
}

// The rows of the image holding anything unlike its right end, in the columns from `left`.
std::pair<int, int> inkedRows(const QImage &image, int left, int right)
{
    int top = image.height();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb background = image.pixel(image.width() - 3, y);
        for (int x = left; x < right; ++x) {
            if (image.pixel(x, y) != background) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return {top, bottom};
}

} // namespace

void FramedLineEditTest::init()
{
    m_desktopFont = QApplication::font();
    m_desktopStyle = QApplication::style()->name();
}

void FramedLineEditTest::cleanup()
{
    QApplication::setFont(m_desktopFont);
    QApplication::setStyle(QStyleFactory::create(m_desktopStyle));
}

void FramedLineEditTest::searchBox_hasFrameThatFocusChanges_data()
{
    QTest::addColumn<QString>("style");
    // Adwaita draws no frame around a box as low as these; Windows one that focus leaves alike.
    for (const char *style : kTestedStyles)
        QTest::newRow(style) << style;
}

void FramedLineEditTest::searchBox_hasFrameThatFocusChanges()
{
    QFETCH(QString, style);
    if (!useStyle(style))
        QSKIP("style not installed");
    ViewerWindow viewer;
    QVERIFY(QTest::qWaitForWindowActive(&viewer.window()));
    QLineEdit &box = viewer.child<QLineEdit>("txtFuncSearch");
    QCOMPARE(box.height(), 19);

    const QImage unfocused = drawn(box);
    const QRgb inside = unfocused.pixel(unfocused.width() / 2, unfocused.height() / 2);
    const QList<QRgb> frame = edgeRows(unfocused, box.devicePixelRatioF());
    const qsizetype framed =
        std::count_if(frame.cbegin(), frame.cend(), [inside](QRgb pixel) { return pixel != inside; });
    QVERIFY2(framed >= frame.size() / 4,
             qPrintable(QStringLiteral("%1 of %2 edge pixels drawn").arg(framed).arg(frame.size())));

    box.setFocus();
    QTRY_VERIFY(box.hasFocus());
    const QList<QRgb> focusedFrame = edgeRows(drawn(box), box.devicePixelRatioF());
    qsizetype changed = 0;
    for (qsizetype at = 0; at < frame.size(); ++at)
        changed += frame[at] != focusedFrame[at] ? 1 : 0;
    QVERIFY2(changed >= frame.size() / 8,
             qPrintable(QStringLiteral("focus changed %1 of %2 edge pixels").arg(changed).arg(frame.size())));
}

void FramedLineEditTest::searchBox_showsTallTextWhole_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("pointSize");
    for (const char *style : {"Fusion", "Adwaita"}) {
        for (int points : {9, 15})
            QTest::addRow("%s, %d pt", style, points) << style << points;
    }
}

// Accents above and descenders below drawn whole: as tall in the box as drawn unclipped.
// The box is read from its sixth column on, clear of a frame's rounded corners.
void FramedLineEditTest::searchBox_showsTallTextWhole()
{
    QFETCH(QString, style);
    QFETCH(int, pointSize);
    if (!useStyle(style))
        QSKIP("style not installed");
    QFont desktop = QApplication::font();
    desktop.setPointSize(pointSize);
    QApplication::setFont(desktop);
    ViewerWindow viewer;
    QLineEdit &box = viewer.child<QLineEdit>("txtFuncSearch");
    const QString text = QStringLiteral("ÉÅgjpqy|");
    box.setText(text);
    QCOMPARE(QFontInfo(box.font()).family(), QFontInfo(desktop).family());

    QImage unclipped(200, 100, QImage::Format_RGB32);
    unclipped.fill(Qt::white);
    {
        QPainter painter(&unclipped);
        painter.setFont(box.font());
        painter.setPen(Qt::black);
        painter.drawText(10, 60, text);
    }
    const auto [wholeTop, wholeBottom] = inkedRows(unclipped, 0, 150);
    const QFontMetrics metrics(box.font());
    const auto [top, bottom] = inkedRows(drawn(box), 6, metrics.horizontalAdvance(text));
    QVERIFY2(bottom - top >= wholeBottom - wholeTop,
             qPrintable(QStringLiteral("text %1 px high in the box, %2 px drawn whole")
                            .arg(bottom - top + 1)
                            .arg(wholeBottom - wholeTop + 1)));
}

QTEST_MAIN(FramedLineEditTest)
#include "framed_line_edit_test.moc"
