// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// One function of a library file, its six texts in file order.
struct FunctionRecord {
    QString LeadText;
    QString Category;
    QString Name;
    QString Description;
    QString FunctionText;
    QString TailText;
};
