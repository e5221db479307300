// SPDX-License-Identifier: MIT
#pragma once

// What a screen reader learns of a list box: a list whose rows are list items, named by
// their text. A row reports the focus only while its list has it: Qt's own item views
// let the current row of every list report it, so that with the focus in a search box
// three objects said they had it.
void describeListBoxesForScreenReaders();
