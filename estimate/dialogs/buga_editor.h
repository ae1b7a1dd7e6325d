// The frame every labour-rate table editor shares: a modal host with the
// file description, the file name, reading a table file ("．．．"), saving it
// and closing ("保存して閉じる"), the reset to factory values ("初期値に戻す")
// and "閉じる"; on a tab host one page per tab placed on the hidden frame.
// The editors work on the application's live table: a read or a reset takes
// effect at once, typed values reach the table only when it is saved.
//
// Pages and hosts without tabs move their values with the exchange helpers
// below: an int cell empty for -1 (or the marker it names), a real cell
// written with 4 decimals and empty for NO_VALUE. In their grids Delete
// empties the current cell (a block's first cell) and an entry error of
// code 5 empties the cell; Enter moves the focus on except in a grid or on a
// push button.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/dialog.h"
#include "platform/core/grid.h"

class CBuga;

namespace bugaed {
// The common controls of every host.
enum {
  IDC_SETUMEI = 2031,
  IDC_FILE_NAME = 2282,
  IDC_READ = 2033,
  IDC_TAB = 2150,
  IDC_RESET = 2193,
  IDC_SAVE = 3,
  IDC_NOTE = 2165,
  IDC_CLOSE = 2036,
};
// The entry error the editors answer by emptying the cell.
constexpr short kEntryErrorEmpties = 5;

// A numeric edit as an int (-1 shows empty, an empty field gives -1).
void Exchange(CDialog& d, bool toTable, int id, int& value);
// A numeric edit as a double (NO_VALUE shows empty).
void Exchange(CDialog& d, bool toTable, int id, double& value);
// A grid cell as an int, empty for `empty`.
void ExchangeCell(CDialog& d, bool toTable, int grid, long col, long row, int& value, int empty = -1);
// A grid cell as a double, written with `decimals`, empty for NO_VALUE.
void ExchangeCell(CDialog& d, bool toTable, int grid, long col, long row, double& value, int decimals = 4);
// An int cell whose unset value is -1: an emptied cell is stored as -1 (the
// value the estimates read as "not set"), and -1 or the grid's empty int
// -32768 (which older files may hold) shows empty.
void ExchangeCellUnset(CDialog& d, bool toTable, int grid, long col, long row, int& value);
// A cell that only shows a value (never read back).
void ShowCell(CDialog& d, int grid, long col, long row, double value, int decimals = 4);
// The soil-class headers of columns 1 to count ("粘性土\n砂質土", "礫質土", ...).
void SetSoilHeaders(CDialog& d, int grid, int count = 5);
// The header of the unit column (the second row-heading column).
void SetUnitHeader(CDialog& d, int grid, const char* text);
// Background tint of design-marked cells.
constexpr COLORREF kTint = RGB(128, 255, 0);
constexpr COLORREF kLockedGrey = RGB(192, 192, 192);
void Tint(CDialog& d, int grid, long col, long row, COLORREF colour = kTint);
// A locked grey cell.
void LockCell(CDialog& d, int grid, long col, long row);

// Binds Delete and the entry error of every grid of the dialog.
void BindEditorGrids(CDialog& d);
// Enter in a page or a host without tabs: a push button is pressed, a grid
// keeps the key, any other control passes the focus on.
void EnterMovesOn(CDialog& d, CWnd* focus);
}  // namespace bugaed

// One tab page of an editor: a child dialog without buttons holding the
// controls of one part of the table.
class CBugaPageDlg : public CDialog {
 public:
  CBugaPageDlg(UINT idd, CWnd* parent) : CDialog(idd, parent) {}
  virtual void SetBugaPointer(CBuga* buga) { m_pBuga = buga; }
  // true: from the controls into the table; false: from the table onto the controls.
  virtual void TransferData(bool toTable) = 0;
  BOOL OnInitDialog() override;
  // Enter and Escape inside a page end nothing.
  void OnOK() override {}
  void OnCancel() override {}
  void OnEnterKey(CWnd* focus) override;

 protected:
  // The fixed texts a page writes when it opens (headers).
  virtual void InitPage() {}
  // Pages whose Enter reaches the empty OK instead of moving on.
  bool m_bEnterMovesOn = true;
  CBuga* m_pBuga = nullptr;
};

// The host of one editor.
class CBugaEditorDlg : public CDialog {
 public:
  // frameId: the hidden frame the pages lie on (0 for a host without tabs).
  CBugaEditorDlg(UINT idd, int frameId, const char* resetQuestion, CWnd* parent);
  ~CBugaEditorDlg() override;
  // The table to edit (borrowed), handed to every page in tab order.
  virtual void SetBugaPointer(CBuga* buga);
  CBuga* GetBuga() const { return m_pBuga; }
  virtual void TransferData(bool toTable);
  // Shows the page of the selected tab and gives it the focus.
  void ShowPage();
  int GetPageCount() const { return static_cast<int>(m_pages.size()); }
  CBugaPageDlg* GetPage(int i) const { return i >= 0 && i < GetPageCount() ? m_pages[i].get() : nullptr; }

  BOOL OnInitDialog() override;
  // Enter never closes an editor.
  void OnOK() override {}
  void OnEnterKey(CWnd* focus) override;
  // The save note in red on light grey.
  bool OnCtlColor(CWnd* ctl, COLORREF* background) override;

 protected:
  // In the constructor, in tab order.
  void AddPage(std::unique_ptr<CBugaPageDlg> page, UINT pageId, const char* title);
  // A host without tabs: its fixed texts when it opens and its own values.
  virtual void InitHost() {}
  virtual void TransferOwn(bool toTable) { (void)toTable; }
  virtual void OnTabChange() { ShowPage(); }
  // After the table's reader ran on a non-empty file (ok: it was taken).
  virtual void AfterRead(bool ok);
  // After a confirmed reset.
  virtual void AfterReset() { TransferData(false); }
  void OnRead();
  void OnSave();
  void OnReset();

  CBuga* m_pBuga = nullptr;

 private:
  void DestroyPages();
  struct PageEntry {
    UINT id;
    const char* title;
  };
  int m_frameId;
  const char* m_question;
  std::vector<std::unique_ptr<CBugaPageDlg>> m_pages;
  std::vector<PageEntry> m_entries;
};

// The controls every host carries, for a host template of the given width
// and height (dialog units); frameId 0 for a host without tabs, whose own
// controls come beside these.
// The template of a host without tabs: its own controls (from y 38 on) with
// the common ones around them, as large as they need.
DialogTemplate BugaHostTemplate(UINT id, const char* caption, std::vector<ControlItem> own);
// The template of a tab host whose pages are pageCx x pageCy and start at
// pageTop, with further controls (notes above the tabs).
DialogTemplate BugaTabHostTemplate(UINT id, const char* caption, int frameId, int pageCx, int pageCy, int pageTop,
                                   std::vector<ControlItem> notes = {});
std::vector<ControlItem> BugaHostControls(int cx, int cy, int frameId, int pageCx = 0, int pageCy = 0, int pageTop = 0);
