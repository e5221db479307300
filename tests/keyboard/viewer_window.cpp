#include "viewer_window.h"

#include "tests/support/library_bytes.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace {

// The dialog runs its own event loop; a timer inside that loop finds it.
void whenFileDialogOpens(const std::function<void(QFileDialog &)> &act)
{
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer->stop();
        timer->deleteLater();
        act(*dialog);
    });
    timer->start();
}

} // namespace

ViewerWindow::ViewerWindow() : m_window(m_library, m_shell)
{
    m_window.show();
}

void ViewerWindow::loadFrom(const QString &folder, const std::function<void(QFileDialog &)> &inspect)
{
    QDir::setCurrent(folder);
    whenFileDialogOpens([inspect](QFileDialog &dialog) {
        if (inspect)
            inspect(dialog);
        QTest::keyClick(dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit")), Qt::Key_Return);
    });
    child<QAction>("mnuFLoad").trigger();
    // A desktop gives the window back its activation when the dialog closes; offscreen
    // nobody does.
    m_window.activateWindow();
}

void writeLibrary(const QString &folder, const QList<FunctionRecord> &records)
{
    LibraryBytes bytes;
    for (const FunctionRecord &record : records)
        bytes.add(record);
    if (!writeBytesToFile(folder + QStringLiteral("/VorlaneJ.vfv"), bytes.bytes()))
        qFatal("cannot write the test library");
}
