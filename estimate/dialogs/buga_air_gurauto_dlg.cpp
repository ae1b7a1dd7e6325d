/*
 * Builds the tabbed editor of the drill method's table: page layouts, their registration, and the
 * transfer of values between controls and table. Grids, templates, registrars and the host
 * template are namespace-scope objects that build on one another, and they are initialised from
 * top to bottom, so their order here matters. When the dialog runs, each page's TransferData moves
 * its values in the direction given by toTable, so loading and storing share one list of controls.
 * The three head-work pages share one transfer routine and differ in the table members that
 * Values() hands it.
 */
#include "estimate/dialogs/buga_air_gurauto_dlg.h"

#include "estimate/dialogs/buga_editors.h"
#include "estimate/dialogs/buga_layout.h"
#include "estimate/master/buga_air_gurauto.h"
#include "platform/core/sheet_helpers.h"

namespace {
using namespace bugaed;
using AgS = CBugaAirGurautoSagyouPage;
using AgR = CBugaAirGurautoRoumuPage;
using AgY = CBugaAirGurautoYousuiPage;
using AgH = CBugaAirGurautoHeadPage;
constexpr int kAgPageCx = 400, kAgPageCy = 200, kAgPageTop = 52;

// The second header row lets "削孔長" span the three length classes, with the class names below it;
// the corner cell spans both rows. The values themselves sit in data row 1, columns 1 to 3, where
// the working-time page exchanges them.
GridDesign AgDrillTimes() {
  GridDesign d = ValueGrid({"L≦3", "3＜L≦10", "10＜L"}, {"削孔時間(分/m)"}, 1, 0.1, 9.9, 8, 12);
  d.headerRows = 2;
  d.texts = {{1, 0, "削孔長"}, {1, -999, "L≦3"}, {2, -999, "3＜L≦10"}, {3, -999, "10＜L"}};
  d.spans = {{1, 0, 3, 1}, {0, 0, 1, 2}};
  return d;
}

const GridDesign kAgDrillTimes = AgDrillTimes();
const GridDesign kAgCrew =
    UnitGrid({"数量"}, {{"世話役", "人"}, {"特殊作業員", "人"}, {"普通作業員", "人"}}, 2, 0.01, 9.99, 9);
// One number format covers the whole grid here; InitPage gives the last two rows finer ones, so a
// change to the row order has to be carried over there and to TransferData.
const GridDesign kAgWear = UnitGrid({"消耗率"},
                                      {{"ドリルロッド（L=4.0m）", "本"}, {"クロスビット", "個"}, {"シャンクロッド", "個"},
                                       {"スリーブ", "個"}, {"スイベル", "個"}, {"注入ホース類", "本"}},
                                      2, 0.01, 9.99, 14);
const GridDesign kAgHeadCrew3 = UnitGrid({"ロープ足場", "単管足場"},
                                           {{"世話役", "人/日"}, {"法面工", "人/日"}, {"普通作業員", "人/日"}}, 0, 1, 9, 8);
// The extra row, 特殊作業員, is more than display: the head pages' TransferData recognises the test
// page by its four crew rows and picks the storage slots accordingly.
const GridDesign kAgHeadCrew4 = UnitGrid(
    {"ロープ足場", "単管足場"}, {{"世話役", "人/日"}, {"法面工", "人/日"}, {"特殊作業員", "人/日"}, {"普通作業員", "人/日"}},
    0, 1, 9, 8);
const GridDesign kAgHeadOutput = UnitGrid({"ロープ足場", "単管足場"}, {{"施工能率", "本/日"}}, 0, 1, 99, 8);

DialogTemplate AgSagyouTemplate() {
  Layout l(4, 4);
  l.Text("●ロッド段取り・孔間移動・セット時間").Field(AgS::IDC_ROD_SET, "", "（分/本）", RealField(1, 0.1, 99.9));
  l.Text("●削孔時間").Grid(AgS::IDC_SAKKOU, &kAgDrillTimes, 1);
  l.CaptionWidth(70).Field(AgS::IDC_ROD_SETUZOKU, "ロッド接続時間", "（分/回）", RealField(1, 0.1, 99.9));
  l.NextColumn(4).Text("●注入時間");
  l.Field(AgS::IDC_SAKKOU_WARIMASI, "削孔用割増し率", "", RealField(2, 0.1, 9.99));
  l.Field(AgS::IDC_TYUUNYUU_WARIMASI, "注入用割増し率", "", RealField(2, 0.1, 9.99));
  l.Field(AgS::IDC_ROD_SETUDAN, "ロッド切断時間", "（分/回）", RealField(1, 0.1, 99.9));
  l.Text("●鉄筋挿入時間");
  l.Field(AgS::IDC_SOUNYUU, "鉄筋挿入時間", "（分/本）", RealField(1, 0.1, 99.9));
  l.Field(AgS::IDC_TEKKIN_SETUZOKU, "鉄筋接続時間", "（分/回）", RealField(1, 0.1, 99.9));
  l.CaptionWidth(0).Text("●器具類洗浄時間").Field(AgS::IDC_SENJOU, "", "（分/本）", RealField(1, 0.1, 99.9));
  return FitPage({AgS::IDD, "", kAgPageCx, kAgPageCy, l.Items(), DS_CHILD});
}

DialogTemplate AgRoumuTemplate() {
  Layout l(4, 4);
  l.Text("●削孔・注入・鉄筋挿入における労務構成").Grid(AgR::IDC_HENSEI, &kAgCrew, 1);
  l.Text("●削孔・注入・鉄筋挿入における削孔ツールスの消耗率").Grid(AgR::IDC_SYOUMOU, &kAgWear, 1);
  return FitPage({AgR::IDD, "", kAgPageCx, kAgPageCy, l.Items(), DS_CHILD});
}

DialogTemplate AgYousuiTemplate() {
  Layout l(4, 4);
  l.Text("●用水費").CaptionWidth(150);
  l.Field(AgY::IDC_SUIRYOU, "注入材中の水量", "（m{^3}/m{^3}）", RealField(2, 0.01, 9.99));
  l.Field(AgY::IDC_SENJOU_YOUSUI, "洗浄及び清掃用水", "（m{^3}/日）", RealField(2, 0.01, 9.99));
  l.Text("●注入時間");
  l.Field(AgY::IDC_DRILL, "デュアルモードドリルの燃料消費率", "（l/kWh）", RealField(3, 0.001, 9.999));
  l.Field(AgY::IDC_COMP, "空気圧縮機の燃料消費率", "（l/kWh）", RealField(3, 0.001, 9.999));
  l.Field(AgY::IDC_GENE, "発動発電機の燃料消費率", "（l/kWh）", RealField(3, 0.001, 9.999));
  l.Text("●諸雑費").Field(AgY::IDC_ZATUHI, "労務費、消耗材料費、機械損料の", "（%）", IntField(0, 100));
  l.Text("●特許料").Field(AgY::IDC_TOKKYO, "削孔長に対して", "（円/m）", IntField(0, 99999));
  return FitPage({AgY::IDD, "", kAgPageCx, kAgPageCy, l.Items(), DS_CHILD});
}

// Builds the layout common to the three head-work pages. Crew and output are the same on each; the
// flags decide whether the sundries rate is visible and whether the test counts follow.
DialogTemplate AgHeadTemplate(UINT idd, const GridDesign* crew, bool rateHidden, bool tests) {
  Layout l(4, 4);
  l.Text("●編成人員").Grid(AgH::IDC_HENSEI, crew, 1);
  l.Text("●施工能率").Grid(AgH::IDC_NOURITU, &kAgHeadOutput, 1);
  // Marks where the sundries heading and field begin, so that hiding starts there and leaves the
  // crew and output controls visible.
  const size_t from = l.Items().size();
  l.Text("●諸雑費").Field(AgH::IDC_ZATUHI, "労務費の", "（%）", IntField(0, 100));
  std::vector<ControlItem> items = l.Items();
  // The rate is hidden rather than left out, because TransferData exchanges IDC_ZATUHI on every
  // head page and still needs the control.
  if (rateHidden)
    for (size_t i = from; i < items.size(); ++i) items[i].style |= WS_HIDDEN;
  if (tests) {
    // A second layout that starts at the height the first one reached places the test counts below
    // the rate. Its items are appended after the hiding loop and so stay visible.
    Layout t(4, l.Y());
    t.Text("●試験本数").Field(AgH::IDC_MAX_RITU, "最大　全本数の", "（%）", IntField(0, 100));
    t.CaptionWidth(60).Field(AgH::IDC_MIN_HONSUU, "最小", "（本）", IntField(1, 9));
    for (const ControlItem& c : t.Items()) items.push_back(c);
  }
  return FitPage({idd, "", kAgPageCx, kAgPageCy, items, DS_CHILD});
}

const DialogTemplate kAgSagyouTemplate = AgSagyouTemplate();
const DialogTemplate kAgRoumuTemplate = AgRoumuTemplate();
const DialogTemplate kAgYousuiTemplate = AgYousuiTemplate();
const DialogTemplate kAgSyoriTemplate = AgHeadTemplate(CBugaAirGurautoSyoriPage::IDD, &kAgHeadCrew3, false, false);
const DialogTemplate kAgSimetukeTemplate =
    AgHeadTemplate(CBugaAirGurautoSimetukePage::IDD, &kAgHeadCrew3, true, false);
const DialogTemplate kAgSikenTemplate = AgHeadTemplate(CBugaAirGurautoSikenPage::IDD, &kAgHeadCrew4, false, true);
// Each registrar must come after its template, since it is given the finished object during static
// initialisation.
const plat::DialogTemplateRegistrar kAgSagyouRegistered(kAgSagyouTemplate);
const plat::DialogTemplateRegistrar kAgRoumuRegistered(kAgRoumuTemplate);
const plat::DialogTemplateRegistrar kAgYousuiRegistered(kAgYousuiTemplate);
const plat::DialogTemplateRegistrar kAgSyoriRegistered(kAgSyoriTemplate);
const plat::DialogTemplateRegistrar kAgSimetukeRegistered(kAgSimetukeTemplate);
const plat::DialogTemplateRegistrar kAgSikenRegistered(kAgSikenTemplate);

// The host's frame size is taken from this list, so a page added to the dialog belongs here too.
const CSize kAgPages = PagesSize({&kAgSagyouTemplate, &kAgRoumuTemplate, &kAgYousuiTemplate, &kAgSyoriTemplate, &kAgSimetukeTemplate, &kAgSikenTemplate});
const DialogTemplate kAgTemplate =
    BugaTabHostTemplate(CBugaAirGurautoDlg::IDD, "エアグラウトドリル工法積算資料の歩掛設定", CBugaAirGurautoDlg::IDC_FRAME,
                        kAgPages.cx, kAgPages.cy, kAgPageTop);
const plat::DialogTemplateRegistrar kAgRegistered(kAgTemplate);

// The cast is unchecked and holds because BugaAirGurautoDlgShow accepts only this table type.
CBugaAirGurauto* Ag(CBuga* b) { return static_cast<CBugaAirGurauto*>(b); }
}  // namespace

void CBugaAirGurautoSagyouPage::TransferData(bool toTable) {
  CBugaAirGurauto* t = Ag(m_pBuga);
  Exchange(*this, toTable, IDC_ROD_SET, t->RodSet);
  // Grid cells count from 1 and the array from 0: SakkouJikan[0], the class up to 3 m, is column
  // 1.
  for (int c = 0; c < 3; ++c) ExchangeCell(*this, toTable, IDC_SAKKOU, c + 1, 1, t->SakkouJikan[c]);
  Exchange(*this, toTable, IDC_ROD_SETUZOKU, t->RodSetuzoku);
  Exchange(*this, toTable, IDC_SAKKOU_WARIMASI, t->SakkouWarimasi);
  Exchange(*this, toTable, IDC_TYUUNYUU_WARIMASI, t->TyuunyuuWarimasi);
  Exchange(*this, toTable, IDC_ROD_SETUDAN, t->RodSetudan);
  Exchange(*this, toTable, IDC_SOUNYUU, t->TekkinSounyuu);
  Exchange(*this, toTable, IDC_TEKKIN_SETUZOKU, t->TekkinSetuzoku);
  Exchange(*this, toTable, IDC_SENJOU, t->Senjou);
}

// Enter on this page reaches its empty OK.
CBugaAirGurautoRoumuPage::CBugaAirGurautoRoumuPage(CWnd* parent) : CBugaPageDlg(IDD, parent) {
  m_bEnterMovesOn = false;
}

void CBugaAirGurautoRoumuPage::InitPage() {
  SetUnitHeader(*this, IDC_HENSEI, "単位");
  SetUnitHeader(*this, IDC_SYOUMOU, "単位");
  if (auto* g = Item<CSpreadSheet60>(IDC_SYOUMOU)) {
    // The swivel row takes three decimals and the hose row six, as their rates can be smaller than
    // the grid's general 0.01 minimum.
    sheet::SetTypeNum(*g, 1, 5, 3, 0, 0.999);
    sheet::SetTypeNum(*g, 1, 6, 6, 0.000001, 0.999999);
  }
}

void CBugaAirGurautoRoumuPage::TransferData(bool toTable) {
  CBugaAirGurauto* t = Ag(m_pBuga);
  // A crew typed with decimals counts its whole persons; an emptied one is
  // stored as -1, the "not in the crew" the estimate reads.
  const int slots[3] = {0, 3, 4};
  // The grid shows three roles of a longer crew array: rows 1, 2 and 3 go to entries 0, 3 and 4.
  // The other entries are not touched by this page.
  for (int r = 0; r < 3; ++r) ExchangeCellUnset(*this, toTable, IDC_HENSEI, 1, r + 1, t->Hensei[slots[r]]);
  // The hose row is exchanged with 6 to match its six-decimal cell; a rate such as 0.000025 would
  // have nothing left in four decimals.
  for (int r = 0; r < 6; ++r) ExchangeCell(*this, toTable, IDC_SYOUMOU, 1, r + 1, t->Syoumouritu[r], r == 5 ? 6 : 4);
}

void CBugaAirGurautoYousuiPage::TransferData(bool toTable) {
  CBugaAirGurauto* t = Ag(m_pBuga);
  Exchange(*this, toTable, IDC_SUIRYOU, t->Suiryou);
  Exchange(*this, toTable, IDC_SENJOU_YOUSUI, t->SenjouYousui);
  Exchange(*this, toTable, IDC_DRILL, t->DrillNenryou);
  Exchange(*this, toTable, IDC_COMP, t->CompNenryou);
  Exchange(*this, toTable, IDC_GENE, t->GeneNenryou);
  Exchange(*this, toTable, IDC_ZATUHI, t->Zatuhi);
  Exchange(*this, toTable, IDC_TOKKYO, t->Tokkyoryou);
}

void CBugaAirGurautoHeadPage::InitPage() {
  SetUnitHeader(*this, IDC_HENSEI, "単位");
  SetUnitHeader(*this, IDC_NOURITU, "単位");
}

// Serves all three head pages. Values() returns pointers into the table, so the exchanges below
// work directly on the members of the page's own work.
void CBugaAirGurautoHeadPage::TransferData(bool toTable) {
  const HeadValues v = Values();
  // Rows by role: 世話役, 法面工, (特殊作業員 on the test page,) 普通作業員.
  auto* g = Item<CSpreadSheet60>(IDC_HENSEI);
  // The row count is read from the grid itself; without a grid the three-row mapping is used.
  const bool four = g && g->GetMaxRows() == 4;
  const int slots3[3] = {0, 2, 4}, slots4[4] = {0, 2, 3, 4};
  const int* slots = four ? slots4 : slots3;
  for (int f = 0; f < 2; ++f) {
    // Columns are scaffolds and rows are roles. In column 2, row 3 is crew[1][3] on the test page
    // but crew[1][4] on the other two, whose entry 3 is left as it is.
    for (int r = 0; r < (four ? 4 : 3); ++r) ExchangeCell(*this, toTable, IDC_HENSEI, f + 1, r + 1, v.crew[f][slots[r]]);
    ExchangeCell(*this, toTable, IDC_NOURITU, f + 1, 1, v.output[f]);
  }
  Exchange(*this, toTable, IDC_ZATUHI, *v.rate);
}

CBugaAirGurautoHeadPage::HeadValues CBugaAirGurautoSyoriPage::Values() {
  CBugaAirGurauto* t = Ag(m_pBuga);
  return {t->SyoriHensei, t->SyoriNouritu, &t->SyoriZatuhi};
}
// The rate returned here belongs to the hidden field, so it goes through the exchange although the
// page does not show it.
CBugaAirGurautoHeadPage::HeadValues CBugaAirGurautoSimetukePage::Values() {
  CBugaAirGurauto* t = Ag(m_pBuga);
  return {t->SimetukeHensei, t->SimetukeNouritu, &t->SimetukeZatuhi};
}
CBugaAirGurautoHeadPage::HeadValues CBugaAirGurautoSikenPage::Values() {
  CBugaAirGurauto* t = Ag(m_pBuga);
  return {t->SikenHensei, t->SikenNouritu, &t->SikenZatuhi};
}

// The two test counts are exchanged here and not in the base class because only this page's
// template contains their controls.
void CBugaAirGurautoSikenPage::TransferData(bool toTable) {
  CBugaAirGurautoHeadPage::TransferData(toTable);
  Exchange(*this, toTable, IDC_MAX_RITU, Ag(m_pBuga)->SikenMaxRitu);
  Exchange(*this, toTable, IDC_MIN_HONSUU, Ag(m_pBuga)->SikenMinHonsuu);
}

CBugaAirGurautoDlg::CBugaAirGurautoDlg(CWnd* parent)
    : CBugaEditorDlg(IDD, IDC_FRAME, "エアグラウトドリル工法の歩掛を出荷時の初期値に戻します。\nよろしいですか？",
                     parent) {
  // Each page is passed with the id of its own template; the two must stay paired when a page is
  // added or moved.
  AddPage(std::make_unique<CBugaAirGurautoSagyouPage>(this), CBugaAirGurautoSagyouPage::IDD, "作業時間");
  AddPage(std::make_unique<CBugaAirGurautoRoumuPage>(this), CBugaAirGurautoRoumuPage::IDD, "労務・消耗材料");
  AddPage(std::make_unique<CBugaAirGurautoYousuiPage>(this), CBugaAirGurautoYousuiPage::IDD, "用水・燃料等");
  AddPage(std::make_unique<CBugaAirGurautoSyoriPage>(this), CBugaAirGurautoSyoriPage::IDD, "頭部処理");
  AddPage(std::make_unique<CBugaAirGurautoSimetukePage>(this), CBugaAirGurautoSimetukePage::IDD, "頭部締付");
  AddPage(std::make_unique<CBugaAirGurautoSikenPage>(this), CBugaAirGurautoSikenPage::IDD, "確認試験");
}

// The table has to be set before DoModal, because the pages read and write it through m_pBuga
// while the dialog runs. The dialog's result is returned unchanged apart from the cast to int.
int BugaAirGurautoDlgShow(CBugaAirGurauto* table) {
  CBugaAirGurautoDlg dlg;
  dlg.SetBugaPointer(table);
  return static_cast<int>(dlg.DoModal());
}
