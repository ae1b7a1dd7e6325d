// The frame page "ﾓｰﾒﾝﾄ・せん断": where along the beam the shear force is
// checked and which published coefficients Km and Ks the frame check uses.
#pragma once

#include "facing/dialogs/han_frame_page.h"
#include "platform/core/grid.h"

class CHanJoukenFrmMomentDlg : public CHanFramePage {
 public:
  enum { IDD = 1036 };
  enum {
    IDC_POS_GROUP = 5148, IDC_POS0 = 5071, IDC_POS1 = 5075, IDC_POS2 = 5079, IDC_X_LABEL = 5150, IDC_X = 5083,
    IDC_X_UNIT = 5151, IDC_FIGURE = 5249, IDC_SRC_GROUP = 5149, IDC_MMAX = 5023, IDC_SMAX = 5025, IDC_SRC0 = 5086,
    IDC_SRC1 = 5090, IDC_SRC2 = 5094, IDC_GRID = 5239,
  };

  explicit CHanJoukenFrmMomentDlg(CWnd* parent = nullptr);
  void SetData(CHanJouken* jouken) { m_pJouken = jouken; }
  void UpdateCtrlData(BOOL save);
  void SetEnableControl(BOOL enable);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dis) override;

 private:
  void UpdateXGroup();
  void OnPosition();

  CSpreadSheet60 m_grid;
  int m_nSendanIti = 0;
  double m_dSendanX = 0.0;
  int m_nKoushiki = 2;
};
