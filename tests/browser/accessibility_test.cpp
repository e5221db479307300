// SPDX-License-Identifier: MIT
#include "tests/support/viewer_window.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <memory>

namespace {

// Qt makes the interface when it is first asked for and keeps it in its own cache, so callers must
// not delete it, nor use the reference once the object is gone. qFatal ends the process, which is
// why the result needs no null check.
QAccessibleInterface &accessibleOf(QObject &object)
{
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(&object);
    if (!interface)
        qFatal("%s has no accessible interface", qPrintable(object.objectName()));
    return *interface;
}

QStringList objectNames(const QList<QAccessibleInterface *> &interfaces)
{
    QStringList names;
    // An interface need not stand for a QObject. It then gives an empty name instead of being left
    // out, so positions in the result match those in the input. The pointers themselves must not
    // be null.
    for (const QAccessibleInterface *interface : interfaces)
        names.append(interface->object() ? interface->object()->objectName() : QString());
    return names;
}

// Everything in the tree below the interface that reports the focus, rows included.
QStringList focusedBelow(QAccessibleInterface &root)
{
    QStringList focused;
    // The walk goes depth first and names an object before its descendants: a focused list comes
    // before its focused row. The root's own state is not looked at, only what lies below it.
    for (int at = 0; at < root.childCount(); ++at) {
        QAccessibleInterface *child = root.child(at);
        if (!child)
            continue;
        if (child->state().focused)
            focused.append(child->text(QAccessible::Name));
        focused += focusedBelow(*child);
    }
    return focused;
}

} // namespace

// What a screen reader learns of the main window: through QAccessible, as it does.
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test and each data row, so rows, searches and loaded libraries do not carry
    // over. References got through control() end with the window in cleanup().
    void init() { m_viewer = std::make_unique<ViewerWindow>(); }
    void cleanup() { m_viewer.reset(); }

    void control_hasNameRoleAndDescription_data();
    void control_hasNameRoleAndDescription();
    void controls_areReadInTabOrder();
    void label_namesTheControlItCaptions_data();
    void label_namesTheControlItCaptions();
    void listRows_areListItemsNamedByTheirText();
    void searchBoxMovingTheSelection_leavesOneObjectFocused_data();
    void searchBoxMovingTheSelection_leavesOneObjectFocused();
    void texts_arePlainAndEachListKeepsItsDescription();
    void emptyFunctionList_isDescribedByWhyItIsEmpty();

private:
    QAccessibleInterface &control(const char *objectName)
    {
        return accessibleOf(m_viewer->child<QWidget>(objectName));
    }

    std::unique_ptr<ViewerWindow> m_viewer;
};

void AccessibilityTest::control_hasNameRoleAndDescription_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("described");

    // The object name serves twice, as the tag of the data row and as the value the test looks the
    // control up by, so it must be unique in this table.
    const auto row = [](const char *objectName, QAccessible::Role role, const char *name, bool described) {
        QTest::newRow(objectName) << QString::fromLatin1(objectName) << role << QString::fromLatin1(name)
                                  << described;
    };
    row("lstFunctions", QAccessible::List, "Functions", true);
    row("Label1_0", QAccessible::StaticText, "Functions:", false);
    row("lstCat", QAccessible::List, "Categories", true);
    row("optSearch1", QAccessible::RadioButton, "First Letters", true);
    row("optSearch2", QAccessible::RadioButton, "InStr", true);
    row("Label1_2", QAccessible::StaticText, "Search Style:", false);
    row("txtFuncSearch", QAccessible::EditableText, "Function search", true);
    row("txtCatSearch", QAccessible::EditableText, "Category search", true);
    row("chkCat", QAccessible::CheckBox, "Categories:", true);
    row("lstFuncView", QAccessible::List, "The function", true);
    row("Label1_1", QAccessible::StaticText, "The Function:", false);
    row("lstDesc", QAccessible::List, "Description", true);
    row("Label1_3", QAccessible::StaticText, "Vorlane description of Function (if exists)", false);
}

void AccessibilityTest::control_hasNameRoleAndDescription()
{
    QFETCH(QString, objectName);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(bool, described);

    QAccessibleInterface &interface = control(qPrintable(objectName));
    QCOMPARE(interface.role(), role);
    QCOMPARE(interface.text(QAccessible::Name), name);
    const QString description = interface.text(QAccessible::Description);
    // Compared both ways: a control marked false must have no description at all, so a label that
    // gains one fails here too.
    QCOMPARE(!description.isEmpty(), described);
    // The limit of 80 characters keeps what is read aloud short; a longer description is printed
    // with the failure.
    QVERIFY2(description.size() <= 80, qPrintable(description));
}

// Reading the window from start to end meets the controls in the order Tab visits them,
// each label where it stands in that order.
void AccessibilityTest::controls_areReadInTabOrder()
{
    QAccessibleInterface &client = accessibleOf(m_viewer->child<QWidget>("client"));
    QList<QAccessibleInterface *> children;
    for (int at = 0; at < client.childCount(); ++at)
        children.append(client.child(at));
    // The whole list is compared, so a control that is added to or missing from the client area
    // fails as well as one out of order.
    QCOMPARE(objectNames(children),
             QStringList({"lstFunctions", "Label1_0", "lstCat", "optSearch1", "optSearch2", "Label1_2",
                          "txtFuncSearch", "txtCatSearch", "chkCat", "lstFuncView", "Label1_1", "lstDesc",
                          "Label1_3"}));
}

void AccessibilityTest::label_namesTheControlItCaptions_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("captioned");

    QTest::newRow("Functions:") << "Label1_0"
                                << "lstFunctions";
    // The label stands before two option buttons but is tied to the first alone; the test wants
    // exactly one target for each label.
    QTest::newRow("Search Style:") << "Label1_2"
                                   << "optSearch1";
    QTest::newRow("The Function:") << "Label1_1"
                                   << "lstFuncView";
    QTest::newRow("description") << "Label1_3"
                                 << "lstDesc";
}

void AccessibilityTest::label_namesTheControlItCaptions()
{
    QFETCH(QString, label);
    QFETCH(QString, captioned);

    QList<QAccessibleInterface *> labelled;
    // A relation is a pair of the interface at its other end and the kind of relation; only the
    // interface matters here, as the filter has already picked the kind.
    for (const auto &relation : control(qPrintable(label)).relations(QAccessible::Labelled))
        labelled.append(relation.first);
    QCOMPARE(objectNames(labelled), QStringList({captioned}));
}

void AccessibilityTest::listRows_areListItemsNamedByTheirText()
{
    ListBox &list = m_viewer->list("lstCat");
    // The second row looks like markup on purpose: its name must come back with the tags as typed,
    // neither rendered nor stripped.
    list.setRows({QStringLiteral("Actors"), QStringLiteral("<b>Bold</b>")});
    QAccessibleInterface &interface = control("lstCat");

    QCOMPARE(interface.childCount(), 2);
    QAccessibleInterface *row = interface.child(1);
    QVERIFY(row);
    QCOMPARE(row->role(), QAccessible::ListItem);
    QCOMPARE(row->text(QAccessible::Name), QStringLiteral("<b>Bold</b>"));
    QCOMPARE(row->parent(), &interface);
    // child() and indexOfChild() must undo each other, and asking for the same row again must give
    // the same interface, so that a client can compare pointers.
    QCOMPARE(interface.indexOfChild(row), 1);
    QCOMPARE(interface.child(1), row);
    // With two rows the valid indexes are 0 and 1; one past the end and one before the start must
    // both give null.
    QCOMPARE(interface.child(2), nullptr);
    QCOMPARE(interface.child(-1), nullptr);
    // Both rect() and childAt() work in screen coordinates, so the centre of a row's rectangle has
    // to lead back to that row.
    QCOMPARE(interface.childAt(row->rect().center().x(), row->rect().center().y()), row);
}

void AccessibilityTest::searchBoxMovingTheSelection_leavesOneObjectFocused_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("list");

    QTest::newRow("functions") << "txtFuncSearch"
                               << "lstFunctions";
    QTest::newRow("categories") << "txtCatSearch"
                                << "lstCat";
}

// Both lists have a current row; the box that steers one keeps the focus, and it alone
// reports it. A row reports it while its own list has the focus.
void AccessibilityTest::searchBoxMovingTheSelection_leavesOneObjectFocused()
{
    QFETCH(QString, box);
    QFETCH(QString, list);
    MainWindow &window = m_viewer->window();
    window.activateWindow();
    // Widgets have the focus only in the active window, so without this wait no object might
    // report it.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The categories first: a click on one rebuilds the function list.
    for (const char *name : {"lstCat", "lstFunctions"}) {
        ListBox &each = m_viewer->list(name);
        each.setRows({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
        // Starting from row 0 gives the Down key one step to make: the steered list must end at
        // row 1, which is "two".
        each.setSelectedIndex(0);
    }
    QWidget &searchBox = m_viewer->child<QWidget>(qPrintable(box));
    searchBox.setFocus();

    // The key goes to the search box, not to the list. The list's selection moves while the focus
    // stays where it was.
    QTest::keyClick(&searchBox, Qt::Key_Down);

    QCOMPARE(m_viewer->list(qPrintable(list)).selectedIndex(), 1);
    QAccessibleInterface &whole = accessibleOf(window);
    QCOMPARE(focusedBelow(whole), QStringList{control(qPrintable(box)).text(QAccessible::Name)});
    m_viewer->list(qPrintable(list)).setFocus();
    // With the focus on the list itself, two names are expected: the list's, then that of its
    // current row, in the order the walk meets them.
    QCOMPARE(focusedBelow(whole), QStringList({control(qPrintable(list)).text(QAccessible::Name), "two"}));
}

// Clicked rows become the lists' tool tips, which are rich text; what a screen reader reads
// stays plain, and each list's description its own.
void AccessibilityTest::texts_arePlainAndEachListKeepsItsDescription()
{
    QTemporaryDir folder;
    writeLibrary(folder.path(), {{{},
                                  QStringLiteral("Stats"),
                                  QStringLiteral("GetHealth"),
                                  QStringLiteral("Health.\r"),
                                  QStringLiteral("GetHealth()\r"),
                                  {}}});
    QMap<QString, QString> before;
    // Read from the widgets' property and not through QAccessible, because an empty function list
    // reports there why it is empty instead of its own description.
    for (const char *list : {"lstFunctions", "lstCat", "lstFuncView", "lstDesc"})
        before.insert(QLatin1String(list), m_viewer->child<QWidget>(list).accessibleDescription());
    QCOMPARE(m_viewer->loadFrom(folder.path()), QString());
    m_viewer->clickRow("lstFunctions", 0);
    m_viewer->clickRow("lstFuncView", 0);
    // Makes sure of the premise: had the clicks left a plain tool tip, the search for markup below
    // would pass without proving anything.
    QVERIFY(Qt::mightBeRichText(m_viewer->child<QWidget>("lstFunctions").toolTip()));

    QAccessibleInterface &client = accessibleOf(m_viewer->child<QWidget>("client"));
    for (int at = 0; at < client.childCount(); ++at) {
        QAccessibleInterface &child = *client.child(at);
        // Qt's own widget interface falls back on the tool tip when a widget has no accessible
        // description, one way markup could reach a reader.
        for (const QAccessible::Text kind : {QAccessible::Name, QAccessible::Description}) {
            const QString text = child.text(kind);
            QVERIFY2(!text.contains(u'<'),
                     qPrintable(child.object()->objectName() + QStringLiteral(": ") + text));
        }
    }
    for (auto list = before.cbegin(); list != before.cend(); ++list)
        QCOMPARE(control(qPrintable(list.key())).text(QAccessible::Description), list.value());
}

// The events that tell a screen reader of each change are checked over AT-SPI
// (scripts/accessibility_check.sh): Qt passes none on without a screen reader.
void AccessibilityTest::emptyFunctionList_isDescribedByWhyItIsEmpty()
{
    const QString own = m_viewer->child<QWidget>("lstFunctions").accessibleDescription();
    // Asks the interface anew on each call, so every comparison below sees the state of the list
    // at that moment.
    const auto description = [this] { return control("lstFunctions").text(QAccessible::Description); };
    QCOMPARE(description(), QStringLiteral("No library loaded yet. Choose File > Load to open one."));

    QTemporaryDir folder;
    writeLibrary(folder.path(), {{{}, QStringLiteral("Stats"), QStringLiteral("GetHealth"), {}, {}, {}}});
    QCOMPARE(m_viewer->loadFrom(folder.path()), QString());
    QCOMPARE(description(), own);

    auto &search = m_viewer->child<QLineEdit>("txtFuncSearch");
    // There is no "x" in "GetHealth", so the only function is filtered out whether the search
    // looks at first letters or anywhere in the name.
    search.setText(QStringLiteral("x"));
    QCOMPARE(description(), QStringLiteral("No function matches the search."));
    // Wherever the focus is, a notification says it as it appears, once the keystroke is over.
    auto *notice = m_viewer->list("lstFunctions").findChild<QWidget *>(QStringLiteral("emptyListNotice"));
    QVERIFY(notice);
    // The list's description changes at once, but the notice follows later from the event loop,
    // hence the retrying comparison here and again when it goes.
    QTRY_COMPARE(accessibleOf(*notice).text(QAccessible::Name),
                 QStringLiteral("No function matches the search."));
    QVERIFY(notice->isVisible());
    QCOMPARE(accessibleOf(*notice).role(), QAccessible::Notification);
    search.clear();
    // Clearing the search brings the row back, so the reason must give way to the list's own
    // description.
    QCOMPARE(description(), own);
    QTRY_VERIFY(!notice->isVisible());
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
