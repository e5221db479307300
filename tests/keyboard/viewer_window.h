#pragma once

#include "browser/list_box.h"
#include "browser/main_window.h"
#include "library/function_library.h"

#include <QAction>
#include <QFileDialog>

#include <functional>

// The real main window as app/main.cpp builds it, with a shell that ends nothing.
class ViewerWindow {
public:
    ViewerWindow();

    MainWindow &window() { return m_window; }
    template <typename Widget> Widget &child(const char *objectName)
    {
        auto *widget = m_window.findChild<Widget *>(QLatin1String(objectName));
        Q_ASSERT(widget);
        return *widget;
    }
    ListBox &list(const char *objectName) { return child<ListBox>(objectName); }

    // File > Load through the real dialog, started in the folder: `inspect` looks at the
    // dialog as it opens, then Enter confirms the file name it proposes.
    void loadFrom(const QString &folder, const std::function<void(QFileDialog &)> &inspect = {});

private:
    class QuietShell : public ProgramShell {
    public:
        void showAboutWindow() override {}
        void endProgram() override {}
    };

    FunctionLibrary m_library;
    QuietShell m_shell;
    MainWindow m_window;
};

// A library file of the given records, written as VorlaneJ.vfv into the folder.
void writeLibrary(const QString &folder, const QList<FunctionRecord> &records);
