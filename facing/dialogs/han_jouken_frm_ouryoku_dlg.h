// The frame page "許容応力度": the allowable stresses of the frame material
// and the bars, how the shear stress τc is checked and the formula of the
// shear force Sc the frame material carries.
#pragma once

#include "facing/dialogs/han_frame_page.h"
#include "platform/core/grid.h"

class CHanDBWaku;

class CHanJoukenFrmOuryokuDlg : public CHanFrameDbPage {
 public:
  enum { IDD = 1034 };
  enum {
    IDC_GRID = 5013, IDC_UNIT = 5148, IDC_REFER = 5064, IDC_TAU_GROUP = 5131, IDC_TAU0 = 5067, IDC_TAU1 = 5070,
    IDC_SC_GROUP = 5132, IDC_SC0 = 5074, IDC_SC1 = 5078,
  };
  explicit CHanJoukenFrmOuryokuDlg(CWnd* parent = nullptr);
  void UpdateCtrlData(BOOL save);
  void SetEnableControl(BOOL enable);
  // What the page does when it becomes the current tab (also at the end of
  // UpdateCtrlData(FALSE)): captions, and the trapezoid frame's hidden blocks.
  void OnShown();

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  void OnRefer();
  CSpreadSheet60 m_grid;
  int m_nSendanOuryoku = 0;
  int m_nScShiki = 0;
};
