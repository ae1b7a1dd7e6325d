// The frame page "形状の設定": the member spans along a horizontal beam and
// the four overhangs of the beam model, each linked to the spacing or fixed.
// Page 1060 stands beside it in the page list and is never shown.
#pragma once

#include "facing/dialogs/han_frame_page.h"

class CHanDBWaku;

class CHanJoukenFrmKeijouDlg : public CHanFramePage {
 public:
  enum { IDD = 1038 };
  enum {
    IDC_SPAN_GROUP = 5152, IDC_SPAN_LABEL = 5153, IDC_SPAN = 5087, IDC_SPAN_UNIT = 5166,
    IDC_TATE_GROUP = 5123, IDC_TATE_NOTE = 5609, IDC_UP_GROUP = 5154, IDC_UP_LINK = 5091, IDC_UP_RATIO = 5097,
    IDC_UP_RATIO_L = 5158, IDC_UP_FIX = 5103, IDC_UP_LEN = 5106, IDC_UP_LEN_L = 5159, IDC_DN_GROUP = 5155,
    IDC_DN_LINK = 5116, IDC_DN_RATIO = 5117, IDC_DN_RATIO_L = 5160, IDC_DN_FIX = 5118, IDC_DN_LEN = 5119,
    IDC_DN_LEN_L = 5161, IDC_YOKO_GROUP = 5125, IDC_YOKO_NOTE = 5610, IDC_LT_GROUP = 5156, IDC_LT_LINK = 5095,
    IDC_LT_RATIO = 5100, IDC_LT_RATIO_L = 5162, IDC_LT_FIX = 5109, IDC_LT_LEN = 5112, IDC_LT_LEN_L = 5163,
    IDC_RT_GROUP = 5157, IDC_RT_LINK = 5120, IDC_RT_RATIO = 5122, IDC_RT_RATIO_L = 5164, IDC_RT_FIX = 5124,
    IDC_RT_LEN = 5126, IDC_RT_LEN_L = 5165,
  };

  explicit CHanJoukenFrmKeijouDlg(CWnd* parent = nullptr);
  void SetData(CHanJouken* jouken) { m_pJouken = jouken; }
  void UpdateCtrlData(BOOL save);
  void SetEnableControl(BOOL enable);
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  void ApplyValueEdits();
  void OnMode();
  bool Haridasi() const;

  int m_nYokoSpan = -1;
  int m_nMode[4] = {-1, -1, -1, -1};  // upper, lower, left, right
  double m_dRatio[4] = {NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE};
  double m_dLen[4] = {NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE};
};

class CHanJoukenFrmPlateDlg : public CHanFrameDbPage {
 public:
  enum { IDD = 1060 };
  enum { IDC_WIDTH = 5101, IDC_AREA0 = 5167, IDC_AREA1 = 5168, IDC_GROUP = 5107, IDC_NOTE_GROUP = 5374 };
  explicit CHanJoukenFrmPlateDlg(CWnd* parent = nullptr);
  void UpdateCtrlData(BOOL save) { UpdateData(save); }
  void SetEnableControl(BOOL enable);
  void DoDataExchange(CDataExchange* pDX) override;
  // Captions the area group and labels for the facing kind.
  void ShowCaptions();

 private:
  double m_dWidth = NO_VALUE;
  int m_nArea = 0;
};
