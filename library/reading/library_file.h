// SPDX-License-Identifier: MIT
#pragma once

#include "library/platform/system_calls.h"
#include "library/reading/byte_source.h"

#include <optional>

// A library file, open from the moment it is chosen until its records are read. What is
// checked is the file that was opened, not its name: a name can point to something else
// by the time it is opened.
class LibraryFile : public ByteSource {
public:
    struct Opened;
    // Opens without waiting (a named pipe would wait for a writer) and refuses anything
    // but an ordinary file.
    static Opened open(const QString &fileName);

    LibraryFile(LibraryFile &&other) noexcept;
    LibraryFile &operator=(LibraryFile &&) = delete;
    ~LibraryFile() override;

    qint64 size() const override { return m_size; }
    qint64 readAt(qint64 offset, char *into, qint64 length) override;
    QString errorString() const override { return m_error; }

private:
    LibraryFile(SystemCalls::FileHandle handle, qint64 size) : m_handle(handle), m_size(size) {}

    SystemCalls::FileHandle m_handle;
    qint64 m_size;
    QString m_error;
};

struct LibraryFile::Opened {
    std::optional<LibraryFile> file;
    // Why it was not opened: the system's reason, or that it is no ordinary file.
    QString error;
};
