// SPDX-License-Identifier: MIT
#include "browser/list_view/rows_model.h"
#include "library/table/row_texts.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

// The list box's rows as Qt's views see them: a flat model that Qt's own model checker
// accepts through every kind of filling, each row's text and number where it comes from.
class RowsModelTest : public QObject {
    Q_OBJECT

private slots:
    void everyFilling_isAProperModelWithTheRowsGiven();
};

void RowsModelTest::everyFilling_isAProperModelWithTheRowsGiven()
{
    RowsModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    const auto texts = std::make_shared<const StringListTexts>(QStringList{"zero", "one", "two", "three"});

    model.setRows({QStringLiteral("a"), QStringLiteral("b")});
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.data(model.index(1)), QVariant(QStringLiteral("b")));
    QCOMPARE(model.pickedIndex(1), -1);

    model.setPickedRows(texts, std::make_shared<const std::vector<int>>(std::vector<int>{1, 3}));
    QCOMPARE(model.rows(), (QStringList{"one", "three"}));
    QCOMPARE(model.pickedIndex(1), 3);
    QCOMPARE(model.rowText(2), QString());

    model.setAllRows(texts);
    QCOMPARE(model.rows(), (QStringList{"zero", "one", "two", "three"}));
    QCOMPARE(model.pickedIndex(2), 2);
    QCOMPARE(model.flags(model.index(0)).testFlag(Qt::ItemIsEditable), false);
    QCOMPARE(model.rowCount(model.index(0)), 0);

    model.setRows({});
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(resets.size(), 4);
}

QTEST_GUILESS_MAIN(RowsModelTest)
#include "rows_model_test.moc"
