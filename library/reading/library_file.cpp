// SPDX-License-Identifier: MIT
#include "library/reading/library_file.h"

#include "library/platform/file_name_bytes.h"
#include "library/words/viewer_text.h"

#include <utility>

// Turns a file name into an open LibraryFile, or into a reason for the user, and passes reads on
// to SystemCalls. The object owns its handle from open() until its destructor closes it.
LibraryFile::Opened LibraryFile::open(const QString &fileName)
{
    const std::optional<QByteArray> bytes = fileNameBytes(fileName);
    if (!bytes)
        return {std::nullopt,
                ViewerText::tr("its name is not valid UTF-8 and more than one file of its folder "
                               "shows under it; give the one to load a name of its own")};
    const SystemCalls::OpenedFile opened = SystemCalls::openForReading(bytes->constData());
    if (opened.error != 0)
        return {std::nullopt, qt_error_string(opened.error)};
    // The handle is already closed in this case, so there is nothing to release.
    if (!opened.ordinary)
        return {std::nullopt, ViewerText::tr("it is not an ordinary file")};
    return {LibraryFile(opened.handle, opened.size), {}};
}

// The source is left with kNoFile, so its destructor does not close the handle that the new object
// now uses; open() relies on this when it moves the file into its result.
LibraryFile::LibraryFile(LibraryFile &&other) noexcept
    : m_handle(std::exchange(other.m_handle, SystemCalls::kNoFile))
    , m_size(other.m_size)
    , m_error(std::move(other.m_error))
{
}

LibraryFile::~LibraryFile()
{
    if (m_handle != SystemCalls::kNoFile)
        SystemCalls::close(m_handle);
}

qint64 LibraryFile::readAt(qint64 offset, char *into, qint64 length)
{
    int error = 0;
    const qint64 read = SystemCalls::readAt(m_handle, offset, into, length, error);
    // Only a failure sets the message; a later successful read leaves it standing.
    if (read < 0)
        m_error = qt_error_string(error);
    return read;
}
