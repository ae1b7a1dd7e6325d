#include "estimate/dialogs/tanka_editor.h"

#include <algorithm>

#include "estimate/dialogs/buga_layout.h"
#include "estimate/dialogs/table_files.h"
#include "estimate/master/tanka.h"
#include "estimate/model/data_zairyou.h"
#include "platform/core/dialog_helpers.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"

namespace tankaed {

void BindPriceGrid(CDialog& d, int grid, long priceCol) {
  auto* g = d.Item<CSpreadSheet60>(grid);
  if (!g) return;
  g->Events().keyDown = [g, priceCol](short* key, short) {
    if (*key != VK_DELETE) return;
    long c1 = 1, r1 = 1, c2 = 1, r2 = 1;
    sheet::GetRange(*g, &c1, &r1, &c2, &r2);
    if (c1 != priceCol) return;
    for (long r = r1; r <= r2; ++r) sheet::SetText(*g, priceCol, r, CString());
  };
  g->Events().editError = [g, priceCol](long col, long row, short error) {
    if (error == bugaed::kEntryErrorEmpties && col == priceCol) sheet::SetText(*g, col, row, CString());
  };
}

GridColumn PriceCol(const char* heading, double width, double lo) {
  GridColumn c = bugaed::NumCol(heading, width, 0, lo, 9999999);
  c.thousands = true;
  return c;
}

void ExchangePrice(CDialog& d, bool toTable, int grid, long col, long row, int& value) {
  bugaed::ExchangeCell(d, toTable, grid, col, row, value, -1);
}

void BindItemGrid(CDialog& d, int grid) {
  auto* g = d.Item<CSpreadSheet60>(grid);
  if (!g) return;
  g->Events().keyDown = [g](short* key, short) {
    if (*key != VK_DELETE) return;
    long c1 = 1, r1 = 1, c2 = 1, r2 = 1;
    sheet::GetRange(*g, &c1, &r1, &c2, &r2);
    for (long r = r1; r <= r2; ++r)
      for (long c = c1; c <= c2; ++c) {
        g->SetCol(c);
        g->SetRow(r);
        const long type = g->GetCellType();
        if (g->GetLock() || type == GRID_TYPE_CHECK || type == GRID_TYPE_BUTTON) continue;
        g->SetText(CString());
      }
  };
  g->Events().editError = [g](long col, long row, short error) {
    if (error == bugaed::kEntryErrorEmpties) sheet::SetText(*g, col, row, CString());
  };
}

void ExchangeItem(CDialog& d, bool toTable, int grid, long row, long first, CDataZairyou& item, bool withRemarks) {
  auto* g = d.Item<CSpreadSheet60>(grid);
  if (!g) return;
  CString* texts[3] = {&item.Meisyou, &item.Kikaku, &item.Tani};
  for (long i = 0; i < 3; ++i) {
    if (toTable) *texts[i] = sheet::GetTextStr(*g, first + i, row);
    else sheet::SetText(*g, first + i, row, *texts[i]);
  }
  ExchangePrice(d, toTable, grid, first + 3, row, item.Tanka);
  if (!withRemarks) return;
  if (toTable) item.Bikou = sheet::GetTextStr(*g, first + 4, row);
  else sheet::SetText(*g, first + 4, row, item.Bikou);
}

GridDesign ItemGridDesign(long rows, long unitLen, bool withRemarks, double priceLo) {
  GridDesign d{.rows = rows};
  d.columns = {{.heading = "名称", .width = 17, .maxLen = 30},
               {.heading = "規格", .width = 24, .maxLen = 40},
               {.heading = "単位", .width = 5, .maxLen = unitLen},
               PriceCol("単価（円）", 9, priceLo)};
  if (withRemarks) d.columns.push_back({.heading = "備考", .width = 20, .maxLen = 60});
  return d;
}

ControlItem ItemGridItem(int id, const GridDesign* design, int x, int y, long visibleRows) {
  GridDesign shown = *design;
  shown.rows = std::min(design->rows, visibleRows);
  const CSize s = bugaed::GridSize(shown, 1);
  return {CtlKind::Grid, id, "", x, y, s.cx, s.cy, WS_TABSTOP, {}, design};
}

}  // namespace tankaed

CTankaEditorDlg::CTankaEditorDlg(UINT idd, CWnd* parent) : CDialog(idd, parent) {
  using namespace bugaed;
  On(BN_CLICKED, IDC_READ, [this] { OnRead(); });
  On(BN_CLICKED, IDC_SAVE, [this] { OnSave(); });
  On(BN_CLICKED, IDC_RESET, [this] { OnReset(); });
  On(BN_CLICKED, IDC_CLOSE, [this] { OnCancel(); });
  On(TCN_SELCHANGE, IDC_TAB, [this] { ShowPage(); });
}

CTankaEditorDlg::~CTankaEditorDlg() {
  for (auto& page : m_pages)
    if (page && page->IsCreated()) page->DestroyWindow();
}

void CTankaEditorDlg::AddPage(std::unique_ptr<CTankaPageDlg> page, UINT pageId, const char* title) {
  m_pages.push_back(std::move(page));
  m_entries.push_back({pageId, title});
}

void CTankaEditorDlg::SetTankaPointer(CTanka* tanka) {
  m_pTanka = tanka;
  for (auto& page : m_pages) page->SetTankaPointer(tanka);
}

BOOL CTankaEditorDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (auto* note = Item<CZ_Label>(bugaed::IDC_NOTE)) note->SetForeColor(RGB(255, 0, 0));
  auto* tabs = Item<CTabCtrl>(bugaed::IDC_TAB);
  for (int i = 0; i < GetPageCount(); ++i)
    SetTabPage(m_pages[i].get(), tabs, m_entries[i].title, static_cast<int>(m_entries[i].id), i);
  const CRect place = GetDlgClientRect(this, tankaed::IDC_FRAME);
  for (auto& page : m_pages) page->MoveWindow(place, TRUE);
  if (tabs) tabs->SetCurSel(0);
  ShowPage();
  TransferData(false);
  return TRUE;
}

void CTankaEditorDlg::ShowPage() {
  auto* tabs = Item<CTabCtrl>(bugaed::IDC_TAB);
  const int sel = tabs ? tabs->GetCurSel() : -1;
  for (int i = 0; i < GetPageCount(); ++i)
    if (i != sel) m_pages[i]->ShowWindow(SW_HIDE);
  if (CTankaPageDlg* page = GetPage(sel)) {
    page->ShowWindow(SW_SHOW);
    page->NextDlgCtrl();
  }
}

void CTankaEditorDlg::TransferData(bool toTable) {
  if (!m_pTanka) return;
  auto* setumei = Item<CZ_Edit>(bugaed::IDC_SETUMEI);
  if (toTable) {
    if (setumei) m_pTanka->Setumei = setumei->GetText();
  } else {
    if (setumei) setumei->SetText(m_pTanka->Setumei);
    SetDlgItemText(bugaed::IDC_FILE_NAME, m_pTanka->FileName);
  }
  for (auto& page : m_pages)
    if (page->IsCreated()) page->TransferData(toTable);
}

bool CTankaEditorDlg::OnCtlColor(CWnd* ctl, COLORREF* background) {
  if (!ctl || ctl != GetDlgItem(bugaed::IDC_NOTE)) return false;
  *background = RGB(224, 224, 224);
  return true;
}

CString CTankaEditorDlg::Proposed() const { return talcost::ProposedFile(m_pTanka->PathName, m_pTanka->AppPath, "Tanka"); }

void CTankaEditorDlg::OnRead() {
  if (!m_pTanka) return;
  const CString path = talcost::ChooseTableFile(true, "tnk", tankaed::kFileFilter, Proposed(), this);
  if (path.IsEmpty()) return;
  // The table takes a file only whole; a refused one leaves it as it was.
  if (talcost::LoadTableFile(path, *m_pTanka) == 1) TransferData(false);
}

void CTankaEditorDlg::OnSave() {
  if (!m_pTanka) return;
  const CString path = talcost::ChooseTableFile(false, "tnk", tankaed::kFileFilter, Proposed(), this);
  if (path.IsEmpty()) return;
  TransferData(true);
  if (SaveTankaFile(path, *m_pTanka) != 1) {
    // The old file stays; the editor stays open with its values.
    AfxMessageBox(Format("ファイル '%s' を保存できませんでした。", path.c_str()), MB_OK);
    return;
  }
  EndDialog(IDOK);
}

void CTankaEditorDlg::OnReset() {
  if (!m_pTanka) return;
  if (AfxMessageBox(tankaed::kResetQuestion, MB_OKCANCEL) != IDOK) return;
  m_pTanka->InitData();
  TransferData(false);
}

DialogTemplate TankaHostTemplate(UINT id, const char* caption, int pageCx, int pageCy, std::vector<ControlItem> more) {
  constexpr int kTop = 56;
  int extra = 0;
  for (ControlItem& c : more) {
    // Below the tabs, in the order given.
    c.y += kTop + pageCy + 4;
    extra = std::max(extra, c.y + c.cy - (kTop + pageCy + 4));
  }
  const int cx = pageCx + 14, cy = kTop + pageCy + 26 + (extra ? extra + 6 : 0);
  // Within the dialog's right margin.
  for (ControlItem& c : more) c.cx = std::min(c.cx, cx - 7 - c.x);
  std::vector<ControlItem> all = BugaHostControls(cx, cy, tankaed::IDC_FRAME, pageCx, pageCy, kTop);
  all.insert(all.end() - 4, more.begin(), more.end());
  return {id, caption, cx, cy, all};
}
