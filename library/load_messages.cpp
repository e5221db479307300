// SPDX-License-Identifier: MIT
#include "load_messages.h"

#include "library/words/counted_words.h"
#include "library/words/shown_file_name.h"
#include "library/words/viewer_text.h"

#include <QFileInfo>

#include <new>

namespace {

// Megabytes as file managers count them, so that a size in a message is the one the user
// saw in the open dialog or the file manager.
constexpr qint64 kMegabyte = 1000 * 1000;

// Rounds up, so that a small file is not shown as 0 MB: 1 byte gives 1, 1000000 gives 1, 1000001
// gives 2. Only 0 gives 0.
qint64 wholeMegabytes(qint64 bytes)
{
    return (bytes + kMegabyte - 1) / kMegabyte;
}

} // namespace

QString notEnoughMemoryToLoad(const QString &fileName)
{
    // QFileInfo reports a size of 0 for a file that no longer exists, and the message then says 0
    // MB.
    const qint64 megabytes = wholeMegabytes(QFileInfo(fileName).size());
    return ViewerText::tr("There is not enough memory to load \"%1\" (%2 MB).")
        .arg(shownFileName(fileName), groupedNumber(megabytes));
}

// The need is rounded up and the available memory down, so that a narrow shortfall still shows:
// 5200000 needed against 5100000 available reads as 6 MB and 5 MB, not as two equal numbers.
QString notEnoughMemoryToLoad(const QString &fileName, qint64 bytesNeeded, qint64 bytesAvailable)
{
    return ViewerText::tr("There is not enough memory to load \"%1\" (needs %2 MB, %3 MB available).")
        .arg(shownFileName(fileName), groupedNumber(wholeMegabytes(bytesNeeded)),
             groupedNumber(bytesAvailable / kMegabyte));
}

QString failedToLoad(const QString &fileName, const std::exception &error)
{
    // The cast also matches classes derived from std::bad_alloc, such as
    // std::bad_array_new_length.
    if (dynamic_cast<const std::bad_alloc *>(&error))
        return notEnoughMemoryToLoad(fileName);
    return ViewerText::tr("\"%1\" cannot be loaded: %2.")
        .arg(shownFileName(fileName), QString::fromLocal8Bit(error.what()));
}

QString failedToOpen(const QString &fileName, const QString &reason)
{
    // Both texts go into one arg() call, which replaces the markers in a single pass: a file name
    // that contains "%2" is kept as it is.
    return ViewerText::tr("\"%1\" cannot be opened: %2.").arg(shownFileName(fileName), reason);
}

QString failedToRead(const QString &fileName, const ReadResult &read)
{
    switch (read.failure) {
    case ReadResult::Failure::NotALibrary:
        return ViewerText::tr("\"%1\" is not a function library file: %2.")
            .arg(shownFileName(fileName), read.detail);
    case ReadResult::Failure::Damaged:
        return ViewerText::tr("\"%1\" is damaged: %2.").arg(shownFileName(fileName), read.detail);
    case ReadResult::Failure::NotEnoughMemory:
        return notEnoughMemoryToLoad(fileName, read.bytesNeeded, read.bytesAvailable);
    // These have no wording of their own and share the message after the switch.
    case ReadResult::Failure::Unreadable:
    case ReadResult::Failure::Cancelled:
    case ReadResult::Failure::None:
        break;
    }
    return ViewerText::tr("\"%1\" cannot be read: %2.").arg(shownFileName(fileName), read.detail);
}
