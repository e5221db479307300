#pragma once

class ListBox;
class QLineEdit;
class QRadioButton;
class QWidget;

// The main window's widgets that keyboard use and copying work on.
struct KeyboardAndCopyWidgets {
    ListBox &lstFunctions;
    ListBox &lstCat;
    ListBox &lstFuncView;
    ListBox &lstDesc;
    QLineEdit &txtFuncSearch;
    QLineEdit &txtCatSearch;
    const QRadioButton &optSearch1;
};

// Working from the keyboard beside a script editor: the search boxes steer their lists,
// Ctrl+L goes to the function search, Enter from there to the function's text, every
// list copies, and the function list shows what matched the function search.
void addKeyboardAndCopy(QWidget &window, const KeyboardAndCopyWidgets &widgets);
