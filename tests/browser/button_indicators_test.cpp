// SPDX-License-Identifier: MIT
#include "tests/support/test_styles.h"
#include "tests/support/viewer_window.h"

#include <QCheckBox>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTest>

#include <memory>

// The option buttons' and the check box's boxes are fixed and low: what the style draws
// for them, circle, box and caption, must stay inside, under every style checked and at
// any scale factor (which scales the drawing, not the boxes' device-independent sizes).
class ButtonIndicatorsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { m_defaultStyle = QApplication::style()->name(); }
    void cleanup() { QApplication::setStyle(QStyleFactory::create(m_defaultStyle)); }
    void button_isDrawnInsideItsBox_data();
    void button_isDrawnInsideItsBox();

private:
    QString m_defaultStyle;
};

namespace {

// Room above and below the box: the style's drawing is not clipped to it here.
constexpr int kRoom = 20;

// The button as its style draws it, on a transparent image with room around the box.
QImage drawnWithRoom(const QAbstractButton &button)
{
    const qreal ratio = button.devicePixelRatioF();
    QImage image((QSizeF(button.width(), button.height() + 2 * kRoom) * ratio).toSize(),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.translate(0, kRoom);
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.state |= button.isChecked() ? QStyle::State_On : QStyle::State_Off;
    const bool radio = qobject_cast<const QRadioButton *>(&button);
    button.style()->drawControl(radio ? QStyle::CE_RadioButton : QStyle::CE_CheckBox, &option, &painter,
                                &button);
    return image;
}

// The rows of the image that hold any ink, in device-independent pixels from the box's top.
std::pair<qreal, qreal> inkedRows(const QImage &image)
{
    int first = image.height();
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0) {
                first = qMin(first, y);
                last = y;
                break;
            }
        }
    }
    const qreal ratio = image.devicePixelRatio();
    return {first / ratio - kRoom, (last + 1) / ratio - kRoom};
}

} // namespace

void ButtonIndicatorsTest::button_isDrawnInsideItsBox_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("objectName");

    for (const char *style : kTestedStyles) {
        for (const char *button : {"optSearch1", "optSearch2", "chkCat"})
            QTest::addRow("%s, %s", style, button) << style << button;
    }
}

void ButtonIndicatorsTest::button_isDrawnInsideItsBox()
{
    QFETCH(QString, style);
    QFETCH(QString, objectName);
    if (!useStyle(style))
        QSKIP("style not installed");
    ViewerWindow viewer;
    QAbstractButton &button = viewer.child<QAbstractButton>(qPrintable(objectName));

    const auto [top, bottom] = inkedRows(drawnWithRoom(button));
    QVERIFY2(bottom > top, "nothing drawn");
    QVERIFY2(top >= 0 && bottom <= button.height(),
             qPrintable(QStringLiteral("drawn from %1 to %2 in a box %3 high")
                            .arg(top)
                            .arg(bottom)
                            .arg(button.height())));
}

QTEST_MAIN(ButtonIndicatorsTest)
#include "button_indicators_test.moc"
