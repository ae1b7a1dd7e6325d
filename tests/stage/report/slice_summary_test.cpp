// The slice summary (section head, strengths, forces per slice with their
// subtotals, the figure page) and the surcharge-load tables against the hand
// calculations of the slice-method tests.
#include <map>

#include "tests/stage/report/report_case.h"

namespace {
using namespace report_test;

const char* const kTop = "Slice_Syuukei_Top.gfm";
const char* const kInfo = "Slice_Syuukei_Info.gfm";
const char* const kKaju = "Slice_Kaju.gfm";

// The dry straight case (slices 4..10 and 10..16, each W = 162.00,
// T = 72.45, N = 144.90, S = 150.74, l = 6.708, α = atan 0.5 = 26.565°).
TEST(SliceSummary, StraightSlipByHand) {
  ReportJob r(Straight());
  r.job.SetReturn();
  r.stage.PrintSliceInfo(-1, 0, 0);
  r.End();
  ASSERT_TRUE(r.job.GetErrors().empty());
  EXPECT_TRUE(r.job.GetPage(2)->landscape);
  EXPECT_EQ(r.Slot("CaseMemoY.gfm", "1", 0, 1), CString("スライス集計表"));
  // One straight section from (4, 10) to (16, 4): a = -6 / 12 = -0.5,
  // b = 10 - (-0.5) · 4 = 12.
  EXPECT_EQ(r.Slot(kTop, "0", 0, 0), CString("  1"));
  EXPECT_EQ(r.Slot(kTop, "0", 0, 1), CString("   -0.500"));
  EXPECT_EQ(r.Slot(kTop, "0", 0, 2), CString("   12.000"));
  // Its strength: the section's ends, φ = 30°, tan 30° = 0.577350, C = 10.
  ASSERT_EQ(r.Blocks(kTop, "4").size(), 1u);
  EXPECT_EQ(r.Slot(kTop, "4", 0, 0), CString("    4.000"));
  EXPECT_EQ(r.Slot(kTop, "4", 0, 3), CString("    4.000"));
  EXPECT_EQ(r.Slot(kTop, "4", 0, 5), CString("0.577350"));
  EXPECT_EQ(r.Slot(kTop, "4", 0, 6), CString("   10.00"));
  // Rows: blocks 0 (head), 1 (rows), 2 (close) of the form with water
  // pressure; the earthquake columns show "－".
  const auto rows = r.Blocks(kInfo, "1");
  ASSERT_EQ(rows.size(), 3u);  // two slices and the subtotal
  const char* expected[3][15] = {
      {"  1", "   0.000", "   3.000", "   6.000", "   6.708", " 26.565", "  -", "    162.00", "   144.90", "－", "     0.00",
       "     150.74", "－", "      72.45", "－"},
      {"  2", "   3.000", "   0.000", "   6.000", "   6.708", " 26.565", "  -", "    162.00", "   144.90", "－", "     0.00",
       "     150.74", "－", "      72.45", "－"},
      // Σb = 12, Σl = 13.416, ΣW = 324, ΣN = 289.80, ΣS = 301.48, ΣT = 144.90.
      {"小計", "  -", "  -", "  12.000", "  13.416", "  -", "  -", "    324.00", "   289.80", "－", "     0.00",
       "     301.48", "－", "     144.90", "－"},
  };
  for (int i = 0; i < 3; ++i)
    for (int slot = 0; slot < 15; ++slot)
      EXPECT_EQ(rows[static_cast<size_t>(i)].block->SlotText(slot), CString(expected[i][slot])) << i << " " << slot;
  EXPECT_EQ(r.Slot(kInfo, "0", 0, 18), CString("kN"));
  // The closing figure page: block 8 with the slip's label.
  EXPECT_EQ(r.Slot("Slice_syuukei_info.gfm", "8", 0, 0), CString("指定すべり"));
  const PrintPage* last = r.job.GetPage(r.job.GetPageCount());
  ASSERT_EQ(last->frames.size(), 1u);
  EXPECT_EQ(last->frames[0].name, CString("スライス図"));
}

// Kh = 0.1: per slice Ne = 7.24, Te = 14.49, Se = 146.56, so N - Ne =
// 144.90 - 7.24 = 137.66 and T + Te = 72.45 + 14.49 = 86.94. Printing both
// models uses blocks 4-6; earthquake only the row block 7.
TEST(SliceSummary, EarthquakeColumns) {
  for (int model : {2, 1, 0}) {
    ReportJob r(Straight());
    r.c->SetQuake(1);
    r.c->SetKh(0.1);
    CStageManage::SetCommonPrnFlag(4, model);
    r.stage.CStageBase::SetInsatu();
    r.job.SetReturn();
    r.stage.PrintSliceInfo(-1, 0, 0);
    r.End();
    const char* rowBlock = model == 2 ? "5" : model == 1 ? "7" : "1";
    const auto rows = r.Blocks(kInfo, rowBlock);
    ASSERT_EQ(rows.size(), 3u) << model;
    EXPECT_EQ(rows[0].block->SlotText(9), CString("   137.66"));
    EXPECT_EQ(rows[0].block->SlotText(12), CString("     146.56"));
    EXPECT_EQ(rows[0].block->SlotText(14), CString("      86.94"));
    // Subtotals: 275.32, 293.12 and 173.88.
    EXPECT_EQ(rows[2].block->SlotText(9), CString("   275.32"));
    EXPECT_EQ(rows[2].block->SlotText(12), CString("     293.12"));
    EXPECT_EQ(rows[2].block->SlotText(14), CString("     173.88"));
    const char* title[] = {"スライス集計表 (常時)", "スライス集計表 (地震時)", "スライス集計表"};
    EXPECT_EQ(r.Slot("CaseMemoY.gfm", "1", 0, 1), CString(title[model]));
  }
}

// 0.5 m slices (24 in one section): the per-slice table breaks after 19 rows
// (its counter starts at 6) and repeats its head on the new landscape page.
TEST(SliceSummary, PerSliceTableBreaksAfterNineteenRows) {
  SettingsGuard guard;
  CSliceList::SetRegDist(0.5);
  CSliceList::SetEnRegDist(2);
  ReportJob r(Straight());
  r.job.SetReturn();
  r.stage.PrintSliceInfo(-1, 0, 0);
  r.End();
  std::map<int, int> perPage;
  for (const auto& b : r.Blocks(kInfo, "1")) ++perPage[b.page];
  ASSERT_EQ(r.Blocks(kInfo, "1").size(), 25u);  // 24 slices and the subtotal
  EXPECT_EQ(perPage[2], 19);
  EXPECT_EQ(perPage[3], 6);
  EXPECT_TRUE(r.job.GetPage(3)->landscape);
  EXPECT_EQ(r.Blocks(kInfo, "0").size(), 2u);
}

CSpKaju* AddBunpu(SlopeCase& c, double x1, double x2, double q) {
  CSpKaju* load = c.AddLoad();
  load->m_type = CSpKaju::TYPE_BUNPU;
  load->m_dirType = CSpKaju::DIR_VERTICAL;
  load->m_x1 = x1;
  load->m_x2 = x2;
  load->m_q1 = load->m_q2 = q;
  return load;
}

// 10 kN/m² on x = 2..8 and 5 kN/m² on x = 4..8 over the slices 4..8, 8..10,
// 10..16. Slice 1 (width 4, α = 26.565°): P = 40 and 20, vertical, so
// P cos θ = 0, P sin θ = 40 / 20, P sin(θ - α) = P cos α = 35.78 / 17.89,
// P cos(θ - α) = P sin α = 17.89 / 8.94; total 0, 60, 60, 53.67, 26.83.
TEST(SliceLoads, DistributedLoadsByHand) {
  ReportJob r(Straight());
  AddBunpu(r.c, 2, 8, 10);
  AddBunpu(r.c, 4, 8, 5);
  EXPECT_TRUE(r.stage.PrintSliceKaju(-1, 0));
  r.End();
  ASSERT_TRUE(r.job.GetErrors().empty());
  EXPECT_EQ(r.Slot("CaseMemoT.gfm", "1", 0, 1), CString("上載荷重集計表 (常時)"));
  const auto rows = r.Blocks(kKaju, "1");
  ASSERT_EQ(rows.size(), 2u);
  const char* first[12] = {"  1", "   4.000", " 26.565", "   －", "  10.00", "  10.00", "   －",
                           "    0.00", "   40.00", "   40.00", "   35.78", "   17.89"};
  for (int slot = 0; slot < 12; ++slot) EXPECT_EQ(rows[0].block->SlotText(slot), CString(first[slot])) << slot;
  EXPECT_EQ(rows[1].block->SlotText(0), CString(""));
  EXPECT_EQ(rows[1].block->SlotText(4), CString("   5.00"));
  EXPECT_EQ(rows[1].block->SlotText(10), CString("   17.89"));
  EXPECT_EQ(rows[1].block->SlotText(11), CString("    8.94"));
  // Two rows: a total row from the slice's load block.
  const auto total = r.Blocks(kKaju, "2");
  ASSERT_EQ(total.size(), 1u);
  EXPECT_EQ(total[0].block->SlotText(1), CString("集計"));
  EXPECT_EQ(total[0].block->SlotText(8), CString("   60.00"));
  EXPECT_EQ(total[0].block->SlotText(10), CString("   53.67"));
  EXPECT_EQ(total[0].block->SlotText(11), CString("   26.83"));
  // Every slice is closed by block 3 (the loadless ones print only that).
  EXPECT_EQ(r.Blocks(kKaju, "3").size(), 3u);
  EXPECT_EQ(r.Blocks(kKaju, "5").size(), 1u);
}

// The models: normal, then earthquake on the same page; earthquake only
// starts on a new page; no valid load prints nothing.
TEST(SliceLoads, ModelsAndNoLoad) {
  {
    ReportJob r(Straight());
    EXPECT_FALSE(r.stage.PrintSliceKaju(-1, 0));
    EXPECT_EQ(r.job.GetPageCount(), 1);
  }
  {
    ReportJob r(Straight());
    r.c->SetQuake(1);
    r.c->SetKh(0.1);
    AddBunpu(r.c, 2, 8, 10);
    CStageManage::SetCommonPrnFlag(4, 2);
    r.stage.CStageBase::SetInsatu();
    EXPECT_TRUE(r.stage.PrintSliceKaju(-1, 0));
    r.End();
    EXPECT_EQ(r.Slot("CaseMemoT.gfm", "1", 1, 1), CString("上載荷重集計表 (地震時)"));
    EXPECT_EQ(r.job.GetPageCount(), 2);  // the fixture's page, then both tables
  }
  {
    ReportJob r(Straight());
    r.c->SetQuake(1);
    r.c->SetKh(0.1);
    AddBunpu(r.c, 2, 8, 10);
    CStageManage::SetCommonPrnFlag(4, 1);
    r.stage.CStageBase::SetInsatu();
    EXPECT_TRUE(r.stage.PrintSliceKaju(-1, 0));
    r.End();
    ASSERT_EQ(r.Blocks("CaseMemoT.gfm", "1").size(), 1u);
    EXPECT_EQ(r.Slot("CaseMemoT.gfm", "1", 0, 1), CString("上載荷重集計表 (地震時)"));
    EXPECT_EQ(r.Blocks("CaseMemoT.gfm", "1")[0].page, 2);
  }
}

}  // namespace
