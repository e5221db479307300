// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>

// The one translation context of what the user reads from outside the windows' own
// classes: the reader's and the load's messages, counts, the empty lists' texts and the
// load's progress. lupdate reads each as ViewerText::tr("...").
class ViewerText {
    Q_DECLARE_TR_FUNCTIONS(ViewerText)
};
