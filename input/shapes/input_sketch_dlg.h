// The sketch page of the terrain input dialog (page 6067 "ポンチ絵"): the
// named illustration figures of the active case, each a polyline of points
// or one circle (centre and diameter) in a line colour of its own. They take
// no part in the calculation. The page stores points itself (the main frame
// keeps no sketch points) and marks the project modified for every change.
#pragma once

#include "input/shapes/base_dlg.h"

class CSpCartoon;

class CInputCartoonDlg : public CBaseDlg {
 public:
  enum { IDD = 6067 };
  enum {
    IDC_SKETCHES = 6004, IDC_ADD = 6002, IDC_RENAME = 6054, IDC_DELETE = 6046, IDC_POLYLINE = 6137,
    IDC_CIRCLE = 6138, IDC_COLOR = 11995, IDC_COLOR_RESET = 6047, IDC_GRID = 11899, IDC_CIRCLE_GRID = 11900,
    IDC_CENTER_NOTE = 6141,
  };
  static constexpr long kRows = 1000;

  explicit CInputCartoonDlg(CWnd* parent = nullptr);
  BOOL OnInitDialog() override;

  void SetShapeKind(int kind) override;
  void SetCase(CCase* pCase) override;
  void UpdateFromCase() override;
  void SetPointData(CDPoint* point, int row, int nextRow) override;
  int GetSelectedRows() override;
  void SetActiveRow(int row) override;
  void ResetActiveRow() override;

  void InsertRows();
  void DeleteRows();
  void InterpolatePoint();

 private:
  CSpCartoon* ActiveSketch() const;
  CSpreadSheet60& CircleGrid() const;
  CSpreadSheet60& ColorGrid() const;
  void FillSketchNames();
  void ShowGrids();
  void ShowColor(COLORREF color);
  void SetColor(COLORREF color);
  void OnCellChanged(long row);
  void OnCircleChanged(long row);
  void OnLeaveCell(long newRow, BOOL* cancel);
  void OnBlockSelected(long row, long row2);
  void OnKeyDown(short* key);
  void OnPolyline();
  void OnCircle();
  void OnColorCell(long col, long row);
  void OnColorReset();
  void OnAddSketch();
  void OnRenameSketch();
  void OnDeleteSketch();
  void OnSelectSketch();
};
