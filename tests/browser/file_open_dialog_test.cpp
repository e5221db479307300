// SPDX-License-Identifier: MIT
#include "browser/file_open_dialog.h"
#include "tests/support/file_dialog_parts.h"
#include "tests/support/modal_driver.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

// Qt's own Open dialog as the viewer sets it up: where it opens, under which title, and
// how it answers a name that names no file.
class FileOpenDialogTest : public QObject {
    Q_OBJECT

private slots:
    void show_opensInRequestedFolderUnderTitle_data();
    void show_opensInRequestedFolderUnderTitle();
    void missingName_isAnsweredInPlainText_data();
    void missingName_isAnsweredInPlainText();

private:
    // One folder serves both tests and each of their data rows, so a step has to cope with what an
    // earlier row left in it.
    QTemporaryDir m_dir;
};

namespace {

OpenDialogRequest libraryRequest(const QString &folder)
{
    OpenDialogRequest request;
    request.title = QStringLiteral("Load Function Library");
    request.folder = folder;
    request.filters = {{QStringLiteral("Vorlane Function Viewer Files (*.vfv) "), QStringLiteral("*.vfv")}};
    request.proposedFileName = QStringLiteral("VorlaneJ.vfv");
    // The missing-name test rests on this: it enters a name that names no file and expects a
    // refusal.
    request.fileMustExist = true;
    return request;
}

} // namespace

void FileOpenDialogTest::show_opensInRequestedFolderUnderTitle_data()
{
    QTest::addColumn<bool>("folderGiven");
    QTest::addColumn<bool>("qtRemembersAnother");
    QTest::newRow("the folder asked for") << true << false;
    QTest::newRow("no folder: the working folder") << false << false;
    QTest::newRow("asked for, Qt's last folder elsewhere") << true << true;
    QTest::newRow("working folder, Qt's last folder elsewhere") << false << true;
}

void FileOpenDialogTest::show_opensInRequestedFolderUnderTitle()
{
    QFETCH(bool, folderGiven);
    QFETCH(bool, qtRemembersAnother);
    const QString folder = m_dir.filePath(QStringLiteral("libraries"));
    const QString elsewhere = m_dir.filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QDir().mkpath(elsewhere));
    // Where Qt's own dialog keeps the folder it last showed, in the test's own home.
    QSettings qtSettings(QSettings::UserScope, QStringLiteral("QtProject"));
    // The settings outlast a data row, so a folder remembered for one row would reach the next
    // unless the group is cleared first.
    qtSettings.remove(QStringLiteral("FileDialog"));
    if (qtRemembersAnother)
        qtSettings.setValue(QStringLiteral("FileDialog/lastVisited"), QUrl::fromLocalFile(elsewhere));
    // The change is written out before the dialog is built, so that Qt finds it when it looks for
    // its last folder.
    qtSettings.sync();
    const QString working = QDir::currentPath();
    // What Qt remembers has no part in this: in the fourth row the request has an empty folder and
    // Qt remembers "elsewhere", yet the working folder is expected.
    const QString expected = folderGiven ? folder : working;
    FileOpenDialog dialog(nullptr);
    ModalDriver driver;
    // Registered before show(), which gives its answer once the dialog has closed; the lambda has
    // to close it.
    driver.expect(QStringLiteral("cdlgOpen"), [&](QWidget &modal) {
        QFileDialog &shown = modalAs<QFileDialog>(modal);
        QCOMPARE(shown.windowTitle(), QStringLiteral("Load Function Library"));
        // Canonical paths resolve symbolic links, so a temporary folder reached through a link
        // still compares equal.
        QCOMPARE(QDir(shown.directory()).canonicalPath(), QDir(expected).canonicalPath());
        QCOMPARE(FileDialogParts::fileNameEdit(shown).text(), QStringLiteral("VorlaneJ.vfv"));
        FileDialogParts::pressCancel(shown);
    });

    const OpenDialogAnswer answer = dialog.show(libraryRequest(folderGiven ? folder : QString()));
    QCOMPARE(driver.finish(), QStringList());
    QCOMPARE(answer.outcome, OpenDialogAnswer::Outcome::Cancelled);
}

void FileOpenDialogTest::missingName_isAnsweredInPlainText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("danglingLink");
    // A file name cannot hold a slash, which would split the path, so the closing tag spells its
    // slash as an entity.
    QTest::newRow("dangling link named in markup") << QStringLiteral("<b>x<&#47;b>.vfv") << true;
    QTest::newRow("image of a pipe, no such file") << QStringLiteral("<img src=fifo>.vfv") << false;
    QTest::newRow("line feed in the name") << QStringLiteral("a\nThe file was loaded.vfv") << true;
}

// Qt's own answer takes the name for rich text; the dialog stays open either way.
void FileOpenDialogTest::missingName_isAnsweredInPlainText()
{
    QFETCH(QString, name);
    QFETCH(bool, danglingLink);
    const QString folder = m_dir.filePath(QStringLiteral("hostile"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QLatin1Char('/') + name;
    // QFile::link() fails where the name is already in use. Removing a link takes away the link
    // itself and leaves its target alone.
    QFile::remove(path);
    // Nothing here creates "nowhere", so the link is listed in the folder yet leads to no file.
    if (danglingLink)
        QVERIFY(QFile::link(m_dir.filePath(QStringLiteral("nowhere")), path));
    FileOpenDialog dialog(nullptr);
    ModalDriver driver;
    driver.expect(QStringLiteral("cdlgOpen"), [&](QWidget &modal) {
        QFileDialog &shown = modalAs<QFileDialog>(modal);
        QLineEdit &fileName = FileDialogParts::fileNameEdit(shown);
        fileName.setText(name);
        // Registered before Return is pressed, since the message box comes up and must be answered
        // while that key press is still being handled.
        driver.expect(QStringLiteral("QMessageBox"), [&](QWidget &refusal) {
            QMessageBox &box = modalAs<QMessageBox>(refusal);
            QCOMPARE(box.textFormat(), Qt::PlainText);
            // The label inside the box does the drawing, so its format is checked as well as the
            // box's own.
            const QLabel *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
            QVERIFY(label);
            QCOMPARE(label->textFormat(), Qt::PlainText);
            // A line feed must show as a backslash and an "n", so that the name cannot start a
            // line of its own in the message. The other names hold none and must appear unchanged,
            // tags included.
            QVERIFY2(box.text().contains(QString(name).replace(u'\n', QStringLiteral("\\n"))),
                     qPrintable(box.text()));
            QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
        });
        QTest::keyClick(&fileName, Qt::Key_Return);
        // The refusal closes the message box alone. The Open dialog stays up for another name, so
        // Cancel is needed to end show().
        QVERIFY(shown.isVisible());
        FileDialogParts::pressCancel(shown);
    });

    dialog.show(libraryRequest(folder));
    QCOMPARE(driver.finish(), QStringList());
}

QTEST_MAIN(FileOpenDialogTest)
#include "file_open_dialog_test.moc"
