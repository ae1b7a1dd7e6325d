// Chapter 5 of the design-method report (the construction stages) read from
// the page model of a stage-0 job: the condition blocks, the table head of
// each check mode, the step rows and the table continued on a new page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/stages/stg1_engine.h"
#include "core/stages/stg4_dan_info.h"
#include "core/stages/stg4_engine.h"
#include "tests/stage/report/stage0_job.h"

namespace {

using stage0_test::Stage0Job;

// Reaches the chapter of any stage object through a member pointer.
struct SekouAccess : CStageBase {
  static void Print(CStageBase& s) { (s.*(&SekouAccess::PrintSekou))(); }
};

// A stage-0 job with the stage-4 engine's planned Fs 1.2 and conditions.
struct SekouJob {
  Stage0Job t;
  CStg4Engine* e = t.c->GetStg4EnginePtr();
  SekouJob() {
    e->SetPfs(1.2);
    e->SetCurSyousa(0);
  }
  CStg4DanInfo* AddStep(int mode, double h, double fs, int rows = 0) {
    auto* d = new CStg4DanInfo;
    d->Hyoukou = h;
    d->MinFs = fs;
    if (fs != NO_VALUE) d->CenterX = 5, d->CenterY = 20, d->Radius = 12.5;
    d->HkCount = rows;
    d->DigStage = 2;
    e->AddDanInfo(mode, d);
    return d;
  }
  // The chapter alone, after the base set-up of the report.
  void Print() {
    t.Open();
    SekouAccess::Print(t.stage);
    t.job.SetEnd();
    ASSERT_TRUE(t.job.GetErrors().empty()) << t.job.GetErrors()[0].str();
  }
};

// The condition block by the temporary-works switch, and the table head
// by mode, depth kind and search form.
TEST(DesignConstruction, ConditionAndHeadBlocks) {
  struct {
    int mode, kasetu, kussaku, line;
    std::vector<std::string> heads;  // PlanAccount15.gfm
    std::vector<std::string> lineHeads;  // PlanAccount15_Line.gfm
    const char* depth;
    const char* rows;  // the step table's template
  } cases[] = {
      {0, 0, 0, 0, {"6", "7", "10"}, {}, "比高  1.50m", "PlanAccount16.gfm"},
      {1, 1, 1, 0, {"6", "9", "15"}, {}, "斜長  2.25m", "PlanAccount16.gfm"},
      {0, 0, 1, 1, {"6", "7"}, {"14"}, "斜長  2.25m", "PlanAccount16_Line.gfm"},
      {2, 0, 0, 1, {"6", "7"}, {"12"}, "", "PlanAccount16_Line.gfm"},
      {3, 1, 0, 0, {"6", "9", "13"}, {}, "", "PlanAccount16.gfm"},
  };
  for (const auto& k : cases) {
    SekouJob j;
    j.e->SetCurSyousa(k.mode);
    j.e->SetKasetu(k.kasetu);
    j.e->SetTypeKussaku(0, k.kussaku);
    j.e->SetTypeKussaku(1, k.kussaku);
    j.e->SetHikou(k.mode <= 1 ? k.mode : 0, 1.5);
    j.e->SetSyanaga(k.mode <= 1 ? k.mode : 0, 2.25);
    j.e->SetFutyaku(0, 0.8);
    j.e->SetFutyaku(2, 1.0);
    j.e->SetFsa(0, 1.5);
    j.e->SetFsa(2, 1.2);
    j.t.c->GetStg1EnginePtr()->SetRepeatStyle(k.line);
    j.Print();
    EXPECT_EQ(j.t.Names("PlanAccount15.gfm"), k.heads) << k.mode;
    EXPECT_EQ(j.t.Names("PlanAccount15_Line.gfm"), k.lineHeads) << k.mode;
    const auto cond = j.t.Blocks("PlanAccount15.gfm", k.kasetu ? "9" : "7");
    ASSERT_EQ(cond.size(), 1u);
    // τc (digits 3, mode 42) and Fsa (digits 5, mode 59) of index 2 under
    // temporary works, else of index 0.
    EXPECT_EQ(cond[0]->SlotText(433), k.kasetu ? "1.0" : "0.8") << k.mode;
    EXPECT_EQ(cond[0]->SlotText(435), k.kasetu ? " 1.20" : " 1.50") << k.mode;
    // The planned safety factor at the Fs decimals of the other pages.
    EXPECT_EQ(cond[0]->SlotText(431), " 1.200");
    if (*k.depth) {
      const auto head = k.line ? j.t.Blocks("PlanAccount15_Line.gfm") : j.t.Blocks("PlanAccount15.gfm", k.heads[2].c_str());
      ASSERT_EQ(head.size(), 1u);
      EXPECT_EQ(head[0]->SlotText(421), k.depth);
    }
    // A mode without steps: the table title, its head and the closing part.
    const std::vector<std::string> closing = {"0", "13", k.mode == 3 ? "8" : "15"};
    EXPECT_EQ(j.t.Names(k.rows), closing) << k.mode;
  }
}

// Rows: OK at Fs = Fsp, OUT below; n = 5 with row 4 left out covers rows
// 1-4 (4 installed); a step with no member installed (rows covered but
// every one left out, or none covered) has no range: "－" at both ends and
// for the count (its ends read " 0" or stood empty around the "〜").
TEST(DesignConstruction, StepRows) {
  SekouJob j;
  j.e->SetCurSyousa(1);
  j.AddStep(1, 10, 1.2, 5)->ExcludeHk.Add(4);
  j.AddStep(1, 8, 1.19, 2)->ExcludeHk.Add(0);
  j.AddStep(1, 6, 1.5, 1)->ExcludeHk.Add(0);
  j.AddStep(1, 4, NO_VALUE, 0);
  j.Print();
  const auto rows = j.t.Blocks("PlanAccount16.gfm", "14");
  ASSERT_EQ(rows.size(), 4u);
  struct {
    const char *no, *fs, *x, *judge, *low, *high, *count;
  } want[] = {
      {" 1", "    1.200", "    5.000", "OK", " 1", " 4", " 4"},
      {" 2", "    1.190", "    5.000", "OUT", " 2", " 2", " 1"},
      {" 3", "    1.500", "    5.000", "OK", "－", "－", "－"},
      {" 4", "    －", "    －", "－", "－", "－", "－"},
  };
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i]->SlotText(30), want[i].no) << i;
    EXPECT_EQ(rows[i]->SlotText(35), want[i].fs) << i;
    EXPECT_EQ(rows[i]->SlotText(32), want[i].x) << i;
    EXPECT_EQ(rows[i]->SlotText(40), want[i].judge) << i;
    EXPECT_EQ(rows[i]->SlotText(36), want[i].low) << i;
    EXPECT_EQ(rows[i]->SlotText(37), want[i].high) << i;
    EXPECT_EQ(rows[i]->SlotText(39), want[i].count) << i;
    EXPECT_EQ(rows[i]->SlotText(38), " 2段目掘削") << i;
    EXPECT_EQ(rows[i]->SlotText(41), "") << i;
  }
}

// The automatic mode marks the second and third of three equal elevations
// and closes with Fsp; the basic check never marks.
TEST(DesignConstruction, RepeatedElevationMark) {
  for (int mode : {3, 1}) {
    SekouJob j;
    j.e->SetCurSyousa(mode);
    for (double h : {10.0, 7.0, 7.0, 7.0, 5.0}) j.AddStep(mode, h, 1.3, 1);
    j.Print();
    const auto rows = j.t.Blocks("PlanAccount16.gfm", "14");
    ASSERT_EQ(rows.size(), 5u);
    std::vector<std::string> marks;
    for (const PlacedBlock* r : rows) marks.push_back(r->SlotText(41).str());
    if (mode == 3) {
      EXPECT_EQ(marks, (std::vector<std::string>{"", "", "※", "※", ""}));
      const auto foot = j.t.Blocks("PlanAccount16.gfm", "8");
      ASSERT_EQ(foot.size(), 1u);
      EXPECT_EQ(foot[0]->SlotText(39), " 1.200");  // digits 6, mode 13
      EXPECT_TRUE(j.t.Blocks("PlanAccount16.gfm", "15").empty());
    } else {
      EXPECT_EQ(marks, (std::vector<std::string>(5, "")));
    }
  }
}

// A table longer than a page: before the row that would pass 1300 twips
// from the bottom the table is closed ("15"), a page break and the spacing
// follow and the head "13" is printed again; the automatic mode still ends
// with one foot "8".
TEST(DesignConstruction, TableContinuesOnNewPage) {
  SekouJob j;
  j.e->SetCurSyousa(3);
  for (int i = 0; i < 80; ++i) j.AddStep(3, 20 - i * 0.25, 1.3, 1);
  j.Print();
  const std::vector<std::string> names = j.t.Names("PlanAccount16.gfm");
  int closes = 0, heads = 0, feet = 0;
  for (const std::string& n : names) closes += n == "15", heads += n == "13", feet += n == "8";
  ASSERT_GE(closes, 1);
  EXPECT_EQ(heads, closes + 1);
  EXPECT_EQ(feet, 1);
  EXPECT_EQ(names.back(), "8");
  // Every continued page opens with the spacing and then the head.
  for (size_t p = 1; p < j.t.job.GetPages().size(); ++p) {
    const PrintPage& page = j.t.job.GetPages()[p];
    if (page.blocks.empty() || page.blocks[0].templateName != "Gyokan.gfm") continue;
    ASSERT_GE(page.blocks.size(), 2u);
    EXPECT_EQ(page.blocks[1].name, CString("13"));
  }
  // Each row that closed a page kept 1300 twips free below it.
  for (const PrintPage& page : j.t.job.GetPages())
    for (size_t b = 0; b + 1 < page.blocks.size(); ++b)
      if (page.blocks[b + 1].name == "15" && page.blocks[b + 1].templateName == "PlanAccount16.gfm" &&
          &page != &j.t.job.GetPages().back()) {
        EXPECT_EQ(page.blocks[b].name, CString("14"));
      }
}

// A straight-line case: slot 440 "直線", R of a row in digits 8, mode 64.
TEST(DesignConstruction, StraightLineSearch) {
  SekouJob j;
  j.t.c->GetStg1EnginePtr()->SetRepeatStyle(1);
  j.AddStep(0, 10, 1.3, 1)->Radius = 33.456;
  j.Print();
  const auto head = j.t.Blocks("PlanAccount15_Line.gfm", "10");
  ASSERT_EQ(head.size(), 1u);
  EXPECT_EQ(head[0]->SlotText(440), "直線");
  const auto rows = j.t.Blocks("PlanAccount16_Line.gfm", "14");
  ASSERT_EQ(rows.size(), 1u);
  // Mode 64 keeps two decimals: 33.456 → "33.46" in a field of 8.
  EXPECT_EQ(rows[0]->SlotText(34), "   33.46");
}

// Printed through the stage-0 report: chapter 5 follows chapter 4 only when
// the current mode has results.
TEST(DesignConstruction, OnlyWithStage4Results) {
  {
    SekouJob j;
    Stage0Job::Tick({0});
    j.t.stage.SetInsatu();
    EXPECT_TRUE(j.t.Blocks("PlanAccount15.gfm", "6").empty());
  }
  {
    SekouJob j;
    Stage0Job::Tick({0});
    j.AddStep(0, 10, 1.3, 1);
    j.t.stage.SetInsatu();
    EXPECT_EQ(j.t.Blocks("PlanAccount15.gfm", "6").size(), 1u);
    EXPECT_EQ(j.t.Blocks("PlanAccount16.gfm", "14").size(), 1u);
  }
}

}  // namespace
