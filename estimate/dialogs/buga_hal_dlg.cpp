/*
 * Builds and runs a tabbed editor for the HALU panel table, with one page of prices and correction
 * factors and one of daily outputs. The factors are edited on the first page and only shown on the
 * second, so each tab switch writes the controls into the live table and then refreshes them from
 * it. Because the live table changes before anything is confirmed, the dialog keeps m_saved, taken
 * when the table is set and renewed after a successful read or a reset, and OnCancel copies it
 * back. SetBugaPointer must therefore come before DoModal.
 */
#include "estimate/dialogs/buga_hal_dlg.h"

#include "estimate/dialogs/buga_editors.h"
#include "estimate/dialogs/buga_layout.h"

namespace {
using namespace bugaed;
using HlK = CBugaHalKoujihiPage;
using HlS = CBugaHalSekouryouPage;
// As on the host of any page with two notes, the top of 75 clears the lower note, which ends at 49
// + 9 = 58.
constexpr int kHalPageCx = 400, kHalPageCy = 240, kHalPageTop = 75;
constexpr COLORREF kHalFactorBack = RGB(255, 255, 208);

const GridDesign kHalSakkouPrice = SoilGrid({"ロータリーパーカッション クローラ型"}, 0, 0, 9999999, 14);
const GridDesign kHalSakkouOut = SoilGrid({"ロータリーパーカッション クローラ型"}, 1, 0, 9999999.9, 14);
// A grid of one cell, without row headers or numbers: Tint and ShowCell reach it as column 1, row
// 1.
const GridDesign kHalFactor = {.rows = 1,
                               .columns = {NumCol("", 5, 1, 0, 1000)},
                               .rowHeaderCols = 0,
                               .rowNumbers = false};

// A field line: the title, "1＋" before a factor, the unit after.
struct HalLine {
  const char* title;
  int id;
  const char* unit;
  // Negative decimals, as HalShown() gives, ask for a display grid in place of an edit field, but
  // only together with factor.
  NumSettings num;
  bool factor;
};

// Lays out one page: the left lines, the drilling grid under them, then the right lines in a
// second column. The lambda turns each HalLine into a heading and a control, so both pages keep
// the same order as long as their lists do.
DialogTemplate HalPageTemplate(UINT idd, const std::vector<HalLine>& left, const GridDesign* sakkou,
                               const char* sakkouUnit, int sakkouId, const std::vector<HalLine>& right) {
  Layout l(4, 4);
  auto lines = [&l](const std::vector<HalLine>& v) {
    for (const HalLine& h : v) {
      l.Text(h.title);
      if (h.factor && h.num.decimals < 0) {
        // A display grid in the factor's place.
        const int y = l.Y();
        // The sign starts at 8 and is 14 wide, ending at 22, two short of the grid at 24.
        l.Add({CtlKind::Static, -1, "1＋", l.X() + 8, y + 2, 14, 9});
        l.Add({CtlKind::Grid, h.id, "", l.X() + 24, y, 40, 26, WS_TABSTOP, {}, &kHalFactor});
        // The grid was placed at fixed coordinates and is 26 high; the gap of 30 takes the next
        // heading below it with 4 to spare.
        l.Gap(30);
      } else {
        l.Field(h.id, h.factor ? "1＋" : "", h.unit, h.num);
      }
    }
  };
  lines(left);
  // Remembered before the heading and grid are laid out, since the unit is added afterwards but
  // belongs on the heading's line.
  const int y = l.Y();
  l.Text("●削孔工（二重管削孔)").Grid(sakkouId, sakkou);
  l.Add({CtlKind::Static, -1, sakkouUnit, 150, y, TextWidth(sakkouUnit), 9});
  l.NextColumn(4);
  lines(right);
  return FitPage({idd, "", kHalPageCx, kHalPageCy, l.Items(), DS_CHILD});
}

NumSettings HalInt() { return IntField(1, 9999999); }
// The field holds only what is added to 1: an entry of 0.2 reads as 1＋0.2, a factor of 1.2, and 0
// means no correction.
NumSettings HalFactor() { return RealField(1, 0, 9.9); }
// The display grid's place (no edit).
NumSettings HalShown() { return {.decimals = -1}; }

// The two factors are real edit fields here; this is the only page that writes them to the table.
const DialogTemplate kHalKoujihiTemplate = HalPageTemplate(
    HlK::IDD,
    {{"●墨出しブロック据付工", HlK::IDC_SUMIDASI, "（円／m）", HalInt(), false},
     {"●HALUパネル据付工", HlK::IDC_PANEL, "（円／枚）", HalInt(), false},
     {"●背面注入材注入工", HlK::IDC_HAIMEN, "（円／m3）", HalInt(), false},
     {"●背面注入材注入工補正係数", HlK::IDC_HAIMEN_HOSEI, "", HalFactor(), true}},
    &kHalSakkouPrice, "（円／m）", HlK::IDC_SAKKOU,
    {{"●定着材注入工", HlK::IDC_TEITYAKU, "（円／m3）", HalInt(), false},
     {"●芯材組立て・挿入工", HlK::IDC_SINZAI, "（円／枚）", HalInt(), false},
     {"●受入れ試験工", HlK::IDC_UKEIRE, "（円／本）", HalInt(), false},
     {"●定着材注入工補正係数", HlK::IDC_TEITYAKU_HOSEI, "", HalFactor(), true},
     {"●頭部処理工", HlK::IDC_SYORI, "（円／箇所）", HalInt(), false},
     {"●天端コンクリート工", HlK::IDC_TENBA, "（円／m3）", HalInt(), false},
     {"●埋め戻しコンクリート工", HlK::IDC_UMEMODOSI, "（円／m3）", HalInt(), false},
     {"●型枠工", HlK::IDC_KATA, "（円／m2）", HalInt(), false}});
// Keep the lines in the order of the price page, or an output no longer sits in the place of its
// price. The factor lines take HalShown(), which turns them into display grids.
const DialogTemplate kHalSekouryouTemplate = HalPageTemplate(
    HlS::IDD,
    {{"●墨出しブロック据付工", HlS::IDC_SUMIDASI, "（m／日）", RealField(0, 1, 99), false},
     {"●HALUパネル据付工", HlS::IDC_PANEL, "（枚／日）", RealField(0, 1, 99), false},
     {"●背面注入材注入工", HlS::IDC_HAIMEN, "（m3／日）", RealField(1, 0.1, 99.9), false},
     {"●背面注入材注入工補正係数", HlS::IDC_HAIMEN_HOSEI, "", HalShown(), true}},
    &kHalSakkouOut, "（m／日）", HlS::IDC_SAKKOU,
    {{"●定着材注入工", HlS::IDC_TEITYAKU, "（m3／日）", RealField(1, 0.1, 99.9), false},
     {"●芯材組立て・挿入工", HlS::IDC_SINZAI, "（枚／日）", RealField(0, 1, 999), false},
     {"●受入れ試験工", HlS::IDC_UKEIRE, "（本／日）", RealField(0, 1, 99), false},
     {"●定着材注入工補正係数", HlS::IDC_TEITYAKU_HOSEI, "", HalShown(), true},
     {"●頭部処理工", HlS::IDC_SYORI, "（箇所／日）", RealField(0, 1, 99), false},
     {"●天端コンクリート工", HlS::IDC_TENBA, "（m3／日）", RealField(1, 0.1, 99.9), false},
     {"●埋め戻しコンクリート工", HlS::IDC_UMEMODOSI, "（m3／日）", RealField(0, 1, 99), false},
     {"●型枠工", HlS::IDC_KATA, "（m2／日）", RealField(0, 1, 99), false}});
const plat::DialogTemplateRegistrar kHalKoujihiRegistered(kHalKoujihiTemplate);
const plat::DialogTemplateRegistrar kHalSekouryouRegistered(kHalSekouryouTemplate);

std::vector<ControlItem> HalNotes() {
  std::vector<ControlItem> v;
  v.push_back({CtlKind::Label, CBugaHalDlg::IDC_NOTE1,
               "※簡易方式の工事費算出として、各工種の積上げ後の単価を設定する方法になっております。", 7, 38, 400, 9});
  v.push_back({CtlKind::Label, CBugaHalDlg::IDC_NOTE2, "※出荷時の金額は、東京都の積算条件で登録されています。", 7, 49,
               400, 9});
  return v;
}
// Needs both page templates finished, so it has to stay below them.
const CSize kHalPages = PagesSize({&kHalKoujihiTemplate, &kHalSekouryouTemplate});
const DialogTemplate kHalTemplate = BugaTabHostTemplate(CBugaHalDlg::IDD, "HALUパネル工法 標準積算資料(簡易方式)の設定", CBugaHalDlg::IDC_FRAME,
                                                        kHalPages.cx, kHalPages.cy, kHalPageTop, HalNotes());
const plat::DialogTemplateRegistrar kHalRegistered(kHalTemplate);
}  // namespace

// The grid's single row runs over five soil classes, the columns that TransferData fills.
void CBugaHalKoujihiPage::InitPage() { SetSoilHeaders(*this, IDC_SAKKOU); }

void CBugaHalKoujihiPage::TransferData(bool toTable) {
  auto* t = static_cast<CBugaHal*>(m_pBuga);
  Exchange(*this, toTable, IDC_SUMIDASI, t->SumidasiTanka);
  Exchange(*this, toTable, IDC_PANEL, t->PanelTanka);
  Exchange(*this, toTable, IDC_HAIMEN, t->HaimenTanka);
  Exchange(*this, toTable, IDC_HAIMEN_HOSEI, t->HaimenHosei);
  // Soil index s goes to column s + 1 of row 1, so SakkouTanka[4] is the fifth column.
  for (int s = 0; s < 5; ++s) ExchangeCell(*this, toTable, IDC_SAKKOU, s + 1, 1, t->SakkouTanka[s]);
  Exchange(*this, toTable, IDC_TEITYAKU, t->TeityakuTanka);
  Exchange(*this, toTable, IDC_SINZAI, t->SinzaiTanka);
  Exchange(*this, toTable, IDC_UKEIRE, t->UkeireTanka);
  Exchange(*this, toTable, IDC_TEITYAKU_HOSEI, t->TeityakuHosei);
  Exchange(*this, toTable, IDC_SYORI, t->SyoriTanka);
  Exchange(*this, toTable, IDC_TENBA, t->TenbaTanka);
  Exchange(*this, toTable, IDC_UMEMODOSI, t->UmemodosiTanka);
  Exchange(*this, toTable, IDC_KATA, t->KataTanka);
}

void CBugaHalSekouryouPage::InitPage() {
  SetSoilHeaders(*this, IDC_SAKKOU);
  // The factors only show here: nothing typed or deleted in them is read.
  for (int id : {IDC_HAIMEN_HOSEI, IDC_TEITYAKU_HOSEI}) {
    Tint(*this, id, 1, 1, kHalFactorBack);
    // A null from Item is passed over, leaving that grid with the tint alone.
    if (auto* g = Item<CSpreadSheet60>(id)) g->Events().keyDown = nullptr;
  }
}

void CBugaHalSekouryouPage::TransferData(bool toTable) {
  auto* t = static_cast<CBugaHal*>(m_pBuga);
  Exchange(*this, toTable, IDC_SUMIDASI, t->SumidasiNouritu);
  Exchange(*this, toTable, IDC_PANEL, t->PanelNouritu);
  Exchange(*this, toTable, IDC_HAIMEN, t->HaimenNouritu);
  for (int s = 0; s < 5; ++s) ExchangeCell(*this, toTable, IDC_SAKKOU, s + 1, 1, t->SakkouNouritu[s]);
  Exchange(*this, toTable, IDC_TEITYAKU, t->TeityakuNouritu);
  Exchange(*this, toTable, IDC_SINZAI, t->SinzaiNouritu);
  Exchange(*this, toTable, IDC_UKEIRE, t->UkeireNouritu);
  Exchange(*this, toTable, IDC_SYORI, t->SyoriNouritu);
  Exchange(*this, toTable, IDC_TENBA, t->TenbaNouritu);
  Exchange(*this, toTable, IDC_UMEMODOSI, t->UmemodosiNouritu);
  Exchange(*this, toTable, IDC_KATA, t->KataNouritu);
  // The factors go one way only. If this page also read them back, a factor just changed from 0.2
  // to 0.3 on the price page could be overwritten by the old 0.2 still displayed here.
  if (!toTable) {
    ShowCell(*this, IDC_HAIMEN_HOSEI, 1, 1, t->HaimenHosei);
    ShowCell(*this, IDC_TEITYAKU_HOSEI, 1, 1, t->TeityakuHosei);
  }
}

CBugaHalDlg::CBugaHalDlg(CWnd* parent)
    : CBugaEditorDlg(IDD, IDC_FRAME,
                     "HALUパネル工法標準積算資料(簡易方式)の値を出荷時の初期値に戻します。\nよろしいですか？", parent) {
  // m_saved is still a default table at this point; it gets its contents in SetBugaPointer.
  AddPage(std::make_unique<CBugaHalKoujihiPage>(this), CBugaHalKoujihiPage::IDD, "工事費");
  AddPage(std::make_unique<CBugaHalSekouryouPage>(this), CBugaHalSekouryouPage::IDD, "施工量");
}

// The table must really be a CBugaHal, as the cast is unchecked. The copy is taken here, before
// any tab switch can write into the table.
void CBugaHalDlg::SetBugaPointer(CBuga* buga) {
  CBugaEditorDlg::SetBugaPointer(buga);
  m_saved.Copy(static_cast<CBugaHal*>(buga));
}

// The order matters: typed values are first stored, then the page changes, then the controls are
// refilled. Refilling first would replace unsaved typing with the older table values, and leaving
// it out would keep outdated factors on the output page.
void CBugaHalDlg::OnTabChange() {
  TransferData(true);
  ShowPage();
  TransferData(false);
}

// A failed read changes neither the saved copy nor the controls, so values typed before it stay on
// screen. After a good one the table already holds the new values, which become the state that
// cancelling returns to.
void CBugaHalDlg::AfterRead(bool ok) {
  if (!ok) return;
  m_saved.Copy(static_cast<CBugaHal*>(m_pBuga));
  TransferData(false);
}

// Renewing the copy means that cancelling after a reset keeps the initial values and does not
// bring back the earlier ones.
void CBugaHalDlg::AfterReset() {
  m_saved.Copy(static_cast<CBugaHal*>(m_pBuga));
  TransferData(false);
}

void CBugaHalDlg::OnCancel() {
  // "閉じる", Escape and the close box alike: tab switches wrote into the live
  // table, which goes back to the state at opening or at the last read or reset.
  if (m_pBuga) static_cast<CBugaHal*>(m_pBuga)->Copy(&m_saved);
  // Comes after the restore, so whatever the base class does on closing meets the table already
  // put back.
  CBugaEditorDlg::OnCancel();
}

// Going through SetBugaPointer also fills the saved copy. The table stays the caller's and must
// outlive the modal run.
int BugaHalDlgShow(CBugaHal* table) {
  CBugaHalDlg dlg;
  dlg.SetBugaPointer(table);
  return static_cast<int>(dlg.DoModal());
}
