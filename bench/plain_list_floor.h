// SPDX-License-Identifier: MIT
#pragma once

class QListView;

// The repaint of a list that none of the viewer's code draws: a plain QListView of the
// same size, font and style, holding the rows the viewer's list shows on screen, with the
// same row selected. Its median of a few repaints, in seconds.
double plainListRepaintSeconds(const QListView &shown);
