// SPDX-License-Identifier: MIT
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
    // A load may go on after the menu's action returns; it has ended when the busy cursor
    // is gone and its handlers have run.
    while (QApplication::overrideCursor() != nullptr)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void LoadedWindow::load(const QString &fileName)
{
    m_fileName = fileName;
    // The dialog gets its answer before load() triggers the menu action.
    m_openDialog.answerWith(fileName);
    load();
}

void LoadedWindow::setCategoryFilter(bool on)
{
    auto &box = control<QCheckBox>("chkCat");
    // A click toggles the box, so it is sent only when the state differs.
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
        // The old window goes before the new one is built, so their libraries do not share memory.
        // If the constructor throws, the cache stays empty and the next call tries again.
        window.reset();
        window = std::make_unique<LoadedWindow>(fileName);
    }
    return *window;
}

void closeLoadedWindow()
{
    // References handed out by loadedWindow end here.
    cachedWindow().reset();
}
