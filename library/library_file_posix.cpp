// Linux, macOS and the BSDs: a descriptor, opened without waiting, and pread.

#include "library_file.h"

#include <QFile>

#include <cerrno>
#include <cstring>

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
    // O_CLOEXEC keeps the descriptor from passing to programs this process starts.
    const int descriptor = ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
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
        return notAnOrdinaryFile();
    }
    return {LibraryFile(descriptor, status.st_size), {}};
}

LibraryFile::~LibraryFile()
{
    if (m_handle != kNoHandle)
        ::close(static_cast<int>(m_handle));
}

// pread() may deliver less than asked, so the loop goes on behind what has arrived. A result below
// length means the file ended early, which the library reader reports as a file that became
// shorter; -1 means an error, even if some bytes had arrived before it.
qint64 LibraryFile::readAt(qint64 offset, char *into, qint64 length)
{
    qint64 done = 0;
    while (done < length) {
        const ssize_t read = ::pread(static_cast<int>(m_handle), into + done,
                                     static_cast<size_t>(length - done), static_cast<off_t>(offset + done));
        if (read == 0)
            break;
        if (read < 0) {
            // A signal came before any byte was read: the same piece is asked for again.
            if (errno == EINTR)
                continue;
            m_error = systemError(errno);
            return -1;
        }
        done += read;
    }
    return done;
}
