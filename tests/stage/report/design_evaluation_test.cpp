// The safety after the arrangement in chapter 4 of the design-method report,
// read from the page model of a stage-0 job: the pages of the specified slip
// and of the registered surfaces of a repeated search, the resistance types,
// the SERAC surfaces by pass and the summary blocks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/case/case.h"
#include "core/section/suberi.h"
#include "core/stability/rep_point.h"
#include "core/stages/stg1_engine.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/recording_dc.h"
#include "platform/core/ui.h"
#include "tests/stage/report/stage0_job.h"

namespace {

using stage0_test::Stage0Job;

struct HyokaAccess : CStageBase {
  static void Enko(CStageBase& s) { (s.*(&HyokaAccess::PrintSekkeiHyokaEnko))(); }
  static void Sitei(CStageBase& s) { (s.*(&HyokaAccess::PrintSekkeiHyokaSitei))(); }
};

struct HyokaJob {
  CRepPoint result;  // one search result: the repeated search has results
  Stage0Job t;
  CStg1Engine* e1 = t.c->GetStg1EnginePtr();
  // Surfaces registered as copies of the specified slip.
  void Register(std::initializer_list<int> arcs) {
    CSpSuberi* own = t.c->GetSuberiST1(0);
    std::vector<CSpSuberi*> copies;
    for (size_t i = 0; i < arcs.size(); ++i) copies.push_back(static_cast<CSpSuberi*>(own->Copy()));
    e1->SetRepeat(1);
    if (e1->IsResultEmptyEnko()) e1->GetEnkoSerial()->Add(&result);
    size_t i = 0;
    for (int arc : arcs) e1->SetEnkoABC(arc, copies[i++], true);
  }
  void Print(bool repeat) {
    t.Open();
    if (repeat)
      HyokaAccess::Enko(t.stage);
    else
      HyokaAccess::Sitei(t.stage);
    t.job.SetEnd();
    ASSERT_TRUE(t.job.GetErrors().empty()) << t.job.GetErrors()[0].str();
  }
};

CString TrimHyoka(CString s) {
  s.Trim();
  return s;
}

// The specified slip by resistance type: the left-out sum prints a dash on
// the pass page and counts 0 in the summary; the factor after reinforcement
// is above the one before (the members hold).
TEST(DesignEvaluation, SpecifiedSlipByResistanceType) {
  for (int teiko : {0, 1, 2}) {
    HyokaJob j;
    j.t.c->GetStg2EnginePtr()->SetTeikoType(teiko);
    j.Print(false);
    EXPECT_EQ(j.t.Names("PlanAccount11.gfm"), (std::vector<std::string>{"1", "2", "9", "11"})) << teiko;
    const PlacedBlock* page = j.t.Blocks("PlanAccount11.gfm", "9")[0];
    EXPECT_EQ(page->SlotText(112), "指定すべり");
    EXPECT_EQ(TrimHyoka(page->SlotText(161)), "1.050");
    const double before = atof(page->SlotText(161).c_str());
    const double after = atof(page->SlotText(294).c_str());
    EXPECT_GT(after, before) << teiko;
    EXPECT_EQ(page->SlotText(287) == "    －", teiko == 2) << teiko;
    EXPECT_EQ(page->SlotText(288) == "    －", teiko == 1) << teiko;
    const PlacedBlock* sum = j.t.Blocks("PlanAccount11.gfm", "11")[0];
    EXPECT_EQ(sum->SlotText(300), "(指定すべり)");
    EXPECT_EQ(TrimHyoka(sum->SlotText(305)), TrimHyoka(page->SlotText(294)).Left(5));
    if (teiko == 2) { EXPECT_EQ(atof(sum->SlotText(302).c_str()), 0.0); }
    if (teiko == 1) { EXPECT_EQ(atof(sum->SlotText(303).c_str()), 0.0); }
    if (teiko == 0) {
      EXPECT_GT(atof(sum->SlotText(302).c_str()), 0.0);
      EXPECT_EQ(TrimHyoka(sum->SlotText(302)), TrimHyoka(page->SlotText(287)));
    }
  }
}

// An earthquake case on the specified slip: the earthquake pass always
// starts a new page with the spacing; the summary of two passes is "12".
TEST(DesignEvaluation, SpecifiedSlipEarthquakeOnNewPage) {
  HyokaJob j;
  j.e1->Quake = 1;
  j.Print(false);
  EXPECT_EQ(j.t.Names("PlanAccount11.gfm"), (std::vector<std::string>{"1", "2", "9", "3", "9", "12"}));
  const PrintPage& second = j.t.job.GetPages()[1];
  ASSERT_GE(second.blocks.size(), 2u);
  EXPECT_EQ(second.blocks[0].templateName, CString("Gyokan.gfm"));
  EXPECT_EQ(second.blocks[1].name, CString("3"));
  EXPECT_EQ(j.t.Blocks("PlanAccount11.gfm", "3")[0]->SlotText(190), "地震時");
}

// Surfaces A and C of a circle search: two columns ("6"), A in column 0 and
// C in column 1, one summary group each.
TEST(DesignEvaluation, RegisteredSurfacesTakeTheColumns) {
  HyokaJob j;
  j.Register({0, 2});
  j.t.c->SetRegFs(1.01, 0, 0);
  j.t.c->SetRegFs(1.03, 0, 2);
  j.Print(true);
  EXPECT_EQ(j.t.Names("PlanAccount11.gfm"), (std::vector<std::string>{"1", "2", "11", "11"}));
  EXPECT_EQ(j.t.Names("PlanAccount11_EnkoLine.gfm"), (std::vector<std::string>{"6"}));
  const PlacedBlock* cols = j.t.Blocks("PlanAccount11_EnkoLine.gfm", "6")[0];
  EXPECT_EQ(cols->SlotText(112), j.t.stage.slideName0(0));
  EXPECT_EQ(cols->SlotText(132), j.t.stage.slideName0(2));
  EXPECT_EQ(TrimHyoka(cols->SlotText(101)), "1.010");
  EXPECT_EQ(TrimHyoka(cols->SlotText(121)), "1.030");
  const auto sums = j.t.Blocks("PlanAccount11.gfm", "11");
  EXPECT_EQ(sums[0]->SlotText(300), "(" + j.t.stage.slideName0(0) + ")");
  EXPECT_EQ(sums[1]->SlotText(300), "(" + j.t.stage.slideName0(2) + ")");
}

// SERAC with the earthquake model: A on the normal pass, B on the
// earthquake pass, one column each; the summary "13", spacing, "14"; with
// only A the normal pass and "11".
TEST(DesignEvaluation, SeracSurfacesByPass) {
  struct {
    std::vector<int> arcs;
    std::vector<std::string> names;
  } cases[] = {
      {{0, 1}, {"1", "2", "3", "13", "14"}},
      {{0}, {"1", "2", "11"}},
  };
  for (const auto& k : cases) {
    HyokaJob j;
    j.t.c->SetKohoType(3);
    j.e1->Quake = 1;
    if (k.arcs.size() == 2)
      j.Register({0, 1});
    else
      j.Register({0});
    j.Print(true);
    EXPECT_EQ(j.t.Names("PlanAccount11.gfm"), k.names) << k.arcs.size();
    const auto cols = j.t.Blocks("PlanAccount11_EnkoLine.gfm", "5");
    ASSERT_EQ(cols.size(), k.arcs.size());
    EXPECT_EQ(cols[0]->SlotText(112), j.t.stage.slideName0(0));
    if (cols.size() == 2) {
      EXPECT_EQ(cols[1]->SlotText(112), j.t.stage.slideName0(1));
      EXPECT_EQ(j.t.Blocks("PlanAccount11.gfm", "14")[0]->SlotText(300), "(" + j.t.stage.slideName0(1) + ")");
    }
  }
}

// The section head names the members' arrangement where the method has a
// name for it (staggered, the unit net's square one); for the others it
// leaves the line out ("1") rather than print its label over nothing.
TEST(DesignEvaluation, HeadNamesTheArrangementOnlyWhereItHasOne) {
  struct {
    int koho;
    int staggered;
    const char* head;
    const char* line;
  } cases[] = {
      {0, 0, "1", ""},
      {0, 1, "0", "補強材の配置 : (千鳥配置)"},
      {8, 0, "0", "補強材の配置 : (正方配置)"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.koho * 10 + k.staggered);
    HyokaJob j;
    j.t.c->SetKohoType(k.koho);
    j.t.c->GetStg2EnginePtr()->HaitiKousei = k.staggered;
    j.Print(false);
    const auto heads = j.t.Blocks("PlanAccount11.gfm", k.head);
    ASSERT_EQ(heads.size(), 1u);
    EXPECT_EQ(j.t.Names("PlanAccount11.gfm").front(), k.head);
    EXPECT_EQ(heads[0]->SlotText(290), k.line);
    // No text of the printed head ends in the label's colon.
    for (int page = 1; page <= j.t.job.GetPageCount(); ++page) {
      CRecordingDC each;
      each.SetPrinting(true);
      j.t.job.DrawPage(&each, page, j.t.job.GetPageCount());
      for (const DrawOp& op : each.OpsOf(DrawOp::Kind::Text)) {
        CString text = op.text;
        text.Trim();
        EXPECT_NE(text, CString("補強材の配置 :"));
      }
    }
  }
}

// The design report's pages set the case's current registered slip to the
// surface they compute (C, the last); printed through the stage manager the
// case keeps the slip it had.
TEST(DesignEvaluation, PrintingKeepsTheCurrentSlip) {
  {
    HyokaJob j;
    j.Register({0, 2});
    Stage0Job::Tick({0});
    j.t.c->SetCurABC(1);
    j.t.stage.SetInsatu();
    EXPECT_FALSE(j.t.Blocks("PlanAccount11.gfm", "1").empty());
    EXPECT_EQ(j.t.c->GetCurABC(), 2);
    j.e1->GetEnkoSerial()->RemoveAll();
  }
  {
    HyokaJob j;
    plat::ScopedHeadlessUi ui;
    j.Register({0, 2});
    Stage0Job::Tick({0});
    CStageManage manage;
    manage.SetCasePtr(j.t.c);
    j.t.c->SetCurABC(1);
    CStageManage::SetPrnStage(0);
    CInsAll3 job;
    job.BeginPrinting();
    manage.SetInsatu(&job);
    bool evaluated = false;
    for (const PrintPage& p : job.GetPages())
      for (const PlacedBlock& b : p.blocks) evaluated |= b.templateName == "PlanAccount11.gfm";
    EXPECT_TRUE(evaluated);
    EXPECT_EQ(j.t.c->GetCurABC(), 1);
    job.EndPrinting();
    j.e1->GetEnkoSerial()->RemoveAll();
  }
}

}  // namespace
