// Windows: CreateFileW, a check of what was opened, ReadFile at an offset.

#include "library_file.h"

#include <QDir>

#include <algorithm>

#include <windows.h>

namespace {

QString lastSystemError()
{
    return qt_error_string(static_cast<int>(::GetLastError()));
}

HANDLE handleOf(qintptr handle)
{
    return reinterpret_cast<HANDLE>(handle);
}

} // namespace

LibraryFile::Opened LibraryFile::open(const QString &fileName)
{
    const QString nativeName = QDir::toNativeSeparators(fileName);
    // Others may go on reading, writing, renaming or deleting the file; a folder opens
    // too (backup semantics), so that it is refused as what it is.
    const HANDLE handle = ::CreateFileW(reinterpret_cast<const wchar_t *>(nativeName.utf16()), GENERIC_READ,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return {std::nullopt, lastSystemError()};
    const auto refuse = [handle](Opened opened) {
        ::CloseHandle(handle);
        return opened;
    };
    // A pipe, a console or another device is no ordinary file.
    if (::GetFileType(handle) != FILE_TYPE_DISK)
        return refuse(notAnOrdinaryFile());
    FILE_STANDARD_INFO standard{};
    if (!::GetFileInformationByHandleEx(handle, FileStandardInfo, &standard, sizeof standard))
        return refuse({std::nullopt, lastSystemError()});
    if (standard.Directory)
        return refuse(notAnOrdinaryFile());
    return {LibraryFile(reinterpret_cast<qintptr>(handle), standard.EndOfFile.QuadPart), {}};
}

LibraryFile::~LibraryFile()
{
    if (m_handle != kNoHandle)
        ::CloseHandle(handleOf(m_handle));
}

qint64 LibraryFile::readAt(qint64 offset, char *into, qint64 length)
{
    // ReadFile takes at most a DWORD of bytes at once.
    constexpr qint64 kLargestRead = qint64(1) << 30;
    qint64 done = 0;
    while (done < length) {
        OVERLAPPED at{};
        at.Offset = static_cast<DWORD>(offset + done);
        at.OffsetHigh = static_cast<DWORD>((offset + done) >> 32);
        DWORD read = 0;
        const auto wanted = static_cast<DWORD>(std::min(length - done, kLargestRead));
        if (!::ReadFile(handleOf(m_handle), into + done, wanted, &read, &at)) {
            if (::GetLastError() == ERROR_HANDLE_EOF)
                break;
            m_error = lastSystemError();
            return -1;
        }
        if (read == 0)
            break;
        done += read;
    }
    return done;
}
