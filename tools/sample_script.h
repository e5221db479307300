// SPDX-License-Identifier: MIT
#pragma once

#include "library/table/function_record.h"

#include <QList>
#include <QString>

#include <stdexcept>

// A line of a sample script that fits none of its statements.
class SampleScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the line-based sample script format described at the top of
// samples/vorlane_script.txt into library records, in script order.
//   "[Math]" "function Abs" "| int Abs(v)" "> Absolute value."
//     => {Category "Math", Name "Abs", FunctionText "int Abs(v)\r\n", Description "Absolute value.\r\n"}
QList<FunctionRecord> parseSampleScript(const QString &script);
