// The frame page "作用荷重": how To at a member head spreads as a uniform
// load over the beams, how the beam lengths l1 and l2 are taken, and whether
// the overhangs belong to the beam model.
#pragma once

#include "facing/dialogs/han_frame_page.h"

class CHanJoukenFrmKajuDlg : public CHanFramePage {
 public:
  enum { IDD = 1032 };
  enum {
    IDC_HARIDASI = 5227, IDC_EXPLAIN_HARI = 5128, IDC_COMMENT = 5284, IDC_LOAD_GROUP = 5121,
    IDC_LOAD0 = 5069, IDC_LOAD1 = 5073, IDC_LOAD2 = 5077, IDC_LOAD3 = 5081, IDC_EXPLAIN_LOAD = 5127,
    IDC_SHARE_GROUP = 5124, IDC_TATE_GROUP = 5123, IDC_TATE0 = 5059, IDC_TATE1 = 5061, IDC_YOKO_GROUP = 5125,
    IDC_YOKO0 = 5063, IDC_YOKO1 = 5066, IDC_FIGURE = 5262,
  };

  explicit CHanJoukenFrmKajuDlg(CWnd* parent = nullptr);
  void SetData(CHanJouken* jouken) { m_pJouken = jouken; }
  void UpdateCtrlData(BOOL save);
  void SetEnableControl(BOOL enable);
  // The picture of the chosen length methods.
  int FigureBitmap() const;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dis) override;

 private:
  void ApplyWholeLength();
  void OnHaridasi();
  void OnLength();
  void OnExplainHari();
  void OnExplainLoad();

  int m_bHaridasi = 0;
  int m_nToubunpu = 1;
  int m_nBunpuTate = 1;
  int m_nBunpuYoko = 1;
};
