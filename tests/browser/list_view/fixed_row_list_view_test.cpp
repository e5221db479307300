// SPDX-License-Identifier: MIT
#include "browser/list_view/fixed_row_list_view.h"
#include "tests/support/list_view_oracle.h"

#include <QStringListModel>
#include <QTest>

#include <functional>

// The list view pages, scrolls to the current row and sets its scroll range itself, at
// the cost of the rows on screen: here it is held against a plain QListView over the
// same rows, both driven by the same keys, wheel and clicks and resized, step by step.
// Where the list goes when given new rows is its own choice, not QListView's.
class FixedRowListViewTest : public QObject {
    Q_OBJECT
private slots:
    void sameInput_showsWhatQListViewShows_data();
    void sameInput_showsWhatQListViewShows();
};

namespace {

// As a count of rows: as many as the list shows whole.
constexpr int kFull = 1'000'000;

using Step = std::function<void(QAbstractItemView &)>;

Step key(Qt::Key key)
{
    return [key](QAbstractItemView &view) { QTest::keyClick(&view, key); };
}

// "Down*3 PageDown Wheel+2 Click50 Taller-30": keys by name, repeated; wheel notches
// down or up; a click halfway down the viewport; the list 30 pixels lower.
QList<std::pair<QString, Step>> stepsOf(const QString &script)
{
    const QHash<QString, Qt::Key> keys{
        {QStringLiteral("Down"), Qt::Key_Down},         {QStringLiteral("Up"), Qt::Key_Up},
        {QStringLiteral("PageDown"), Qt::Key_PageDown}, {QStringLiteral("PageUp"), Qt::Key_PageUp},
        {QStringLiteral("Home"), Qt::Key_Home},         {QStringLiteral("End"), Qt::Key_End},
    };
    QList<std::pair<QString, Step>> steps;
    for (const QString &word : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList parts = word.split(QLatin1Char('*'));
        const int times = parts.size() > 1 ? parts[1].toInt() : 1;
        Step step;
        if (parts[0].startsWith(QLatin1String("Taller"))) {
            const int pixels = parts[0].mid(6).toInt();
            step = [pixels](QAbstractItemView &view) { view.resize(view.width(), view.height() + pixels); };
        } else if (parts[0].startsWith(QLatin1String("Click"))) {
            // At a height of the viewport, in hundredths: 99 is the row its bottom cuts.
            const int percent = parts[0].mid(5).toInt();
            step = [percent](QAbstractItemView &view) {
                const QRect area = view.viewport()->rect();
                QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                                  QPoint(area.width() / 2, area.height() * percent / 100));
            };
        } else if (parts[0].startsWith(QLatin1String("Wheel"))) {
            const int notches = parts[0].mid(5).toInt();
            step = [notches](QAbstractItemView &view) { turnWheel(view, notches); };
        } else if (keys.contains(parts[0])) {
            step = key(keys[parts[0]]);
        } else {
            qFatal("no such step: %s", qPrintable(parts[0]));
        }
        for (int time = 0; time < times; ++time)
            steps.append({QStringLiteral("%1 (%2 of %3)").arg(parts[0]).arg(time + 1).arg(times), step});
    }
    return steps;
}

QStringList numberedRows(int count)
{
    QStringList rows;
    for (int row = 0; row < count; ++row)
        rows.append(QStringLiteral("Row %1").arg(row));
    return rows;
}

} // namespace

void FixedRowListViewTest::sameInput_showsWhatQListViewShows_data()
{
    QTest::addColumn<int>("rows");   // kFull and more: the rows the list shows whole, and more
    QTest::addColumn<int>("height"); // of the list, frame included
    QTest::addColumn<QString>("script");

    // Heights that hold a whole number of rows and ones that show the last row in part;
    // rows that just fill the list, and one more than it shows whole.
    for (int height : {120, 127, 200}) {
        for (int rows : {3, 40, 1000, kFull, kFull + 1}) {
            const QByteArray count =
                rows >= kFull ? "full + " + QByteArray::number(rows - kFull) : QByteArray::number(rows);
            const QByteArray size = count + " rows, " + QByteArray::number(height) + " high";
            QTest::newRow(size + ": Down past the bottom") << rows << height << "Down*45 Up*12";
            QTest::newRow(size + ": pages") << rows << height << "Down PageDown*6 PageUp*3 Down*4 PageUp*5";
            QTest::newRow(size + ": Home and End")
                << rows << height << "End Up*2 Home Down*2 End PageUp Home";
            QTest::newRow(size + ": clicks")
                << rows << height << "Click50 Click99 Down Click2 End Click99 Up";
            QTest::newRow(size + ": resized")
                << rows << height << "End Taller-30 Up Taller+45 End Taller+17 Home";
            QTest::newRow(size + ": wheel")
                << rows << height << "Down Wheel+1 Wheel+3 Down Wheel-2 End Wheel-1 Down";
        }
    }
}

void FixedRowListViewTest::sameInput_showsWhatQListViewShows()
{
    QFETCH(int, rows);
    QFETCH(int, height);
    QFETCH(QString, script);
    FixedRowListView list;
    QStringListModel model(numberedRows(1));
    list.setModel(&model);
    list.setEditTriggers(QAbstractItemView::NoEditTriggers);
    list.resize(160, height);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    if (rows >= kFull)
        rows += list.viewport()->height() / list.visualRect(model.index(0)).height() - kFull;
    model.setStringList(numberedRows(rows));
    ListViewOracle oracle(list);
    QVERIFY(QTest::qWaitForWindowExposed(&oracle.view()));
    // Whichever took the focus made its first row current: both start from it selected.
    const QModelIndex first = model.index(0);
    list.selectionModel()->setCurrentIndex(first, QItemSelectionModel::ClearAndSelect);
    oracle.setCurrentRow(0);
    QCOMPARE(list.visualRect(first).height(),
             oracle.view().visualRect(oracle.view().model()->index(0, 0)).height());
    QCOMPARE(list.viewport()->size(), oracle.view().viewport()->size());
    QCOMPARE(shownState(list), shownState(oracle.view()));

    for (const auto &[name, step] : stepsOf(script)) {
        step(list);
        step(oracle.view());
        QVERIFY2(shownState(list) == shownState(oracle.view()),
                 qPrintable(QStringLiteral("after %1:\n   list %2\n   Qt's %3")
                                .arg(name, shownState(list), shownState(oracle.view()))));
    }
}

QTEST_MAIN(FixedRowListViewTest)
#include "fixed_row_list_view_test.moc"
