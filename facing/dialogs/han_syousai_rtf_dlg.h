// "のり面工の詳細設計" of an RT-frame range: the tab "断面形状" (spans, beam
// model, section, unit prices, box-out diameter, drawing start and the
// limit-state bar result) and, for a range with members, the tab
// "支圧・プレート検討". Every change is written into the range's result and
// recomputed at once; OK recomputes once more, Cancel restores the range.
#pragma once

#include <memory>

#include "facing/check/han_result_rtf.h"
#include "facing/dialogs/han_frame_page.h"
#include "facing/dialogs/han_syousai_edit.h"
#include "platform/core/dialog.h"
#include "platform/core/grid.h"

class CHanResultArray;
class CHanSyousaiRtfSiatuDlg;

// Page 1291.
class CHanSyousaiRtfDanmenDlg : public CHanFrameSectionPage {
 public:
  enum { IDD = 1291 };
  enum {
    IDC_SECTION = 5362, IDC_PRICES = 5363, IDC_RESULT = 5171,
    IDC_RESULT_GROUP = 5608, IDC_HAKONUKI = 5098, IDC_DRAW = 5099, IDC_STANDARD = 5196, IDC_REF_HAKONUKI = 5186,
    IDC_EXPLAIN_SPAN = 5220, IDC_PRINT = 5573, IDC_WORD = 5574, IDC_MODEL_PIC = 5248, IDC_SECTION_PIC = 5249,
  };
  static constexpr COLORREF kGreen = RGB(225, 255, 192);
  static constexpr COLORREF kGrey = RGB(204, 204, 204);

  explicit CHanSyousaiRtfDanmenDlg(CWnd* parent = nullptr);
  void SetData(CHanResultArray* array, int range, CHanResultRtf* result, double Td, bool noMember);
  void UpdateCtrlData(BOOL save);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  // Enter moves the focus on, except in the four input grids, which keep it;
  // on a button it presses the button.
  void OnEnterKey(CWnd* focus) override;

 private:
  void LoadSection();
  void FillResult();
  void Recompute();
  void OnSpanChanged(long col, long row);
  void OnModelChanged(long col, long row);
  void OnSectionChanged(long col);
  void OnDeleteKey(CSpreadSheet60& g, int id);

  CSpreadSheet60 m_prices;
  CSpreadSheet60 m_result;
  CHanResultArray* m_pArray = nullptr;
  int m_nRange = -1;
  CHanResultRtf* m_pResult = nullptr;
  double m_dTd = NO_VALUE;
  bool m_bNoMember = false;
  bool m_bLoading = false;
};

class CHanSyousaiRtfDlg : public CDialog {
 public:
  enum { IDD = 1278, IDC_TAB = 5050, IDC_FRAME = 5018 };
  explicit CHanSyousaiRtfDlg(CWnd* parent = nullptr);
  ~CHanSyousaiRtfDlg() override;
  void SetData(CHanResultArray* array, int rangeIndex);
  void UpdateCtrlData(BOOL save);
  CHanSyousaiRtfDanmenDlg* DanmenPage() const { return m_pDanmen.get(); }
  CHanSyousaiRtfSiatuDlg* SiatuPage() const { return m_pSiatu.get(); }

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

 private:
  void OnSelchange();

  CHanSyousaiBackup<CHanResultRtf> m_backup;
  CHanResultRtf* m_pResult = nullptr;
  double m_dTd = NO_VALUE;
  bool m_bNoMember = false;
  std::unique_ptr<CHanSyousaiRtfDanmenDlg> m_pDanmen;
  std::unique_ptr<CHanSyousaiRtfSiatuDlg> m_pSiatu;
};
