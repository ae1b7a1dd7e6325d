// The loads page of the terrain input dialog (page 6002 "荷重"): the named
// surface loads of the active case, each distributed over X1..X2 or
// concentrated at X1, its direction, its share in the stability sum and its
// load conditions. Edits go straight into the active load; the container
// compares the loads with its snapshot and reports a change when it closes.
#pragma once

#include "input/shapes/base_dlg.h"

class CSpKaju;

class CInputKajuDlg : public CBaseDlg {
 public:
  enum { IDD = 6002 };
  enum {
    IDC_LOADS = 6004, IDC_ADD = 6002, IDC_RENAME = 6054, IDC_DELETE = 6046,
    IDC_X1 = 6034, IDC_X2 = 6035, IDC_Q1 = 6036, IDC_Q2 = 6038, IDC_ANGLE = 6037, IDC_ANGLE_UNIT = 1225,
    IDC_BUNPU = 6059, IDC_SYUTYU = 6060,
    IDC_DIR_VERTICAL = 6061, IDC_DIR_RIGHT = 1005, IDC_DIR_LEFT = 1006, IDC_DIR_ANGLE = 1007,
    IDC_ADD_T = 6075, IDC_ADD_S = 6076, IDC_NORMAL = 6077, IDC_EARTHQUAKE = 6082, IDC_TEMPORARY = 6083,
    IDC_STAGE_01 = 6084, IDC_STAGE_3 = 6086, IDC_STAGE_4 = 6087,
    IDC_X_CAPTION = 6065, IDC_X_TILDE = 6079, IDC_Q_CAPTION = 6064, IDC_X_UNIT = 6062, IDC_Q_TILDE = 6080,
    IDC_Q_UNIT = 6081, IDC_Q_UNIT_POINT = 6078, IDC_WAKU_AID = 6100, IDC_PICTURE = 6067,
    IDC_TYPE_GROUP = 6101, IDC_DIR_GROUP = 6102, IDC_SUM_GROUP = 6103, IDC_CASE_GROUP = 6104,
    IDC_STAGE_GROUP = 6105,
  };

  explicit CInputKajuDlg(CWnd* parent = nullptr);
  BOOL OnInitDialog() override;
  void SetCase(CCase* pCase) override;
  void UpdateFromCase() override;
  void SetPointData(CDPoint* point, int row, int nextRow) override;
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dis) override;
  // Enter moves on to the next control; on a button it stays the button's.
  void OnEnterKey(CWnd* focus) override;

  // Whether the next clicked point sets X2 (else X1).
  bool NextClickSetsX2() const { return s_bSetX2; }
  // The picture the page shows: 6053 distributed, 6049-6052 concentrated by direction.
  int PictureId() const;

 private:
  CSpKaju* ActiveLoad() const;
  void FillLoadNames();
  void EnableLoadControls(bool on);
  // The captions and units of the load type, the angle edit and the picture.
  void ApplyLabels();
  void ApplyAngleState();
  int CheckedDirection() const;
  void OnValueChanged(int id);
  void OnBunpu();
  void OnSyutyu();
  void OnDirection();
  void OnFlag(int id);
  void OnAddLoad();
  void OnRenameLoad();
  void OnDeleteLoad();
  void OnSelectLoad();

  // Which abscissa the next mouse click sets: kept while the program runs.
  static bool s_bSetX2;
};
