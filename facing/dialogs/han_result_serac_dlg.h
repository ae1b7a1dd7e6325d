// The SERAC facing result "のり面工の結果情報": a panel per member, so the
// member rows of one slip are listed row by row, grouped by facing range, with
// the tensile force at the joint, the design pressure on the panel, the panel
// type chosen and a judgement. It shows results only.
#pragma once

#include <array>

#include "platform/core/dialog.h"
#include "platform/core/grid.h"

class CHanJouken;
class CHanResultArray;
class CHanTikei;

class CHanResultSeracDlg : public CDialog {
 public:
  enum { IDD = 1270, IDC_TAB = 5169, IDC_CAPTION = 5205, IDC_GRID = 5206 };
  explicit CHanResultSeracDlg(CWnd* parent = nullptr);
  void SetData(int caller, int repeat, int repeatStyle, CHanJouken* jouken, int slip, CHanResultArray* a,
               CHanResultArray* b, CHanResultArray* c, CHanTikei* tikei, int kohoType);
  void SetResult(CHanResultArray* array, int caller);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  CSpreadSheet60& Grid() { return m_grid; }

 private:
  CHanResultArray* Slip(int i) const { return i >= 0 && i < 3 ? m_slips[static_cast<size_t>(i)] : nullptr; }
  void OnSelChange();

  CSpreadSheet60 m_grid;
  int m_nCaller = -1;
  int m_bRepeat = 0;
  int m_nRepeatStyle = 0;
  int m_nSlip = -1;
  CHanResultArray* m_pArray = nullptr;
  std::array<CHanResultArray*, 3> m_slips = {nullptr, nullptr, nullptr};
};
