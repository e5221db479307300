// SPDX-License-Identifier: MIT
#pragma once

// Qt ends a program whose windowing platform cannot start (no display over ssh, in a
// service) with a page of advice and abort(), which dumps core. While the guard lives,
// that failure is one line on stderr naming the platform tried, and exit status 1.
// What Qt says on the way is held back until the start has succeeded, then said.
class PlatformFailureGuard {
public:
    PlatformFailureGuard();
    ~PlatformFailureGuard() { started(); }
    // Says what was held back and hands Qt's messages back to their handler.
    void started();
    PlatformFailureGuard(const PlatformFailureGuard &) = delete;
    PlatformFailureGuard &operator=(const PlatformFailureGuard &) = delete;
};
