// SPDX-License-Identifier: MIT
#include "tests/support/viewer_window.h"

#include "tests/support/modal_driver.h"
#include "tests/support/paint_passes.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using Rebuild = void (*)(ViewerWindow &, const QString &folder);
// Lets a data row carry the function that performs the rebuild, so that one test body covers every
// way of refilling a list.
Q_DECLARE_METATYPE(Rebuild)
using InputEvent = void (*)(ViewerWindow &);
// Captureless lambdas convert to this pointer type too, which the data rows below use for short
// events.
Q_DECLARE_METATYPE(InputEvent)

// A list that is emptied and refilled shows its new rows from the first one and from their
// left edge, whichever way it was rebuilt and wherever the old rows were scrolled to.
class ListRebuildTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    // Dropping the window after each data row keeps scroll positions and search texts from
    // reaching the next one.
    void cleanup() { m_viewer.reset(); }
    void rebuiltList_showsItsFirstRowsFromTheLeft_data();
    void rebuiltList_showsItsFirstRowsFromTheLeft();
    void inputEvent_paintsTheWindowOnce_data();
    void inputEvent_paintsTheWindowOnce();

private:
    QTemporaryDir m_folder;
    std::unique_ptr<ViewerWindow> m_viewer;
};

namespace {

// Long enough to scroll down and sideways in every list.
QString longText(int lines)
{
    QString text;
    for (int line = 0; line < lines; ++line)
        text += QStringLiteral("line %1 ").arg(line) + QString(line == lines / 2 ? 3000 : 10, u'x')
                + QStringLiteral("\r\n");
    return text;
}

// Two long categories, then many of one function each.
QList<FunctionRecord> libraryRecords()
{
    QList<FunctionRecord> records;
    // Indexes 0 to 149 are "Big", 150 to 299 "Bulk", and 300 to 499 get a category each, "Cat300"
    // to "Cat499". That makes 202 categories, and either long category alone overfills the
    // function list.
    for (int index = 0; index < 500; ++index) {
        const QString category = index < 150   ? QStringLiteral("Big")
                                 : index < 300 ? QStringLiteral("Bulk")
                                               : QStringLiteral("Cat%1").arg(index);
        // Names are padded to three digits, "F000" to "F499". Descriptions have 20 or 21 lines and
        // texts 60 or 61, by even or odd index, so neighbouring functions never have the same
        // number of lines.
        records.append({{},
                        category,
                        QStringLiteral("F%1").arg(index, 3, 10, QLatin1Char('0')),
                        longText(20 + index % 2),
                        longText(60 + index % 2),
                        {}});
    }
    return records;
}

int rowOf(ViewerWindow &viewer, const char *list, const QString &text)
{
    // Gives -1 if no row has this text, so callers must ask for a row that exists.
    return int(viewer.rows(list).indexOf(text));
}

void clickOtherFunction(ViewerWindow &viewer, const QString &)
{
    // init() has clicked row 0, so row 1 is a different function and both text lists must be
    // refilled.
    viewer.clickRow("lstFunctions", 1);
}

void typeFunctionSearch(ViewerWindow &viewer, const QString &)
{
    // Every function name starts with F, so the search rebuilds the list but leaves it long enough
    // to scroll.
    QTest::keyClick(&viewer.child<QLineEdit>("txtFuncSearch"), Qt::Key_F);
}

void typeCategorySearch(ViewerWindow &viewer, const QString &)
{
    // The letter occurs in the 200 "Cat" names but not in "Big" or "Bulk", so the list changes and
    // is still too long to fit.
    QTest::keyClick(&viewer.child<QLineEdit>("txtCatSearch"), Qt::Key_C);
}

void switchFilterOff(ViewerWindow &viewer, const QString &)
{
    QTest::mouseClick(&viewer.child<QCheckBox>("chkCat"), Qt::LeftButton);
}

void clickOtherCategory(ViewerWindow &viewer, const QString &)
{
    // The row is looked up by name, so the click does not depend on the order of the categories.
    viewer.clickRow("lstCat", rowOf(viewer, "lstCat", QStringLiteral("Bulk")));
}

void loadAgain(ViewerWindow &viewer, const QString &folder)
{
    QCOMPARE(viewer.loadFrom(folder), QString());
}

void cancelLoad(ViewerWindow &viewer, const QString &)
{
    ModalDriver driver;
    // The handler is registered before load() is called, because the dialog has to be answered
    // while load() is still running.
    driver.expect(QStringLiteral("cdlgOpen"), [](QWidget &modal) { modalAs<QDialog>(modal).reject(); });
    QCOMPARE(viewer.load(driver), QString());
}

void scrollToEnd(ListBox &list)
{
    // A list without wide rows has a horizontal maximum of 0, so its bar simply stays at 0.
    for (QScrollBar *bar : {list.verticalScrollBar(), list.horizontalScrollBar()})
        bar->setValue(bar->maximum());
}

} // namespace

void ListRebuildTest::initTestCase()
{
    QVERIFY(m_folder.isValid());
    writeLibrary(m_folder.path(), libraryRecords());
}

// Loaded, the first function shown: every list has rows to scroll.
void ListRebuildTest::init()
{
    m_viewer = std::make_unique<ViewerWindow>();
    QCOMPARE(m_viewer->loadFrom(m_folder.path()), QString());
    m_viewer->clickRow("lstFunctions", 0);
}

void ListRebuildTest::rebuiltList_showsItsFirstRowsFromTheLeft_data()
{
    QTest::addColumn<Rebuild>("rebuild");
    QTest::addColumn<QString>("list");
    // Only the text and description lists have a 3000-character row; function and category names
    // are short.
    QTest::addColumn<bool>("scrollsSideways");

    QTest::newRow("function click: text") << Rebuild(clickOtherFunction) << "lstFuncView" << true;
    QTest::newRow("function click: description") << Rebuild(clickOtherFunction) << "lstDesc" << true;
    QTest::newRow("keystroke: functions") << Rebuild(typeFunctionSearch) << "lstFunctions" << false;
    QTest::newRow("keystroke: categories") << Rebuild(typeCategorySearch) << "lstCat" << false;
    QTest::newRow("filter") << Rebuild(switchFilterOff) << "lstFunctions" << false;
    QTest::newRow("category click") << Rebuild(clickOtherCategory) << "lstFunctions" << false;
    // A load leaves the function shown as it was.
    QTest::newRow("load: functions") << Rebuild(loadAgain) << "lstFunctions" << false;
    QTest::newRow("load: categories") << Rebuild(loadAgain) << "lstCat" << false;
    QTest::newRow("cancelled load") << Rebuild(cancelLoad) << "lstFunctions" << false;
}

void ListRebuildTest::rebuiltList_showsItsFirstRowsFromTheLeft()
{
    QFETCH(Rebuild, rebuild);
    QFETCH(QString, list);
    QFETCH(bool, scrollsSideways);
    ListBox &box = m_viewer->list(qPrintable(list));
    scrollToEnd(box);
    // Guards the test itself: had the list not been scrolled away first, finding it at 0
    // afterwards would prove nothing.
    QVERIFY(box.verticalScrollBar()->value() > 0);
    QCOMPARE(box.horizontalScrollBar()->value() > 0, scrollsSideways);

    rebuild(*m_viewer, m_folder.path());

    // The new rows must overfill the list as well, since a bar with no range could only stand at
    // 0.
    QVERIFY(box.verticalScrollBar()->maximum() > 0);
    QCOMPARE(box.verticalScrollBar()->value(), 0);
    QCOMPARE(box.horizontalScrollBar()->value(), 0);
    // Checks what is really at the top left corner, not just what the scroll bars report.
    QCOMPARE(box.indexAt(QPoint(1, 1)).row(), 0);
}

namespace {

QPoint middleOf(QWidget &widget)
{
    return widget.rect().center();
}

QPoint rowCentre(ListBox &list, int row)
{
    // The point is in viewport coordinates, so the press below goes to the list's viewport and not
    // to the list.
    return list.visualRect(list.model()->index(row, 0)).center();
}

} // namespace

void ListRebuildTest::inputEvent_paintsTheWindowOnce_data()
{
    QTest::addColumn<InputEvent>("before");
    QTest::addColumn<InputEvent>("event");

    const auto nothing = [](ViewerWindow &) {};
    // A press without the release: the two are separate events, and each has to be painted once.
    // The same lambda later prepares the row that measures the release.
    const auto pressCheckBox = [](ViewerWindow &viewer) {
        auto &box = viewer.child<QCheckBox>("chkCat");
        QTest::mousePress(&box, Qt::LeftButton, {}, middleOf(box));
    };
    QTest::newRow("check box pressed") << InputEvent(nothing) << InputEvent(pressCheckBox);
    QTest::newRow("check box released, filter off")
        << InputEvent(pressCheckBox) << InputEvent([](ViewerWindow &viewer) {
               auto &box = viewer.child<QCheckBox>("chkCat");
               QTest::mouseRelease(&box, Qt::LeftButton, {}, middleOf(box));
           });
    QTest::newRow("letter typed") << InputEvent(nothing) << InputEvent([](ViewerWindow &viewer) {
        // keyPress() and not keyClick(), which would add a release and so measure two events.
        QTest::keyPress(&viewer.child<QLineEdit>("txtFuncSearch"), Qt::Key_F);
    });
    QTest::newRow("category row pressed") << InputEvent(nothing) << InputEvent([](ViewerWindow &viewer) {
        ListBox &list = viewer.list("lstCat");
        QTest::mousePress(list.viewport(), Qt::LeftButton, {}, rowCentre(list, 1));
    });
    QTest::newRow("End in the functions") << InputEvent(nothing) << InputEvent([](ViewerWindow &viewer) {
        QTest::keyPress(&viewer.list("lstFunctions"), Qt::Key_End);
    });
}

// Whatever one event changes is painted together: a window that painted part of it at
// once and the rest later would show a state between the two.
void ListRebuildTest::inputEvent_paintsTheWindowOnce()
{
    QFETCH(InputEvent, before);
    QFETCH(InputEvent, event);
    before(*m_viewer);
    PaintPasses passes(m_viewer->window());
    // The count is ignored here: the call lets painting left over from loading and from `before`
    // finish, and restart() then clears it, so only the event below is counted.
    passes.passesWhenIdle();
    passes.restart();

    event(*m_viewer);

    // Exactly one: 0 would mean that the event changed nothing on screen, 2 that its changes were
    // painted in parts.
    QCOMPARE(passes.passesWhenIdle(), 1);
}

QTEST_MAIN(ListRebuildTest)
#include "list_rebuild_test.moc"
