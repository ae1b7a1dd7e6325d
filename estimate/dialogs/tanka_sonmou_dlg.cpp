/*
 * Builds and runs the six-page editor for the tool-wear part of the unit-price table. One static
 * table, kSonmouPages, describes the grids of the pages; at start-up it yields the grid designs,
 * then the page templates, then the size of the host dialog. While the dialog runs, a page looks
 * up its entry in the same table by dialog id, which keeps layout, row count and the item behind a
 * row in step. OnInitDialog prepares the grids and loads them with TransferData(false);
 * TransferData(true) takes the same route back. The price table has to be set before DoModal, as
 * TransferData does nothing without it.
 */
#include "estimate/dialogs/tanka_sonmou_dlg.h"

#include <algorithm>
#include <vector>

#include "estimate/dialogs/buga_layout.h"
#include "estimate/master/tanka.h"
#include "platform/core/sheet_helpers.h"

namespace {
using SonmouItemFn = CDataZairyou& (*)(CTankaSonmou&, int);
using SonmouSelFn = int* (*)(CTankaSonmou&);

// One grid of a page: the heading above it (with a line below), its label,
// its rows, the rows of its design, the item of each row (0-based) and the
// ticked index of its list (null: no "選択" column).
struct SonmouGridSpec {
  const char* heading;
  int id;
  const char* label;
  int rows;
  // May exceed rows; OnInitDialog then cuts the grid down to rows.
  int designRows;
  // A plain function pointer, so that this static table needs no CTankaSonmou: the item is found
  // when a page passes in the part being edited.
  SonmouItemFn item;
  SonmouSelFn sel;
};
// idd is the key by which a running page finds its entry; the grids are laid out from top to
// bottom in the order given.
struct SonmouPageSpec {
  UINT idd;
  std::vector<SonmouGridSpec> grids;
};

// place is a 0-based position in the parts array and is not range-checked. The grids below take
// separate stretches of it, for example 14-18 and 19-26 on the rotary page, so a changed offset or
// row count can make two rows edit one item.
CDataZairyou& SonmouBuhinAt(CTankaSonmou& s, int place) { return s.SonmouBuhin[place]; }

// The order here fixes the order of kSonmouDesigns and the template indexes 0 to 5 further down.
// Control ids are unique only within a page (2160 occurs on two of them), so a grid must be sought
// on its own page.
const SonmouPageSpec kSonmouPages[] = {
    {CTankaSonmouAnkaPage::IDD,
     {{"国土交通省（アンカー工）　　ボーリングマシン（ロータリーパーカッション式）用削孔ツールス",
       CTankaSonmouAnkaPage::IDC_TANKAN, "●単管削孔に適用", 5, 5,
       [](CTankaSonmou& s, int i) -> CDataZairyou& { return SonmouBuhinAt(s, 27 + i); }, nullptr},
      {nullptr, CTankaSonmouAnkaPage::IDC_NIJUUKAN, "●二重管削孔に適用", 8, 8,
       [](CTankaSonmou& s, int i) -> CDataZairyou& { return SonmouBuhinAt(s, 32 + i); }, nullptr}}},
    {CTankaSonmouSakuganPage::IDD,
     {{"ロックボルト積算資料（参考）　　さく岩機用削孔ツールス", CTankaSonmouSakuganPage::IDC_BIT,
       "●ビット・・・標準タイプに適用", 10, 10, [](CTankaSonmou& s, int i) -> CDataZairyou& { return s.SakuganBit[i]; },
       [](CTankaSonmou& s) { return &s.SakuganBitSel; }},
      {nullptr, CTankaSonmouSakuganPage::IDC_ROD, "●ロッド・・・標準タイプに適用", 10, 10,
       [](CTankaSonmou& s, int i) -> CDataZairyou& { return s.SakuganRod[i]; },
       [](CTankaSonmou& s) { return &s.SakuganRodSel; }},
      {nullptr, CTankaSonmouSakuganPage::IDC_SHANK, "●シャンクロッド・・・自穿孔タイプに適用", 5, 5,
       [](CTankaSonmou& s, int i) -> CDataZairyou& { return s.SakuganShank[i]; },
       [](CTankaSonmou& s) { return &s.SakuganShankSel; }}}},
    {CTankaSonmouCrawlerPage::IDD,
     {{"ロックボルト積算資料（参考）　　クローラドリル、バックホウ式ドリル、クレーン式ドリル用削孔ツールス",
       CTankaSonmouCrawlerPage::IDC_ROD, "●ドリルロッド・・・標準タイプに適用", 5, 5,
       [](CTankaSonmou& s, int i) -> CDataZairyou& { return s.CrawlerRod[i]; },
       [](CTankaSonmou& s) { return &s.CrawlerRodSel; }},
      // The bit φ65mm, then the shank rod and sleeve of the standard type.
      {nullptr, CTankaSonmouCrawlerPage::IDC_STANDARD, "●標準タイプに適用", 3, 3,
       [](CTankaSonmou& s, int i) -> CDataZairyou& { return i == 0 ? s.CrawlerBit : SonmouBuhinAt(s, i - 1); },
       nullptr},
      {nullptr, CTankaSonmouCrawlerPage::IDC_SELF, "●自穿孔タイプに適用", 3, 3,
       [](CTankaSonmou& s, int i) -> CDataZairyou& { return SonmouBuhinAt(s, 2 + i); }, nullptr}}},
    {CTankaSonmouBoringLightPage::IDD,
     {{"ロックボルト積算資料（参考）　　ボーリングマシン（軽量型）用削孔ツールス",
       CTankaSonmouBoringLightPage::IDC_TANKAN, "●単管削孔に適用（孔壁が自立する）", 4, 4,
       [](CTankaSonmou& s, int i) -> CDataZairyou& { return SonmouBuhinAt(s, 5 + i); }, nullptr},
      // Designed with 8 rows; the page shows the list's 5.
      {nullptr, CTankaSonmouBoringLightPage::IDC_NIJUUKAN, "●ハンマ併用二重管削孔に適用（孔壁が自立しない）", 5, 8,
       [](CTankaSonmou& s, int i) -> CDataZairyou& { return SonmouBuhinAt(s, 9 + i); }, nullptr}}},
    {CTankaSonmouRotaryPage::IDD,
     {{"ロックボルト積算資料（参考）　　ボーリングマシン（ロータリーパーカッション式）用削孔ツールス",
       CTankaSonmouRotaryPage::IDC_TANKAN, "●単管削孔に適用（孔壁が自立する）", 5, 5,
       [](CTankaSonmou& s, int i) -> CDataZairyou& { return SonmouBuhinAt(s, 14 + i); }, nullptr},
      {nullptr, CTankaSonmouRotaryPage::IDC_NIJUUKAN, "●二重管削孔に適用（孔壁が自立しない）", 8, 8,
       [](CTankaSonmou& s, int i) -> CDataZairyou& { return SonmouBuhinAt(s, 19 + i); }, nullptr}}},
    {CTankaSonmouSoilNailsPage::IDD,
     {{"SPソイルネイル工法　　削孔材料損耗部品", CTankaSonmouSoilNailsPage::IDC_SOIL_NAIL, nullptr, 5, 5,
       [](CTankaSonmou& s, int i) -> CDataZairyou& {
         // These rows are not consecutive in the array: the third row is item 50, and items 48, 49
         // and 51 have no row on these pages.
         static const int kPlaces[5] = {46, 47, 50, 52, 53};
         return SonmouBuhinAt(s, kPlaces[i]);
       },
       nullptr},
      {"エアグラウトドリル工法　　デュアルモードドリル用削孔ツールス", CTankaSonmouSoilNailsPage::IDC_DUAL, nullptr, 6, 6,
       [](CTankaSonmou& s, int i) -> CDataZairyou& { return SonmouBuhinAt(s, 40 + i); }, nullptr}}},
};

const SonmouPageSpec& SonmouPageOf(UINT idd) {
  for (const SonmouPageSpec& p : kSonmouPages)
    if (p.idd == idd) return p;
  // An unknown id gets the first page's entry, so callers need no null test. A new page class
  // therefore needs its own entry above to show its own grids.
  return kSonmouPages[0];
}

// The grid designs, one per grid of the table above (same order).
std::vector<GridDesign> SonmouDesigns() {
  std::vector<GridDesign> v;
  for (const SonmouPageSpec& p : kSonmouPages)
    for (const SonmouGridSpec& g : p.grids) {
      GridDesign d = tankaed::ItemGridDesign(g.designRows, 6, false);
      // The tick column goes in front and moves the item's columns from 1 to 2; TransferData
      // allows for this with its start column.
      if (g.sel) d.columns.insert(d.columns.begin(), GridColumn{.heading = "選択", .width = 4, .type = GRID_TYPE_CHECK});
      v.push_back(d);
    }
  return v;
}
// Has to stand above kSonmouPageTemplates: objects of one source file are initialised from top to
// bottom, and the templates are built from the addresses of these elements.
const std::vector<GridDesign> kSonmouDesigns = SonmouDesigns();

// design counts the grids across all pages, not within one, and goes up once per grid. The first
// page uses designs 0 and 1, the second starts at 2; walking the pages in another order than
// SonmouDesigns would give grids the wrong columns.
DialogTemplate SonmouPageTemplate(const SonmouPageSpec& p, size_t& design) {
  std::vector<ControlItem> v;
  int y = 4;
  for (const SonmouGridSpec& g : p.grids) {
    if (g.heading) {
      // Only a heading further down the page gets this extra gap. On the first page the heading
      // sits at y 4, its line at 15, the label at 20 and the grid at 31.
      if (y > 4) y += 4;
      v.push_back({CtlKind::Static, -1, g.heading, 4, y, bugaed::TextWidth(g.heading), 9});
      y += 11;
      // The thin line under the heading.
      v.push_back({CtlKind::Static, -1, "", 4, y, 380, 1, SS_SUNKEN});
      y += 5;
    }
    if (g.label) {
      v.push_back({CtlKind::Static, -1, g.label, 8, y, bugaed::TextWidth(g.label), 9});
      y += 11;
    }
    const GridDesign* d = &kSonmouDesigns[design++];
    v.push_back(tankaed::ItemGridItem(g.id, d, 12, y, g.rows));
    y += v.back().cy + 4;
  }
  return bugaed::FitPage({p.idd, "", 200, 100, v, DS_CHILD});
}

std::vector<DialogTemplate> SonmouPageTemplates() {
  std::vector<DialogTemplate> v;
  size_t design = 0;
  for (const SonmouPageSpec& p : kSonmouPages) v.push_back(SonmouPageTemplate(p, design));
  return v;
}
const std::vector<DialogTemplate> kSonmouPageTemplates = SonmouPageTemplates();
// One registrar per page by fixed index: a further page needs its own line here, a place in
// kSonmouPagesSize and an AddPage call.
const plat::DialogTemplateRegistrar kSonmouPage0(kSonmouPageTemplates[0]);
const plat::DialogTemplateRegistrar kSonmouPage1(kSonmouPageTemplates[1]);
const plat::DialogTemplateRegistrar kSonmouPage2(kSonmouPageTemplates[2]);
const plat::DialogTemplateRegistrar kSonmouPage3(kSonmouPageTemplates[3]);
const plat::DialogTemplateRegistrar kSonmouPage4(kSonmouPageTemplates[4]);
const plat::DialogTemplateRegistrar kSonmouPage5(kSonmouPageTemplates[5]);

const CSize kSonmouPagesSize =
    bugaed::PagesSize({&kSonmouPageTemplates[0], &kSonmouPageTemplates[1], &kSonmouPageTemplates[2],
                       &kSonmouPageTemplates[3], &kSonmouPageTemplates[4], &kSonmouPageTemplates[5]});
const DialogTemplate kSonmouHostTemplate =
    TankaHostTemplate(CTankaSonmouDlg::IDD, "削孔ツールス損耗費", kSonmouPagesSize.cx, kSonmouPagesSize.cy);
const plat::DialogTemplateRegistrar kSonmouHostRegistered(kSonmouHostTemplate);
}  // namespace

// Each grid gets its row count and its binding before TransferData fills it, so the values land in
// the grid's final form.
BOOL CTankaSonmouPage::OnInitDialog() {
  CTankaPageDlg::OnInitDialog();
  for (const SonmouGridSpec& spec : SonmouPageOf(GetTemplateId()).grids) {
    auto* g = Item<CSpreadSheet60>(spec.id);
    if (!g) continue;
    // Matters for the double-tube grid of the light boring page, designed with 8 rows but listing
    // 5 items; the spare rows would have no item behind them.
    if (g->GetMaxRows() != spec.rows) g->SetMaxRows(spec.rows);
    tankaed::BindItemGrid(*this, spec.id);
    if (!spec.sel) continue;
    // One tick per grid: a ticked box clears the others of its column.
    g->Events().buttonClicked = [g](long col, long row, short state) {
      // Unticking a box changes no other row, so a grid may be left without a tick, which is
      // stored as -1. Item rows start at 1.
      if (state == 0 || row < 1) return;
      for (long r = 1; r <= g->GetMaxRows(); ++r)
        if (r != row) sheet::SetText(*g, col, r, CString("0"));
    };
  }
  TransferData(false);
  return TRUE;
}

// Both directions run through one loop, so a row is written to the item it was read from. A grid
// that is not found is skipped before its selection is touched.
void CTankaSonmouPage::TransferData(bool toTable) {
  if (!m_pTanka) return;
  CTankaSonmou& s = m_pTanka->Sonmou;
  for (const SonmouGridSpec& spec : SonmouPageOf(GetTemplateId()).grids) {
    auto* g = Item<CSpreadSheet60>(spec.id);
    if (!g) continue;
    int* sel = spec.sel ? spec.sel(s) : nullptr;
    // Reset first, or a list whose tick was removed would keep its former index.
    if (sel && toTable) *sel = -1;
    for (int i = 0; i < spec.rows; ++i) {
      const long row = i + 1;
      if (sel) {
        // The last ticked row wins.
        if (toTable && sheet::GetTextInt(*g, 1, row, 0) == 1) *sel = i;
        // With *sel at 3 only row 4 gets "1"; -1 matches no row and leaves the whole column
        // unticked.
        if (!toTable) sheet::SetText(*g, 1, row, CString(*sel == i ? "1" : "0"));
      }
      // The item's cells start at column 2 behind a tick column, otherwise at column 1.
      tankaed::ExchangeItem(*this, toTable, spec.id, row, sel ? 2 : 1, spec.item(s, i), false);
    }
  }
}

// Each page is added with its own dialog id, which is also the key to its entry in kSonmouPages;
// the sequence of the calls need not match that table.
CTankaSonmouDlg::CTankaSonmouDlg(CWnd* parent) : CTankaEditorDlg(IDD, parent) {
  AddPage(std::make_unique<CTankaSonmouAnkaPage>(this), CTankaSonmouAnkaPage::IDD, "損耗費１");
  AddPage(std::make_unique<CTankaSonmouSakuganPage>(this), CTankaSonmouSakuganPage::IDD, "損耗費２");
  AddPage(std::make_unique<CTankaSonmouCrawlerPage>(this), CTankaSonmouCrawlerPage::IDD, "損耗費３");
  AddPage(std::make_unique<CTankaSonmouBoringLightPage>(this), CTankaSonmouBoringLightPage::IDD, "損耗費４");
  AddPage(std::make_unique<CTankaSonmouRotaryPage>(this), CTankaSonmouRotaryPage::IDD, "損耗費５");
  AddPage(std::make_unique<CTankaSonmouSoilNailsPage>(this), CTankaSonmouSoilNailsPage::IDD, "損耗費６");
}

int TankaSonmouDlgShow(CTanka* tanka) {
  CTankaSonmouDlg dlg;
  // Comes before DoModal, because the pages load their grids from the table in OnInitDialog.
  dlg.SetTankaPointer(tanka);
  return static_cast<int>(dlg.DoModal());
}
