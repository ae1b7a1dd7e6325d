// The acting-force pages "作用力" of the facing conditions: To from Td for
// every facing but the power net (1027), and the design load of the power
// net's high-strength net (1314).
#pragma once

#include "facing/dialogs/han_frame_page.h"

// SetData stores only the pointer, so the CHanJouken passed in must outlive this page's use of it.
class CHanJoukenSayouDlg : public CHanFramePage {
 public:
  enum { IDD = 1027 };
  // The names are scoped to the class: IDC_FIGURE is 5025 here and 5457 in the power net page, so
  // an unqualified use in a method resolves to its own page's control.
  enum {
    IDC_TO_GROUP = 5026, IDC_TO_MYU = 5028, IDC_TO_TD = 5030, IDC_EXPLAIN = 5064, IDC_NOTE = 5034,
    IDC_HOSEI_GROUP = 5032, IDC_HOSEI = 5036, IDC_ANGLE_LABEL = 5038, IDC_ZETA = 5048, IDC_PSI = 5016,
    IDC_FIGURE = 5025,
  };

  explicit CHanJoukenSayouDlg(CWnd* parent = nullptr);
  void SetData(CHanJouken* jouken) { m_pJouken = jouken; }
  void UpdateCtrlData(BOOL save);
  void SetEnableControl(BOOL enable);

  void DoDataExchange(CDataExchange* pDX) override;
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dis) override;

 private:
  void OnCheckHosei();
  void EnableAngles();

  int m_bHosei = 0;
  // Starts at -1 rather than 0, so that an unset choice stays distinct from a first entry with
  // index 0.
  int m_nToTd = -1;
  // NO_VALUE marks a field that holds no number; 0 would read as a real entry.
  double m_dZeta = NO_VALUE;
  double m_dPsi = NO_VALUE;
  bool m_bEnable = true;
};

class CHanJoukenPwnSayouDlg : public CHanFramePage {
 public:
  enum { IDD = 1314 };
  enum { IDC_V = 5447, IDC_REF_V = 5454, IDC_GAMMA_VD = 5448, IDC_GAMMA_RD = 5449, IDC_FIGURE = 5457 };

  explicit CHanJoukenPwnSayouDlg(CWnd* parent = nullptr);
  void SetData(CHanJouken* jouken) { m_pJouken = jouken; }
  void UpdateCtrlData(BOOL save);
  void SetEnableControl(BOOL enable);

  void DoDataExchange(CDataExchange* pDX) override;
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dis) override;

 private:
  void OnRefSimetuke();

  double m_dV = NO_VALUE;
  double m_dGammaVd = NO_VALUE;
  double m_dGammaRd = NO_VALUE;
};
