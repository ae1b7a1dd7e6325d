// The pages "部材強度・安全係数" of the trapezoid frame (1222) and of the RT
// frame (1275) by the limit-state method: the frame material's strength, the
// main bars and the partial safety factors, with their reference buttons.
#pragma once

#include "facing/dialogs/han_frame_page.h"
#include "platform/core/grid.h"

class CHanDBWaku;

class CHanJoukenFrmSeinouPage : public CHanFrameDbPage {
 public:
  enum {
    IDC_MATERIAL_GROUP = 5275, IDC_FCK = 5250, IDC_EC = 5267, IDC_REF_CONC = 5258, IDC_BAR_GROUP = 5276,
    IDC_BAR_GRADE = 5271, IDC_FYK = 5257, IDC_ES = 5260, IDC_REF_BAR = 5274, IDC_GRID = 5265, IDC_REF_ANZEN = 5198,
  };
  static constexpr COLORREF kStirrupOff = RGB(224, 224, 224);

  CHanJoukenFrmSeinouPage(UINT templateId, bool rt, CWnd* parent);
  void UpdateCtrlData(BOOL save);
  void SetEnableControl(BOOL enable);
  // Captions from the frame material (each time the page is shown).
  void OnShown();
  void OnEnterKey(CWnd* focus) override;

  void DoDataExchange(CDataExchange* pDX) override;

 private:
  CHanJoukenFrm* Frame() const;
  void WriteFactors();
  void OnRefConc();
  void OnRefBar();
  void OnRefAnzen();
  bool m_bRt;
  CSpreadSheet60 m_grid;
};

class CHanJoukenDaikSeinouDlg : public CHanJoukenFrmSeinouPage {
 public:
  enum { IDD = 1222 };
  explicit CHanJoukenDaikSeinouDlg(CWnd* parent = nullptr) : CHanJoukenFrmSeinouPage(IDD, false, parent) {}
};

class CHanJoukenRtfSeinouDlg : public CHanJoukenFrmSeinouPage {
 public:
  enum { IDD = 1275 };
  explicit CHanJoukenRtfSeinouDlg(CWnd* parent = nullptr) : CHanJoukenFrmSeinouPage(IDD, true, parent) {}
};
