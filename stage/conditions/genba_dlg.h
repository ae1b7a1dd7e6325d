// The site settings of stage 0 (dialog 11101): names and comments of the
// case, the display range of the section with its automatic adjustment, the
// slope direction, the method's picture and the last calculation time.
#pragma once

#include "platform/core/dialog.h"
#include "platform/core/grid.h"

class CCase;

class CStage0_GenbaDlg : public CDialog {
 public:
  enum { IDD = 11101 };
  enum {
    IDC_KOHO_PICTURE = 11658, IDC_AUTO = 11894, IDC_X_FROM = 11291, IDC_X_TO = 11292, IDC_Y_FROM = 11293,
    IDC_Y_TO = 11294, IDC_X_WIDTH = 11295, IDC_Y_WIDTH = 11296, IDC_RANGE_LABEL_FIRST = 11903,
    IDC_RANGE_LABEL_LAST = 11912, IDC_GRID_SETTINGS = 11925, IDC_NAMES = 11792, IDC_COMMENTS = 11793,
    IDC_LAST_CALC = 11795, IDC_SLOPE_PICTURE = 11688, IDC_SLOPE_AUTO = 11636, IDC_SLOPE_RIGHT = 11638,
    IDC_SLOPE_LEFT = 11639,
  };

  explicit CStage0_GenbaDlg(CWnd* parent = nullptr);
  void SetCasePtr(CCase* pCase) { m_pCase = pCase; }

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  void OnEnterKey(CWnd* focus) override;
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dis) override;

 private:
  void UpdateWidths();
  void EnableRange();
  void OnAuto();
  void OnSlope();
  void OnGridSettings();
  void ClearBlockOnDelete(CSpreadSheet60& grid, short* key);

  CCase* m_pCase = nullptr;
  CSpreadSheet60 m_gridNames, m_gridComments, m_gridLastCalc;
  double m_xFrom = NO_VALUE, m_xTo = NO_VALUE, m_yFrom = NO_VALUE, m_yTo = NO_VALUE;
  int m_nSlopeUp = -1;
  int m_bAuto = 0;
};
