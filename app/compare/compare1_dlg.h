// The Type 1 comparison table (dialog 295 "比較表 Type1"): a title, six cases
// side by side with their pictures, the shown stage and a judgement mark per
// case; "プレビュー" fills the quantity report and shows it in the preview of
// the print layer. The dialog edits the project's comparison record in
// place; closing marks the project modified when anything changed.
#pragma once

#include "app/compare/compare_values.h"
#include "core/case/case_compare.h"
#include "platform/core/dialog.h"

class CCase;
class CCaseArray;

class CCaseCompareDlg : public CDialog {
 public:
  enum {
    IDD = 295,
    IDC_FRAME1 = 1015,
    IDC_FRAME3 = 1016,
    IDC_FRAME4 = 1017,
    IDC_FRAME6 = 1018,
    IDC_TITLE = 1020,
    IDC_CASE1 = 1023,
    IDC_CASE2 = 1024,
    IDC_CASE3 = 1025,
    IDC_FRAME2 = 1026,
    IDC_MARK1 = 1027,
    IDC_MARK2 = 1028,
    IDC_MARK3 = 1029,
    IDC_CASE4 = 1030,
    IDC_MARK4 = 1031,
    IDC_CASE5 = 1032,
    IDC_FRAME5 = 1033,
    IDC_PREVIEW = 1034,
    IDC_MARK5 = 1035,
    IDC_CASE6 = 1036,
    IDC_MARK6 = 1037,
    IDC_STAGE2 = 1057,
    IDC_STAGE3 = 1058,
  };
  static constexpr COLORREF kEmptyFrame = RGB(223, 223, 223);
  // The preview's word when no slot holds a case.
  static constexpr const char* kNothingToCompare = compare::kNothingToCompare;
  static constexpr int kMargin = 20;
  static const int kCaseCombo[6];
  static const int kMarkCombo[6];
  static const int kFrame[6];

  explicit CCaseCompareDlg(CWnd* parent = nullptr);
  ~CCaseCompareDlg() override;
  void SetCaseArray(CCaseArray* cases);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  void OnCancel() override;
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dis) override;

  // The report preview of "プレビュー".
  void OnPreview();

 private:
  void InitCombos();
  void DrawCasePicture(int slot, CDC* dc, const CRect& rc);
  void OnSelchangeCase(int slot);
  void OnSelchangeMark(int slot);
  void OnChangeTitle();
  void OnStageRadio();
  void OnDestroy();
  CCase* SlotCase(int slot) const;

  CCaseArray* m_pCases = nullptr;
  CCaseCompare* m_pCompare = nullptr;
  int m_nStageRadio = 0;
  CCaseCompare m_opened;
};

// The main frame's command 32883: the dialog on the application's cases.
void ShowCompare1Dlg(CCaseArray* cases);
