// The member chapters of the stage-2 report read from the page model: the
// governing term of Tpa, the resisting force of one member, the table of
// every member with its governing mark, and the insertion lengths per layer.
//
// The reinforced slope (tests/core/reinforcement/reinforced_slope_fixture.h):
// one stratum, τp 100 kN/m2, D 65 mm, Fsa 2.0 → τpa = π·0.065·100 / 2 =
// 10.21 kN/m; bar d 25 mm with τca 1.6 N/mm2 → 125.7 kN/m, so the ground
// governs and T2pa = L2·τpa with L2 = 3.5, 4.5, 5.5 m: 35.7, 45.9, 56.2 kN;
// Tsa = σsa·As with the corroded area = 400 × 4.155 / 10 = 166.2 kN; μ 1.0,
// so T1pa is not computed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/case/case.h"
#include "core/reinforcement/hk_kukan.h"
#include "core/reinforcement/hokyozai.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/stages/stg1_engine.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/format.h"
#include "tests/stage/report/stage2_job.h"

namespace {

using stage2_test::ReportStage2;
using stage2_test::Stage2Job;

double Num(const CString& s) { return atof(s.c_str()); }

// Every order of T1pa, T2pa and Tsa, ties included (a tie takes the later
// branch), and T1pa left out.
TEST(Stage2Members, GoverningTerm) {
  struct {
    bool t1Counts;
    double t1, t2, ts;
    const char* text;
  } cases[] = {
      {true, 1, 2, 3, "よって Tpa は、T1pa < T2pa < Tsa より T1pa とする。"},
      {true, 1, 3, 2, "よって Tpa は、T1pa < Tsa < T2pa より T1pa とする。"},
      {true, 2, 3, 1, "よって Tpa は、Tsa < T1pa < T2pa より Tsa とする。"},
      {true, 2, 1, 3, "よって Tpa は、T2pa < T1pa < Tsa より T2pa とする。"},
      {true, 3, 1, 2, "よって Tpa は、T2pa < Tsa < T1pa より T2pa とする。"},
      {true, 3, 2, 1, "よって Tpa は、Tsa < T2pa < T1pa より Tsa とする。"},
      {true, 5, 5, 5, "よって Tpa は、Tsa < T2pa < T1pa より Tsa とする。"},
      {false, 0, 1, 2, "よって Tpa は、T2pa < Tsa より T2pa とする。"},
      {false, 0, 2, 2, "よって Tpa は、Tsa < T2pa より Tsa とする。"},
  };
  for (const auto& k : cases)
    EXPECT_EQ(CString(ReportStage2::GoverningTpaText(k.t1Counts, k.t1, k.t2, k.ts)), CString(k.text))
        << k.t1 << k.t2 << k.ts;
}

// The sections: one per arc and model pass; SERAC after a repeated search
// takes arc A in the normal pass and arc B in the earthquake pass only.
TEST(Stage2Members, Sections) {
  Stage2Job t;
  t.c->GetStg1EnginePtr()->Quake = 1;
  t.Open(2, false);
  auto s = t.stage.GetReportSections();
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].label, CString("(指定すべり－常時)"));
  EXPECT_EQ(s[1].label, CString("(指定すべり－地震時)"));

  CStg1Engine* s1 = t.c->GetStg1EnginePtr();
  s1->SetRepeat(1);
  for (int arc = 0; arc < 2; ++arc) {
    auto* slip = new CSpSuberi;
    slip->Add(4, 10);
    slip->Add(16, 4);
    s1->SetEnkoABC(arc, slip, true);
  }
  t.c->SetKohoType(3);
  s = t.stage.GetReportSections();
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].arc, 0);
  EXPECT_EQ(s[0].model, 0);
  EXPECT_EQ(s[1].arc, 1);
  EXPECT_EQ(s[1].model, 1);
  EXPECT_EQ(s[1].label, "(" + t.stage.slideName0(1) + "－地震時)");
  t.c->SetKohoType(0);
  EXPECT_EQ(t.stage.GetReportSections().size(), 4u);
}

// One member worked through: μ exactly 1.0 leaves T1pa out (block "2") with
// its note; T2pa of member 1 is 3.5 × 10.21 = 35.7 kN and governs. A
// negative Sh counts as 0 in the engine's settings (block "4").
TEST(Stage2Members, OneMemberWorkedThrough) {
  Stage2Job t;
  t.Open(-1, false);
  t.stage.SetInsatu2_8();
  t.job.SetEnd();
  ASSERT_TRUE(t.job.GetErrors().empty()) << t.job.GetErrors()[0].str();
  EXPECT_EQ(t.Names("st2_08.gfm"), (std::vector<std::string>{"0", "2", "4"}));
  const PlacedBlock* b = t.Blocks("st2_08.gfm", "2")[0];
  EXPECT_EQ(b->SlotText(0), CString("補強材 No.1"));
  EXPECT_EQ(b->SlotText(22), CString("ここで、μ=1.00 より T1paは計算しない。"));
  EXPECT_EQ(b->SlotText(21), CString("よって Tpa は、T2pa < Tsa より T2pa とする。"));
  EXPECT_NEAR(Num(b->SlotText(17)), 35.7, 0.1);
  EXPECT_NEAR(Num(b->SlotText(20)), 166.2, 0.1);
  EXPECT_EQ(t.Blocks("st2_08.gfm", "0")[0]->SlotText(30), CString("(指定すべり－常時)"));
}

// A member chosen in the print dialog outside the pattern ends the section
// after its label; without a pattern nothing prints.
TEST(Stage2Members, MemberOutsideThePatternAndNoPattern) {
  {
    Stage2Job t;
    CStageManage::SetPrnSiteiZai(0, 1);
    CStageManage::SetPrnZai(0, 7);
    t.Open(-1, false);
    t.stage.SetInsatu2_8();
    t.job.SetEnd();
    EXPECT_EQ(t.Names("st2_08.gfm"), (std::vector<std::string>{"0"}));
  }
  {
    Stage2Job t(false);
    t.Open(-1, false);
    t.stage.SetInsatu2_8();
    t.stage.SetInsatu2_9();
    t.stage.SetInsatu2_10();
    t.job.SetEnd();
    EXPECT_TRUE(t.Blocks("st2_08.gfm").empty());
    EXPECT_TRUE(t.Blocks("st2_09.gfm").empty());
    EXPECT_TRUE(t.Blocks("st2_10.gfm").empty());
  }
}

// The member table marks the governing term: T2pa (block "3") at σsa 400;
// at σsa 20 Tsa = 20 × 4.155 / 10 = 8.3 kN is below every T2pa and the rows
// take block "4".
TEST(Stage2Members, TableMarksTheGoverningTerm) {
  struct {
    double sigma;
    const char* block;
  } cases[] = {{400, "3"}, {20, "4"}};
  for (const auto& k : cases) {
    Stage2Job t;
    for (int i = 0; i < 3; ++i) t.pattern->GetKikakuPacPtr(0)->Zai.m_dSigmaSa[i] = k.sigma;
    t.Open(-1, false);
    t.stage.SetInsatu2_9();
    t.job.SetEnd();
    ASSERT_TRUE(t.job.GetErrors().empty()) << t.job.GetErrors()[0].str();
    EXPECT_EQ(t.Names("st2_09.gfm"), (std::vector<std::string>{"0", "4", "1", "3"}));
    auto rows = t.Blocks("ST2_ItiranKobetu.gfm");
    ASSERT_EQ(rows.size(), 3u);
    for (int r = 0; r < 3; ++r) {
      EXPECT_EQ(rows[r]->name, CString(k.block)) << k.sigma << " " << r;
      EXPECT_EQ(rows[r]->SlotText(7), ::Format("[%d]", r + 1));
      // T1pa is not computed: a dash.
      EXPECT_EQ(rows[r]->SlotText(9), CString("    －"));
    }
  }
}

// A member that does not cross the slip surface: its row has T2pa and Tsa
// and no value after them; each of those reads "－", not blank, and the
// table's foot says why the row stops. The crossing rows keep their values
// and the foot of a table whose members all cross has no note.
TEST(Stage2Members, TableRowOfAMemberThatDoesNotCrossTheSlip) {
  Stage2Job t;
  stage2_test::AddMemberBelowTheSlip(t.slope, t.pattern);
  ASSERT_EQ(t.pattern->GetSize(), 4);
  CHokyozai* below = t.pattern->GetHokyozaiPtr(3);
  ASSERT_EQ(below->GetMoveLength(0), 0.0);
  ASSERT_NEAR(below->GetBaseLength(0), 6.0, 1e-9);
  t.Open(-1, false);
  t.stage.SetInsatu2_9();
  t.job.SetEnd();
  ASSERT_TRUE(t.job.GetErrors().empty()) << t.job.GetErrors()[0].str();
  auto rows = t.Blocks("ST2_ItiranKobetu.gfm");
  ASSERT_EQ(rows.size(), 4u);
  const PlacedBlock* r = rows[3];
  EXPECT_EQ(r->SlotText(7), CString("[4]"));
  EXPECT_NEAR(Num(r->SlotText(10)), 61.3, 0.1);   // T2pa
  EXPECT_NEAR(Num(r->SlotText(11)), 166.2, 0.1);  // Tsa
  for (int slot : {8, 9, 12, 13, 14, 15, 16}) EXPECT_EQ(r->SlotText(slot), CString("    －")) << slot;
  EXPECT_EQ(r->name, CString("1"));  // nothing framed: no Tpa
  // A crossing row keeps its numbers.
  EXPECT_NEAR(Num(rows[0]->SlotText(12)), 35.7, 0.1);  // Tpa
  EXPECT_NEAR(Num(rows[0]->SlotText(13)), 28.6, 0.1);  // Td = λ·Tpa = 0.8 × 35.7
  const auto foot = t.Blocks("st2_09.gfm", "3");
  ASSERT_EQ(foot.size(), 1u);
  EXPECT_EQ(foot[0]->SlotText(20), CString("※ [4] はすべり面と交差しないため、Tpa 以降の値はない。"));

  Stage2Job all;
  all.Open(-1, false);
  all.stage.SetInsatu2_9();
  all.job.SetEnd();
  ASSERT_EQ(all.Blocks("st2_09.gfm", "3").size(), 1u);
  EXPECT_EQ(all.Blocks("st2_09.gfm", "3")[0]->SlotText(20), CString());
  EXPECT_EQ(CStageBase::UncrossedMembersNote({3, 4}), CString("※ [4]、[5] はすべり面と交差しないため、Tpa 以降の値はない。"));
}

// The insertion lengths: both intervals of a member lie in the one stratum
// and print as one row of the summed length 2.5 + 3.5 = 6.0 m (member 1);
// a sealed zone adds the "シール材" row with its lengths before it.
TEST(Stage2Members, InsertionLengthRows) {
  Stage2Job t;
  CHokyozai* first = t.pattern->GetHokyozaiPtr(0);
  ASSERT_EQ(first->GetKukanSize(0), 2);
  first->GetKukanObj(0, 0)->m_dNoEffect = 0.5;
  t.Open(-1, false);
  t.stage.SetInsatu2_10();
  t.job.SetEnd();
  ASSERT_TRUE(t.job.GetErrors().empty()) << t.job.GetErrors()[0].str();
  auto rows = t.Blocks("st2_10.gfm", "2");
  ASSERT_EQ(rows.size(), 4u);  // the sealed zone and one row per member
  EXPECT_EQ(rows[0]->SlotText(6), CString("シール材"));
  EXPECT_NEAR(Num(rows[0]->SlotText(7)), 0.5, 1e-9);
  EXPECT_EQ(rows[0]->SlotText(10), CString("     -"));
  // Member 1 without its 0.5 m sealed part: 6.0 − 0.5.
  EXPECT_NEAR(Num(rows[1]->SlotText(7)), 5.5, 1e-9);
  EXPECT_NEAR(Num(rows[2]->SlotText(7)), 6.0, 1e-9);
  EXPECT_NEAR(Num(rows[3]->SlotText(7)), 6.0, 1e-9);
  EXPECT_EQ(t.Blocks("st2_10.gfm", "3").size(), 3u);
  EXPECT_EQ(t.Blocks("st2_10.gfm", "4").size(), 1u);
}

}  // namespace

namespace {

// The conditions of the tensile and pull-out resistance: per model the spec
// table (σsa 400 of the one spec; τsa too when the pattern checks shear),
// the bond, Fsa, μ and λ, and the one layer's τp; the non-frame method's
// head and bond block, both models even when the normal one is chosen.
TEST(Stage2Members, TensionConditions) {
  struct {
    int koho, quake, choice, sendan;
    std::vector<std::string> blocks;
  } cases[] = {
      {0, 0, -1, 1, {"0", "1", "4", "6", "7", "3", "4", "5"}},
      {0, 0, -1, 0, {"0", "1", "4", "2", "4", "6", "7", "3", "4", "5"}},
      {0, 1, 2, 1, {"0", "1", "4", "6", "7", "3", "4", "5", "0", "1", "4", "6", "7", "3", "4", "5"}},
      {6, 1, 0, 1, {"15", "1", "4", "14", "3", "4", "5", "15", "1", "4", "14", "3", "4", "5"}},
  };
  for (const auto& k : cases) {
    Stage2Job t;
    t.c->SetKohoType(k.koho);
    t.c->GetStg1EnginePtr()->Quake = k.quake;
    t.pattern->SetTypeSendan(k.sendan);
    t.Open(k.choice, false);
    t.stage.SetInsatu2_6();
    t.job.SetEnd();
    ASSERT_TRUE(t.job.GetErrors().empty()) << t.job.GetErrors()[0].str();
    EXPECT_EQ(t.Names("st2_06.gfm"), k.blocks) << k.koho << k.quake << k.sendan;
    auto rows = t.Blocks("st2_06.gfm", "4");
    EXPECT_NEAR(Num(rows[0]->SlotText(7)), 400, 1e-9);
    const KikakuPac* pac = t.pattern->GetKikakuPacPtr(0);
    EXPECT_EQ(rows[0]->SlotText(8), pac->Zai.m_strName + " " + pac->Kei.m_strName);
    EXPECT_EQ(t.Blocks("st2_06.gfm", k.koho == 6 ? "15" : "0")[0]->SlotText(0), CString("(常時)"));
    // The grout strength is not set: nothing, never a number made of it.
    EXPECT_EQ(t.Blocks("st2_06.gfm", k.koho == 6 ? "14" : "6")[0]->SlotText(9), CString(""));
  }
  Stage2Job t;
  t.c->GetStg2EnginePtr()->SetKyodo(24.5);
  t.Open(-1, false);
  t.stage.SetInsatu2_6();
  t.job.SetEnd();
  EXPECT_EQ(t.Blocks("st2_06.gfm", "6")[0]->SlotText(9), CString("σck = 24"));
}

// The safety factor after reinforcement of the specified slip: one page
// with the section and the values, then the summary with the same Fs.
TEST(Stage2Members, SafetyFactorsAfterReinforcement) {
  Stage2Job t;
  t.c->SetSiteiFs(0.95, 0);
  t.Open(-1, false);
  t.stage.SetInsatu2_11();
  t.job.SetEnd();
  ASSERT_TRUE(t.job.GetErrors().empty()) << t.job.GetErrors()[0].str();
  auto page = t.Blocks("st2_11.gfm", "0");
  ASSERT_EQ(page.size(), 1u);
  EXPECT_EQ(page[0]->SlotText(0), CString("常時"));
  EXPECT_EQ(page[0]->SlotText(28).Trim(), CString("3"));
  const double fs = Num(page[0]->SlotText(3));
  // Three members add their resisting force: above the factor before.
  EXPECT_GT(fs, 0.95);
  auto summary = t.Blocks("st2_07.gfm", "6");
  ASSERT_EQ(summary.size(), 1u);
  EXPECT_EQ(summary[0]->SlotText(11), CString("(指定すべり)"));
  EXPECT_NEAR(Num(summary[0]->SlotText(5)), fs, 1e-9);
  EXPECT_EQ(t.job.GetPageCount(), 2);
}

// The check against shear of the specified slip: OK while Pr ≦ Στ, OUT above.
TEST(Stage2Members, ShearCheckVerdict) {
  struct {
    double pr;
    const char* verdict;
  } cases[] = {{0.1, "OK"}, {1.0e5, "OUT"}};
  for (const auto& k : cases) {
    Stage2Job t;
    t.c->SetSiteiPr(k.pr, 0);
    t.Open(-1, false);
    t.stage.SetInsatu2_12();
    t.job.SetEnd();
    ASSERT_TRUE(t.job.GetErrors().empty()) << t.job.GetErrors()[0].str();
    EXPECT_EQ(t.Names("st2_12.gfm"), (std::vector<std::string>{"0", "1"}));
    const PlacedBlock* b = t.Blocks("st2_12.gfm", "1")[0];
    EXPECT_EQ(b->SlotText(8), CString(k.verdict)) << k.pr;
    EXPECT_EQ(t.Blocks("st2_12.gfm", "0")[0]->SlotText(0), CString("指定すべり"));
  }
}

}  // namespace

#include "stage/report/print_case_guard.h"

namespace {

// The member chapters make each registered arc current in turn; the print
// job's guard gives the case its current arc back.
TEST(Stage2Members, PrintGuardPutsBackTheCurrentArc) {
  Stage2Job t;
  CStg1Engine* s1 = t.c->GetStg1EnginePtr();
  CSpSuberi* own = t.c->GetSuberiST1(0);
  s1->SetRepeat(1);
  for (int arc : {0, 2}) s1->SetEnkoABC(arc, static_cast<CSpSuberi*>(own->Copy()), true);
  t.c->SetCurABC(1);
  Stage2Job::Tick({9, 10, 11, 12});
  {
    CPrintCaseGuard guard(t.c);
    t.stage.SetInsatu();
    EXPECT_EQ(t.c->GetCurABC(), 2);  // the last arc the chapters printed
  }
  EXPECT_EQ(t.c->GetCurABC(), 1);
  EXPECT_FALSE(t.Blocks("st2_09.gfm", "0,6").empty() && t.Blocks("st2_09.gfm", "6").empty());
}

}  // namespace
