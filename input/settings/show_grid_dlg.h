// The drawing area and grid settings "グリッドの設定" (dialog 250): the
// displayed range of X and Y or an automatic range with a margin ⊿Y, the
// axis display, the grid intervals and the intervals of the axis numbers of
// one case. It reads the case when it opens and writes it on OK, after its
// checks.
#pragma once

#include "input/dialogs/kept_case.h"
#include "platform/core/dialog.h"

class CCase;

class CShowGridDlg : public CDialog {
 public:
  enum { IDD = 250 };
  enum {
    IDC_X_FROM = 1310, IDC_X_TO = 1311, IDC_Y_FROM = 1293, IDC_Y_TO = 1294, IDC_X_WIDTH = 1270, IDC_Y_WIDTH = 1271,
    IDC_AUTO = 6095, IDC_MARGIN = 1299, IDC_MARGIN_LABEL = 6097, IDC_MARGIN_UNIT = 6096,
    IDC_AXIS_NONE = 6050, IDC_AXIS_ONLY = 6049, IDC_AXIS_GRID = 1090,
    IDC_GRID_X = 1295, IDC_GRID_Y = 1296, IDC_LABEL_X = 1297, IDC_LABEL_Y = 1298, IDC_PICTURE = 6057,
    // The labels of the range edits (enabled with them).
    IDC_RANGE_LABEL_FIRST = 1330, IDC_RANGE_LABEL_LAST = 1339,
  };

  explicit CShowGridDlg(CWnd* parent = nullptr);
  void SetData(CCase* pCase) { m_pCase = pCase; }

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  void OnEnterKey(CWnd* focus) override;
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dis) override;
  void OnCheckAutoGrid();
  void ShowWidth();

 private:
  void SetEnableAreaControl(BOOL area);
  // The message of the first value the case cannot take, or empty.
  CString Refusal() const;
  CKeptCase m_pCase;
  double m_xFrom = 0, m_xTo = 0, m_yFrom = 0, m_yTo = 0, m_margin = 0;
  double m_gridX = 0, m_gridY = 0, m_labelX = 0, m_labelY = 0;
  int m_bAuto = 0, m_nAxis = 0;
};

// Opens the dialog modally on the case: the DoModal result.
int ShowGridDlg(CCase* pCase);
