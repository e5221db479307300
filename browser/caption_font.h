#pragma once

#include <QList>

class QRadioButton;
class QWidget;

// The window's controls have fixed boxes; a caption must never be cut off. Gives the
// container the largest size of a narrow sans font at which every captioned control's
// text fits its box.
void fitCaptionFont(QWidget &container, const QList<QWidget *> &captioned);

// An option button's box can be lower than the style's circle, which then loses its
// bottom edge. Draws the circle no higher than the box allows, with a pixel to spare for
// the rounding of scaled drawing.
void fitOptionCircles(const QList<QRadioButton *> &options);
