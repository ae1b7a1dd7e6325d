// The facing result dialog "のり面工の結果情報": the facing check of every
// facing range of a reinforcement arrangement, for one slip surface or for the
// slips A, B and C of a repeated search, on a result page chosen by the facing
// kind. It edits the borrowed result arrays in place; under the facing-detail
// commands (callers 1 and 3) OK keeps the changes and Cancel restores them.
#pragma once

#include <array>
#include <memory>

#include "facing/check/han_result_array.h"
#include "platform/core/dialog.h"

class CHanJouken;
class CHanResultPage;
class CHanTikei;

class CHanResultDlg : public CDialog {
 public:
  enum { IDD = 1062 };
  enum {
    IDC_TAB = 5169, IDC_FRAME = 5018, IDC_CAPTION = 5205, IDC_PRINT = 5171, IDC_WORD = 5172, IDC_DETAIL = 5173,
    IDC_CAD = 5314, IDC_HAITI = 5315,
  };
  // The page kinds: 0 cast frame, 3 trapezoid, 4 RT, 5 GTF plate, 8 HALU
  // panel, 1 other secondary products, 2 sprayed, 6 long-life soil, 7 Bask.
  static int PageKindOf(const CHanJouken& jouken);

  explicit CHanResultDlg(CWnd* parent = nullptr);
  ~CHanResultDlg() override;
  void SetData(int caller, int loadCase, int repeat, int repeatStyle, CHanJouken* jouken, int slip,
               CHanResultArray* a, CHanResultArray* b, CHanResultArray* c, CHanTikei* tikei, int kohoType);
  void UpdatePage();
  // The 1-based grid row of the facing range now selected (0 none).
  void SelectHani(int row);
  CHanResultPage* Page() const;
  int SelectedRange() const { return m_nSelect; }

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  void OnCancel() override;

 private:
  bool Keeps() const { return m_nCaller == 1 || m_nCaller == 3; }
  int Stage() const { return (m_nCaller == 0 || m_nCaller == 1) ? 2 : 3; }
  // The array of slip 0-2; null outside.
  CHanResultArray* Slip(int index) const;
  void OnPrint();
  void OnWord();
  void OnDetail();
  void OnCad();
  void OnHaiti();

  int m_nLoadCase = 0;
  int m_nCaller = 0;
  int m_nPageKind = 0;
  int m_nKindHan = 0;
  int m_bRepeat = 0;
  int m_nRepeatStyle = 0;
  int m_nSlip = 0;
  std::array<CHanResultArray*, 3> m_slips = {nullptr, nullptr, nullptr};
  CString m_strCaption;
  CHanResultArray m_backup;
  int m_nSelect = -1;
  CHanTikei* m_pTikei = nullptr;
  CHanJouken* m_pJouken = nullptr;
  std::array<std::unique_ptr<CHanResultPage>, 9> m_pages;
  // The Td selections of both load sets at opening, put back by Cancel.
  int m_nSenTd[2] = {0, 0};
  int m_nKohoType = 0;
};
