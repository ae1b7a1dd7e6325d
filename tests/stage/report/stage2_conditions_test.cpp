// The first chapters of the stage-2 report read from the page model: the
// stability before reinforcement of the stage-1 slip surfaces and the
// conditions of the automatic arrangement.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/case/case.h"
#include "core/section/suberi.h"
#include "core/stages/stg1_engine.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/recording_dc.h"
#include "tests/stage/report/stage2_job.h"

namespace {

using stage2_test::Stage2Job;

// The specified slip: the cross-section of the models chosen (st0_01a
// "4"-"7") and the result block by the models and entered results.
TEST(Stage2Before, SpecifiedSlipBlocks) {
  struct {
    int quake, choice, entered;
    const char* section;
    const char* block;
  } cases[] = {
      {0, -1, 0, "4", "1"}, {1, 0, 0, "4", "1"}, {1, 1, 0, "5", "3"},
      {1, 2, 0, "7", "2"},  {0, -1, 1, "4", "5"}, {1, 2, 1, "7", "6"},
  };
  for (const auto& k : cases) {
    Stage2Job t;
    t.c->GetStg1EnginePtr()->Quake = k.quake;
    t.c->GetStg1EnginePtr()->InpKaiseki = k.entered;
    t.Open(k.choice, false);
    t.stage.SetInsatu2_1();
    t.job.SetEnd();
    ASSERT_TRUE(t.job.GetErrors().empty()) << t.job.GetErrors()[0].str();
    EXPECT_EQ(t.Names("st1_03a.gfm"), (std::vector<std::string>{k.block})) << k.quake << k.choice << k.entered;
    EXPECT_EQ(t.Blocks("st0_01a.gfm", k.section).size(), 1u) << k.quake << k.choice;
    EXPECT_EQ(t.Blocks("st1_03a.gfm")[0]->SlotText(37), CString("(常時)"));
  }
}

// A repeated search: the registered arcs side by side, one table per pass;
// SERAC: arc A with the normal model, arc B with the earthquake model.
TEST(Stage2Before, RegisteredArcs) {
  struct {
    int koho;
    std::vector<int> arcs;
    int choice;
    std::vector<std::string> blocks;
  } cases[] = {
      {0, {0, 2}, 2, {"4", "8"}},
      {0, {0, 1, 2}, 0, {"5"}},
      {3, {1}, 2, {"7"}},
      {3, {0, 1}, 2, {"3", "7"}},
  };
  for (const auto& k : cases) {
    Stage2Job t;
    t.c->SetKohoType(k.koho);
    t.c->GetStg1EnginePtr()->Quake = 1;
    t.c->GetStg1EnginePtr()->Kh = 0.15;
    CStg1Engine* s1 = t.c->GetStg1EnginePtr();
    // The case's own straight slip registered as the arcs.
    CSpSuberi* own = t.c->GetSuberiST1(0);
    ASSERT_NE(own, nullptr);
    s1->SetRepeat(1);
    for (int arc : k.arcs) s1->SetEnkoABC(arc, static_cast<CSpSuberi*>(own->Copy()), true);
    t.Open(k.choice, false);
    t.stage.SetInsatu2_1();
    t.job.SetEnd();
    ASSERT_TRUE(t.job.GetErrors().empty()) << t.job.GetErrors()[0].str();
    const char* form = t.c->IsRepeatEnkoCase() ? "st1_03b.gfm" : "st1_03c.gfm";
    EXPECT_EQ(t.Names(form), k.blocks) << k.koho;
    auto b = t.Blocks(form);
    ASSERT_FALSE(b.empty());
    // The first column is the first registered arc, with its safety factor.
    EXPECT_EQ(b[0]->SlotText(1), t.stage.slideName0(k.arcs[0]));
    EXPECT_FALSE(CString(b[0]->SlotText(4)).Trim().IsEmpty()) << k.koho << " " << k.arcs.size();
  }
}

// The conditions: every spec range prints its own row, then the areas and
// the trial conditions by method; the net methods use their own template.
TEST(Stage2Conditions, SpecRangesAndTrialBlocks) {
  struct {
    int koho;
    int nini, nagasa, chokkaku;
    const char* form;
    std::vector<std::string> trial;
  } cases[] = {
      {0, 0, 0, 0, "st2_02.gfm", {"4", "10", "7", "5", "9"}},
      {0, 1, 1, 1, "st2_02.gfm", {"4", "11", "8", "6", "9"}},
      {3, 0, 1, 1, "st2_02.gfm", {"13", "8", "6", "14"}},
      {8, 0, 0, 1, "st2_02_2.gfm", {"0", "7", "6", "9"}},
      {12, 0, 0, 1, "st2_02_2.gfm", {"2", "7", "6", "9"}},
  };
  for (const auto& k : cases) {
    Stage2Job t;
    t.c->SetKohoType(k.koho);
    CStg2Engine* e = t.c->GetStg2EnginePtr();
    e->ResetMatName();
    e->AddMatName("異形棒鋼", "SD345", "D19", "D25");
    e->AddMatName("異形棒鋼", "SD390", "D22", "D29");
    e->KankakuNini = k.nini;
    e->NagasaMode = k.nagasa;
    e->KakudoChokkaku = k.chokkaku;
    e->UtnKatamuki = 0;
    t.Open(-1, false);
    t.stage.SetInsatu2_2();
    t.job.SetEnd();
    ASSERT_TRUE(t.job.GetErrors().empty()) << t.job.GetErrors()[0].str();
    auto ranges = t.Blocks("st2_02.gfm", "0");
    ASSERT_EQ(ranges.size(), 2u) << k.koho;
    EXPECT_EQ(ranges[0]->SlotText(1), CString("SD345"));
    EXPECT_EQ(ranges[1]->SlotText(1), CString("SD390"));
    EXPECT_EQ(ranges[1]->SlotText(3), CString("D29"));
    std::vector<std::string> trial;
    for (const PlacedBlock* b : t.Blocks(k.form))
      if (k.form != std::string("st2_02.gfm") || (b->name != "15" && b->name != "0" && b->name != "1" &&
                                                  b->name != "2" && b->name != "3"))
        trial.push_back(b->name.str());
    EXPECT_EQ(trial, k.trial) << k.koho;
  }
}

// Conditions never set up (the engine as it starts: rows -1, spacing,
// angle, lengths, drilling diameter and the fixed vertical spacing unset):
// the page shows empty fields, not "-1 ～ -1 ピッチ -1 (段)" or -9e32 in full.
TEST(Stage2Conditions, UnsetConditionsPrintEmpty) {
  Stage2Job t;
  t.c->SetKohoType(0);
  CStg2Engine* e = t.c->GetStg2EnginePtr();
  e->Clear();
  e->ResetMatName();
  e->AddMatName("異形棒鋼", "SD345", "D19", "D25");
  e->TateMode = 1;
  t.Open(-1, false);
  t.stage.SetInsatu2_2();
  t.job.SetEnd();
  ASSERT_TRUE(t.job.GetErrors().empty()) << t.job.GetErrors()[0].str();
  const auto rows = t.Blocks("st2_02.gfm", "4");
  ASSERT_EQ(rows.size(), 1u);
  for (int slot : {14, 15, 16}) EXPECT_EQ(rows[0]->SlotText(slot), CString("")) << slot;
  CRecordingDC dc;
  dc.SetPrinting(true);
  t.job.DrawPage(&dc, 1, t.job.GetPageCount());
  int texts = 0;
  for (const DrawOp& op : dc.OpsOf(DrawOp::Kind::Text)) {
    ++texts;
    CString s = op.text;
    s.Trim();
    EXPECT_EQ(s.Find("00000000"), -1) << s.str();
    EXPECT_NE(s, CString("-1"));
  }
  EXPECT_GT(texts, 10);
}


// One angle tried (from 15° to 15°) needs no pitch and none is entered: the
// pitch reads "－" where it stood blank; a range keeps its pitch.
TEST(Stage2Conditions, SingleAngleHasNoPitch) {
  for (double pitch : {NO_VALUE, 5.0}) {
    SCOPED_TRACE(pitch);
    Stage2Job t;
    t.c->SetKohoType(0);
    CStg2Engine* e = t.c->GetStg2EnginePtr();
    e->ResetMatName();
    e->AddMatName("異形棒鋼", "SD345", "D19", "D25");
    e->KakudoChokkaku = 0;
    e->KakudoFrom = e->KakudoTo = 15;
    e->KakudoPitch = pitch;
    t.Open(-1, false);
    t.stage.SetInsatu2_2();
    t.job.SetEnd();
    ASSERT_TRUE(t.job.GetErrors().empty()) << t.job.GetErrors()[0].str();
    const auto rows = t.Blocks("st2_02.gfm", "5");
    ASSERT_EQ(rows.size(), 1u);
    CString text = rows[0]->SlotText(25);
    text.Trim();
    EXPECT_EQ(text, pitch == NO_VALUE ? CString("－") : CString("5.00"));
  }
}

}  // namespace

namespace {

// Every chapter called directly on a case with data missing (no pattern,
// no results, a repeated search without registered arcs, registered lines
// without their search results): no crash, no template error.
TEST(Stage2Report, ChaptersWithDataMissing) {
  using Chapter = void (stage2_test::ReportStage2::*)();
  const Chapter chapters[] = {
      &stage2_test::ReportStage2::SetInsatu2_1,  &stage2_test::ReportStage2::SetInsatu2_2,
      &stage2_test::ReportStage2::SetInsatu2_3,  &stage2_test::ReportStage2::SetInsatu2_6,
      &stage2_test::ReportStage2::SetInsatu2_8,  &stage2_test::ReportStage2::SetInsatu2_9,
      &stage2_test::ReportStage2::SetInsatu2_10, &stage2_test::ReportStage2::SetInsatu2_11,
      &stage2_test::ReportStage2::SetInsatu2_12, &stage2_test::ReportStage2::SetInsatu2_18NF,
  };
  for (int variant = 0; variant < 4; ++variant) {
    Stage2Job t(variant != 0);
    CStg1Engine* s1 = t.c->GetStg1EnginePtr();
    s1->Quake = 1;
    if (variant >= 2) s1->SetRepeat(1);
    if (variant == 3) {
      // Registered straight lines whose search left no results.
      CSpSuberi* own = t.c->GetShape(SHAPE_SLIP, 0) ? static_cast<CSpSuberi*>(t.c->GetShape(SHAPE_SLIP, 0)) : nullptr;
      ASSERT_NE(own, nullptr);
      s1->SetRepeatStyle(1);
      for (int arc = 0; arc < 3; ++arc) s1->SetEnkoABC(arc, static_cast<CSpSuberi*>(own->Copy()), true);
    }
    t.Open(2, false);
    for (Chapter ch : chapters) (t.stage.*ch)();
    t.job.SetEnd();
    EXPECT_TRUE(t.job.GetErrors().empty()) << variant << " " << (t.job.GetErrors().empty() ? "" : t.job.GetErrors()[0].str());
  }
}

}  // namespace
