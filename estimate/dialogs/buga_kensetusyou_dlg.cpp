/*
 * Builds and runs a tabbed editor for the ministry civil-works standard's table. Four functions
 * each lay out one page; static objects keep the resulting templates, derive the host's size from
 * them and register them all. At run time InitPage adds headings and tints that the grid designs
 * do not carry, and TransferData moves the values between a page's controls and the shared
 * CBugaKensetusyou, towards the table when toTable is true. Grid rows, headings and table arrays
 * are matched by index alone, so a row added or moved in a design needs the same change in the
 * loops and in the table.
 */
#include "estimate/dialogs/buga_kensetusyou_dlg.h"

#include "estimate/dialogs/buga_editors.h"
#include "estimate/dialogs/buga_layout.h"
#include "estimate/master/buga_kensetusyou.h"
#include "platform/core/sheet_helpers.h"

namespace {
using namespace bugaed;
using KsH = CBugaKensetusyouHenseiPage;
using KsS = CBugaKensetusyouSakkouPage;
using KsW = CBugaKensetusyouSonmouPage;
using KsK = CBugaKensetusyouKousyuPage;
// No notes are passed to this host, so the pages can start at 52.
constexpr int kKsPageCx = 470, kKsPageCy = 320, kKsPageTop = 52;


const GridDesign kKsCrew = ValueGrid({"世話役", "特殊作業員", "普通作業員"}, {"編成人員"}, 0, 1, 9, 9, 7);
// Both the skid and the crawler grid point to this one design; a change of range or row titles
// affects the two together.
const GridDesign kKsDrillDays = SoilGrid({"[単管]　孔径φ90mm", "[二重管]　孔径φ90mm"}, 2, 0.01, 9.99, 19);
const GridDesign kKsDrillRates = ValueGrid({"", "", ""}, {"諸雑費率（％）"}, 0, 0, 100, 9, 10);
// Five rows, matched by position to the first index of SonmouTankan; the tint loop in InitPage
// also counts on five.
const GridDesign kKsWearTankan = UnitGrid({"", "", "", "", ""}, {{"シャンクロッド", "個"},
                                             {"打込アダプタ", "個"},
                                             {"ドリルパイプ（1.5m標準）", "本"},
                                             {"リングビット", "個"},
                                             {"ウォータスイベル", "個"}},
                                           2, 0.01, 9.99, 15, 7);
// Eight rows, matched by position to the first index of SonmouNijuukan. Inserting a part in the
// middle would shift the values of every part below it.
const GridDesign kKsWearNijuukan = UnitGrid({"", "", "", "", ""}, {{"シャンクロッド", "個"},
                                               {"クリーニングアダプタ", "個"},
                                               {"エキステンションロッド", "個"},
                                               {"ドリルパイプ（1.5m標準）", "本"},
                                               {"インナーロッド（1.5m標準）", "本"},
                                               {"リングビット", "個"},
                                               {"インナービット", "個"},
                                               {"ウォータスイベル", "個"}},
                                             2, 0.01, 9.99, 15, 7);
// The length bands are rows of a single column, and row r + 1 holds SounyuuNouritu[r].
const GridDesign kKsSounyuu = ValueGrid({"数量（本／日）"}, {"～1.0m未満", "1.0～2.0m未満", "2.0～3.0m未満", "3.0～5.0m以下", "5.0m超"},
                                        0, 1, 999, 10, 10);

// Crew and machine running share this page. Quantities per day of use take three decimals and
// start at 0.001, so 0 is refused there, while the sundry rates are whole percentages that may be
// 0.
DialogTemplate KsHenseiTemplate() {
  Layout l(4, 4);
  l.BeginGroup("編成人員", 330);
  l.Text("●編成人員（各工種共通）　（人／日）").Grid(KsH::IDC_HENSEI, &kKsCrew, 1);
  l.EndGroup();
  l.BeginGroup("機械運転", 330).CaptionWidth(120);
  l.Text("●ドリフタ（ガイドセル含む）運転");
  l.Field(KsH::IDC_DRIFTER, "損料数量", "(供用日)", RealField(3, 0.001, 9.999));
  l.Field(KsH::IDC_DRIFTER_ZATUHI, "諸雑費率", "(％)", IntField(0, 100));
  l.Text("●空気圧縮機運転");
  l.Field(KsH::IDC_COMP_NENRYOU, "燃料消費量", "( l )", IntField(1, 999));
  l.Field(KsH::IDC_COMP_CHINRYOU, "賃料数量", "(供用日)", RealField(3, 0.001, 9.999));
  l.Field(KsH::IDC_COMP_ZATUHI, "諸雑費率", "(％)", IntField(0, 100));
  l.Text("●ボーリングマシン運転");
  l.Field(KsH::IDC_BORING, "ﾛｰﾀﾘｰﾊﾟｰｶｯｼｮﾝ式ｸﾛｰﾗ型81kW級　燃料消費率", "(l/kW－h)", RealField(3, 0.001, 9.999));
  l.Field(KsH::IDC_BORING_ZATUHI, "諸雑費率", "(％)", IntField(0, 100));
  l.EndGroup();
  return FitPage({KsH::IDD, "", kKsPageCx, kKsPageCy, l.Items(), DS_CHILD});
}

DialogTemplate KsSakkouTemplate() {
  Layout l(4, 4);
  l.Text("●クレーンとドリフタによる削孔工").Field(KsS::IDC_CRANE, "", "（m／日）", IntField(1, 999));
  // The unit here is days per 10 m, the inverse of the metres per day in the crane field above: a
  // larger number means slower drilling.
  l.Text("●ボーリングマシンによる削孔工　（日／10m）");
  l.Text("ロータリーパーカッション式スキッド型").Grid(KsS::IDC_SKID, &kKsDrillDays);
  l.Text("ロータリーパーカッション式クローラ型").Grid(KsS::IDC_CRAWLER, &kKsDrillDays);
  l.Text("●削孔工の諸雑費率").Text("労務費、機械経費の合計に対する率").Grid(KsS::IDC_ZATUHI, &kKsDrillRates);
  return FitPage({KsS::IDD, "", kKsPageCx, kKsPageCy, l.Items(), DS_CHILD});
}

DialogTemplate KsSonmouTemplate() {
  Layout l(4, 4);
  l.Text("ボーリングマシン（ロータリーパーカッション式）の削孔材料損耗量");
  l.Text("●単管削孔材損耗量　（削孔10m当たり）").Grid(KsW::IDC_TANKAN, &kKsWearTankan);
  l.Text("●二重管削孔材損耗量　（削孔10m当たり）").Grid(KsW::IDC_NIJUUKAN, &kKsWearNijuukan);
  return FitPage({KsW::IDD, "", kKsPageCx, kKsPageCy, l.Items(), DS_CHILD});
}

// Lays out the remaining work types in two columns, with the overall sundry rate below the groups
// of the right one.
DialogTemplate KsKousyuTemplate() {
  Layout l(4, 4);
  l.BeginGroup("鉄筋挿入工", 228);
  l.Text("●鉄筋挿入工の日当り施工量").Grid(KsK::IDC_SOUNYUU, &kKsSounyuu, 1);
  l.Text("●鉄筋挿入工の諸雑費率").Field(KsK::IDC_SOUNYUU_ZATUHI, "材料費の", "（％）", IntField(0, 100));
  l.EndGroup();
  l.BeginGroup("グラウト注入工", 228);
  l.Text("●グラウト注入工の日当り施工量").Field(KsK::IDC_TYUUNYUU, "", "（m{^3}／日）", RealField(2, 0.01, 9.99));
  // The field holds the part added to 1, so 0.3 stands for a factor of 1.3 and 0 leaves the
  // quantity as it is.
  l.Text("●注入材料の補正係数").Field(KsK::IDC_HOSEI, "1＋", "", RealField(1, 0, 9.9));
  l.Text("●グラウト注入工の諸雑費率").Field(KsK::IDC_TYUUNYUU_ZATUHI, "労務費の", "（％）", IntField(0, 100));
  l.EndGroup();
  // The left groups span 4 to 232 (4 + 228), which leaves 6 before this column at 238. Its groups
  // end at 466, inside the page width of 470; a wider left group would run into the right one.
  l.Column(238, 4);
  l.BeginGroup("頭部処理工", 228);
  l.Text("●頭部処理工の日当り施工量").Field(KsK::IDC_SYORI, "", "（組／日）", IntField(1, 999));
  l.Text("●頭部処理工の諸雑費率").Field(KsK::IDC_SYORI_ZATUHI, "労務費の", "（％）", IntField(0, 100));
  l.EndGroup();
  l.BeginGroup("ボーリングマシン移設工", 228);
  l.Text("●ボーリングマシン移設工の日当り施工量").Field(KsK::IDC_ISETU, "", "（回／日）", RealField(1, 0.1, 9.9));
  l.Text("●ボーリングマシン移設工の諸雑費率").Field(KsK::IDC_ISETU_ZATUHI, "全体の", "（％）", IntField(0, 100));
  l.EndGroup();
  l.BeginGroup("仮設足場", 228);
  l.Text("●仮設足場の設置・撤去費").Field(KsK::IDC_ASIBA, "", "（円／空m{^3}）", IntField(0, 999999));
  l.Text("※市場単価方式で積算します");
  l.EndGroup();
  l.Text("●全体の諸雑費率").Field(KsK::IDC_ZENTAI_ZATUHI, "工事費全体の", "（％）", IntField(0, 100));
  return FitPage({KsK::IDD, "", kKsPageCx, kKsPageCy, l.Items(), DS_CHILD});
}

// The builders read the grid designs above, and the registrars and page size below read these
// templates. Initialisation runs from top to bottom within a source file, so this order has to be
// kept.
const DialogTemplate kKsHenseiTemplate = KsHenseiTemplate();
const DialogTemplate kKsSakkouTemplate = KsSakkouTemplate();
const DialogTemplate kKsSonmouTemplate = KsSonmouTemplate();
const DialogTemplate kKsKousyuTemplate = KsKousyuTemplate();
const plat::DialogTemplateRegistrar kKsHenseiRegistered(kKsHenseiTemplate);
const plat::DialogTemplateRegistrar kKsSakkouRegistered(kKsSakkouTemplate);
const plat::DialogTemplateRegistrar kKsSonmouRegistered(kKsSonmouTemplate);
const plat::DialogTemplateRegistrar kKsKousyuRegistered(kKsKousyuTemplate);

// Every page has to be listed here, or the host is sized without regard to it.
const CSize kKsPages = PagesSize({&kKsHenseiTemplate, &kKsSakkouTemplate, &kKsSonmouTemplate, &kKsKousyuTemplate});
const DialogTemplate kKsTemplate =
    BugaTabHostTemplate(CBugaKensetusyouDlg::IDD, "国土交通省土木工事積算基準の歩掛設定", CBugaKensetusyouDlg::IDC_FRAME,
                        kKsPages.cx, kKsPages.cy, kKsPageTop);
const plat::DialogTemplateRegistrar kKsRegistered(kKsTemplate);

// Shared by the four pages. The cast is unchecked, so the host must have been given a
// CBugaKensetusyou and no other kind of CBuga.
CBugaKensetusyou* Ks(CBuga* b) { return static_cast<CBugaKensetusyou*>(b); }
}  // namespace

void CBugaKensetusyouHenseiPage::TransferData(bool toTable) {
  CBugaKensetusyou* t = Ks(m_pBuga);
  // The three columns shown are not neighbours in the table: column 2, 特殊作業員, is Hensei[3] and
  // column 3, 普通作業員, is Hensei[4]. Hensei[1] and Hensei[2] are neither shown nor changed on this
  // page.
  const int slots[3] = {0, 3, 4};
  for (int c = 0; c < 3; ++c) ExchangeCell(*this, toTable, IDC_HENSEI, c + 1, 1, t->Hensei[slots[c]]);
  Exchange(*this, toTable, IDC_DRIFTER, t->DrifterSonryou);
  Exchange(*this, toTable, IDC_DRIFTER_ZATUHI, t->DrifterZatuhi);
  Exchange(*this, toTable, IDC_COMP_NENRYOU, t->CompNenryou);
  Exchange(*this, toTable, IDC_COMP_CHINRYOU, t->CompChinryou);
  Exchange(*this, toTable, IDC_COMP_ZATUHI, t->CompZatuhi);
  Exchange(*this, toTable, IDC_BORING, t->BoringNenryou);
  Exchange(*this, toTable, IDC_BORING_ZATUHI, t->BoringZatuhi);
}

void CBugaKensetusyouSakkouPage::InitPage() {
  for (int id : {IDC_SKID, IDC_CRAWLER}) {
    SetSoilHeaders(*this, id);
    // Marks the single-pipe row in the fourth and fifth soil columns. TransferData still moves
    // these cells both ways like the rest.
    Tint(*this, id, 4, 1);
    Tint(*this, id, 5, 1);
  }
  // These three columns are drilling methods, not soil classes, so they get their titles here and
  // not from SetSoilHeaders. The order must agree with SakkouZatuhi[0] to [2].
  if (auto* g = Item<CSpreadSheet60>(IDC_ZATUHI)) {
    const char* const heads[3] = {"クレーンと\nドリフタ", "スキッド型", "クローラ型"};
    for (int c = 0; c < 3; ++c) sheet::SetText(*g, c + 1, GRID_HEADER, CString(heads[c]));
  }
}

void CBugaKensetusyouSakkouPage::TransferData(bool toTable) {
  CBugaKensetusyou* t = Ks(m_pBuga);
  Exchange(*this, toTable, IDC_CRANE, t->SakkouCrane);
  // p is the pipe type and picks the row, s the soil class and picks the column: SakkouSkid[1][2]
  // is the double-pipe value in column 3, row 2.
  for (int p = 0; p < 2; ++p)
    for (int s = 0; s < 5; ++s) {
      ExchangeCell(*this, toTable, IDC_SKID, s + 1, p + 1, t->SakkouSkid[p][s]);
      ExchangeCell(*this, toTable, IDC_CRAWLER, s + 1, p + 1, t->SakkouCrawler[p][s]);
    }
  for (int c = 0; c < 3; ++c) ExchangeCell(*this, toTable, IDC_ZATUHI, c + 1, 1, t->SakkouZatuhi[c]);
}

void CBugaKensetusyouSonmouPage::InitPage() {
  SetSoilHeaders(*this, IDC_TANKAN);
  SetSoilHeaders(*this, IDC_NIJUUKAN);
  // The same two soil columns as for single-pipe drilling on the drilling page, here over all five
  // parts; the double-pipe grid gets no tint.
  for (long r = 1; r <= 5; ++r) {
    Tint(*this, IDC_TANKAN, 4, r);
    Tint(*this, IDC_TANKAN, 5, r);
  }
}

void CBugaKensetusyouSonmouPage::TransferData(bool toTable) {
  CBugaKensetusyou* t = Ks(m_pBuga);
  for (int s = 0; s < 5; ++s) {
    // The table is indexed by part first and soil second, while the cell call takes the column,
    // that is the soil, first. SonmouNijuukan[7][0], the water swivel, is thus column 1, row 8.
    for (int i = 0; i < 5; ++i) ExchangeCell(*this, toTable, IDC_TANKAN, s + 1, i + 1, t->SonmouTankan[i][s]);
    for (int i = 0; i < 8; ++i) ExchangeCell(*this, toTable, IDC_NIJUUKAN, s + 1, i + 1, t->SonmouNijuukan[i][s]);
  }
  // The unit columns' header, after the values.
  if (!toTable) {
    SetUnitHeader(*this, IDC_TANKAN, "単位");
    SetUnitHeader(*this, IDC_NIJUUKAN, "単位");
  }
}

// Tints the two outer length bands, under 1.0 m and over 5.0 m. Their values are still exchanged
// like those between them.
void CBugaKensetusyouKousyuPage::InitPage() {
  Tint(*this, IDC_SOUNYUU, 1, 1);
  Tint(*this, IDC_SOUNYUU, 1, 5);
}

// Outputs, sundry rates and the scaffold price each pair one control with one table member. The
// calls do not follow the order on screen, so go by the id when adding a field.
void CBugaKensetusyouKousyuPage::TransferData(bool toTable) {
  CBugaKensetusyou* t = Ks(m_pBuga);
  for (int r = 0; r < 5; ++r) ExchangeCell(*this, toTable, IDC_SOUNYUU, 1, r + 1, t->SounyuuNouritu[r]);
  Exchange(*this, toTable, IDC_TYUUNYUU, t->TyuunyuuNouritu);
  Exchange(*this, toTable, IDC_HOSEI, t->TyuunyuuHosei);
  Exchange(*this, toTable, IDC_ISETU, t->IsetuNouritu);
  Exchange(*this, toTable, IDC_SYORI, t->SyoriNouritu);
  Exchange(*this, toTable, IDC_SOUNYUU_ZATUHI, t->SounyuuZatuhi);
  Exchange(*this, toTable, IDC_TYUUNYUU_ZATUHI, t->TyuunyuuZatuhi);
  Exchange(*this, toTable, IDC_SYORI_ZATUHI, t->SyoriZatuhi);
  Exchange(*this, toTable, IDC_ISETU_ZATUHI, t->IsetuZatuhi);
  Exchange(*this, toTable, IDC_ZENTAI_ZATUHI, t->ZentaiZatuhi);
  Exchange(*this, toTable, IDC_ASIBA, t->AsibaTanka);
}

// Hands the four pages to the base dialog, which owns them from then on; the title given with each
// belongs to its tab.
CBugaKensetusyouDlg::CBugaKensetusyouDlg(CWnd* parent)
    : CBugaEditorDlg(IDD, IDC_FRAME, "国土交通省土木工事積算基準の歩掛を出荷時の初期値に戻します。\nよろしいですか？",
                     parent) {
  AddPage(std::make_unique<CBugaKensetusyouHenseiPage>(this), CBugaKensetusyouHenseiPage::IDD, "編成人員・機械運転");
  AddPage(std::make_unique<CBugaKensetusyouSakkouPage>(this), CBugaKensetusyouSakkouPage::IDD, "削孔工");
  AddPage(std::make_unique<CBugaKensetusyouSonmouPage>(this), CBugaKensetusyouSonmouPage::IDD, "削孔材料損耗");
  AddPage(std::make_unique<CBugaKensetusyouKousyuPage>(this), CBugaKensetusyouKousyuPage::IDD, "各工種");
}

// The dialog edits the caller's table through a plain pointer set before DoModal, so the table
// must stay alive until the call returns.
int BugaKensetusyouDlgShow(CBugaKensetusyou* table) {
  CBugaKensetusyouDlg dlg;
  dlg.SetBugaPointer(table);
  return static_cast<int>(dlg.DoModal());
}
