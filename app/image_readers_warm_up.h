// SPDX-License-Identifier: MIT
#pragma once

// Loads Qt's image format plugins on a thread of the pool while the window is built. The
// menu bar reads its overflow button's icon as it is created, and Qt opens every image
// plugin to learn which one reads it: on the main thread that was most of the menus' cost
// before the first frame. The window icon, read once that frame is out, finds them loaded
// too. Needs a QGuiApplication.
void warmUpImageReaders();
