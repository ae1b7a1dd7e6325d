// The shape-points page of the terrain input dialog (page 6001): the points
// of the active shape of one kind (original or planned terrain, stratum
// boundary, slip surface, water line) typed, pasted or clicked into a grid
// one row per point. Typed points reach the case through the main frame
// (UM_SET_POINT_IDS, then UM_SET_POINT with 0x10), like clicked ones.
#pragma once

#include <utility>
#include <vector>

#include "input/shapes/base_dlg.h"
#include "input/shapes/ground_check.h"

class CShape;

class CInputPointsDlg : public CBaseDlg {
 public:
  enum { IDD = 6001 };
  enum {
    IDC_SHAPES = 6004, IDC_ADD = 6002, IDC_RENAME = 6054, IDC_DELETE = 6046, IDC_SLOPE_AID = 6005,
    IDC_PLAN_NOTE = 6082, IDC_USE_ORIGINAL = 6031, IDC_REPEAT_CASE = 6033, IDC_SLIP_NOTE = 6137,
    IDC_WATER_NOTE = 6098, IDC_WATER_HELP = 6097, IDC_GRID = 11899,
  };
  static constexpr long kRows = 1000;

  explicit CInputPointsDlg(CWnd* parent = nullptr);
  BOOL OnInitDialog() override;

  void SetShapeKind(int kind) override;
  void SetCase(CCase* pCase) override;
  void UpdateFromCase() override;
  void SetPointData(CDPoint* point, int row, int nextRow) override;
  int GetSelectedRows() override;
  void SetActiveRow(int row) override;
  void ResetActiveRow() override;

  // Removes the last entered point (the row above the active one), with the question.
  void DeleteLastPoint();
  // Greys and locks the segment-style buttons of slip-surface points fixed by arcs.
  void LockArcRows();
  void InsertRows();
  void DeleteRows();
  void InterpolatePoint();
  // The arc type dialog for the segment of row r (column 3 of the slip
  // surface) and what its answer does to the surface and the style buttons.
  void ChangeSegmentStyle(long row);
  // The clipboard's cells pasted at the active cell: checked together, then written.
  void PastePoints();
  CSpreadSheet60& Grid() { return *m_pGrid; }

 private:
  CShape* ActiveShape() const;
  int ColumnCount() const;
  void SetGridColors();
  void FillShapeNames();
  // The shape names filled in after the active shape changed, and the case
  // shown again however the filling ends.
  void FillNamesShowingCase();
  void ShowStyleCell(long row, int style, bool fromArc);
  void ShowStrengthCell(long row, int type);
  void SetStyleButton(long row, const CString& caption, COLORREF color, bool lock);
  void InsertOneRow(long row);
  void DeleteOneRow(long row);
  // After a block of rows was inserted or deleted: the cursor at its first row.
  void AfterBlockEdit(long first, long col);
  void OnCellChanged(long col, long row);
  // Sends the point of the row (and its flag text) to the main frame.
  void WritePoint(long col, long row);
  // False, with the message and the grid refilled from the case, when the
  // points would cross the ground or lift a stratum above it.
  bool AcceptPoints(const inp::PointEdits& edits);
  // The right-click menu of the grid and its commands.
  void BindContextMenu();
  void OnLeaveCell(long newRow, BOOL* cancel);
  void OnBlockSelected(long row, long row2);
  void OnKeyDown(short* key);
  // Tab in the last column moves on to the first column of the next row,
  // Shift+Tab in the first back to the last column of the row before;
  // false (the grid moves as usual) elsewhere.
  bool TabAcrossRows(bool back);
  void OnButtonClicked(long col, long row);
  // The strength choice of the slip-surface segment of a row (or of every segment).
  void ChangeStrengthType(long row);
  void OnAddShape();
  void OnRenameShape();
  void OnDeleteShape();
  void OnSelectShape();
  void OnUseOriginal();

  bool m_bPasting = false;
  std::vector<std::pair<long, long>> m_pastedCells;
};
