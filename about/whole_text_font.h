// SPDX-License-Identifier: MIT
#pragma once

class QFont;
class QPlainTextEdit;

// A text box of fixed size whose whole text must show without scrolling, at every scale
// factor: gives the box the font at the largest pixel size, from the font's own down to
// a smallest legible one, at which its text, wrapped as the box wraps it, fits its
// height. Fonts scale with the screen but not exactly in step, so this is measured on
// the box as shown.
void fitFontToWholeText(QPlainTextEdit &box, QFont font);
