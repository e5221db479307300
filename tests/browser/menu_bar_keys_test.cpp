// SPDX-License-Identifier: MIT
#include "tests/support/test_styles.h"
#include "tests/support/viewer_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

// The menus from the keyboard, on the real window, under each style a desktop may give Qt.
class MenuBarKeysTest : public QObject {
    Q_OBJECT

private slots:
    void f10_opensFileMenu_escapeGivesFocusBack_data();
    void f10_opensFileMenu_escapeGivesFocusBack();
    void alt_opensMenusWhereTheStyleAllowsIt_data() { f10_opensFileMenu_escapeGivesFocusBack_data(); }
    void alt_opensMenusWhereTheStyleAllowsIt();
};

namespace {

// The menu F10 opened, once its window is active: the offscreen platform activates it a
// moment after it shows, and would take the focus from the window after it closed.
QMenu *pressF10(QWidget &control)
{
    QTest::keyClick(&control, Qt::Key_F10);
    const auto menuActive = [] {
        const QWidget *popup = QApplication::activePopupWidget();
        return popup && QGuiApplication::focusWindow() == popup->windowHandle();
    };
    return QTest::qWaitFor(menuActive) ? qobject_cast<QMenu *>(QApplication::activePopupWidget()) : nullptr;
}

} // namespace

void MenuBarKeysTest::f10_opensFileMenu_escapeGivesFocusBack_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("focused");
    // Adwaita turns Alt navigation off: F10 is its users' only way to the menus.
    for (const char *style : kTestedStyles) {
        for (const char *control : {"lstFunctions", "txtFuncSearch"})
            QTest::addRow("%s, from %s", style, control) << style << control;
    }
}

void MenuBarKeysTest::f10_opensFileMenu_escapeGivesFocusBack()
{
    QFETCH(QString, style);
    QFETCH(QString, focused);
    if (!useStyle(style))
        QSKIP("style not installed");
    ViewerWindow viewer;
    QVERIFY(QTest::qWaitForWindowActive(&viewer.window()));
    QWidget &control = viewer.child<QWidget>(qPrintable(focused));
    control.setFocus();

    QMenu *file = pressF10(control);
    QVERIFY(file);
    QCOMPARE(file->objectName(), QStringLiteral("mnuFile"));
    // The menu's entries from the keyboard too: Down moves to Load.
    QTest::keyClick(file, Qt::Key_Down);
    QCOMPARE(file->activeAction()->objectName(), QStringLiteral("mnuFLoad"));

    QTest::keyClick(file, Qt::Key_Escape);
    QTRY_COMPARE(QApplication::focusWidget(), &control);
    QVERIFY(!QApplication::activePopupWidget());
    // The keys reach the control again, not the menu bar.
    file = pressF10(control);
    QVERIFY(file);
    QTest::keyClick(file, Qt::Key_Escape);
    QTRY_COMPARE(QApplication::focusWidget(), &control);
}

// Alt, then Down: Qt's own way, which the style turns on or off.
void MenuBarKeysTest::alt_opensMenusWhereTheStyleAllowsIt()
{
    QFETCH(QString, style);
    QFETCH(QString, focused);
    if (!useStyle(style))
        QSKIP("style not installed");
    if (!QApplication::style()->styleHint(QStyle::SH_MenuBar_AltKeyNavigation))
        QSKIP("the style turns Alt navigation off");
    ViewerWindow viewer;
    QVERIFY(QTest::qWaitForWindowActive(&viewer.window()));
    QWidget &control = viewer.child<QWidget>(qPrintable(focused));
    control.setFocus();

    QTest::keyClick(&control, Qt::Key_Alt);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QCOMPARE(QApplication::activePopupWidget()->objectName(), QStringLiteral("mnuFile"));
}

QTEST_MAIN(MenuBarKeysTest)
#include "menu_bar_keys_test.moc"
