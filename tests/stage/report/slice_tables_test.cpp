// The slice coordinate and detail tables against hand calculations of the
// slices, their page breaks by the row counts, and the tables of a missing
// slip surface.
#include <map>

#include "tests/stage/report/report_case.h"

namespace {
using namespace report_test;

const char* const kZahyo = "Slice_Zahyo.gfm";
const char* const kDetail = "Slice_Detail.gfm";

// Slices 4..10 and 10..16 of the straight slip (4, 10)-(16, 4) under the
// ground (0,10)-(10,10)-(20,0): heights 0, 3 and 3, 0.
TEST(SliceTables, StraightSlipByHand) {
  ReportJob r(Straight());
  r.stage.PrintSliceZahyo(-1, 0);
  r.stage.KaiPage(false);
  r.stage.PrintSliceDetail(-1, 0);
  r.End();
  ASSERT_TRUE(r.job.GetErrors().empty());
  EXPECT_EQ(r.Slot("CaseMemoT.gfm", "1", 0, 1), CString("スライス座標一覧"));
  EXPECT_EQ(r.Slot("CaseMemoT.gfm", "1", 1, 1), CString("スライス詳細集計表"));
  // Boundaries x = 4, 10, 16; ground 10, 10, 4 (y = 20 - x beyond 10);
  // slip y = 10 - (x - 4) / 2: 10, 7, 4; no water line (blank).
  // Centroids: triangle (4,10) (10,10) (10,7) → (8, 9); triangle (10,10)
  // (10,7) (16,4) → (12, 7). Kinds 33 and 34 print three decimals.
  struct Row {
    const char* no;
    const char* x;
    const char* ground;
    const char* slip;
    const char* kind;
    const char* strength;
    const char* gx;
    const char* gy;
  } rows[] = {
      {"   1", "    4.000", "   10.000", "   10.000", "直線", "地層値", "    8.000", "    9.000"},
      {"   2", "   10.000", "   10.000", "    7.000", " 〃 ", "  〃   ", "   12.000", "    7.000"},
      {"", "   16.000", "    4.000", "    4.000", "", "", "", ""},
  };
  ASSERT_EQ(r.Blocks(kZahyo, "1").size(), 3u);
  for (int i = 0; i < 3; ++i) {
    const Row& w = rows[i];
    EXPECT_EQ(r.Slot(kZahyo, "1", i, 0), CString(w.no)) << i;
    EXPECT_EQ(r.Slot(kZahyo, "1", i, 1), CString(w.x)) << i;
    EXPECT_EQ(r.Slot(kZahyo, "1", i, 2), CString(w.ground)) << i;
    EXPECT_EQ(r.Slot(kZahyo, "1", i, 3), CString("")) << i;
    EXPECT_EQ(r.Slot(kZahyo, "1", i, 4), CString(w.slip)) << i;
    EXPECT_EQ(r.Slot(kZahyo, "1", i, 5), CString(w.kind)) << i;
    EXPECT_EQ(r.Slot(kZahyo, "1", i, 6), CString(w.strength)) << i;
    EXPECT_EQ(r.Slot(kZahyo, "1", i, 7), CString("")) << i;
    EXPECT_EQ(r.Slot(kZahyo, "1", i, 8), CString(w.gx)) << i;
    EXPECT_EQ(r.Slot(kZahyo, "1", i, 9), CString(w.gy)) << i;
  }
  EXPECT_EQ(r.Blocks(kZahyo, "3").size(), 1u);
  // Details: each slice one stratum row and its summary row.
  // A = 3 / 2 · 6 = 9.00 (kind 1: two decimals, cut), γt = 18.00,
  // W = 18 · 9 = 162.00; summary: depths 0 / 3 and 3 / 0, width 6.000.
  EXPECT_EQ(r.Slot(kDetail, "0", 0, 9), CString("kN"));
  ASSERT_EQ(r.Blocks(kDetail, "1").size(), 4u);
  const char* expected[4][11] = {
      {"  1", "砂質土層", "  0.000", "  3.000", "    9.00", "   －", "   18.00", "   162.00", "台形", "", "砂質土"},
      {"", "集計", "  0.000", "  3.000", "    9.00", "   6.000", "   －", "   162.00", "－", "", "－"},
      {"  2", "砂質土層", "  3.000", "  0.000", "    9.00", "   －", "   18.00", "   162.00", "台形", "", "砂質土"},
      {"", "集計", "  3.000", "  0.000", "    9.00", "   6.000", "   －", "   162.00", "－", "", "－"},
  };
  for (int i = 0; i < 4; ++i)
    for (int slot : {0, 1, 2, 3, 4, 5, 6, 7, 8, 10})
      EXPECT_EQ(r.Slot(kDetail, "1", i, slot), CString(expected[i][slot])) << i << " " << slot;
  // A summary row is framed by blocks 4 and 3; the table closes with 5.
  EXPECT_EQ(r.Blocks(kDetail, "4").size(), 2u);
  EXPECT_EQ(r.Blocks(kDetail, "3").size(), 2u);
  EXPECT_EQ(r.Blocks(kDetail, "5").size(), 1u);
}

// Two strata (fill of γt 19 above y = 8, the sand below) and a water line at
// y = 8: the stratum point at the water level prints once as the water level
// and once as a stratum row; layers below the water are "台形(水中)".
TEST(SliceTables, StrataAndWaterByHand) {
  Section s = Straight();
  Soil fill;
  fill.name = "盛土層";
  fill.gammaT = 19;
  s.strata = {{{{0, 10}, {10, 10}, {12, 8}, {0, 8}}, fill},
              {{{0, 8}, {12, 8}, {20, 0}, {30, 0}, {30, -10}, {0, -10}}, Soil()}};
  s.water = {{0, 8}, {30, 8}};
  ReportJob r(s);
  r.stage.PrintSliceZahyo(-1, 0);
  r.stage.KaiPage(false);
  r.stage.PrintSliceDetail(-1, 0);
  r.End();
  ASSERT_TRUE(r.job.GetErrors().empty());
  // Boundaries 4, 8 (the slip meets y = 8), 10 (crest), 12 (the fill ends),
  // 16. At x = 8 the edge carries ground 10, the fill's base 8, the water 8
  // and the slip 8: one stratum row "8.000" besides the water level.
  ASSERT_EQ(r.Blocks(kZahyo, "1").size(), 5u);
  EXPECT_EQ(r.Slot(kZahyo, "1", 1, 1), CString("    8.000"));
  EXPECT_EQ(r.Slot(kZahyo, "1", 1, 3), CString("    8.000"));
  EXPECT_EQ(r.Slot(kZahyo, "1", 1, 7), CString("    8.000"));
  // Slice 1, triangle (4,10) (8,10) (8,8): centroid (6.667, 9.333).
  EXPECT_EQ(r.Slot(kZahyo, "1", 0, 8), CString("    6.667"));
  EXPECT_EQ(r.Slot(kZahyo, "1", 0, 9), CString("    9.333"));
  // Slice 1: the fill 0 → 2 over 4 m: A = 4.00, W = 19 · 4 = 76.00.
  EXPECT_EQ(r.Slot(kDetail, "1", 0, 1), CString("盛土層"));
  EXPECT_EQ(r.Slot(kDetail, "1", 0, 4), CString("    4.00"));
  EXPECT_EQ(r.Slot(kDetail, "1", 0, 7), CString("    76.00"));
  // Slice 2 (8..10): the fill 2 and 2 (A 4, W 76) over the sand 0 → 1 under
  // water (A 1, γsat 20, W 20): summary W = 96.00, depths 2 and 3.
  auto summary = [&](int i, int slot) {
    int found = -1;
    for (size_t k = 0; k < r.Blocks(kDetail, "1").size(); ++k)
      if (r.Slot(kDetail, "1", static_cast<int>(k), 1) == CString("集計") && ++found == i)
        return r.Slot(kDetail, "1", static_cast<int>(k), slot);
    return CString("<none>");
  };
  EXPECT_EQ(summary(1, 7), CString("    96.00"));
  EXPECT_EQ(summary(1, 2), CString("  2.000"));
  EXPECT_EQ(summary(1, 3), CString("  3.000"));
  bool underWater = false;
  for (size_t k = 0; k < r.Blocks(kDetail, "1").size(); ++k)
    underWater |= r.Slot(kDetail, "1", static_cast<int>(k), 8) == CString("台形(水中)");
  EXPECT_TRUE(underWater);
}

// Slices of 0.1 m: the coordinate table breaks after 35 rows and the detail
// table after row 39 (36 rows on its first page, whose counter starts at 3);
// a slice's rows that reach a new page print its number again.
TEST(SliceTables, PageBreaksByTheRowCounts) {
  SettingsGuard guard;
  CSliceList::SetRegDist(0.1);
  CSliceList::SetEnRegDist(2);
  ReportJob r(Straight());
  CSliceList probe;
  const int n = probe.CreateSlice(r.c.get(), nullptr, nullptr, nullptr);
  ASSERT_GT(n, 100);
  r.stage.PrintSliceZahyo(-1, 0);
  const int zahyoEnd = r.job.GetPageCount();
  r.stage.KaiPage(false);
  const int detailStart = r.job.GetPageCount();
  r.stage.PrintSliceDetail(-1, 0);
  r.End();
  ASSERT_TRUE(r.job.GetErrors().empty());
  // Coordinate rows: n + 1 boundaries, 35 on a page.
  std::map<int, int> perPage;
  for (const auto& b : r.Blocks(kZahyo, "1")) ++perPage[b.page];
  int rows = n + 1, page = 1;
  while (rows > 0) {
    EXPECT_EQ(perPage[page], std::min(rows, 35)) << "page " << page;
    rows -= 35;
    ++page;
  }
  EXPECT_EQ(zahyoEnd, page - 1);
  EXPECT_EQ(r.Blocks(kZahyo, "5").size(), static_cast<size_t>(zahyoEnd - 1));
  // Every page after a break repeats the head block.
  EXPECT_EQ(r.Blocks(kZahyo, "0").size(), static_cast<size_t>(zahyoEnd));
  // Detail rows: two per slice; 36 on the first page, then 39.
  std::map<int, int> detail;
  for (const auto& b : r.Blocks(kDetail, "1")) ++detail[b.page];
  rows = 2 * n;
  page = detailStart;
  int fit = 36;
  while (rows > 0) {
    EXPECT_EQ(detail[page], std::min(rows, fit)) << "page " << page;
    rows -= fit;
    fit = 39;
    ++page;
  }
  // Row 75 (the third page's first) is the summary of slice 38: its number
  // is printed again there.
  const auto all = r.Blocks(kDetail, "1");
  EXPECT_EQ(all[75].page, detailStart + 2);
  EXPECT_EQ(all[75].block->SlotText(1), CString("集計"));
  EXPECT_EQ(all[75].block->SlotText(0), CString(" 38"));
  EXPECT_EQ(all[74].block->SlotText(0), CString(" 38"));
}

// Without a slip surface, or with one of a single point, neither table
// prints anything, not even its title.
TEST(SliceTables, NoSlipPrintsNothing) {
  Section s = Straight();
  s.slip = {{4, 10}};
  ReportJob r(s);
  const size_t before = r.job.GetPage(1)->blocks.size();
  r.stage.PrintSliceZahyo(-1, 0);
  r.stage.PrintSliceDetail(-1, 0);
  r.stage.PrintSliceZahyo(1, 0);  // slip B: none registered
  r.stage.PrintSliceDetail(-1, 1);  // no back-analysis results
  EXPECT_EQ(r.job.GetPage(1)->blocks.size(), before);
  EXPECT_EQ(r.job.GetPageCount(), 1);
}

// The titles by stage and slip, and the slice illustration after the tables.
TEST(SliceTables, TitlesAndIllustration) {
  ReportJob r(Straight());
  EXPECT_EQ(r.stage.SliceTitle("スライス座標一覧", 0), CString("スライス座標一覧 (円弧A)"));
  EXPECT_EQ(r.stage.SliceTitle("スライス詳細集計表", 2), CString("スライス詳細集計表 (円弧C)"));
  EXPECT_EQ(r.stage.SliceTitle("スライス座標一覧", -1), CString("スライス座標一覧"));
  r.c->GetStg1EnginePtr()->RepeatStyle = 1;
  r.c->SetRepeatCase(1);
  EXPECT_EQ(r.stage.SliceTitle("スライス座標一覧", 1), CString("スライス座標一覧 (直線B)"));
  r.stage.PrintSliceIllust(true);
  r.stage.PrintSliceIllust(false);
  r.End();
  EXPECT_EQ(r.Slot("Slice_Pic_Exp.gfm", "0", 0, 0), CString("kN"));
  EXPECT_EQ(r.Blocks("Slice_Pic_Exp.gfm", "2").size(), 1u);
  EXPECT_EQ(r.job.GetPageCount(), 3);
}

}  // namespace

namespace {
using namespace report_test;

// A case without strata, or whose slip lies above the ground, has no slices:
// every slice report prints nothing and nothing fails; the figures draw the
// case as it is.
TEST(SliceTables, CasesWithoutSlicesPrintNothing) {
  Section above = Straight();
  above.slip = {{4, 12}, {16, 11}};
  Section bare = Straight();
  bare.strata.clear();
  for (const Section& s : {above, bare}) {
    ReportJob r(s);
    const size_t before = r.job.GetPage(1)->blocks.size();
    r.stage.PrintSliceZahyo(-1, 0);
    r.stage.PrintSliceDetail(-1, 0);
    r.stage.PrintSliceInfo(-1, 0, 0);
    EXPECT_FALSE(r.stage.PrintSliceKaju(-1, 0));
    r.End();
    EXPECT_TRUE(r.job.GetErrors().empty());
    EXPECT_TRUE(r.Blocks("Slice_Zahyo.gfm", "1").empty());
    EXPECT_TRUE(r.Blocks("Slice_Detail.gfm", "1").empty());
    EXPECT_TRUE(r.Blocks("Slice_Syuukei_Info.gfm", "1").empty());
    EXPECT_TRUE(r.Blocks("CaseMemoY.gfm", "1").empty());
    EXPECT_EQ(r.job.GetPage(1)->blocks.size(), before);
    EXPECT_EQ(r.job.GetPageCount(), 1);
  }
}
}  // namespace
