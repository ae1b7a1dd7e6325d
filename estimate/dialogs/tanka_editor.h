// The frame the three unit-price editors share (labour and machine prices,
// tool wear, materials): a modal host with the file description, the file
// name, reading a whole unit-price file ("．．．"), saving it and closing
// ("保存して閉じる"), the reset of the whole table ("初期値に戻す") and
// "閉じる", one page per tab placed on the hidden frame. The editors work on
// the application's live table: a read or a reset takes effect at once (also
// for what the other two editors show), typed values reach the table only
// when it is saved.
#pragma once

#include <memory>
#include <vector>

#include "estimate/dialogs/buga_editor.h"
#include "platform/core/dialog.h"
#include "platform/core/grid.h"

class CTanka;
class CDataZairyou;

namespace tankaed {
// The hidden frame the pages lie on, in every host.
enum { IDC_FRAME = 2080 };
inline constexpr const char* kResetQuestion = "単価データを出荷時の初期値に戻します。\nよろしいですか？";
inline constexpr const char* kFileFilter = "単価ファイル (*.tnk)|*.tnk|All Files (*.*)|*.*|";

// A price grid: Delete empties the price cells of the selected block's rows
// when the block begins in the price column; an entry error of code 5 in the
// price column empties that cell.
void BindPriceGrid(CDialog& d, int grid, long priceCol);
// The price column of every unit-price grid: a whole number from lo to
// 9999999 shown with thousands separators (typed with or without them).
GridColumn PriceCol(const char* heading, double width, double lo = 0);
// A price cell: -1 shows empty, an empty cell gives -1, separators ignored.
void ExchangePrice(CDialog& d, bool toTable, int grid, long col, long row, int& value);

// An item grid (tool wear, material lists): Delete empties every cell of the
// selected block that holds a typed text (locked cells, check boxes and
// buttons stay); an entry error of code 5 empties its cell, in any column.
void BindItemGrid(CDialog& d, int grid);
// One priced item on a grid row from column first: name, specification,
// unit and price, then the remarks when withRemarks. Texts go both ways
// unchanged; the price as ExchangePrice. The item's real value stays.
void ExchangeItem(CDialog& d, bool toTable, int grid, long row, long first, CDataZairyou& item, bool withRemarks);
// The grid design of item rows: name (30 characters), specification (40),
// unit (unitLen), the price column (from priceLo), remarks (60) when
// withRemarks; every column open.
GridDesign ItemGridDesign(long rows, long unitLen, bool withRemarks, double priceLo = 0);
// A grid item showing visibleRows rows of its design at (x, y).
ControlItem ItemGridItem(int id, const GridDesign* design, int x, int y, long visibleRows);
}  // namespace tankaed

// One tab page of a unit-price editor: a child dialog without buttons.
class CTankaPageDlg : public CDialog {
 public:
  CTankaPageDlg(UINT idd, CWnd* parent) : CDialog(idd, parent) {}
  void SetTankaPointer(CTanka* tanka) { m_pTanka = tanka; }
  // true: from the controls into the table; false: from the table onto the controls.
  virtual void TransferData(bool toTable) = 0;
  // Enter and Escape inside a page end nothing.
  void OnOK() override {}
  void OnCancel() override {}

 protected:
  CTanka* m_pTanka = nullptr;
};

// The host of one unit-price editor.
class CTankaEditorDlg : public CDialog {
 public:
  CTankaEditorDlg(UINT idd, CWnd* parent);
  ~CTankaEditorDlg() override;
  // The table to edit (borrowed), handed to every page in tab order.
  void SetTankaPointer(CTanka* tanka);
  void TransferData(bool toTable);
  // Shows the page of the selected tab and gives it the focus.
  void ShowPage();
  int GetPageCount() const { return static_cast<int>(m_pages.size()); }
  CTankaPageDlg* GetPage(int i) const { return i >= 0 && i < GetPageCount() ? m_pages[i].get() : nullptr; }

  BOOL OnInitDialog() override;
  // Enter never closes an editor.
  void OnOK() override {}
  // The save note in red on light grey.
  bool OnCtlColor(CWnd* ctl, COLORREF* background) override;

 protected:
  // In the constructor, in tab order.
  void AddPage(std::unique_ptr<CTankaPageDlg> page, UINT pageId, const char* title);

 private:
  void OnRead();
  void OnSave();
  void OnReset();
  CString Proposed() const;
  struct PageEntry {
    UINT id;
    const char* title;
  };
  CTanka* m_pTanka = nullptr;
  std::vector<std::unique_ptr<CTankaPageDlg>> m_pages;
  std::vector<PageEntry> m_entries;
};

// The template of a unit-price host whose pages are pageCx x pageCy, with
// further controls (buttons and notes below the tabs).
DialogTemplate TankaHostTemplate(UINT id, const char* caption, int pageCx, int pageCy,
                                 std::vector<ControlItem> more = {});

// The unit-price editors, each run modally on the application's table:
// labour and machine prices (4089), tool wear (4167), materials (4168).
int TankaDlgShow(CTanka* tanka);
int TankaSonmouDlgShow(CTanka* tanka);
int TankaZairyouDlgShow(CTanka* tanka);
