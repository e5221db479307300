// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// While closed, every read of the given file, by any thread, waits at the gate until it
// opens: a load of a small file then takes as long as a test wants it to. It works by
// putting its own pread in front of the C library's, so a test executable links it and
// no other replacement of pread.
class ReadGate {
public:
    // Closed.
    explicit ReadGate(const QString &fileName);
    // Opens, so that no read waits for a gate that is gone.
    ~ReadGate();
    ReadGate(const ReadGate &) = delete;
    ReadGate &operator=(const ReadGate &) = delete;

    void open();
    // Whether a read has come to the gate while it was closed.
    bool reached() const;
};
