/*
 * Opens a file for reading, refuses it unless it is a regular file, and serves reads at given
 * offsets. Failures come back as the system's text: from open() in its result, from readAt() as -1
 * with m_error set.
 */
#include "library_file.h"

#include "file_name_bytes.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

LibraryFile::Opened LibraryFile::open(const QString &fileName)
{
    // Without O_NONBLOCK, opening a FIFO that has no writer would block before fstat() could
    // refuse it.
    const int descriptor = ::open(fileNameBytes(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return {std::nullopt, systemError(errno)};
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        // Saved first, because close() may overwrite errno.
        const int error = errno;
        ::close(descriptor);
        return {std::nullopt, systemError(error)};
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return {std::nullopt, QCoreApplication::translate("LibraryFile", "it is not an ordinary file")};
    }
    return {LibraryFile(descriptor, status.st_size), {}};
}

// The source is left with -1, so that only one of the two destructors closes the descriptor.
LibraryFile::LibraryFile(LibraryFile &&other) noexcept
    : m_descriptor(std::exchange(other.m_descriptor, -1))
    , m_size(other.m_size)
    , m_error(std::move(other.m_error))
{
}

LibraryFile::~LibraryFile()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

qint64 LibraryFile::readAt(qint64 offset, char *into, qint64 length)
{
    qint64 done = 0;
    while (done < length) {
        const ssize_t read =
            ::pread(m_descriptor, into + done, static_cast<size_t>(length - done), offset + done);
        // End of file: the caller gets a count below length, not an error.
        if (read == 0)
            break;
        if (read < 0) {
            if (errno == EINTR)
                continue;
            m_error = systemError(errno);
            return -1;
        }
        done += read;
    }
    return done;
}
