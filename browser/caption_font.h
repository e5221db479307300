// SPDX-License-Identifier: MIT
#pragma once

#include <QList>

class QWidget;

// The window's controls have fixed boxes; a caption must never be cut off. Gives each
// captioned control the largest size of the desktop's font at which its caption fits its
// box, and at a size where it does not, a narrower cut of that font when that fits.
void fitCaptionFonts(const QList<QWidget *> &captioned);
