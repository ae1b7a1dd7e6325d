// The cast-frame page "部材強度・安全係数" of the limit-state method: the
// characteristic strengths of the frame material, main bars and stirrups and
// the partial safety factors, with their reference buttons.
#pragma once

#include "facing/dialogs/han_frame_page.h"
#include "platform/core/grid.h"

class CHanDBWaku;

class CHanJoukenWakuSeinouDlg : public CHanFrameDbPage {
 public:
  enum { IDD = 1122 };
  enum {
    IDC_MATERIAL_GROUP = 5275, IDC_FCK = 5250, IDC_REF_CONC = 5258, IDC_BAR_GROUP = 5276, IDC_BAR_GRADE = 5271,
    IDC_FYK = 5257, IDC_ES = 5260, IDC_REF_BAR = 5274, IDC_STIRRUP_GROUP = 5277, IDC_STIRRUP_GRADE = 5273,
    IDC_FWYK = 5268, IDC_REF_STIRRUP = 5197, IDC_GRID = 5265, IDC_REF_ANZEN = 5198,
  };
  static constexpr COLORREF kStirrupOff = RGB(224, 224, 224);

  explicit CHanJoukenWakuSeinouDlg(CWnd* parent = nullptr);
  void UpdateCtrlData(BOOL save);
  void SetEnableControl(BOOL enable);
  // Captions from the frame material (when the page becomes current).
  void OnShown();

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnEnterKey(CWnd* focus) override;

 private:
  void WriteFactors();
  void OnRefConc();
  void OnRefBar(bool stirrup);
  void OnRefAnzen();
  CSpreadSheet60 m_grid;
};
