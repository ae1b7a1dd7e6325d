// Drives a grid of a dialog the way a person would, without a display:
// click, move, type, choose, select a block, press keys, copy and paste, and
// read the cells back. Each action goes through the grid's User* operation,
// the path the desktop widget takes.
#pragma once

#include "platform/core/clipboard.h"
#include "platform/core/dialog.h"
#include "platform/core/grid.h"
#include "platform/core/ui.h"

class GridDriver {
 public:
  GridDriver(CDialog& dlg, int id) : dlg_(dlg), id_(id) {}
  // The grid (null when the dialog has none of this id).
  CSpreadSheet60* Grid() const { return dlg_.Item<CSpreadSheet60>(id_); }

  bool Click(long col, long row) { return Focused() && Grid()->UserClick(col, row); }
  bool DoubleClick(long col, long row) { return Focused() && Grid()->UserDoubleClick(col, row); }
  bool MoveTo(long col, long row) { return Focused() && Grid()->UserMoveTo(col, row); }
  bool Type(long col, long row, const CString& text) { return Focused() && Grid()->UserType(col, row, text); }
  bool Choose(long col, long row, short index) { return Focused() && Grid()->UserSelectCombo(col, row, index); }
  bool SelectBlock(long col, long row, long col2, long row2) {
    return Focused() && Grid()->UserSelectBlock(col, row, col2, row2);
  }
  // Drags a block to where its first cell lands on (newCol, newRow).
  bool DragDrop(long col, long row, long col2, long row2, long newCol, long newRow) {
    return Focused() && Grid()->UserDragDropBlock(col, row, col2, row2, newCol, newRow);
  }
  // A key in the grid; Enter and Escape the grid leaves go on to the dialog.
  bool Key(short key, short shift = 0) {
    bool toDialog = false;
    if (!Focused() || !Grid()->UserKeyDown(key, shift, &toDialog)) return false;
    if (toDialog && key == VK_RETURN) dlg_.OnEnterKey(Grid());
    if (toDialog && key == VK_ESCAPE) dlg_.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    return true;
  }
  // Ctrl+C, Ctrl+X; Ctrl+V of the text another program put on the clipboard.
  bool Copy() { return Key('C', 2); }
  bool Cut() { return Key('X', 2); }
  bool Paste(const CString& text) {
    plat::PutClipboardText(text);
    return Key('V', 2);
  }

  CString Text(long col, long row) const {
    CSpreadSheet60* g = Grid();
    return g ? g->CellText(col, row) : CString();
  }
  long ActiveCol() const { return Grid() ? Grid()->GetActiveCol() : 0; }
  long ActiveRow() const { return Grid() ? Grid()->GetActiveRow() : 0; }

 private:
  bool Focused() {
    CSpreadSheet60* g = Grid();
    if (!g || !g->IsWindowEnabled() || !g->IsWindowVisible()) return false;
    if (dlg_.GetFocus() != g) g->SetFocus();
    return true;
  }
  CDialog& dlg_;
  int id_;
};
