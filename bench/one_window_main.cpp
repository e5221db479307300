// SPDX-License-Identifier: MIT
// The start-up floor: the smallest Qt Widgets program that shows text, one label of the
// viewer's size and title, shown and left to the event loop. Text, because any window
// with some pays for the font database's start.

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QLabel window(QStringLiteral("Vorlane Tarvos Function Viewer"));
    window.setWindowTitle(window.text());
    window.resize(713, 501);
    window.show();
    return QApplication::exec();
}
