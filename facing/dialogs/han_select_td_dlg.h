// The choice of the design tensile force Td of the facing check: the largest
// Td of the member rows or a value the user types, with the member rows and
// their Td listed. The mode lives in the conditions, the typed Td in the
// result array.
#pragma once

#include "platform/core/dialog.h"
#include "platform/core/grid.h"
#include "platform/core/no_value.h"

class CHanResultArray;

class CHanSelectTdDlg : public CDialog {
 public:
  enum { IDD = 1083 };
  enum {
    IDC_GRID = 5204, IDC_MAX_NO = 5180, IDC_MAX_TD = 5200, IDC_TD = 5203, IDC_MAX = 5201, IDC_ANY = 5202,
    IDC_TD_LABEL = 5213, IDC_TD_UNIT = 5214, IDC_MAX_LABEL = 5215,
  };

  explicit CHanSelectTdDlg(CWnd* parent = nullptr);
  void SetData(CHanResultArray* array, int stage, int caller, int quake);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  int GetSelection() const { return m_nSelect; }

 private:
  bool CanChoose() const { return m_nCaller == 1 || m_nCaller == 3; }
  void OnRadio();
  void FillRows();

  CSpreadSheet60 m_grid;
  CString m_strMaxNo;
  CString m_strMaxTd;
  double m_dTd = NO_VALUE;
  int m_nSelect = -1;
  CHanResultArray* m_pArray = nullptr;
  int m_nCase = 2;
  int m_nCaller = 0;
  int m_nSet = 0;
};
