#pragma once

#include <QList>

class QWidget;

// The window's controls have fixed boxes; a caption must never be cut off. Gives the
// container the largest size of a narrow sans font at which every captioned control's
// text fits its box.
void fitCaptionFont(QWidget &container, const QList<QWidget *> &captioned);
