// The pages of the rock-bolt tool-wear editor: two wear grids per drilling
// machine, parts by soil class, quantities per metre drilled.
#include "estimate/dialogs/buga_layout.h"
#include "estimate/dialogs/buga_rock_bolt_dlg.h"
#include "estimate/master/buga_rock_bolt.h"

namespace {
using namespace bugaed;


// The order of the parts is the order of rows in the table's wear block, and their number must
// equal rows1 or rows2 in RbWearBlocksOf. A part added here alone would show a row that is neither
// loaded nor stored. The columns are blank until InitPage writes the soil classes.
const GridDesign kRbWearSakugan = UnitGrid({"", "", "", "", ""}, {{"ビット", "本"}, {"ロッド", "個"}}, 3, 0.001, 9.999, 14, 7);
// The self-drilling type has a single part here, which is why its values are one plain row in the
// table.
const GridDesign kRbWearSakuganJ = UnitGrid({"", "", "", "", ""}, {{"打込アダプタ", "個"}}, 3, 0.001, 9.999, 14, 7);
// Used by machines 2, 3 and 4 for the standard type, four rows in each case.
const GridDesign kRbWearStd = UnitGrid({"", "", "", "", ""},
                                       {{"ロッド", "本"}, {"ビット", "個"}, {"シャンクロッド", "個"}, {"スリーブ", "個"}}, 3,
                                       0.001, 9.999, 14, 7);
// The second grid of the same three machines, with three rows for the self-drilling type.
const GridDesign kRbWearSelf = UnitGrid({"", "", "", "", ""},
                                        {{"シャンクロッド", "個"}, {"打込アダプター", "個"}, {"ウォータスイベル", "個"}}, 3,
                                        0.001, 9.999, 14, 7);
const GridDesign kRbWearLight65 = UnitGrid({"", "", "", "", ""}, 
    {{"ハンマービット", "個"}, {"ハンマージョイント", "個"}, {"ボーリングロッド", "本"}, {"ロッドレジューサー", "個"}}, 3, 0.001, 9.999, 14, 7);
// Double-pipe drilling wears more parts than the single pipe of the first grid, hence five rows
// against four.
const GridDesign kRbWearLight90 = UnitGrid({"", "", "", "", ""}, {{"二重管スイベル", "本"},
                                              {"ケーシングパイプ", "個"},
                                              {"リングビット", "個"},
                                              {"ボーリングロッド", "個"},
                                              {"インナービット", "個"}}, 3, 0.001, 9.999, 14, 7);
const GridDesign kRbWearSkid1 = UnitGrid({"", "", "", "", ""}, {{"シャンクロッド", "個"},
                                            {"打込アダプター", "個"},
                                            {"ドリルパイプ（1.5m標準）", "本"},
                                            {"先端ビット", "個"},
                                            {"ウォータスイベル", "個"}}, 3, 0.001, 9.999, 14, 7);
// With eight rows this is the longest of the wear grids, and it matches SkidSonmou2.
const GridDesign kRbWearSkid2 = UnitGrid({"", "", "", "", ""}, {{"シャンクロッド", "個"},
                                            {"クリーニングアダプター", "個"},
                                            {"エキステンションロッド", "個"},
                                            {"ドリルパイプ（1.5m標準）", "本"},
                                            {"インナーロッド（1.5m標準）", "本"},
                                            {"リングビット", "個"},
                                            {"インナービット", "個"},
                                            {"ウォータスイベル", "個"}}, 3, 0.001, 9.999, 14, 7);

// One machine's page: its grids, titles and value blocks.
struct RbWearPage {
  // The grid ids are held as data because they differ between machines. The designs are pointers
  // to the constants above and are not owned.
  int grid1, grid2;
  const char *title1, *title2;
  const GridDesign *design1, *design2;
};
// The one place where grid ids and designs are chosen. The template, FirstGrid and SecondGrid all
// read it, so the page looks for the same ids that the template created. Machines 2, 3 and 4 take
// the default case.
RbWearPage RbWearPageOf(int machine) {
  switch (machine) {
    case 0: return {2027, 2028, "●削孔ツールス損耗（標準タイプ）", "●削孔ツールス損耗（自穿孔タイプ）", &kRbWearSakugan,
                    &kRbWearSakuganJ};
    case 5: return {2027, 2029, "●削孔ツールス損耗（φ65mm）", "●削孔ツールス損耗（φ90mm・ハンマ併用二重管削孔）",
                    &kRbWearLight65, &kRbWearLight90};
    case 6: return {2072, 2073, "●単管削孔ツールス損耗", "●二重管削孔ツールス損耗", &kRbWearSkid1, &kRbWearSkid2};
    default: return {2027, 2028, "●削孔ツールス損耗（標準タイプ）", "●削孔ツールス損耗（自穿孔タイプ）", &kRbWearStd,
                     &kRbWearSelf};
  }
}

DialogTemplate RbWearTemplate(UINT idd, int machine) {
  const RbWearPage p = RbWearPageOf(machine);
  Layout l(4, 4);
  int y = l.Y();
  l.Text(p.title1).Grid(p.grid1, p.design1);
  l.Add({CtlKind::Static, -1, "（m当たり）", 330, y, 50, 9});
  // The first grid has moved the layout down by its own height, which depends on its number of
  // rows, so the height is read anew for the second unit text.
  y = l.Y();
  l.Text(p.title2).Grid(p.grid2, p.design2);
  l.Add({CtlKind::Static, -1, "（m当たり）", 330, y, 50, 9});
  return FitPage({idd, "", rbed::kPageCx, rbed::kPageCy, l.Items(), DS_CHILD});
}

// Machine 0 is the rock drill, and the others are numbered 2 to 6 as on the drilling pages. Each
// template must have the number that its page object is constructed with.
const DialogTemplate kRbWearSakuganT = RbWearTemplate(CBugaRockBoltSonmouSakuganPage::IDD, 0);
const DialogTemplate kRbWearCrawlerT = RbWearTemplate(CBugaRockBoltSonmouCrawlerPage::IDD, 2);
const DialogTemplate kRbWearBackhowT = RbWearTemplate(CBugaRockBoltSonmouBackhowPage::IDD, 3);
const DialogTemplate kRbWearCraneT = RbWearTemplate(CBugaRockBoltSonmouCranePage::IDD, 4);
const DialogTemplate kRbWearLightT = RbWearTemplate(CBugaRockBoltSonmouBoringLightPage::IDD, 5);
const DialogTemplate kRbWearSkidT = RbWearTemplate(CBugaRockBoltSonmouBoringSkidPage::IDD, 6);
const plat::DialogTemplateRegistrar kRbWearSakuganRegistered(kRbWearSakuganT);
const plat::DialogTemplateRegistrar kRbWearCrawlerRegistered(kRbWearCrawlerT);
const plat::DialogTemplateRegistrar kRbWearBackhowRegistered(kRbWearBackhowT);
const plat::DialogTemplateRegistrar kRbWearCraneRegistered(kRbWearCraneT);
const plat::DialogTemplateRegistrar kRbWearLightRegistered(kRbWearLightT);
const plat::DialogTemplateRegistrar kRbWearSkidRegistered(kRbWearSkidT);

// The machine's two wear blocks as rows of five soil classes.
struct RbWearBlocks {
  // A pointer to rows of five lets blocks of different heights go through the same loop. The
  // number of rows has to travel beside it, since the pointer does not carry it.
  double (*first)[5];
  int rows1;
  double (*second)[5];
  int rows2;
};
// The row counts must equal the rows of the grid designs: machine 6 gives 5 and 8, as its two
// designs do. The pointers lead into the table, so the exchange reads and writes it in place.
RbWearBlocks RbWearBlocksOf(CBugaRockBolt* t, int machine) {
  switch (machine) {
    // SakuganSonmouJ is a single row of five values. Taking its address makes it a block of one
    // row, which fits the type used for the others.
    case 0: return {t->SakuganSonmou, 2, &t->SakuganSonmouJ, 1};
    case 2: return {t->CrawlerSonmou, 4, t->CrawlerSonmouJ, 3};
    case 3: return {t->BackhowSonmou, 4, t->BackhowSonmouJ, 3};
    case 4: return {t->CraneSonmou, 4, t->CraneSonmouJ, 3};
    case 5: return {t->LightSonmou, 4, t->LightSonmou90, 5};
    default: return {t->SkidSonmou, 5, t->SkidSonmou2, 8};
  }
}
}  // namespace

CBugaRockBoltSonmouMachinePage::CBugaRockBoltSonmouMachinePage(UINT idd, int machine, CWnd* parent)
    : CBugaPageDlg(idd, parent), m_machine(machine) {}

// The ids are worked out from the machine number at each call, so there is no second copy that
// could disagree with the template.
int CBugaRockBoltSonmouMachinePage::FirstGrid() const { return RbWearPageOf(m_machine).grid1; }
int CBugaRockBoltSonmouMachinePage::SecondGrid() const { return RbWearPageOf(m_machine).grid2; }

void CBugaRockBoltSonmouMachinePage::InitPage() {
  for (int id : {FirstGrid(), SecondGrid()}) {
    SetSoilHeaders(*this, id);
    SetUnitHeader(*this, id, "単価");
  }
  const int g = FirstGrid();
  // Tinting concerns the first grid alone and follows the soil columns tinted on the drilling-time
  // pages: 2 and 3 for machine 0, 3 for machine 5 and 3 to 5 for machine 6. A change on one side
  // should be made on the other too.
  if (m_machine == 0)
    for (long r = 1; r <= 2; ++r) {
      Tint(*this, g, 2, r);
      Tint(*this, g, 3, r);
    }
  if (m_machine == 5)
    for (long r = 1; r <= 4; ++r) Tint(*this, g, 3, r);
  // All five parts are tinted in columns 3 to 5, fifteen cells in all.
  if (m_machine == 6)
    for (long r = 1; r <= 5; ++r)
      for (long c = 3; c <= 5; ++c) Tint(*this, g, c, r);
}

// The block gives the field and the two grid ids give the cell, with soil class as column and part
// as row. For machine 6, r = 7 and s = 4 in the second loop pair column 5, row 8 of the second
// grid with SkidSonmou2[7][4].
void CBugaRockBoltSonmouMachinePage::TransferData(bool toTable) {
  const RbWearBlocks b = RbWearBlocksOf(static_cast<CBugaRockBolt*>(m_pBuga), m_machine);
  for (int s = 0; s < 5; ++s) {
    for (int r = 0; r < b.rows1; ++r) ExchangeCell(*this, toTable, FirstGrid(), s + 1, r + 1, b.first[r][s]);
    for (int r = 0; r < b.rows2; ++r) ExchangeCell(*this, toTable, SecondGrid(), s + 1, r + 1, b.second[r][s]);
  }
}
