// SPDX-License-Identifier: MIT
#include "about/about_window.h"
#include "app/desktop_identity.h"
#include "tests/support/viewer_window.h"

#include <QGuiApplication>
#include <QIcon>
#include <QTest>

namespace {

// The icon's frame colour, alone below the page it frames.
const QColor kFrameColour(0x1f, 0x4e, 0x5f);

QImage iconImage(const QWidget &window, int size)
{
    return window.windowIcon().pixmap(QSize(size, size)).toImage();
}

} // namespace

class DesktopIdentityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void desktopFileName_isTheInstalledEntrysName();
    void windows_showTheProgramsIcon_data();
    void windows_showTheProgramsIcon();
};

// The icon comes once the first window has painted.
void DesktopIdentityTest::initTestCase()
{
    QWidget first;
    presentAsInstalledProgram(first);
    QVERIFY(QGuiApplication::windowIcon().isNull());
    first.show();
    QTRY_VERIFY(!QGuiApplication::windowIcon().isNull());
}

void DesktopIdentityTest::desktopFileName_isTheInstalledEntrysName()
{
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("vorlane-function-viewer"));
}

// Drawn from the SVG at every size a desktop asks for, not a scaled bitmap or a blank one.
void DesktopIdentityTest::windows_showTheProgramsIcon_data()
{
    QTest::addColumn<int>("size");
    for (const int size : {16, 32, 48, 256})
        QTest::addRow("%d px", size) << size;
}

void DesktopIdentityTest::windows_showTheProgramsIcon()
{
    QFETCH(int, size);

    ViewerWindow viewer;
    AboutWindow about;
    for (const QWidget *window : {static_cast<QWidget *>(&viewer.window()), static_cast<QWidget *>(&about)}) {
        const QImage image = iconImage(*window, size);
        QCOMPARE(image.size(), QSize(size, size));
        QCOMPARE(image.pixelColor(size / 2, size * 7 / 8), kFrameColour);
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    }
}

QTEST_MAIN(DesktopIdentityTest)
#include "desktop_identity_test.moc"
