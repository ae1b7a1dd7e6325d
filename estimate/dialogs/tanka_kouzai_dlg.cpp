/*
 * Builds the tab hosts for the steel and part data, and the steel's price page. A derived host
 * adds its pages in its constructor; the table and list pointers must then be set before the
 * dialog opens, because the pages read them while they initialise. OnInitDialog creates the pages,
 * lays them over the hidden frame and loads them. Edits stay in controls and page members until
 * OnOK sends TransferData(true) through the pages, so leaving without OK writes nothing to the
 * list.
 */
#include "estimate/dialogs/tanka_kouzai_dlg.h"

#include "estimate/dialogs/tanka_editor.h"
#include "estimate/master/tanka.h"
#include "platform/core/controls.h"
#include "platform/core/dialog_helpers.h"
#include "platform/core/sheet_helpers.h"

namespace {
// Unlocking opens each column as well, so this suits only grids whose design has no locked column,
// as with both price grids here.
void LockWholeGrid(CSpreadSheet60* g, bool lock) {
  if (g) sheet::SetLock(*g, 1, 1, g->GetMaxCols(), g->GetMaxRows(), lock);
}
}  // namespace

// ---- host ----

CTankaDataHostDlg::CTankaDataHostDlg(UINT idd, CWnd* parent) : CDialog(idd, parent) {
  On(TCN_SELCHANGE, IDC_TAB, [this] { ShowPage(); });
}

// The page windows go while their objects still exist; m_pages is released only after this body. A
// host that was never opened has no windows to destroy.
CTankaDataHostDlg::~CTankaDataHostDlg() {
  for (auto& page : m_pages)
    if (page && page->IsCreated()) page->DestroyWindow();
}

// m_pages and m_entries grow together, and their shared index is also the tab index. The title is
// kept as a bare pointer, so it must outlive the host; the callers pass literals.
void CTankaDataHostDlg::AddPage(std::unique_ptr<CTankaDataPageDlg> page, UINT pageId, const char* title) {
  m_pages.push_back(std::move(page));
  m_entries.push_back({pageId, title});
}

void CTankaDataHostDlg::SetTankaPointer(CTanka* tanka, CTankaKouzai* kouzai, CTankaParts* parts) {
  for (auto& page : m_pages) page->SetTankaPointer(tanka, kouzai, parts);
}

BOOL CTankaDataHostDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  auto* tabs = Item<CTabCtrl>(IDC_TAB);
  for (int i = 0; i < GetPageCount(); ++i)
    SetTabPage(m_pages[i].get(), tabs, m_entries[i].title, static_cast<int>(m_entries[i].id), i);
  const CRect place = GetDlgClientRect(this, IDC_FRAME);
  for (auto& page : m_pages) page->MoveWindow(place, TRUE);
  if (tabs) tabs->SetCurSel(0);
  ShowPage();
  // Hidden pages are loaded too, since OnOK writes back every created page, not just the one on
  // view.
  TransferData(false);
  return TRUE;
}

void CTankaDataHostDlg::ShowPage() {
  auto* tabs = Item<CTabCtrl>(IDC_TAB);
  const int sel = tabs ? tabs->GetCurSel() : -1;
  for (int i = 0; i < GetPageCount(); ++i)
    if (i != sel) m_pages[i]->ShowWindow(SW_HIDE);
  if (CTankaDataPageDlg* page = GetPage(sel)) {
    page->ShowWindow(SW_SHOW);
    page->NextDlgCtrl();
  }
}

void CTankaDataHostDlg::TransferData(bool toTable) {
  for (auto& page : m_pages)
    if (page->IsCreated()) page->TransferData(toTable);
}

void CTankaDataHostDlg::OnOK() {
  // Must come before the base call, while the pages' controls can still be read.
  TransferData(true);
  CDialog::OnOK();
}

// ---- page 4120 ----

CTankaKouzaiTankaPage::CTankaKouzaiTankaPage(CWnd* parent) : CTankaDataPageDlg(IDD, parent) {
  for (int id = IDC_TYPE_FIRST; id <= IDC_TYPE_LAST; ++id) On(BN_CLICKED, id, [this] { ReadRadios(); ApplyTypeRule(); });
  for (int id : {IDC_UNIT_M, IDC_UNIT_HON}) On(BN_CLICKED, id, [this] { ReadRadios(); ApplyTypeRule(); });
}

BOOL CTankaKouzaiTankaPage::OnInitDialog() {
  CTankaDataPageDlg::OnInitDialog();
  tankaed::BindItemGrid(*this, IDC_M_GRID);
  tankaed::BindItemGrid(*this, IDC_HON_GRID);
  if (m_pKouzai) {
    m_nType = m_pKouzai->KouzaiType;
    m_nUnit = m_pKouzai->TankaTani;
  }
  // A value outside a group checks none of its buttons.
  CheckRadioButton(IDC_TYPE_FIRST, IDC_TYPE_LAST, IDC_TYPE_FIRST + m_nType);
  CheckRadioButton(IDC_UNIT_M, IDC_UNIT_HON, IDC_UNIT_M + m_nUnit);
  ApplyTypeRule();
  return TRUE;
}

// The type is the distance from the first button: 2150 checked gives 2150 - 2148 = 2.
void CTankaKouzaiTankaPage::ReadRadios() {
  // A group without a checked button keeps its value.
  if (const int t = GetCheckedRadioButton(IDC_TYPE_FIRST, IDC_TYPE_LAST)) m_nType = t - IDC_TYPE_FIRST;
  if (const int u = GetCheckedRadioButton(IDC_UNIT_M, IDC_UNIT_HON)) m_nUnit = u - IDC_UNIT_M;
}

void CTankaKouzaiTankaPage::ApplyTypeRule() {
  // The hidden types 3-6 leave the locks and the unit buttons as they stand.
  if (m_nType < 0 || m_nType > 2) return;
  const bool estimated = m_nType != 2;
  for (int id : {IDC_UNIT_GROUP, IDC_UNIT_M, IDC_UNIT_HON})
    if (CWnd* w = GetDlgItem(id)) w->EnableWindow(estimated ? TRUE : FALSE);
  auto* m = Item<CSpreadSheet60>(IDC_M_GRID);
  auto* hon = Item<CSpreadSheet60>(IDC_HON_GRID);
  if (!estimated) {
    LockWholeGrid(m, true);
    LockWholeGrid(hon, true);
    return;
  }
  // Only the grid of the chosen unit stays open: unit 1 locks the per-metre grid and opens the
  // per-piece one.
  LockWholeGrid(m, m_nUnit == 1);
  LockWholeGrid(hon, m_nUnit == 0);
}

void CTankaKouzaiTankaPage::TransferData(bool toTable) {
  if (!m_pKouzai) return;
  CTankaKouzai& k = *m_pKouzai;
  auto* m = Item<CSpreadSheet60>(IDC_M_GRID);
  auto* hon = Item<CSpreadSheet60>(IDC_HON_GRID);
  if (!m || !hon) return;
  if (toTable) {
    ReadRadios();
    k.KouzaiType = m_nType;
    k.TankaTani = m_nUnit;
    k.Yobi = -1;
    // This grid has no length column, so the length is fixed at 1.0. Both grids are stored even
    // when locked, which keeps the prices of the unit not chosen.
    k.KouzaiM.SetData(sheet::GetTextStr(*m, 1, 1), sheet::GetTextStr(*m, 2, 1), "m", sheet::GetTextInt(*m, 3, 1, -1), 1.0);
    for (int i = 0; i < CTankaKouzai::kHonCount; ++i) {
      const long r = i + 1;
      // Price and length swap places here: the price comes from column 4, the length from column
      // 3. Empty cells give -1 and NO_VALUE.
      k.KouzaiHon[i].SetData(sheet::GetTextStr(*hon, 1, r), sheet::GetTextStr(*hon, 2, r), "本",
                             sheet::GetTextInt(*hon, 4, r, -1), sheet::GetText(*hon, 3, r, NO_VALUE));
    }
    return;
  }
  sheet::SetText(*m, 1, 1, k.KouzaiM.Meisyou);
  sheet::SetText(*m, 2, 1, k.KouzaiM.Kikaku);
  sheet::SetText(*m, 3, 1, k.KouzaiM.Tanka, -1);
  for (int i = 0; i < CTankaKouzai::kHonCount; ++i) {
    const long r = i + 1;
    const CDataKouzai& h = k.KouzaiHon[i];
    sheet::SetText(*hon, 1, r, h.Meisyou);
    sheet::SetText(*hon, 2, r, h.Kikaku);
    sheet::SetText(*hon, 3, r, h.Nagasa, 4);
    sheet::SetText(*hon, 4, r, h.Tanka, -1);
  }
}

// ---- the two hosts ----


CTankaKouzaiDlg::CTankaKouzaiDlg(CWnd* parent) : CTankaDataHostDlg(IDD, parent) {
  AddPage(std::make_unique<CTankaKouzaiTankaPage>(this), CTankaKouzaiTankaPage::IDD, "鋼材情報１");
  AddPage(std::make_unique<CTankaKouzaiZairyouPage>(this), CTankaKouzaiZairyouPage::IDD, "鋼材情報２");
}

CTankaPartsDlg::CTankaPartsDlg(CWnd* parent) : CTankaDataHostDlg(IDD, parent) {
  AddPage(std::make_unique<CTankaPartsZairyouPage>(this), CTankaPartsZairyouPage::IDD, "鋼材情報２");
}
