// SPDX-License-Identifier: MIT
#pragma once

#include "logic/busy_cursor.h"

// The busy cursor as the application's override cursor, over every window of the program.
class OverrideBusyCursor : public BusyCursor {
public:
    void show() override;
    void hide() override;
};
