#include "loaded_window.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QTimer>

#include <memory>
#include <stdexcept>

namespace {

// Called before the dialog runs its own event loop; the answer comes from within it.
void answerOpenDialogWith(const QString &fileName)
{
    QTimer::singleShot(0, [fileName] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            qFatal("no open dialog came up");
        dialog->selectFile(fileName);
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

} // namespace

LoadedWindow::LoadedWindow(const QString &fileName) : m_fileName(fileName), m_window(m_library, m_shell)
{
    m_window.show();
    answerOpenDialogWith(fileName);
    m_window.findChild<QAction *>(QStringLiteral("mnuFLoad"))->trigger();
    if (!m_library.table() || lstFunctions().rowCount() == 0)
        throw std::runtime_error("the window did not load " + fileName.toStdString());
    QApplication::processEvents();
}

void LoadedWindow::setCategoryFilter(bool on)
{
    auto &box = control<QCheckBox>("chkCat");
    if (box.isChecked() != on)
        box.click();
}

void LoadedWindow::setSearchStyleFirstLetters(bool firstLetters)
{
    control<QRadioButton>(firstLetters ? "optSearch1" : "optSearch2").click();
}

namespace {

std::unique_ptr<LoadedWindow> &cachedWindow()
{
    static std::unique_ptr<LoadedWindow> window;
    return window;
}

} // namespace

LoadedWindow &loadedWindow(const QString &fileName)
{
    std::unique_ptr<LoadedWindow> &window = cachedWindow();
    if (!window || window->fileName() != fileName) {
        window.reset();
        window = std::make_unique<LoadedWindow>(fileName);
    }
    return *window;
}

void closeLoadedWindow()
{
    cachedWindow().reset();
}
