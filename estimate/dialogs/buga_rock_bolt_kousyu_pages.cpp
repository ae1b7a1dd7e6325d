// The pages of the rock-bolt work-types editor: bar insertion, grouting,
// head tightening, head treatment and tests, machine assembly, relocation,
// the scaffold and the rate on the whole work.
#include "estimate/dialogs/buga_layout.h"
#include "estimate/dialogs/buga_rock_bolt_dlg.h"
#include "estimate/master/buga_rock_bolt.h"
#include "platform/core/sheet_helpers.h"

namespace {
using namespace bugaed;
using RbI = CBugaRockBoltSounyuuPage;
using RbT = CBugaRockBoltTyuunyuuPage;
using RbS = CBugaRockBoltSimetukePage;
using RbB = CBugaRockBoltIsetuPage;

// Fixes the row order for the scaffold grids: rope scaffold in row 1, single-pipe scaffold in row
// 2. The TransferData methods rely on it, since they pair row f + 1 with index f of the table's
// arrays. Swapping the names here would show stored values under the wrong scaffold.
GridDesign RbScaffoldRows(std::vector<const char*> columns, short dec, double lo, double hi, double width = 9) {
  return ValueGrid(std::move(columns), {"ロープ足場", "単管足場"}, dec, lo, hi, width, 8);
}
// The five bolt-length classes stand in the order of the second index of SounyuuNouritu. A length
// on a boundary belongs to the lower class, so 3.0 m falls under the second column.
const GridDesign kRbInsertOutput =
    RbScaffoldRows({"L≦2.0m", "2.0＜L≦3.0", "3.0＜L≦4.0", "4.0＜L≦8.0", "8.0m＜L"}, 0, 1, 999, 8);
// Shared by the insertion, grouting, head-treatment and test rates, so a change of range or
// decimals here reaches all four grids.
const GridDesign kRbRateInt = RbScaffoldRows({"諸雑費率（％）"}, 0, 0, 100, 11);
// Differs from the whole-number design by its one decimal, which the head-tightening rate needs.
const GridDesign kRbRateReal = RbScaffoldRows({"諸雑費率（％）"}, 1, 0, 100, 11);
const GridDesign kRbGroutOutput = RbScaffoldRows({"標準注入量 （m3／日）"}, 1, 0.1, 99.9, 12);
// One row of five soil classes. The factor has no scaffold row because it applies to both
// scaffolds alike.
const GridDesign kRbGroutFactors = SoilGrid({"割増係数"}, 1, 0.1, 9.9, 7);
const GridDesign kRbHeadOutput = RbScaffoldRows({"施工能率 （本／日）"}, 0, 1, 999, 11);
// Here the two carriers are columns and the rate is the single row, so the page addresses the
// cells as (1, 1) and (2, 1), not by rows as in the scaffold grids.
const GridDesign kRbAssemblyRates = ValueGrid({"ﾊﾞｯｸﾎｳ装着", "ﾄﾗｯｸｸﾚｰﾝ装着"}, {"諸雑費率（％）"}, 0, 0, 100, 9, 10);

DialogTemplate RbSounyuuTemplate() {
  Layout l(4, 4);
  // The height is read before the heading moves the layout down, so that the unit text added below
  // lands level with the heading and not under the grid.
  const int y = l.Y();
  l.Text("●鋼材挿入工の施工能率").Grid(RbI::IDC_NOURITU, &kRbInsertOutput);
  // The unit text gets id -1 because nothing has to find it again after the page is built.
  l.Add({CtlKind::Static, -1, "（本／日）", 200, y, 50, 9});
  l.Text("●鋼材挿入工の諸雑費率").Text("材料費の").Grid(RbI::IDC_ZATUHI, &kRbRateInt, 1);
  return FitPage({RbI::IDD, "", rbed::kPageCx, rbed::kPageCy, l.Items(), DS_CHILD});
}

DialogTemplate RbTyuunyuuTemplate() {
  Layout l(4, 4);
  l.Text("●注入打設工の施工能率").Grid(RbT::IDC_NOURITU, &kRbGroutOutput);
  l.Text("●注入割増係数").Grid(RbT::IDC_WARIMASI, &kRbGroutFactors);
  l.Text("●注入打設工の諸雑費率").Text("労務費の").Grid(RbT::IDC_ZATUHI, &kRbRateInt, 1);
  return FitPage({RbT::IDD, "", rbed::kPageCx, rbed::kPageCy, l.Items(), DS_CHILD});
}

// The left column holds tightening and treatment, the right one the tests. The control ids come
// from the page class, so that InitPage and TransferData find the same controls.
DialogTemplate RbSimetukeTemplate() {
  Layout l(4, 4);
  l.BeginGroup("頭部締付工", 228);
  l.Text("●頭部締付工の施工能率").Grid(RbS::IDC_SIMETUKE, &kRbHeadOutput);
  l.Text("●頭部締付工の諸雑費率").Text("労務費の").Grid(RbS::IDC_SIMETUKE_ZATUHI, &kRbRateReal, 1);
  l.EndGroup();
  l.BeginGroup("頭部処理工", 228);
  l.Text("●頭部処理工の施工能率").Grid(RbS::IDC_SYORI, &kRbHeadOutput);
  l.Text("●頭部処理工の諸雑費率").Text("労務費の").Grid(RbS::IDC_SYORI_ZATUHI, &kRbRateInt, 1);
  l.EndGroup();
  l.Column(238, 4);
  l.BeginGroup("確認試験", 228);
  l.Text("●確認試験の施工能率").Grid(RbS::IDC_SIKEN, &kRbHeadOutput);
  l.Text("●諸雑費率").Text("労務費の").Grid(RbS::IDC_SIKEN_ZATUHI, &kRbRateInt, 1);
  // The number of tests is bounded by two single values, a share of all the bolts at most and a
  // count at least. Both start at 1, so neither can be entered as zero.
  l.Text("●試験本数").Field(RbS::IDC_MAX_RITU, "最大　全本数の", "（％）", IntField(1, 100));
  l.CaptionWidth(60).Field(RbS::IDC_MIN_HONSUU, "最小", "（本）", IntField(1, 99));
  l.EndGroup();
  return FitPage({RbS::IDD, "", rbed::kPageCx, rbed::kPageCy, l.Items(), DS_CHILD});
}

DialogTemplate RbIsetuTemplate() {
  Layout l(4, 4);
  l.BeginGroup("機械分解組立工", 460).CaptionWidth(100);
  l.Text("●バックホウに装着する場合").Field(RbB::IDC_BUNKAI_BACKHOW, "トラッククレーン（16t）", "（日／回）",
                                             RealField(1, 0.1, 99.9));
  l.Text("●トラッククレーンに装着する場合").Field(RbB::IDC_BUNKAI_CRANE, "トラッククレーン（16t）", "（日／回）",
                                                   RealField(1, 0.1, 99.9));
  l.Text("●諸雑費率　　　労務費の").Grid(RbB::IDC_BUNKAI_ZATUHI, &kRbAssemblyRates, 1);
  l.EndGroup();
  l.BeginGroup("ボーリングマシン移設工", 460);
  // The figures below are for ten moves, not for one: 2.5 days entered here means 0.25 day a move.
  // Code that uses them must allow for this.
  l.Text("●ボーリングマシン移設工の施工歩掛(10回当たり）");
  l.Field(RbB::IDC_ISETU_BUGA, "施工歩掛", "（日）", RealField(1, 0.1, 99.9));
  l.Field(RbB::IDC_ISETU_CRANE, "トラッククレーン賃料", "（日）", RealField(1, 0.1, 99.9));
  l.Text("●ボーリングマシン移設工の諸雑費率").Field(RbB::IDC_ISETU_ZATUHI, "全体の", "（％）", IntField(0, 100));
  l.EndGroup();
  l.BeginGroup("仮設足場", 460).CaptionWidth(0);
  l.Text("●仮設足場の設置・撤去費").Field(RbB::IDC_ASIBA, "", "（円／空m{^3}）", IntField(0, 999999), RbB::IDC_ASIBA_UNIT);
  l.Text("※市場単価方式で積算します");
  l.EndGroup();
  l.Text("●全体の諸雑費率").Field(RbB::IDC_ZENTAI_ZATUHI, "工事費全体の", "（％）", IntField(0, 100));
  return FitPage({RbB::IDD, "", rbed::kPageCx, rbed::kPageCy, l.Items(), DS_CHILD});
}

// Objects at namespace scope in one source file are initialised from top to bottom. The grid
// designs must therefore stay above the templates that point to them, and the templates above the
// registrars that take them, or a registrar would receive a template not yet built.
const DialogTemplate kRbSounyuuTemplate = RbSounyuuTemplate();
const DialogTemplate kRbTyuunyuuTemplate = RbTyuunyuuTemplate();
const DialogTemplate kRbSimetukeTemplate = RbSimetukeTemplate();
const DialogTemplate kRbIsetuTemplate = RbIsetuTemplate();
const plat::DialogTemplateRegistrar kRbSounyuuRegistered(kRbSounyuuTemplate);
const plat::DialogTemplateRegistrar kRbTyuunyuuRegistered(kRbTyuunyuuTemplate);
const plat::DialogTemplateRegistrar kRbSimetukeRegistered(kRbSimetukeTemplate);
const plat::DialogTemplateRegistrar kRbIsetuRegistered(kRbIsetuTemplate);

// The cast is unchecked, so these pages must be given a CBugaRockBolt as their m_pBuga.
CBugaRockBolt* RbWorkTable(CBuga* b) { return static_cast<CBugaRockBolt*>(b); }
// Writes the headings from column 1 onward and does nothing if the page has no such grid. A "\n"
// in a heading splits it over two lines, which the names in the grid design do not do.
void SetRbHeaders(CDialog& d, int grid, std::initializer_list<const char*> heads) {
  auto* g = d.Item<CSpreadSheet60>(grid);
  if (!g) return;
  long c = 1;
  for (const char* h : heads) sheet::SetText(*g, c++, GRID_HEADER, CString(h));
}
}  // namespace

void CBugaRockBoltSounyuuPage::InitPage() {
  SetRbHeaders(*this, IDC_NOURITU, {"2.0m以下", "2.0～3.0m\n以下", "3.0～4.0m\n以下", "4.0～8.0m\n以下", "8.0m超"});
  // Tint takes the column before the row. These are the cells for bolts over 8.0 m on both
  // scaffolds; TransferData still exchanges them like the others.
  Tint(*this, IDC_NOURITU, 5, 1);
  Tint(*this, IDC_NOURITU, 5, 2);
}

// One method serves both directions, page to table when toTable is true and table to page when it
// is false, so the pairing of cell and field is written once. Grid cells count from 1 and arrays
// from 0: f = 1, c = 2 is column 3, row 2, the single-pipe scaffold with bolts over 3.0 m and up
// to 4.0 m.
void CBugaRockBoltSounyuuPage::TransferData(bool toTable) {
  CBugaRockBolt* t = RbWorkTable(m_pBuga);
  for (int f = 0; f < 2; ++f) {
    for (int c = 0; c < 5; ++c) ExchangeCell(*this, toTable, IDC_NOURITU, c + 1, f + 1, t->SounyuuNouritu[f][c]);
    ExchangeCell(*this, toTable, IDC_ZATUHI, 1, f + 1, t->SounyuuZatuhi[f]);
  }
}

void CBugaRockBoltTyuunyuuPage::InitPage() {
  SetRbHeaders(*this, IDC_NOURITU, {"標準注入量\n(m3／日)"});
  SetSoilHeaders(*this, IDC_WARIMASI);
}

void CBugaRockBoltTyuunyuuPage::TransferData(bool toTable) {
  CBugaRockBolt* t = RbWorkTable(m_pBuga);
  for (int f = 0; f < 2; ++f) {
    ExchangeCell(*this, toTable, IDC_NOURITU, 1, f + 1, t->TyuunyuuNouritu[f]);
    ExchangeCell(*this, toTable, IDC_ZATUHI, 1, f + 1, t->TyuunyuuZatuhi[f]);
  }
  // The factors run along the columns by soil class in the single row 1, unlike the scaffold
  // values above, which run down the rows.
  for (int s = 0; s < 5; ++s) ExchangeCell(*this, toTable, IDC_WARIMASI, s + 1, 1, t->TyuunyuuWarimasi[s]);
}

void CBugaRockBoltSimetukePage::InitPage() {
  // The three output grids share one design and so take the same two-line heading. The rate grids
  // keep the heading from their design.
  for (int id : {IDC_SIMETUKE, IDC_SYORI, IDC_SIKEN}) SetRbHeaders(*this, id, {"施工能率\n(本／日)"});
}

void CBugaRockBoltSimetukePage::TransferData(bool toTable) {
  CBugaRockBolt* t = RbWorkTable(m_pBuga);
  for (int f = 0; f < 2; ++f) {
    ExchangeCell(*this, toTable, IDC_SIMETUKE, 1, f + 1, t->SimetukeNouritu[f]);
    // The head-tightening rate is a real written with its one decimal.
    ExchangeCell(*this, toTable, IDC_SIMETUKE_ZATUHI, 1, f + 1, t->SimetukeZatuhi[f], 1);
    ExchangeCell(*this, toTable, IDC_SYORI, 1, f + 1, t->SyoriNouritu[f]);
    ExchangeCell(*this, toTable, IDC_SYORI_ZATUHI, 1, f + 1, t->SyoriZatuhi[f]);
    ExchangeCell(*this, toTable, IDC_SIKEN, 1, f + 1, t->SikenNouritu[f]);
    ExchangeCell(*this, toTable, IDC_SIKEN_ZATUHI, 1, f + 1, t->SikenZatuhi[f]);
  }
  // The test limits are plain edit fields without a scaffold index, so they are exchanged once,
  // outside the loop.
  Exchange(*this, toTable, IDC_MAX_RITU, t->SikenMaxRitu);
  Exchange(*this, toTable, IDC_MIN_HONSUU, t->SikenMinHonsuu);
}

void CBugaRockBoltIsetuPage::TransferData(bool toTable) {
  CBugaRockBolt* t = RbWorkTable(m_pBuga);
  Exchange(*this, toTable, IDC_BUNKAI_BACKHOW, t->BunkaiBackhowCrane);
  // The page edits element [0][0] alone and leaves the rest of the array as it was.
  Exchange(*this, toTable, IDC_BUNKAI_CRANE, t->BunkaiCraneCrane[0][0]);
  // The assembly rates keep the grid's own empty int.
  for (int c = 0; c < 2; ++c)
    ExchangeCell(*this, toTable, IDC_BUNKAI_ZATUHI, c + 1, 1, t->BunkaiZatuhi[c], sheet::kNoInt);
  Exchange(*this, toTable, IDC_ISETU_BUGA, t->IsetuBuga);
  Exchange(*this, toTable, IDC_ISETU_CRANE, t->IsetuCrane);
  Exchange(*this, toTable, IDC_ISETU_ZATUHI, t->IsetuZatuhi);
  Exchange(*this, toTable, IDC_ASIBA, t->AsibaTanka);
  Exchange(*this, toTable, IDC_ZENTAI_ZATUHI, t->ZentaiZatuhi);
}
