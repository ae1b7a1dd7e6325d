/*
 * Describes the two grids that edit product sizes, adapts them to the chosen product and moves
 * values between a grid row and a CDataNiji record. Each main-grid column number stands for one
 * fixed field in every product; Layout only hides, renames, resizes and locks columns, so
 * WriteRow, ReadCell and ReadRow need no product number. The HALU grid has its own column order
 * and therefore its own WriteHalRow and ReadHalRow. Row numbers -1000 and -999 address the upper
 * and lower heading rows, while data rows and columns count from 1.
 */
#include "facing/dialogs/han_niji_grid.h"

#include <initializer_list>

#include "facing/products/data_niji.h"
#include "platform/core/grid_paint_held.h"
#include "platform/core/sheet_helpers.h"

namespace niji_grid {
namespace {
GridColumn NijiText(const char* heading, double width) {
  return {.heading = heading, .width = width, .type = GRID_TYPE_EDIT, .maxLen = 40};
}
GridColumn NijiNum(const char* heading, short decimals, double width) {
  return {.heading = heading, .width = width, .type = GRID_TYPE_NUMBER, .decimals = decimals, .min = -99999999.0,
          .max = 99999999.0, .hAlign = GRID_ALIGN_RIGHT};
}
// Integer cells hold text so that a typed "12,300" can be read without its commas.
GridColumn NijiInt(const char* heading, double width) {
  // Fourteen characters hold even the longest int written with sign and commas, "-2,147,483,648".
  return {.heading = heading, .width = width, .type = GRID_TYPE_EDIT, .maxLen = 14, .hAlign = GRID_ALIGN_RIGHT};
}

// The position in this list is the column number that WriteRow, ReadCell and Layout use, so
// inserting or moving a column means changing all three. Spans read column, row, columns, rows:
// {14, -1000, 5, 1} puts one upper heading over the cost columns 14 to 18, and {19, -1000, 3, 1}
// one over the output columns 19 to 21.
const GridDesign kMain = {
    .rows = 1,
    .columns = {NijiText("呼び名", 17), NijiNum("横ｽﾊﾟﾝ\n(m)", 2, 6), NijiText("主鉄筋\n規格", 7),
                NijiInt("ﾈｯﾄとの\n交点数\nn1", 6), NijiNum("製品寸法(mm)", 0, 6), NijiNum("", 0, 6),
                NijiNum("", 0, 6), NijiNum("受圧\n面積\nA(m2)", 3, 6), NijiNum("許容設\n計荷重\nTA(kN)", 1, 6),
                NijiNum("許容応力\nPna\n(kN/m2)\n(地震時)", 1, 6), NijiNum("製品\n重量\nW(kg)", 1, 6),
                NijiNum("ネット径", 1, 6), NijiNum("ネット\n許容引張", 1, 7), NijiInt("工事費(円/基)", 7.5),
                NijiInt("", 7), NijiInt("", 7), NijiInt("", 7), NijiInt("", 7), NijiNum("施工量", 0, 7),
                NijiNum("", 0, 7), NijiNum("", 0, 7)},
    .headerRows = 2,
    .texts = {{5, -999, "縦"}, {6, -999, "横"}, {7, -999, "厚さ"}, {16, -999, "製品単価"}, {17, -999, "製品単価"},
              {18, -999, "製品単価"}, {20, -999, "プレート設置工\n(基/日)"}, {21, -999, "GTﾌﾚｰﾑ\n工(m/日)"}},
    .spans = {{5, -1000, 3, 1}, {14, -1000, 5, 1}, {19, -1000, 3, 1}},
};
// The numbering differs from the main grid: the area is column 5 here and 8 there, and the costs
// start at 9 instead of 14. A row must therefore go through the Hal functions and never through
// WriteRow or ReadCell.
const GridDesign kHal = {
    .rows = 2,
    .columns = {NijiText("呼び名", 14), NijiNum("製品寸法(mm)", 0, 6), NijiNum("", 0, 6), NijiNum("", 0, 6),
                NijiNum("受圧 面積 A(m2)", 3, 6), NijiNum("許容設計荷重 TA(kN)", 1, 6), NijiNum("", 1, 6),
                NijiNum("製品 重量 W(kg)", 1, 6), NijiInt("工事費", 8), NijiInt("", 8), NijiInt("", 8)},
    .headerRows = 2,
    .texts = {{2, -999, "縦"}, {3, -999, "横"}, {4, -999, "厚さ"}, {6, -999, "常時"}, {7, -999, "地震時"},
              {9, -999, "パネル材料 (円/組)"}, {10, -999, "墨出材料 (円/組)"}, {11, -999, "治具材料 (円/組)"}},
    .spans = {{2, -1000, 3, 1}, {6, -1000, 2, 1}, {9, -1000, 3, 1}},
};

void Head(CSpreadSheet60& g, long col, long row, const char* text) { sheet::SetText(g, col, row, CString(text)); }
void ShowCols(CSpreadSheet60& g, std::initializer_list<long> cols, bool show) {
  // SetColHidden takes the opposite sense, hence the negation.
  for (long c : cols) sheet::SetColHidden(g, c, !show);
}
void Widths(CSpreadSheet60& g, std::initializer_list<long> cols, double width) {
  for (long c : cols) g.SetColWidth(c, width);
}

// An integer cell: empty when it equals none; read back without commas.
void WriteInt(CSpreadSheet60& g, long col, long row, int value, int none) { sheet::SetText(g, col, row, value, none); }
// The none passed here must match the one WriteInt got for the same field, or a blank cell would
// come back as a real number. Costs use -1, so a cost of 0 stays visible as 0; IntPrm uses 0, so
// its zero shows as blank.
int ReadInt(CSpreadSheet60& g, long col, long row, int none) {
  const int v = sheet::GetTextInt(g, col, row);
  return v == sheet::kNoInt ? none : v;
}

// The cost and output columns of the nets: laying the net and setting the plates.
void NetCostHeads(CSpreadSheet60& g) {
  // Relies on the base widths and headings Layout has already set: only columns 15 and 20 are
  // widened, and column 20 must be made visible by the calling case.
  Head(g, 14, -1000, "工事費");
  Head(g, 14, -999, "ﾈｯﾄ張工\n(円/m2)");
  Head(g, 15, -999, "ﾌﾟﾚｰﾄ設置\n工(円/基)");
  Head(g, 19, -999, "ﾈｯﾄ張工\n(m2/日)");
  Head(g, 20, -999, "ﾌﾟﾚｰﾄ設置\n工(基/日)");
  Widths(g, {15, 20}, 8);
}

// Maps an index of 0 to 4 to the matching cost member, so that ReadCell can treat columns 14 to 18
// alike. The pointer leads into d itself, so writing through it changes the record; the index is
// not checked.
int* CostField(CDataNiji& d, int i) {
  int* costs[5] = {&d.Cost1, &d.Cost2, &d.Cost3, &d.Cost4, &d.Cost5};
  return costs[i];
}
// The same mapping for the output figures, with an index of 0 to 2 for columns 19 to 21.
double* SekouField(CDataNiji& d, int i) {
  double* s[3] = {&d.Sekou1, &d.Sekou2, &d.Sekou3};
  return s[i];
}
}  // namespace

const GridDesign& MainDesign() { return kMain; }
const GridDesign& HalDesign() { return kHal; }

// Works in two steps: first a base layout that undoes what an earlier product changed, then a
// switch with the differences of this product. A product without a case keeps the base layout.
// Anything a new case alters must either be reset in the base part or be set by every case that
// shows the column, otherwise it leaks into the next product chosen.
void Layout(CSpreadSheet60& g, CSpreadSheet60& hal, int product, int psnType) {
  // The HALU grid serves a single product, so its layout never varies and the main grid is left as
  // it was; the base part below restores it when another product is chosen.
  if (product == kHalProduct) {
    g.ShowWindow(SW_HIDE);
    hal.ShowWindow(SW_SHOW);
    Head(hal, 5, -1000, "受圧\n面積\nA(m2)");
    Head(hal, 8, -1000, "製品\n重量\nW(kg)");
    Head(hal, 9, -999, "パネル材料\n(円/組)");
    Head(hal, 10, -999, "墨出材料\n(円/組)");
    Head(hal, 11, -999, "治具材料\n(円/組)");
    return;
  }
  const GridPaintHeld paintHeld(g);
  g.ShowWindow(SW_SHOW);
  hal.ShowWindow(SW_HIDE);
  // Product 20 narrows this column to 7, so each layout has to start from 17 again.
  g.SetColWidth(1, 17);
  Head(g, 5, -1000, "製品寸法(mm)");
  Head(g, 8, -1000, "受圧\n面積\nA(m2)");
  Head(g, 11, -1000, "製品\n重量\nW(kg)");
  Head(g, 14, -1000, "工事費(円/基)");
  Head(g, 19, -1000, "施工量");
  Head(g, 9, -1000, "許容設\n計荷重\nTA(kN)");
  Head(g, 14, -999, "据付費");
  Head(g, 15, -999, "製品単価");
  Head(g, 19, -999, "施工量\n(基/日)");
  ShowCols(g, {1, 5, 6, 7, 8, 9, 11, 14, 15, 19}, true);
  // The headings of these columns are not reset here, because each case that shows one of them
  // also writes its heading.
  ShowCols(g, {2, 3, 4, 10, 12, 13, 16, 17, 18, 20, 21}, false);
  g.SetColWidth(14, 7.5);
  Widths(g, {15, 16, 17, 19, 20, 21}, 7);
  Widths(g, {9, 10}, 6);
  const long rows = g.GetMaxRows();
  // Undoes the lock product 18 puts on the two cost columns. Only rows 1 to the present row count
  // are covered, so the count should be set before Layout runs; with no rows there is nothing to
  // lock.
  if (rows > 0) sheet::SetLock(g, 14, 1, 15, rows, false);
  switch (product) {
    case kLlProduct:
      ShowCols(g, {2, 3}, true);
      ShowCols(g, {11, 14}, false);
      Head(g, 2, -1000, "横ｽﾊﾟﾝ\n(m)");
      Head(g, 3, -1000, "主鉄筋\n規格");
      Head(g, 5, -1000, "枠形状(mm)");
      g.SetColWidth(15, 11);
      break;
    case 9:
    case 14:
      // IntPrm, in column 4, means a number of crossing points with the net here, but a bearing
      // plate size for products 16 and 23; only the heading tells them apart.
      ShowCols(g, {4, 20}, true);
      Head(g, 4, -1000, "ﾈｯﾄとの\n交点数\nn1");
      NetCostHeads(g);
      g.SetColWidth(4, 6);
      break;
    case kPsnProduct:
      ShowCols(g, {2, 20}, true);
      // Both types share the Phi field in column 2, so psnType changes nothing but this heading.
      Head(g, 2, -1000, psnType == 1 ? "ﾜｲﾔｰ\n径\nφ" : "鋼棒径\nφ");
      Head(g, 19, -1000, "施工量(基/日)");
      Head(g, 14, -999, "補強材間\n連結工");
      Head(g, 15, -999, "受圧板\n設置工");
      Head(g, 19, -999, "補強材間\n連結工");
      Head(g, 20, -999, "受圧板\n設置工");
      break;
    case 16:
      // Area and allowable load depend on the member spacing for this product, so columns 8 and 9
      // give way to the net diameter and its allowable tension in 12 and 13.
      ShowCols(g, {4, 12, 13, 16, 17, 18}, true);
      ShowCols(g, {8, 9, 11, 19}, false);
      Head(g, 4, -1000, "支圧板\nφ");
      Head(g, 12, -1000, "ネット径\nφn");
      Head(g, 13, -1000, "ネット\n許容引張\nTUN(kN)");
      Head(g, 14, -1000, "工事費");
      Head(g, 14, -999, "ｸﾞﾘｯﾌﾟ\n(円/本)");
      Head(g, 15, -999, "外周材\n(円/m)");
      Head(g, 16, -999, "ﾕﾆｯﾄﾈｯﾄ\n(円/m2)");
      Head(g, 17, -999, "頭部[旧]\n(円/組)");
      Head(g, 18, -999, "頭部[新]\n(円/組)");
      Widths(g, {4, 14, 15}, 5.5);
      break;
    case 18:
      // TA[0] and TA[1] appear side by side as the ordinary and earthquake values, which is why
      // column 9 gets a new heading along with column 10.
      ShowCols(g, {10}, true);
      ShowCols(g, {19}, false);
      Head(g, 9, -1000, "許容応力\nPna\n(kN/m2)\n(常時)");
      Head(g, 10, -1000, "許容応力\nPna\n(kN/m2)\n(地震時)");
      Widths(g, {9, 10}, 7);
      // The cost columns stay visible but cannot be edited for this product; the base part unlocks
      // them again for the next one.
      if (rows > 0) sheet::SetLock(g, 14, 1, 15, rows, true);
      break;
    case 19:
      ShowCols(g, {20}, true);
      ShowCols(g, {9}, false);
      NetCostHeads(g);
      break;
    case 20:
      ShowCols(g, {16, 20, 21}, true);
      Head(g, 14, -1000, "工事費");
      Head(g, 14, -999, "受圧板設置\n工(円/基)");
      Head(g, 15, -999, "L型アンカー\nⅠ工(円/本)");
      Head(g, 16, -999, "GTﾌﾚｰﾑ\n工(円/m)");
      Head(g, 19, -999, "受圧板設置\n工(基/日)");
      Head(g, 20, -999, "L型アンカー\nⅠ工(本/日)");
      Head(g, 21, -999, "GTﾌﾚｰﾑ\n工(m/日)");
      g.SetColWidth(1, 7);
      Widths(g, {14, 15, 19, 20}, 8.5);
      break;
    case 23:
      ShowCols(g, {4, 16}, true);
      ShowCols(g, {11, 19}, false);
      Head(g, 4, -1000, "支圧板\n□");
      Head(g, 14, -1000, "工事費");
      Head(g, 14, -999, "ケーブル\n(円/m)");
      Head(g, 15, -999, "SKｸﾛｽｸﾘｯﾌﾟ\n(円/個)");
      Head(g, 16, -999, "ESﾌﾟﾚｰﾄ\nｾｯﾄ(円/組)");
      g.SetColWidth(4, 5.5);
      g.SetColWidth(15, 8.5);
      g.SetColWidth(16, 8);
      break;
    case 26:
      ShowCols(g, {16, 17, 18}, true);
      ShowCols(g, {19}, false);
      Head(g, 14, -1000, "工事費");
      Head(g, 14, -999, "ワイヤー\nロープ\n(円/m)");
      Head(g, 15, -999, "巻付\nグリップ\n(円/本)");
      Head(g, 16, -999, "ホールド\nプレート\n(円/個)");
      Head(g, 17, -999, "エックス\nクリップ大\n(円/個)");
      Head(g, 18, -999, "エックス\nクリップ小\n(円/個)");
      Widths(g, {14, 15, 16, 17, 18}, 7);
      break;
    case 27:
      ShowCols(g, {16, 17}, true);
      Head(g, 14, -1000, "工事費");
      Head(g, 14, -999, "据付費\n(円/m)");
      Head(g, 15, -999, "間伐材\n(円/m)");
      Head(g, 16, -999, "ワイヤー\nロープ\n(円/m)");
      Head(g, 17, -999, "丸ボックス\n(円/基)");
      Head(g, 19, -999, "施工量\n(m/日)");
      Widths(g, {14, 15, 16}, 7);
      g.SetColWidth(17, 8);
      break;
    default: break;
  }
  g.SetReDraw(TRUE);
}

// Fills all 21 columns, hidden ones included. ReadRow reads hidden columns as well, so a column
// skipped here would overwrite its field with whatever the cell held. The decimals given match
// those in kMain.
void WriteRow(CSpreadSheet60& g, long r, const CDataNiji& d) {
  sheet::SetText(g, 1, r, d.KikakuName);
  sheet::SetText(g, 2, r, d.Phi, 2);
  sheet::SetText(g, 3, r, d.TekkinKikaku);
  WriteInt(g, 4, r, d.IntPrm, 0);
  sheet::SetText(g, 5, r, d.Tate, 0);
  sheet::SetText(g, 6, r, d.Yoko, 0);
  sheet::SetText(g, 7, r, d.Atusa, 0);
  sheet::SetText(g, 8, r, d.A, 3);
  sheet::SetText(g, 9, r, d.TA[0], 1);
  sheet::SetText(g, 10, r, d.TA[1], 1);
  sheet::SetText(g, 11, r, d.W, 1);
  sheet::SetText(g, 12, r, d.NetPhi, 1);
  sheet::SetText(g, 13, r, d.TUN, 1);
  const int costs[5] = {d.Cost1, d.Cost2, d.Cost3, d.Cost4, d.Cost5};
  // Cost1 lands in column 14 and Cost5 in column 18; -1 marks a cost that is not entered and
  // leaves the cell blank.
  for (int i = 0; i < 5; ++i) WriteInt(g, 14 + i, r, costs[i], -1);
  const double sekou[3] = {d.Sekou1, d.Sekou2, d.Sekou3};
  for (int i = 0; i < 3; ++i) sheet::SetText(g, 19 + i, r, sekou[i], 0);
}

// Changes only the field behind col, so one edited cell can be stored without touching the rest of
// the record. Columns outside 1 to 21 are ignored.
void ReadCell(CSpreadSheet60& g, long col, long r, CDataNiji& d) {
  switch (col) {
    case 1: d.KikakuName = sheet::GetTextStr(g, 1, r); break;
    case 2: d.Phi = sheet::GetText(g, 2, r); break;
    case 3: d.TekkinKikaku = sheet::GetTextStr(g, 3, r); break;
    case 4: d.IntPrm = ReadInt(g, 4, r, 0); break;
    case 5: d.Tate = sheet::GetText(g, 5, r); break;
    case 6: d.Yoko = sheet::GetText(g, 6, r); break;
    case 7: d.Atusa = sheet::GetText(g, 7, r); break;
    case 8: d.A = sheet::GetText(g, 8, r); break;
    case 9: d.TA[0] = sheet::GetText(g, 9, r); break;
    case 10: d.TA[1] = sheet::GetText(g, 10, r); break;
    case 11: d.W = sheet::GetText(g, 11, r); break;
    case 12: d.NetPhi = sheet::GetText(g, 12, r); break;
    case 13: d.TUN = sheet::GetText(g, 13, r); break;
    case 14:
    case 15:
    case 16:
    case 17:
    // The case labels keep the index within CostField's range: column 14 gives 0 and column 18
    // gives 4.
    case 18: *CostField(d, static_cast<int>(col - 14)) = ReadInt(g, col, r, -1); break;
    case 19:
    case 20:
    case 21: *SekouField(d, static_cast<int>(col - 19)) = sheet::GetText(g, col, r); break;
    default: break;
  }
}

void ReadRow(CSpreadSheet60& g, long r, CDataNiji& d) {
  for (long c = 1; c <= 21; ++c) ReadCell(g, c, r, d);
}

// Cost1, Cost5 and the output figures have no column in this grid and are not written.
void WriteHalRow(CSpreadSheet60& g, long r, const CDataNiji& d) {
  sheet::SetText(g, 1, r, d.KikakuName);
  sheet::SetText(g, 2, r, d.Tate, 0);
  sheet::SetText(g, 3, r, d.Yoko, 0);
  sheet::SetText(g, 4, r, d.Atusa, 0);
  sheet::SetText(g, 5, r, d.A, 3);
  sheet::SetText(g, 6, r, d.TA[0], 1);
  sheet::SetText(g, 7, r, d.TA[1], 1);
  sheet::SetText(g, 8, r, d.W, 1);
  WriteInt(g, 9, r, d.Cost2, -1);
  // The marking and jig materials are one set for the method: row 1 only.
  if (r == 1) {
    WriteInt(g, 10, r, d.Cost3, -1);
    WriteInt(g, 11, r, d.Cost4, -1);
  }
}

// Fields without a column in this grid keep the values d came with, so d should be the existing
// record and not a fresh one.
void ReadHalRow(CSpreadSheet60& g, long r, CDataNiji& d) {
  d.KikakuName = sheet::GetTextStr(g, 1, r);
  d.Tate = sheet::GetText(g, 2, r);
  d.Yoko = sheet::GetText(g, 3, r);
  d.Atusa = sheet::GetText(g, 4, r);
  d.A = sheet::GetText(g, 5, r);
  d.TA[0] = sheet::GetText(g, 6, r);
  d.TA[1] = sheet::GetText(g, 7, r);
  d.W = sheet::GetText(g, 8, r);
  d.Cost2 = ReadInt(g, 9, r, -1);
  // Mirrors WriteHalRow: other rows have blank cells here, and reading them would replace Cost3
  // and Cost4 with -1.
  if (r == 1) {
    d.Cost3 = ReadInt(g, 10, r, -1);
    d.Cost4 = ReadInt(g, 11, r, -1);
  }
}
}  // namespace niji_grid
