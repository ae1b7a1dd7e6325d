// The stage-2 report read from its page model: which print items can print,
// the chapter sequence, the specifications and arrangement chapter, the allowable member force graphs, the choice of the
// facing report, and the print guard that puts back the facing list's rows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/section/suberi.h"
#include "core/stages/stg1_engine.h"
#include "facing/check/han_manager.h"
#include "facing/check/han_result_array.h"
#include "platform/core/format.h"
#include "platform/core/print_job.h"
#include "stage/controller/stage2.h"
#include "stage/controller/stage_manage.h"
#include "stage/report/print_case_guard.h"
#include "tests/core/reinforcement/reinforced_slope_fixture.h"
#include "tests/stage/report/stage2_job.h"

namespace {

using stage2_test::ReportStage2;
using stage2_test::Stage2Job;

// Items of the trial without results: the conditions and the cover always,
// the chapters of the pattern with it, the list, the estimate and the days
// only with results, the facing chapters only with a checked facing.
TEST(Stage2CanPrint, ByItemWithAndWithoutPattern) {
  struct {
    int item;
    int withPattern, without;
  } cases[] = {
      {0, 1, 1},  {1, 1, 1},  {2, 0, 0},  {3, 1, 1},  {5, 1, 0},  {6, 1, 0},   {7, 1, 1},
      {9, 1, 0},  {12, 1, 0}, {13, 0, 0}, {14, 0, 0}, {15, 0, 0}, {16, 0, 0},  {17, 1, 1},
      {18, 0, 0}, {19, 1, 0}, {20, 0, 0}, {25, 1, 1},
  };
  Stage2Job with;
  Stage2Job without(false);
  with.pattern->SetTypeSendan(0);  // the pattern checks shear
  for (const auto& k : cases) {
    EXPECT_EQ(with.stage.CanPrint(k.item), k.withPattern) << k.item;
    EXPECT_EQ(without.stage.CanPrint(k.item), k.without) << k.item;
  }
  // A pattern that checks no shear has no shear chapter.
  with.pattern->SetTypeSendan(1);
  EXPECT_EQ(with.stage.CanPrint(12), 0);
  EXPECT_EQ(with.stage.CanPrint(11), 1);
}

TEST(Stage2CanPrint, RepeatedSearchWithoutArcsAndPrintingFromADialog) {
  Stage2Job t;
  t.c->GetStg1EnginePtr()->SetRepeat(1);
  EXPECT_EQ(t.stage.CanPrint(0), 0);
  EXPECT_EQ(t.stage.CanPrint(5), 0);
  EXPECT_EQ(t.stage.CanPrint(6), 1);
  t.c->GetStg1EnginePtr()->SetRepeat(0);
  // From a dialog of another stage nothing prints; from the stage-2 results
  // dialog the pattern's chapters need results.
  CStageManage::SetPrintFromDlg(1);
  t.curStage = 3;
  EXPECT_EQ(t.stage.CanPrint(1), 0);
  t.curStage = 2;
  EXPECT_EQ(t.stage.CanPrint(1), 1);
  EXPECT_EQ(t.stage.CanPrint(5), 0);
  EXPECT_EQ(t.stage.CanPrint(6), 1);
}

// The specified slip: one graph per model pass, each on its own landscape
// page, labelled with the model.
TEST(Stage2Report, AllowableForceGraphsByModel) {
  struct {
    int quake, kasetu, choice;
    std::vector<std::string> blocks;
    std::vector<const char*> labels;
  } cases[] = {
      {0, 0, -1, {"3"}, {"指定すべり(常時)"}},
      {1, 0, 2, {"3", "8"}, {"指定すべり(常時)", "指定すべり(地震時)"}},
      {1, 0, 1, {"8"}, {"指定すべり(地震時)"}},
      {1, 0, 0, {"3"}, {"指定すべり(常時)"}},
      {0, 1, -1, {"13"}, {"指定すべり(仮設)"}},
  };
  for (const auto& k : cases) {
    Stage2Job t;
    t.c->GetStg1EnginePtr()->Quake = k.quake;
    t.c->SetModel(k.kasetu);
    t.stage.CStageBase::SetInsatu();
    t.stage.m_nQuakePrn = k.choice;
    t.stage.NewPage(0, 0, true);
    t.stage.SetInsatu2_19();
    t.job.SetEnd();
    ASSERT_TRUE(t.job.GetErrors().empty()) << t.job.GetErrors()[0].str();
    std::vector<std::string> blocks;
    std::vector<CString> labels;
    for (const PrintPage& p : t.job.GetPages()) {
      EXPECT_TRUE(p.landscape);
      for (const PlacedBlock& b : p.blocks)
        if (b.templateName == "st2_Tpa.gfm") {
          blocks.push_back(b.name.str());
          labels.push_back(b.SlotText(0));
        }
    }
    EXPECT_EQ(blocks, k.blocks) << k.quake << k.kasetu << k.choice;
    ASSERT_EQ(labels.size(), k.labels.size());
    for (size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(labels[i], CString(k.labels[i]));
    EXPECT_EQ(t.job.GetPageCount(), static_cast<int>(k.blocks.size()));
  }
}

// Registered arcs of a repeated search: an arc without a surface prints no
// graph; SERAC shows arc A in the normal model and arc B in the earthquake
// model only.
TEST(Stage2Report, AllowableForceGraphsOfRegisteredArcs) {
  struct {
    int koho;
    std::vector<std::string> blocks;
  } cases[] = {
      {0, {"0", "1", "10", "11"}},
      {3, {"0", "10", "11"}},
  };
  for (const auto& k : cases) {
    Stage2Job t;
    t.c->GetStg1EnginePtr()->SetRepeat(1);
    t.c->GetStg1EnginePtr()->Quake = 1;
    t.c->SetKohoType(k.koho);
    for (int arc : {0, 2}) {
      auto* slip = new CSpSuberi;
      slip->Add(4, 10);
      slip->Add(16, 4);
      t.c->SetSuberi(arc, slip);
    }
    t.stage.CStageBase::SetInsatu();
    t.stage.m_nQuakePrn = 2;
    t.stage.NewPage(0, 0, true);
    t.stage.SetInsatu2_19();
    t.job.SetEnd();
    std::vector<std::string> blocks;
    for (const PrintPage& p : t.job.GetPages())
      for (const PlacedBlock& b : p.blocks)
        if (b.templateName == "st2_Tpa.gfm") blocks.push_back(b.name.str());
    EXPECT_EQ(blocks, k.blocks) << k.koho;
  }
}

// The facing report follows the computed facing's kind; a trapezoid frame is
// a frame too, and takes the trapezoid report.
TEST(Stage2Report, FacingReportKind) {
  struct {
    int kindHan;
    int kind, model;
  } cases[] = {
      {0, 4, 0}, {17, 6, 0}, {23, 7, 0}, {22, 8, 2}, {24, 9, 0}, {37, 10, 2},
  };
  for (const auto& k : cases) {
    Stage2Job t;
    t.stage.m_nQuakePrn = 2;
    t.c->GetHanManager()->m_JoukenCalc.m_nKindHan = k.kindHan;
    int model = -5;
    EXPECT_EQ(t.stage.HanReportKind(&model), k.kind) << k.kindHan;
    EXPECT_EQ(model, k.model) << k.kindHan;
  }
}

// The sequence prints the ticked chapters that can print, each from a new
// page; the non-frame method prints none of the others.
TEST(Stage2Report, ChapterSequence) {
  {
    Stage2Job t;
    Stage2Job::Tick({17, 19});
    t.stage.SetInsatu();
    EXPECT_FALSE(t.job.IsJobOpen());
    EXPECT_EQ(t.Sequence(), (std::vector<std::string>{"1:PlanAccount1.gfm:15", "2:st2_Tpa.gfm:3"}));
    EXPECT_FALSE(t.job.GetPage(1)->landscape);
    EXPECT_TRUE(t.job.GetPage(2)->landscape);
  }
  {
    Stage2Job t;
    Stage2Job::Tick({17, 19});
    t.c->SetKohoType(6);
    t.stage.SetInsatu();
    EXPECT_EQ(t.job.GetPageCount(), 0);
    EXPECT_FALSE(t.job.IsJobOpen());
  }
  {
    // Without a pattern the graphs cannot print.
    Stage2Job t(false);
    Stage2Job::Tick({19});
    t.stage.SetInsatu();
    EXPECT_EQ(t.job.GetPageCount(), 0);
  }
}

// The facing list by range copies the governing result's member rows into
// result 0; the guard of the print job puts them back.
TEST(Stage2Report, PrintGuardPutsBackTheFacingRows) {
  Stage2Job t;
  CHanResultArray* first = t.pattern->GetHanResultArray(0);
  CHanResultArray* second = t.pattern->GetHanResultArray(1);
  auto row = [](double length) {
    auto* h = new CHanHokyo;
    h->m_dLength = length;
    return h;
  };
  first->m_aHokyo.Add(row(4.0));
  second->m_aHokyo.Add(row(6.0));
  second->m_aHokyo.Add(row(7.0));
  const int cur = t.c->GetCurABC();
  {
    CPrintCaseGuard guard(t.c);
    first->CopyHokyo(second);
    t.c->SetCurABC(cur == 0 ? 1 : 0);
    ASSERT_EQ(first->m_aHokyo.GetSize(), 2);
  }
  ASSERT_EQ(first->m_aHokyo.GetSize(), 1);
  EXPECT_EQ(first->m_aHokyo.GetAt(0)->m_dLength, 4.0);
  EXPECT_EQ(second->m_aHokyo.GetSize(), 2);
  EXPECT_EQ(t.c->GetCurABC(), cur);
}


// ---- Specifications and arrangement ----

class ArrangementStage : public CStage2 {
 public:
  using CStage2::SetInsatu2_5;
};

struct ArrangementJob {
  reinforced::ReinforcedSlope slope;
  CCase* c = slope.get();
  CHokyoPattern* pattern = slope.p.get();
  ArrangementStage stage;
  CInsAll3 job;
  explicit ArrangementJob(bool withPattern = true) {
    CStageManage::ResetPrintSettings();
    if (withPattern)
      c->SetHkPattern(slope.p.release(), true);
    else
      pattern = nullptr;
    stage.SetCasePtr(c);
    job.BeginPrinting();
    stage.SetInsAll(&job);
    stage.CStageBase::SetInsatu();
    stage.NewPage(0, 0, false);
  }
  ~ArrangementJob() {
    job.EndPrinting();
    CStageManage::ResetPrintSettings();
  }
  std::vector<const PlacedBlock*> Blocks(const char* name) const {
    std::vector<const PlacedBlock*> out;
    for (const PrintPage& p : job.GetPages())
      for (const PlacedBlock& b : p.blocks)
        if (b.templateName == "st2_05.gfm" && b.name == name) out.push_back(&b);
    return out;
  }
};

// The three rows of the reinforced slope: heads (11,9), (13,7), (15,5), 6 m
// at 36.87° below the horizontal on a slope that falls to the right, so the
// printed angle is GetAngleDeg + 180 = −143.13 + 180 = 36.87; no areas, so
// SV and the area print dashes.
TEST(Stage2Arrangement, SpecAndMemberRows) {
  ArrangementJob t;
  t.stage.SetInsatu2_5();
  t.job.SetEnd();
  ASSERT_TRUE(t.job.GetErrors().empty()) << t.job.GetErrors()[0].str();
  auto specs = t.Blocks("1");
  ASSERT_GE(specs.size(), 1u);
  EXPECT_EQ(specs[0]->SlotText(0), CString("材-1"));
  auto rows = t.Blocks("4");
  ASSERT_EQ(rows.size(), 3u);
  const char* const heads[3][2] = {{"11", "9"}, {"13", "7"}, {"15", "5"}};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(rows[k]->SlotText(7), ::Format("[%d]", k + 1));
    EXPECT_EQ(rows[k]->SlotText(8), CString("材-1"));
    EXPECT_EQ(atof(rows[k]->SlotText(9).c_str()), atof(heads[k][0])) << k;
    EXPECT_EQ(atof(rows[k]->SlotText(10).c_str()), atof(heads[k][1])) << k;
    EXPECT_EQ(rows[k]->SlotText(12), CString("   －"));
    EXPECT_EQ(rows[k]->SlotText(16), CString("－"));
    EXPECT_NEAR(atof(rows[k]->SlotText(13).c_str()), 36.87, 0.01) << k;
    EXPECT_NEAR(atof(rows[k]->SlotText(15).c_str()), 6.0, 1e-9) << k;
  }
  EXPECT_EQ(t.Blocks("5").size(), 1u);
}

// A spec table that runs over the page closes with its foot and goes on
// under its column head ("6"), never under a repeat of the last row.
TEST(Stage2Arrangement, SpecTableAfterAPageBreak) {
  ArrangementJob t;
  for (int j = 1; j < 60; ++j) {
    auto* pack = new KikakuPac(*t.pattern->GetKikakuPacPtr(0));
    pack->Kei.m_strName = ::Format("K%d", j);
    t.pattern->m_aryKikakuPac.Add(pack);
  }
  t.stage.SetInsatu2_5();
  t.job.SetEnd();
  ASSERT_EQ(t.Blocks("1").size(), 60u);
  ASSERT_GE(t.Blocks("6").size(), 1u);
  // Every spec row is printed once, in order.
  auto specs = t.Blocks("1");
  for (size_t j = 0; j < specs.size(); ++j) EXPECT_EQ(specs[j]->SlotText(0), ::Format("材-%d", static_cast<int>(j + 1)));
  // The page that breaks ends with the foot; the next starts the table with
  // its head.
  for (const PrintPage& p : t.job.GetPages()) {
    if (p.number == t.job.GetPageCount()) break;
    const PlacedBlock* last = nullptr;
    for (const PlacedBlock& b : p.blocks)
      if (b.templateName == "st2_05.gfm") last = &b;
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(last->name == "2" || last->name == "5") << p.number;
  }
}

TEST(Stage2Arrangement, WithoutAPatternNothing) {
  ArrangementJob t(false);
  t.stage.SetInsatu2_5();
  t.job.SetEnd();
  EXPECT_TRUE(t.Blocks("0").empty());
}


// ---- Method of the resisting force ----

class ResistanceStage : public CStage2 {
 public:
  using CStage2::SetInsatu2_7;
  using CStageBase::m_nQuakePrn;
};

// The formulas follow the models printed: the earthquake's only in an
// earthquake case that is not temporary and prints the earthquake model.
TEST(Stage2Resistance, BlocksByModel) {
  struct {
    int quake, kasetu, choice;
    std::vector<std::string> blocks;
  } cases[] = {
      {0, 0, -1, {"0", "15", "1", "3"}},
      {1, 0, 0, {"0", "15", "1", "3"}},
      {1, 0, 1, {"0", "15", "2", "3", "4"}},
      {1, 0, 2, {"0", "15", "1", "2", "3", "4"}},
      {1, 1, 2, {"0", "15", "1", "3"}},
  };
  for (const auto& k : cases) {
    reinforced::ReinforcedSlope slope;
    CCase* c = slope.get();
    c->GetStg1EnginePtr()->Quake = k.quake;
    c->SetModel(k.kasetu);
    ResistanceStage stage;
    stage.SetCasePtr(c);
    CInsAll3 job;
    job.BeginPrinting();
    stage.SetInsAll(&job);
    stage.CStageBase::SetInsatu();
    stage.m_nQuakePrn = k.choice;
    stage.NewPage(0, 0, false);
    stage.SetInsatu2_7();
    job.SetEnd();
    ASSERT_TRUE(job.GetErrors().empty()) << job.GetErrors()[0].str();
    std::vector<std::string> blocks;
    CString label, term;
    for (const PrintPage& p : job.GetPages())
      for (const PlacedBlock& b : p.blocks)
        if (b.templateName == "st2_07.gfm") {
          blocks.push_back(b.name.str());
          if (b.name == "1") label = b.SlotText(2);
          if (b.name == "0") term = b.SlotText(1);
        }
    EXPECT_EQ(blocks, k.blocks) << k.quake << k.kasetu << k.choice;
    // The normal model's label, where its formula prints in an earthquake case.
    const bool normalLabel = k.quake && !k.kasetu && k.choice != 1;
    EXPECT_EQ(label, CString(normalLabel ? "〈常時〉" : "")) << k.quake << k.kasetu << k.choice;
    EXPECT_EQ(term, c->GetSikiTextU(1));
    // The design tensile force starts a page of its own.
    EXPECT_EQ(job.GetPageCount(), 2);
    job.EndPrinting();
  }
}

}  // namespace
