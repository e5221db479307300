// SPDX-License-Identifier: MIT
#include "tests/support/file_dialog_parts.h"
#include "tests/support/viewer_window.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

// The sample library as a newcomer meets it: started in its folder, File > Load and
// one Enter.
class SampleLibraryTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void loadWithOneEnter_listsTheSample();
};

// The dialog remembers the last folder it showed in Qt's own settings; one left there
// by another program must not win over the folder the viewer starts in.
void SampleLibraryTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QSettings(QSettings::UserScope, QStringLiteral("QtProject"))
        .setValue(QStringLiteral("FileDialog/lastVisited"), QUrl::fromLocalFile(QDir::tempPath()).toString());
}

void SampleLibraryTest::loadWithOneEnter_listsTheSample()
{
    const QString sampleFolder = QFileInfo(QStringLiteral(VFV_SAMPLE_LIBRARY)).absolutePath();
    // The run command starts the viewer beside the sample.
    QVERIFY(QDir::setCurrent(sampleFolder));
    ViewerWindow viewer;
    QString openedIn;
    QString proposed;

    const QString problems = viewer.loadFrom(sampleFolder, [&](QFileDialog &dialog) {
        openedIn = dialog.directory().absolutePath();
        proposed = FileDialogParts::fileNameEdit(dialog).text();
    });

    QCOMPARE(problems, QString());
    QCOMPARE(openedIn, sampleFolder);
    QCOMPARE(proposed, QStringLiteral("VorlaneJ.vfv"));
    QCOMPARE(viewer.list("lstCat").rowCount(), 12);
    QCOMPARE(viewer.list("lstCat").rowText(0), QStringLiteral("Actors"));
    QVERIFY(viewer.list("lstFunctions").rowCount() > 5);
    QTest::mouseClick(&viewer.child<QCheckBox>("chkCat"), Qt::LeftButton);
    ListBox &functions = viewer.list("lstFunctions");
    QCOMPARE(functions.rowCount(), 156);

    for (int row = 0; row < functions.rowCount(); ++row) {
        if (functions.rowText(row) == QLatin1String("ItemPrice"))
            functions.setSelectedIndex(row);
    }
    QCOMPARE(viewer.list("lstFuncView").rowCount(), 2);
    QVERIFY(viewer.list("lstDesc").rowText(0).endsWith(QStringLiteral("costs 5 € in the game's")));
}

QTEST_MAIN(SampleLibraryTest)
#include "sample_library_test.moc"
