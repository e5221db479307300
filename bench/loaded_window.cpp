#include "loaded_window.h"

#include <QAction>
#include <QApplication>

#include <memory>
#include <stdexcept>

LoadedWindow::LoadedWindow(const QString &fileName, Start start) : m_fileName(fileName)
{
    m_program.window().show();
    if (start == Start::Unloaded) {
        QApplication::processEvents();
        return;
    }
    load();
    if (!library().table() || lstFunctions().rowCount() == 0)
        throw std::runtime_error("the window did not load " + fileName.toStdString() + ": "
                                 + m_messageBox.lastMessage.toStdString());
    QApplication::processEvents();
}

void LoadedWindow::load()
{
    control<QAction>("mnuFLoad").trigger();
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
