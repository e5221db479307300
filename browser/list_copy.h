#pragma once

class ListBox;

enum class CopyScope { SelectedRow, SelectedRowOrAll };

// Ctrl+C and a context menu entry "Copy" put the selected row on the clipboard; with
// SelectedRowOrAll a "Copy All" entry puts every row there, one line each.
void addCopyActions(ListBox &list, CopyScope scope);
