// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>
#include <QString>

// Where the reader takes its bytes from: a library file opened for the load, or bytes
// already in memory. The reader asks only for the bytes it needs, in order.
class ByteSource {
public:
    virtual ~ByteSource() = default;

    // The size the source reports; a file may still become shorter while it is read.
    virtual qint64 size() const = 0;
    // Reads up to length bytes at offset; fewer where the source ends, -1 on a read error.
    virtual qint64 readAt(qint64 offset, char *into, qint64 length) = 0;
    // Why the last read failed.
    virtual QString errorString() const = 0;
};

// Bytes in memory, for the fuzzer and for tests of the reader alone.
class MemorySource : public ByteSource {
public:
    explicit MemorySource(QByteArrayView bytes) : m_bytes(bytes) {}

    qint64 size() const override { return m_bytes.size(); }
    qint64 readAt(qint64 offset, char *into, qint64 length) override;
    QString errorString() const override { return {}; }

private:
    QByteArrayView m_bytes;
};
