// The result pages of the facing result dialog: borderless child dialogs that
// list the facing check of one slip surface, one grid row per facing range
// ("範囲 1" to "範囲10"), with the force To acting on the facing above the grid.
// What every page shares lives in CHanResultPage; each page fills its rows.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/dialog.h"
#include "platform/core/dialog_template.h"
#include "platform/core/grid.h"

class CHanResult;
class CHanResultArray;

class CHanResultPage : public CDialog {
 public:
  enum { IDC_TD_BUTTON = 5199 };
  static constexpr int kRanges = 10;
  // Text colours of the judgement and marked cells.
  static constexpr COLORREF kBlack = RGB(0, 0, 0);
  static constexpr COLORREF kRed = RGB(255, 0, 0);
  static constexpr COLORREF kBlue = RGB(0, 0, 255);

  // The owner is told the 1-based grid row now selected (0 none).
  void SetOnSelect(std::function<void(int)> onSelect) { m_onSelect = std::move(onSelect); }
  // Fills the page from the array; caller code 0 or 2 shows it read-only,
  // 1 or 3 lets the user choose Td, 5 is the print-range choice.
  void SetResult(CHanResultArray* array, int caller);
  CSpreadSheet60& Grid() { return m_grid; }
  CHanResultArray* Array() const { return m_pArray; }
  int Caller() const { return m_nCaller; }
  // The dialog ids of the pages by page kind (see CHanResultDlg::PageKindOf).
  static UINT PageId(int pageKind);
  // The row headings "範囲 1" to "範囲10" after the texts given.
  static std::vector<GridText> RangeRows(std::vector<GridText> texts = {});
  // Creates the window of the page of that kind in the owner, on the
  // rectangle of the owner's hidden frame, and shows it.
  void CreateOn(CDialog& owner, int pageKind, UINT frameId);
  // The layout every page shares: the To line above the grid, button 5199
  // when the page has it.
  static DialogTemplate PageTemplate(UINT idd, int cx, UINT grid, UINT to, UINT no, const GridDesign* design,
                                     bool tdButton = true, int gridCx = 0);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

 protected:
  struct Ids {
    UINT grid, to, no;
    long columns;  // columns cleared before a fill
  };
  CHanResultPage(UINT idd, Ids ids, CWnd* owner);
  // Fills row r (1-based) of a range with a result.
  virtual void FillRow(long row, CHanResult* result) = 0;
  // Runs after the mode is set and before the rows are filled.
  virtual void BeforeRows() {}
  // The facing-range row (1-based) of a grid row: one grid row per range
  // unless a page shows a range on more.
  virtual long RangeRowOf(long gridRow) const { return gridRow; }
  // The grid rows cleared before a fill.
  virtual long GridRows() const { return kRanges; }
  // "－" in black, and "－" keeping the colour the cell had.
  void DashBlack(long col, long row);
  void Dash(long col, long row);
  // Column 1: "－" without Td, "OK", "OUT" or "配置×".
  void Judge(long row, CHanResult* result);

  CSpreadSheet60 m_grid;

 private:
  void OnTdButton();
  void ReportRow(long row);

  Ids m_ids;
  CString m_strTo;
  CString m_strNo;
  CHanResultArray* m_pArray = nullptr;
  int m_nCaller = 0;
  std::function<void(int)> m_onSelect;
};

// 1064: cast frame.
class CHanResultWakuDlg : public CHanResultPage {
 public:
  enum { IDD = 1064, IDC_GRID = 5170, IDC_TO = 5179, IDC_NO = 5180 };
  explicit CHanResultWakuDlg(CWnd* owner = nullptr);

 protected:
  void FillRow(long row, CHanResult* result) override;
};

// 1225: trapezoid frame.
class CHanResultDaikDlg : public CHanResultPage {
 public:
  enum { IDD = 1225, IDC_GRID = 5338, IDC_TO = 5179, IDC_NO = 5180 };
  explicit CHanResultDaikDlg(CWnd* owner = nullptr);

 protected:
  void FillRow(long row, CHanResult* result) override;
};

// 1276: RT frame.
class CHanResultRtfDlg : public CHanResultPage {
 public:
  enum { IDD = 1276, IDC_GRID = 5363, IDC_TO = 5179, IDC_NO = 5180 };
  explicit CHanResultRtfDlg(CWnd* owner = nullptr);

 protected:
  void FillRow(long row, CHanResult* result) override;
};
