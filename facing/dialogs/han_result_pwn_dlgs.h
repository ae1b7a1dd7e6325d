// The power-net results of slips A, B and C side by side: the check against
// the moving soil mass (grid 5462) and the in-between check against a local
// collapse (grid 5311). The result dialog "のり面工の結果情報" leads to the
// detailed design, the look-ups and the report; the slip choice
// "のり面工登録する円弧の選択" picks the slip the power net is registered for.
#pragma once

#include <array>

#include "facing/check/han_result_array.h"
#include "platform/core/controls.h"
#include "platform/core/dialog.h"
#include "platform/core/grid.h"

class CHanResPwn;
class CHanTikei;

namespace pwnres {
enum { IDC_GRID_MOVE = 5462, IDC_GRID_LOCAL = 5311 };
// A slip is shown when its array holds results and power-net values
// (the tier count taken into them is positive).
bool IsValidSlip(const CHanResultArray* array);
// The power-net part of the first facing range, null when there is none.
CHanResPwn* PwnOf(const CHanResultArray* array);
// Column 1 + slip of both grids from the slip's array, with To the design
// force shown (and the force γe·To is formed from).
void FillSlip(CSpreadSheet60& move, CSpreadSheet60& local, int slip, CHanResultArray* array, double to);
// The column captions "円弧A" .. or "直線A" .. of both grids by the repeat style.
void SetSlipCaptions(CSpreadSheet60& move, CSpreadSheet60& local, int repeatStyle);
// A slip column of both grids white (shown) or grey.
void ShadeSlip(CSpreadSheet60& move, CSpreadSheet60& local, int slip, bool shown);
// The slip text of the combo boxes ("円弧Ａ" .. / "直線Ａ" ..) and back (-1 other).
CString SlipText(int slip, int repeatStyle);
int SlipOfText(const CString& text);
}  // namespace pwnres

class CHanResultPwnDlg : public CDialog {
 public:
  enum { IDD = 1318 };
  enum {
    IDC_GRID_MOVE = pwnres::IDC_GRID_MOVE, IDC_GRID_LOCAL = pwnres::IDC_GRID_LOCAL, IDC_DETAIL = 5173,
    IDC_REF_TO = 5464, IDC_REF_PMAX = 5465, IDC_REF_TPA = 5466, IDC_PRINT = 5576, IDC_WORD = 5172,
  };
  explicit CHanResultPwnDlg(CWnd* parent = nullptr);
  void SetData(int caller, int repeat, int repeatStyle, CHanResultArray* a, CHanResultArray* b, CHanResultArray* c,
               CHanTikei* tikei);
  void SetResult();
  void SetGridHeader();

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  void OnCancel() override;
  void OnEnterKey(CWnd* focus) override;

 private:
  bool Keeps() const { return m_nCaller == 1 || m_nCaller == 3; }
  int Stage() const { return (m_nCaller == 0 || m_nCaller == 1) ? 2 : 3; }
  CHanResultArray* Slip(int i) const { return i >= 0 && i < 3 ? m_slips[static_cast<size_t>(i)] : nullptr; }
  void OnDetail();
  void OnRefTo();
  void OnRefPmax();
  void OnRefTpa();
  void OnPrint();
  void OnWord();

  CSpreadSheet60 m_gridMove;
  CSpreadSheet60 m_gridLocal;
  int m_nCaller = 0;
  int m_bRepeat = 0;
  int m_nRepeatStyle = 0;
  std::array<CHanResultArray*, 3> m_slips = {nullptr, nullptr, nullptr};
  CHanResultArray m_backup;
  CHanTikei* m_pTikei = nullptr;
  int m_nSenTo = 0;
};

class CHanResultPwnSelectDlg : public CDialog {
 public:
  enum { IDD = 1329 };
  enum {
    IDC_LABEL = 5617, IDC_COMBO = 5483, IDC_GRID_MOVE = pwnres::IDC_GRID_MOVE, IDC_GRID_LOCAL = pwnres::IDC_GRID_LOCAL,
  };
  explicit CHanResultPwnSelectDlg(CWnd* parent = nullptr);
  void SetData(int repeatStyle, CHanResultArray* a, CHanResultArray* b, CHanResultArray* c);
  void GetSelect(int* select) const {
    if (select) *select = m_nSelect;
  }
  void SetResult();
  void SetGridColor();

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnEnterKey(CWnd* focus) override;

 private:
  CHanResultArray* Slip(int i) const { return i >= 0 && i < 3 ? m_slips[static_cast<size_t>(i)] : nullptr; }
  void OnSelChange();

  CZ_Label m_label;
  CComboBox m_combo;
  CSpreadSheet60 m_gridMove;
  CSpreadSheet60 m_gridLocal;
  int m_nSelect = 0;
  int m_nRepeatStyle = 0;
  std::array<CHanResultArray*, 3> m_slips = {nullptr, nullptr, nullptr};
};
