// SPDX-License-Identifier: MIT
#pragma once

#include "library/reading/library_reader.h"

#include <QString>

#include <exception>

// What the user reads of a load that failed: each message names the file, and says first
// what the failure means, then the detail.

// The message of a load that ran out of memory.
QString notEnoughMemoryToLoad(const QString &fileName);
// The message of a load refused because the table would need more memory than there is.
QString notEnoughMemoryToLoad(const QString &fileName, qint64 bytesNeeded, qint64 bytesAvailable);
// The message of a load that threw: running out of memory is told as above, anything else
// names the file and what was thrown.
QString failedToLoad(const QString &fileName, const std::exception &error);
// The message of a file that could not be opened, with the system's reason.
QString failedToOpen(const QString &fileName, const QString &reason);
// The message of a read that did not give a table.
QString failedToRead(const QString &fileName, const ReadResult &read);
