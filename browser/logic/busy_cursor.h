// SPDX-License-Identifier: MIT
#pragma once

// Tells the user that the program is at work and takes no input for now; the window
// shows it as the mouse cursor.
class BusyCursor {
public:
    virtual ~BusyCursor() = default;
    virtual void show() = 0;
    virtual void hide() = 0;
};

// Shows the busy cursor for as long as it lives, so that every way out of a long task,
// an exception included, restores the cursor.
class BusyCursorGuard {
public:
    explicit BusyCursorGuard(BusyCursor &cursor) : m_cursor(cursor) { m_cursor.show(); }
    ~BusyCursorGuard() { m_cursor.hide(); }
    BusyCursorGuard(const BusyCursorGuard &) = delete;
    BusyCursorGuard &operator=(const BusyCursorGuard &) = delete;

private:
    BusyCursor &m_cursor;
};
