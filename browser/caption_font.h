// SPDX-License-Identifier: MIT
#pragma once

#include <QList>

class QWidget;

// The window's controls have fixed boxes; a caption must never be cut off, and captions side
// by side read alike. Gives every captioned control one size of its font, the largest at
// which every caption fits its box; only where none fits even at the smallest size, all
// take a narrower cut of the font, at the largest size at which all fit in it.
void fitCaptionFonts(const QList<QWidget *> &captioned);
