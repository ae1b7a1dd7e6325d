// The page base of the terrain input dialog: a child dialog inside its tab
// control that edits one shape kind of the active case. Enter and Escape go
// to the focused control (Escape never closes a page). A page whose case's
// data is about to go lets go of it and shows nothing until it is given a
// case again.
#pragma once

#include "input/dialogs/kept_case.h"
#include "platform/core/dialog.h"
#include "platform/core/grid.h"

class CCase;
class CDPoint;

class CBaseDlg : public CDialog {
 public:
  CBaseDlg(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {
    m_pCase.WhenLetGo([this](CCase*) {
      if (IsCreated()) SetCase(nullptr);
    });
  }
  virtual void SetShapeKind(int kind) { m_nShapeKind = kind; }
  int GetShapeKind() const { return m_nShapeKind; }
  virtual void SetCase(CCase* pCase) {
    m_pCase = pCase;
    UpdateFromCase();
  }
  // Keeps the case without refilling the page.
  void StoreCase(CCase* pCase) { m_pCase = pCase; }
  CCase* GetCase() const { return m_pCase; }
  virtual void UpdateFromCase() {}
  // A point entered with the mouse; rows count from 1.
  virtual void SetPointData(CDPoint* point, int row, int nextRow) {}
  // The selected grid rows: low word the first, high word the last (from 1); 0 without a grid.
  virtual int GetSelectedRows() { return 0; }
  virtual void SetActiveRow(int row) {}
  virtual void ResetActiveRow() {}
  void OnCancel() override {}
  void OnEnterKey(CWnd* focus) override {}
  // Shows or hides the page; when that changes it, the page hears of it
  // (WM_SHOWWINDOW), as a window does.
  void ShowPage(bool show);
  // Places the page in its container; a new size reaches it as WM_SIZE.
  void PlacePage(int x, int y, int cx, int cy);

 protected:
  int m_nShapeKind = 0;
  CKeptCase m_pCase;
  CSpreadSheet60* m_pGrid = nullptr;
};

// What the input pages tell the main window (the application's main frame).
namespace inp {
LRESULT SendToMain(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
void PostToMain(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// The view redraw command.
void RedrawView();
// UM_SET_MODIFIED(1).
void SetModified();
}  // namespace inp
