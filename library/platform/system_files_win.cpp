// SPDX-License-Identifier: MIT
// Windows: CreateFileW, a check of what was opened, ReadFile at an offset.

#include "library/platform/system_calls.h"

#include <algorithm>
#include <string>

#include <windows.h>

namespace SystemCalls {
namespace {

std::wstring wideName(const char *utf8Name)
{
    const int length = ::MultiByteToWideChar(CP_UTF8, 0, utf8Name, -1, nullptr, 0);
    std::wstring name(static_cast<std::size_t>(length > 0 ? length : 1), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8Name, -1, name.data(), length);
    return name;
}

HANDLE handleOf(FileHandle handle)
{
    return reinterpret_cast<HANDLE>(handle);
}

OpenedFile closedAgain(HANDLE handle, int error)
{
    ::CloseHandle(handle);
    return {.error = error};
}

} // namespace

OpenedFile openForReading(const char *utf8Name)
{
    // Others may go on reading, writing, renaming or deleting the file. A folder opens
    // too (backup semantics), so that it is refused as what it is.
    const HANDLE handle = ::CreateFileW(wideName(utf8Name).c_str(), GENERIC_READ,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return {.error = static_cast<int>(::GetLastError())};
    // A pipe, a console or another device is no ordinary file.
    if (::GetFileType(handle) != FILE_TYPE_DISK)
        return closedAgain(handle, 0);
    FILE_STANDARD_INFO standard{};
    if (!::GetFileInformationByHandleEx(handle, FileStandardInfo, &standard, sizeof standard))
        return closedAgain(handle, static_cast<int>(::GetLastError()));
    if (standard.Directory)
        return closedAgain(handle, 0);
    return {.handle = reinterpret_cast<FileHandle>(handle),
            .size = standard.EndOfFile.QuadPart,
            .ordinary = true};
}

void close(FileHandle handle)
{
    ::CloseHandle(handleOf(handle));
}

std::int64_t readAt(FileHandle handle, std::int64_t offset, char *into, std::int64_t length, int &error)
{
    // ReadFile takes at most a DWORD of bytes at once.
    constexpr std::int64_t kLargestRead = std::int64_t(1) << 30;
    std::int64_t done = 0;
    while (done < length) {
        OVERLAPPED at{};
        at.Offset = static_cast<DWORD>(offset + done);
        at.OffsetHigh = static_cast<DWORD>((offset + done) >> 32);
        DWORD read = 0;
        // In parentheses: windows.h may define a macro min.
        const auto wanted = static_cast<DWORD>((std::min)(length - done, kLargestRead));
        if (!::ReadFile(handleOf(handle), into + done, wanted, &read, &at)) {
            if (::GetLastError() == ERROR_HANDLE_EOF)
                break;
            error = static_cast<int>(::GetLastError());
            return -1;
        }
        if (read == 0)
            break;
        done += read;
    }
    return done;
}

} // namespace SystemCalls
