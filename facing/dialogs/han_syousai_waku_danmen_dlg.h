// The tab "断面形状" of the cast-frame detailed design: the frame spans and
// overhangs, the beam model of the member forces, the section, the range of
// main bars, the clearances, the stirrups, the costs, the box-out diameter
// and the drawing start. It writes into the range's result and never
// recomputes: the bar page does when it is shown, the host on OK.
#pragma once

#include "facing/dialogs/han_frame_page.h"
#include "platform/core/grid.h"

class CHanResultArray;
class CHanResult;
class CHanResultWaku;

class CHanSyousaiWakuDanmenDlg : public CHanFrameSectionPage {
 public:
  enum { IDD = 1075 };
  enum {
    IDC_SECTION = 5182, IDC_BARS = 5000, IDC_STIRRUP = 5233, IDC_KABURI = 5129,
    IDC_AKI = 5128, IDC_HOSEI = 5130, IDC_KOUJI = 5131, IDC_HAKONUKI = 5098, IDC_DRAW = 5099, IDC_DIRECT = 5285,
    IDC_FROM_COVER = 5286, IDC_USE_STIRRUP = 5246, IDC_STIRRUP_PIC = 5247, IDC_STANDARD = 5196,
    IDC_EXPLAIN_HAITI = 5218, IDC_EXPLAIN_STIRRUP = 5197, IDC_EXPLAIN_SPAN = 5220, IDC_REF_HAKONUKI = 5186,
    IDC_MODEL_PIC = 5248,
  };
  static constexpr COLORREF kGreen = RGB(225, 255, 192);
  static constexpr COLORREF kGrey = RGB(204, 204, 204);
  static constexpr COLORREF kDimText = RGB(128, 128, 128);

  explicit CHanSyousaiWakuDanmenDlg(CWnd* parent = nullptr);
  void SetData(CHanResultArray* array, int range, CHanResult* result, double Td);
  // false: the result into the controls; true: the controls into the result.
  void UpdateCtrlData(BOOL save);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  void ShowPlacementRow();
  void EnableStirrups();
  void OnSpanChanged(long col, long row);
  void OnModelChanged(long col, long row);
  void OnSectionChanged(long row);
  // Delete on a cell not being edited: empties it unless the page keeps it.
  void OnDeleteKey(CSpreadSheet60& g, int id);
  void OnStandard();
  void OnRefHakonuki();

  CSpreadSheet60 m_bars;
  CSpreadSheet60 m_stirrup;
  CHanResultArray* m_pArray = nullptr;
  int m_nRange = -1;
  CHanResultWaku* m_pResult = nullptr;
  int m_bUseStirrup = 0;
  int m_nHaitiMode = 0;
  double m_dKaburi = NO_VALUE;
  double m_dAki = NO_VALUE;
  double m_dHosei = NO_VALUE;
  double m_dKouji = NO_VALUE;
  double m_dHakonuki = NO_VALUE;
  double m_dDraw = NO_VALUE;
};
