// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>

// Layouts are given in twips (1/1440 inch), 15 to a device-independent pixel.
constexpr int fromTwips(int twips)
{
    return twips / 15;
}

constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return {fromTwips(left), fromTwips(top), fromTwips(width), fromTwips(height)};
}
