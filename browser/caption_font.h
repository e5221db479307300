// SPDX-License-Identifier: MIT
#pragma once

#include <QList>

class QWidget;

// The window's controls have fixed boxes; a caption must never be cut off, and captions side
// by side read alike. Gives every captioned control one size of its font, the largest at
// which every caption fits its box; a caption that does not fit at that size in the font as
// it is gets a narrower cut of it.
void fitCaptionFonts(const QList<QWidget *> &captioned);
