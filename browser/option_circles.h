#pragma once

#include <QList>

class QRadioButton;

// An option button's box can be lower than the style's circle, which then loses its
// bottom edge. Draws the circle no higher than the box allows, with a pixel to spare for
// the rounding of scaled drawing.
void fitOptionCircles(const QList<QRadioButton *> &options);
