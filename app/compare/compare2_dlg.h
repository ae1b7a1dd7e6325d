// The Type 2 comparison table (dialog 317 "比較表 Type2"): a title, up to six
// cases in two pages of three, the shown stage, a judgement mark and five
// free texts per case, the pictures of the shown cases, the reference pane,
// and the workbook output. Everything it edits is the project's comparison
// record, changed in place; closing only decides whether the project is
// marked modified.
#pragma once

#include "core/case/case_compare.h"
#include "platform/core/dialog.h"
#include "platform/core/grid.h"

class CCase;
class CCaseArray;

class CCaseCompare2Dlg : public CDialog {
 public:
  enum {
    IDD = 317,
    IDC_FRAME1 = 1015,
    IDC_FRAME3 = 1016,
    IDC_TITLE = 1020,
    IDC_CASE1 = 1023,
    IDC_CASE2 = 1024,
    IDC_CASE3 = 1025,
    IDC_FRAME2 = 1026,
    IDC_MARK1 = 1027,
    IDC_MARK2 = 1028,
    IDC_MARK3 = 1029,
    IDC_GRID = 1050,
    IDC_CAPTION1 = 1051,
    IDC_CAPTION2 = 1052,
    IDC_CAPTION3 = 1053,
    IDC_EXCEL = 1054,
    IDC_PAGE1 = 1055,
    IDC_PAGE2 = 1056,
    IDC_STAGE2 = 1057,
    IDC_STAGE3 = 1058,
    IDC_WEB = 1061,
    IDC_WEB_REF = 1062,
    IDC_A3 = 1066,
  };
  static constexpr COLORREF kEmptyFrame = RGB(223, 223, 223);
  static constexpr int kMargin = 20;

  explicit CCaseCompare2Dlg(CWnd* parent = nullptr);
  ~CCaseCompare2Dlg() override;

  // The project's cases and their comparison record; before the dialog runs.
  void SetCaseArray(CCaseArray* cases);

  // The page shown (0 or 1), the web page shown (full path), the A3 check.
  int GetPage() const { return m_nPage; }
  const CString& GetWebPage() const { return m_strWebPage; }
  int IsA3() const { return m_bA3; }
  // The slot shown in display column 1-3 on the current page.
  int ColumnSlot(int column) const { return column - 1 + 3 * m_nPage; }

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnCancel() override;
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dis) override;

  // The workbook output of the button "Excel出力" (compare_workbook.cpp).
  void OnExcelOutput();
  // Writes the workbook to path: true when it was written.
  bool WriteExcel(const CString& path);

  // Stores the grid's texts into the current page's slots.
  void GetGridTexts(int page);

 private:
  void InitCombos();
  void SelectPageCombos();
  void SetGridTexts(int page);
  void SetCaseLabels();
  void DrawCasePicture(int column, CDC* dc, const CRect& rc);
  void NavigateWebPane();
  void InvalidateFrame(int column);
  void OnSelchangeCase(int column);
  void OnSelchangeMark(int column);
  void OnChangeTitle();
  void OnPageRadio();
  void OnStageRadio();
  void OnWebRefCheck();
  bool IsChanged() const;
  CCase* ColumnCase(int column) const;

  CCaseArray* m_pCases = nullptr;
  CCaseCompare* m_pCompare = nullptr;
  int m_nPage = 0;
  int m_nPageRadio = 0;
  int m_nStageRadio = 0;
  int m_bWebRef = 1;
  int m_bA3 = 0;
  CString m_strWebPage;
  CSpreadSheet60 m_grid;
  CCaseCompare m_opened;  // the record as it was at opening
};

// The main frame's command 32901: the dialog on the application's cases.
void ShowCompare2Dlg(CCaseArray* cases);
