// The reference soil constants (dialog 11105): the application's list of
// soil types with their unit weights, friction angle and cohesion. From the
// stage-0 menu it edits the list; in assign mode (from the soil-constant
// dialogs) it is a chooser whose OK ("代入") hands back the chosen row.
#pragma once

#include <memory>

#include "platform/core/dialog.h"
#include "platform/core/grid.h"

class CGeologyArray;

class CSankoutiTisoDlg : public CDialog {
 public:
  enum { IDD = 11105 };
  enum { IDC_GRID = 103, IDC_NOTE = 1055 };
  enum { COL_NAME = 1, COL_STATE, COL_MOIST, COL_SATURATE, COL_FAI, COL_C };
  static constexpr long kRows = 20;

  explicit CSankoutiTisoDlg(CWnd* parent = nullptr);
  ~CSankoutiTisoDlg() override;
  void SetAssignMode(BOOL on) { m_bAssign = on; }

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  void OnEnterKey(CWnd* focus) override;

  // The chosen row after OK: its kind and four values (NO_VALUE when empty).
  CString m_strName;
  double m_dMoist = NO_VALUE;
  double m_dSaturate = NO_VALUE;
  double m_dFai = NO_VALUE;
  double m_dC = NO_VALUE;

 private:
  void Fill();
  void OnChange(long col, long row);
  void OnLeaveCell(long newRow, BOOL* cancel);
  void OnKeyDown(short* key);

  BOOL m_bAssign = FALSE;
  CGeologyArray* m_pGeoList;
  std::unique_ptr<CGeologyArray> m_pWork;
  int m_bSI = 1;
  int m_nEditMode = 0;
  CSpreadSheet60 m_grid;
};
