#include "tests/support/viewer_window.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

// The option buttons' and the check box's boxes are fixed and low: what the style draws
// in them must stay inside, at any scale factor (which scales the drawing, not the boxes'
// device-independent sizes).
class OptionCirclesTest : public QObject {
    Q_OBJECT

private slots:
    void indicator_liesInsideItsBox_data();
    void indicator_liesInsideItsBox();

private:
    ViewerWindow m_viewer;
};

void OptionCirclesTest::indicator_liesInsideItsBox_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QStyle::SubElement>("indicator");

    QTest::newRow("optSearch1") << "optSearch1" << QStyle::SE_RadioButtonIndicator;
    QTest::newRow("optSearch2") << "optSearch2" << QStyle::SE_RadioButtonIndicator;
    QTest::newRow("chkCat") << "chkCat" << QStyle::SE_CheckBoxIndicator;
}

void OptionCirclesTest::indicator_liesInsideItsBox()
{
    QFETCH(QString, objectName);
    QFETCH(QStyle::SubElement, indicator);

    QAbstractButton &button = m_viewer.child<QAbstractButton>(qPrintable(objectName));
    QStyleOptionButton option;
    option.initFrom(&button);
    const QRect drawn = button.style()->subElementRect(indicator, &option, &button);
    QVERIFY2(!drawn.isEmpty(), "no indicator drawn");
    // A pixel to spare at the bottom: scaled drawing rounds outwards.
    QVERIFY2(button.rect().adjusted(0, 0, 0, -1).contains(drawn),
             qPrintable(QStringLiteral("indicator at y %1, height %2, in a box %3 high")
                            .arg(drawn.y())
                            .arg(drawn.height())
                            .arg(button.height())));
}

QTEST_MAIN(OptionCirclesTest)
#include "option_circles_test.moc"
