// SPDX-License-Identifier: MIT
#pragma once

#include <QList>

class QAbstractButton;

// An option button's or check box's box can be lower than the style's circle or box,
// which then loses its edges. Draws the indicator, as the style draws it, scaled down to
// the box's height with a pixel to spare for the rounding of scaled drawing.
void fitIndicators(const QList<QAbstractButton *> &buttons);
