// SPDX-License-Identifier: MIT
#include "test_styles.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

// Creates the style by its name and hands it to the application, which then owns it.
bool useStyle(const QString &name)
{
    QStyle *style = QStyleFactory::create(name);
    if (!style)
        return false;
    QApplication::setStyle(style);
    return true;
}
