// The pages of the rock-bolt drilling editor: the rock drill's times by wall
// condition and scaffold, and the pages of machines 2 to 6.
#include "estimate/dialogs/buga_layout.h"
#include "estimate/dialogs/buga_rock_bolt_dlg.h"
#include "estimate/master/buga_rock_bolt.h"
#include "platform/core/sheet_helpers.h"

namespace {
using namespace bugaed;
using RbSg = CBugaRockBoltSakkouSakuganPage;
using RbMp = CBugaRockBoltSakkouMachinePage;

// Wall condition over two rows, then the scaffold.
GridDesign RbWallScaffoldGrid(std::vector<const char*> columns) {
  // The row names are left blank because the texts below fill two header columns instead of the
  // usual one.
  GridDesign d = ValueGrid(std::move(columns), {"", "", "", ""}, 1, 0.1, 99.9, 7, 8);
  d.rowHeaderCols = 2;
  // Column -1000 is the outer header column with the wall condition, -999 the inner one with the
  // scaffold. Rows 1 and 2 are the standing wall, rows 3 and 4 the wall that does not stand.
  d.texts = {{-1000, 1, "自立する"},   {-999, 1, "ロープ足場"}, {-999, 2, "単管足場"},
             {-1000, 3, "自立しない"}, {-999, 3, "ロープ足場"}, {-999, 4, "単管足場"}};
  // A span gives column, row, number of columns and number of rows, so each wall condition covers
  // one column and two rows.
  d.spans = {{-1000, 1, 1, 2}, {-1000, 3, 1, 2}};
  return d;
}

// The five columns have no names here because InitPage writes the soil classes into them.
const GridDesign kRbSakuganTimes = RbWallScaffoldGrid({"", "", "", "", ""});
const GridDesign kRbSakuganRods = RbWallScaffoldGrid({"ロッド継ぎ", "ロッド引抜"});
const GridDesign kRbSakuganMove = ValueGrid({"孔間移動"}, {"ロープ足場", "単管足場"}, 1, 0.1, 99.9, 8, 8);
// The slope classes meet without a gap: α = 1.0 belongs to the first column and α = 0.5 to the
// second.
const GridDesign kRbSakuganSlope = ValueGrid({"α≧1.0", "1.0＞α≧0.5", "0.5＞α"}, {"補正係数"}, 1, 0.1, 99.9, 9, 7);
const GridDesign kRbSakuganRates = ValueGrid({"諸雑費率（％）"}, {"ロープ足場", "単管足場"}, 0, 0, 100, 11, 8);

// Used by machines 2, 3 and 4. Machines 5 and 6 have designs of their own because their row names
// also state the diameter or the kind of pipe.
const GridDesign kRbWallTimes = SoilGrid({"自立する", "自立しない"}, 1, 0.1, 99.9, 8);
const GridDesign kRbLightTimes = SoilGrid({"自立する（φ65mm）", "自立しない（φ90mm） ハンマ併用二重管削孔"}, 1, 0.1, 99.9, 20);
const GridDesign kRbSkidTimes = SoilGrid({"自立する（単管）", "自立しない（二重管）"}, 1, 0.1, 99.9, 14);
// A drilled length of exactly 4.0 m takes the second coefficient.
const GridDesign kRbLengthCoef = ValueGrid({"4.0m未満", "4.0m以上"}, {"補正係数"}, 1, 0.1, 99.9, 8, 7);
const GridDesign kRbWallMove = ValueGrid({"時間（min／本）"}, {"自立する", "自立しない"}, 1, 0.1, 99.9, 11, 8);
// The lower bound belongs to the class: a slope length of 20 m falls in the second row and one of
// 40 m in the third.
const GridDesign kRbSlopeLength = ValueGrid({"補正係数"}, {"0～20m未満", "20～40m未満", "40m以上"}, 1, 0.1, 99.9, 8, 10);

// Gives the single time fields the same range and decimal as the time grids. Zero cannot be
// entered, as the range starts at 0.1.
NumSettings RbTime() { return RealField(1, 0.1, 99.9); }
constexpr const char* kRbRateLabel = "●諸雑費率　　　全体の";

DialogTemplate RbSakuganTemplate() {
  Layout l(4, 4);
  int y = l.Y();
  l.Text("●地質別削孔時間").Grid(RbSg::IDC_JIKAN, &kRbSakuganTimes);
  l.Add({CtlKind::Static, -1, "（min／m）", 240, y, 50, 9});
  // Read again before the rod heading, as the height serves twice: for the unit text beside this
  // heading and for the top of the right-hand column, which starts level with it, below the wide
  // grid of drilling times.
  y = l.Y();
  l.Text("●ロッド継ぎ・引抜時間").Grid(RbSg::IDC_ROD, &kRbSakuganRods, 1);
  l.Add({CtlKind::Static, -1, "（min／m）", 150, y, 50, 9});
  l.Column(250, y);
  l.Text("●孔間移動時間　（min／本）").Grid(RbSg::IDC_IDOU, &kRbSakuganMove, 1);
  l.Text("●のり面勾配による補正係数").Grid(RbSg::IDC_KOUBAI, &kRbSakuganSlope, 1);
  l.Text("●諸雑費率").Text("全体の").Grid(RbSg::IDC_ZATUHI, &kRbSakuganRates, 1);
  return FitPage({RbSg::IDD, "", rbed::kPageCx, rbed::kPageCy, l.Items(), DS_CHILD});
}

// Builds the page of machines 2 to 6 from one routine. The conditions here must agree with
// RbValuesOf, which gives a pointer just where this creates the control. Machine 3, for example,
// gets the length coefficient, the pull-out, washing and joining times and the move times by wall
// condition, but no slope-length coefficient.
DialogTemplate RbMachineTemplate(UINT idd, int machine) {
  Layout l(4, 4);
  const GridDesign* times = machine == 5 ? &kRbLightTimes : machine == 6 ? &kRbSkidTimes : &kRbWallTimes;
  // For machines 5 and 6 the drilling time already includes pulling out the rods, as the title
  // says, which is why they get no separate pull-out field.
  const char* title = machine >= 5 ? "●地質別削孔時間及びロッド引抜時間" : "●地質別削孔時間";
  int y = l.Y();
  l.Text(title).Grid(RbMp::IDC_JIKAN, times);
  l.Add({CtlKind::Static, -1, "（min／m）", 200, y, 50, 9});
  if (machine == 3 || machine == 4) l.Text("●削孔長による補正係数").Grid(RbMp::IDC_NAGASA, &kRbLengthCoef, 1);
  if (machine <= 4) {
    l.Text("●ロッド引抜時間").Field(RbMp::IDC_HIKINUKI, "孔壁が自立する場合", "（min／m）", RbTime());
    l.Text("●孔内洗浄時間").Field(RbMp::IDC_SENJOU, "", "（min／m）", RbTime());
  }
  // Machines 3 and 4 have a move time for each wall condition and so a grid; the others have one
  // value in an edit field. The two use different ids, and TransferData tells them apart as
  // idouWall and idou.
  if (machine == 3 || machine == 4)
    l.Text("●ロッド段取、孔間移動及びセット時間").Grid(RbMp::IDC_IDOU_GRID, &kRbWallMove, 1);
  else
    l.Text("●孔間移動及びセット時間").Field(RbMp::IDC_IDOU, "", "（min／本）", RbTime());
  if (machine <= 4) l.Text("●ロッド継ぎ時間").Field(RbMp::IDC_ROD_TUGI, "削孔長が5.0m以上の場合", "（min／本）", RbTime());
  if (machine == 4) l.Text("●のり長による補正係数").Grid(RbMp::IDC_NORITOU, &kRbSlopeLength, 1);
  // Both branches create the same field and differ in the captions alone.
  if (machine == 4) l.Text("●諸雑費率").Field(RbMp::IDC_ZATUHI, "全体の", "（％）", IntField(0, 100));
  else l.Text(kRbRateLabel).Field(RbMp::IDC_ZATUHI, "", "（％）", IntField(0, 100));
  return FitPage({idd, "", rbed::kPageCx, rbed::kPageCy, l.Items(), DS_CHILD});
}

const DialogTemplate kRbSakuganTemplate = RbSakuganTemplate();
// The number ties the page id to its set of controls. The page object must be constructed with the
// same number, or TransferData would address controls that this template did not create.
const DialogTemplate kRbCrawlerTemplate = RbMachineTemplate(CBugaRockBoltSakkouCrawlerPage::IDD, 2);
const DialogTemplate kRbBackhowTemplate = RbMachineTemplate(CBugaRockBoltSakkouBackhowPage::IDD, 3);
const DialogTemplate kRbCraneTemplate = RbMachineTemplate(CBugaRockBoltSakkouCranePage::IDD, 4);
const DialogTemplate kRbLightTemplate = RbMachineTemplate(CBugaRockBoltSakkouBoringLightPage::IDD, 5);
const DialogTemplate kRbSkidTemplate = RbMachineTemplate(CBugaRockBoltSakkouBoringSkidPage::IDD, 6);
const plat::DialogTemplateRegistrar kRbSakuganRegistered(kRbSakuganTemplate);
const plat::DialogTemplateRegistrar kRbCrawlerRegistered(kRbCrawlerTemplate);
const plat::DialogTemplateRegistrar kRbBackhowRegistered(kRbBackhowTemplate);
const plat::DialogTemplateRegistrar kRbCraneRegistered(kRbCraneTemplate);
const plat::DialogTemplateRegistrar kRbLightRegistered(kRbLightTemplate);
const plat::DialogTemplateRegistrar kRbSkidRegistered(kRbSkidTemplate);

CBugaRockBolt* RbDrillTable(CBuga* b) { return static_cast<CBugaRockBolt*>(b); }

// What one machine's page edits (null where the page has no such control).
struct RbMachineValues {
  // Points to two rows of five soil classes, the standing wall first. It has no null case, as the
  // drilling times are on the page of each machine.
  double (*times)[5];
  double* hikinuki;
  double* senjou;
  double* idou;      // edit 2068
  double* idouWall;  // grid 2066: [wall condition]
  double* rodTugi;
  double* nagasa;    // grid 2047: [length class]
  double* noritou;   // grid 2048: [slope-length class]
};
// Returns pointers into the table itself, so an exchange through them changes the table directly
// and they are valid just as long as it is. The default case serves machine 6.
RbMachineValues RbValuesOf(CBugaRockBolt* t, int machine) {
  switch (machine) {
    case 2: return {t->CrawlerJikan, &t->CrawlerHikinuki, &t->CrawlerSenjou, &t->CrawlerIdou, nullptr, &t->CrawlerRodTugi,
                    nullptr, nullptr};
    case 3: return {t->BackhowJikan, &t->BackhowHikinuki, &t->BackhowSenjou, nullptr, t->BackhowIdou, &t->BackhowRodTugi,
                    t->BackhowNagasa, nullptr};
    case 4: return {t->CraneJikan, &t->CraneHikinuki, &t->CraneSenjou, nullptr, t->CraneIdou, &t->CraneRodTugi,
                    t->CraneNagasa, t->CraneNoritou};
    case 5: return {t->LightJikan, nullptr, nullptr, &t->LightIdou, nullptr, nullptr, nullptr, nullptr};
    default: return {t->SkidJikan, nullptr, nullptr, &t->SkidIdou, nullptr, nullptr, nullptr, nullptr};
  }
}
}  // namespace

void CBugaRockBoltSakkouSakuganPage::InitPage() {
  SetSoilHeaders(*this, IDC_JIKAN);
  SetUnitHeader(*this, IDC_JIKAN, "作業足場");
  SetUnitHeader(*this, IDC_ROD, "作業足場");
  // One pass handles a scaffold under both wall conditions, r + 2 being the same scaffold where
  // the wall does not stand. For r = 1 it tints columns 2 and 3 of row 1 and column 5 of row 3,
  // and locks the pull-out cell of row 3.
  for (long r = 1; r <= 2; ++r) {
    Tint(*this, IDC_JIKAN, 2, r);
    Tint(*this, IDC_JIKAN, 3, r);
    Tint(*this, IDC_JIKAN, 5, r + 2);
    // Pulling the rods out has no time where the wall does not stand.
    LockCell(*this, IDC_ROD, 2, r + 2);
  }
}

// The row is 2 * w + f + 1, following the header texts of the grid: w = 1, f = 0 gives row 3, the
// wall that does not stand on the rope scaffold.
void CBugaRockBoltSakkouSakuganPage::TransferData(bool toTable) {
  CBugaRockBolt* t = RbDrillTable(m_pBuga);
  for (int w = 0; w < 2; ++w)
    for (int f = 0; f < 2; ++f)
      for (int s = 0; s < 5; ++s) ExchangeCell(*this, toTable, IDC_JIKAN, s + 1, 2 * w + f + 1, t->SakuganJikan[w][f][s]);
  // Joint and pull-out where the wall stands, the joint alone where it does not.
  ExchangeCell(*this, toTable, IDC_ROD, 1, 1, t->SakuganRod[0]);
  ExchangeCell(*this, toTable, IDC_ROD, 2, 1, t->SakuganRod[1]);
  // SakuganRod is a flat array of six, not a grid. The first two rows take two elements each,
  // joint before pull-out.
  ExchangeCell(*this, toTable, IDC_ROD, 1, 2, t->SakuganRod[2]);
  ExchangeCell(*this, toTable, IDC_ROD, 2, 2, t->SakuganRod[3]);
  // From here a row takes one element, as its second cell is locked and has no field.
  ExchangeCell(*this, toTable, IDC_ROD, 1, 3, t->SakuganRod[4]);
  ExchangeCell(*this, toTable, IDC_ROD, 1, 4, t->SakuganRod[5]);
  for (int f = 0; f < 2; ++f) {
    ExchangeCell(*this, toTable, IDC_IDOU, 1, f + 1, t->SakuganIdou[f]);
    // The rock drill uses elements 0 and 1 of SakkouZatuhi, one for each scaffold. The pages of
    // machines 2 to 6 use the elements of their own number in the same array, so the numbers must
    // not be shifted.
    ExchangeCell(*this, toTable, IDC_ZATUHI, 1, f + 1, t->SakkouZatuhi[f]);
  }
  for (int c = 0; c < 3; ++c) ExchangeCell(*this, toTable, IDC_KOUBAI, c + 1, 1, t->SakuganKoubai[c]);
}

// The machine number is fixed at construction, since InitPage and TransferData both choose by it.
// It must belong to the template named by idd.
CBugaRockBoltSakkouMachinePage::CBugaRockBoltSakkouMachinePage(UINT idd, int machine, CWnd* parent)
    : CBugaPageDlg(idd, parent), m_machine(machine) {}

void CBugaRockBoltSakkouMachinePage::InitPage() {
  SetSoilHeaders(*this, IDC_JIKAN);
  // Column 0 is the row header. The long name of row 2 is written again with a line break, in
  // place of the one-line name from the design.
  if (m_machine == 5) {
    if (auto* g = Item<CSpreadSheet60>(IDC_JIKAN))
      sheet::SetText(*g, 0, 2, CString("自立しない(φ90mm)\nハンマ併用二重管削孔"));
    Tint(*this, IDC_JIKAN, 3, 1);
  }
  if (m_machine == 6)
    for (long c = 3; c <= 5; ++c) Tint(*this, IDC_JIKAN, c, 1);
  // This is the coefficient for slope lengths of 40 m and over, which machine 4 alone has.
  if (m_machine == 4) Tint(*this, IDC_NORITOU, 1, 3);
}

void CBugaRockBoltSakkouMachinePage::TransferData(bool toTable) {
  CBugaRockBolt* t = RbDrillTable(m_pBuga);
  const RbMachineValues v = RbValuesOf(t, m_machine);
  for (int w = 0; w < 2; ++w)
    for (int s = 0; s < 5; ++s) ExchangeCell(*this, toTable, IDC_JIKAN, s + 1, w + 1, v.times[w][s]);
  // A null pointer means that the page has no such control, so the exchange is skipped.
  if (v.hikinuki) Exchange(*this, toTable, IDC_HIKINUKI, *v.hikinuki);
  if (v.senjou) Exchange(*this, toTable, IDC_SENJOU, *v.senjou);
  if (v.idou) Exchange(*this, toTable, IDC_IDOU, *v.idou);
  if (v.rodTugi) Exchange(*this, toTable, IDC_ROD_TUGI, *v.rodTugi);
  // The two grids share the loop because both have two classes, but they lie differently: the move
  // times run down the rows and the length coefficients along the columns.
  for (int i = 0; i < 2; ++i) {
    if (v.idouWall) ExchangeCell(*this, toTable, IDC_IDOU_GRID, 1, i + 1, v.idouWall[i]);
    if (v.nagasa) ExchangeCell(*this, toTable, IDC_NAGASA, i + 1, 1, v.nagasa[i]);
  }
  if (v.noritou)
    for (int i = 0; i < 3; ++i) ExchangeCell(*this, toTable, IDC_NORITOU, 1, i + 1, v.noritou[i]);
  Exchange(*this, toTable, IDC_ZATUHI, t->SakkouZatuhi[m_machine]);
}
