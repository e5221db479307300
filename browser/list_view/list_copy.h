// SPDX-License-Identifier: MIT
#pragma once

class ListBox;

enum class CopyScope { SelectedRow, SelectedRowOrAll };

// Ctrl+C puts the selected row on the clipboard, and the list's context menu offers
// "Copy" for the row it was opened on; with SelectedRowOrAll a "Copy All" entry puts
// every row there, one line each.
void addCopyActions(ListBox &list, CopyScope scope);
