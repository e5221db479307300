// SPDX-License-Identifier: MIT
#include "override_busy_cursor.h"

#include <QApplication>

// Override cursors stack, so each show() needs one hide() to undo it.
void OverrideBusyCursor::show()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void OverrideBusyCursor::hide()
{
    QApplication::restoreOverrideCursor();
}
