// The case move dialog (320): the ten cases of the project in a table, moved
// up and down (buttons or dragging a row), cleared one by one, and handed
// over to the case copy dialog. The dialog works on copies of the cases;
// nothing reaches the project before OK (or the applying "コピー").
#pragma once

#include <memory>
#include <vector>

#include "platform/core/dialog.h"
#include "platform/core/grid.h"

class CCase;
class CCaseArray;
class CEstyFile;
class CHanFile;
class CTaluskApp;

class CCaseReplacementDlg : public CDialog {
 public:
  enum { IDD = 320, IDC_COPY = 1012, IDC_DRAW = 1015, IDC_GRID = 1070, IDC_UP = 1071, IDC_DOWN = 1072, IDC_CLEAR = 1073 };
  // The grid's columns; the last, hidden, holds the slot each row's case came from.
  enum { COL_GENBA = 1, COL_NAME = 2, COL_KOHO = 3, COL_STAGE1 = 4, COL_STAGE4 = 7, COL_LAST_CALC = 8, COL_ORDER = 9 };
  static constexpr COLORREF kResultColor = RGB(255, 255, 208);

  explicit CCaseReplacementDlg(CWnd* parent = nullptr);
  ~CCaseReplacementDlg() override;
  // Copies the project's cases into the dialog's working copy (linked to the
  // master files) and returns the active slot.
  int SetCaseArray(CCaseArray* cases, CEstyFile* esty = nullptr, CHanFile* han = nullptr);
  // 1 when the dialog closed to open the case copy dialog next.
  int GetCopyRequest() const { return m_nCopyRequest; }
  // Some case was moved or cleared.
  bool IsChanged() const;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dis) override;

 private:
  void FillGrid();
  void EnableButtons(long row);
  // Swaps the case of the row with the one above (up) or below.
  bool SwapRow(long row, bool up);
  void OnUp();
  void OnDown();
  void MoveActive(bool up);
  void OnClear();
  void OnCopy();
  void OnLeaveCell(long newRow);
  void OnDragDropBlock(long col, long row, long newRow, BOOL* dataOnly, BOOL* cancel);
  void Apply();
  void RedrawFigure();

  CSpreadSheet60 m_grid;
  CCaseArray* m_pCases = nullptr;
  std::unique_ptr<CCaseArray> m_work;  // owns the working copies
  std::vector<CCase*> m_rows;          // the working copy shown in each row
  int m_nActiveAtOpen = -1;
  std::vector<int> m_order;    // per row: the slot its case came from
  std::vector<int> m_cleared;  // per slot of origin: 1 when cleared here
  int m_nCopyRequest = 0;
};

// Opens the case move dialog on the application's cases (the main window's
// command): IDOK when cases were moved or cleared, or the copy dialog is to
// follow (*copyRequested).
INT_PTR ShowCaseMoveDlg(CTaluskApp& app, bool* copyRequested);
