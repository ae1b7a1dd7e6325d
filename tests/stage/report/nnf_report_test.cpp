// The non-frame method's report read from the page model: its place in the
// stage-2 sequence, the title and design-condition pages, the member table
// and the print guard around the recalculation.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/section/suberi.h"
#include "core/stages/stg1_engine.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/format.h"
#include "platform/core/no_value.h"
#include "stage/report/print_case_guard.h"
#include "tests/stage/report/stage2_job.h"

namespace {

using stage2_test::Stage2Job;

// The reinforced slope as a non-frame case with one trial in the results.
struct NnfJob : Stage2Job {
  NnfJob() {
    c->SetKohoType(6);
    AddResults(1);
  }
  void Report(int choice = -1) {
    Open(choice, false);
    stage.SetInsatu2_18NF();
    job.SetEnd();
  }
  // The first block of a name in a template, or null.
  const PlacedBlock* First(const char* form, const char* name) const {
    auto b = Blocks(form, name);
    return b.empty() ? nullptr : b[0];
  }
};

// The non-frame method prints its own report, the insertion lengths and the
// list only, in that order, whatever else is ticked; an earthquake case
// prints both models in its report whatever model was chosen.
TEST(NnfReport, PlaceInTheSequence) {
  NnfJob t;
  t.c->GetStg1EnginePtr()->Quake = 1;
  t.c->GetStg1EnginePtr()->Kh = 0.15;
  Stage2Job::Tick({0, 1, 2, 5, 7, 10, 17, 18, 19});
  CStageManage::SetCommonPrnFlag(4, 0);  // "常時のみ"
  t.stage.SetInsatu();
  ASSERT_TRUE(t.job.GetErrors().empty()) << t.job.GetErrors()[0].str();
  std::vector<std::string> order;
  for (const std::string& s : t.Sequence()) {
    const std::string form = s.substr(s.find(':') + 1, s.rfind(':') - s.find(':') - 1);
    const std::string part = form.rfind("Nnf", 0) == 0 || form == "PlanAccount1.gfm" ? "18"
                             : form == "st2_10nf.gfm"                               ? "10"
                             : form == "st2_03esty.gfm" || form == "st2_03.gfm"     ? "2"
                                                                                    : "";
    if (!part.empty() && (order.empty() || order.back() != part)) order.push_back(part);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"18", "10", "2"}));
  // Both models in the report: the member table of each; only the normal
  // one in the insertion lengths afterwards.
  EXPECT_EQ(t.Blocks("NnfReport_2_Hyou.gfm", "11").size(), 1u);
  EXPECT_EQ(t.Blocks("NnfReport_2_Hyou.gfm", "12").size(), 1u);
  EXPECT_EQ(t.Blocks("st2_10nf.gfm", "0").size(), 1u);
  EXPECT_TRUE(t.Blocks("st2_Tpa.gfm").empty());
  CStageManage::SetCommonPrnFlag(4, 2);
}

// The title page and the design conditions: the remarks on the thickness L
// below 1.00 and on an N value below 5 (a negative one printed " -"), and the
// αD block only for a drilling diameter above 65 mm.
TEST(NnfReport, RemarksAndTheAlphaDBlock) {
  struct {
    double L;
    int N;
    double D;
    bool remarkL, remarkN, alphaD;
    const char* nText;
  } cases[] = {
      {1.0, 5, 65.0, false, false, false, "5"},
      {0.99, 4, 90.0, true, true, true, "4"},
      {2.0, -1, 65.0, false, true, false, "-"},
  };
  for (const auto& k : cases) {
    NnfJob t;
    t.pattern->SetDirectPatternIdoatuHokyokoka(k.L, 1.5, 1.2);
    t.c->GetStg2EnginePtr()->NnfNValue = k.N;
    t.pattern->GetKikakuPacPtr(0)->Kei.m_dSakkou = k.D;
    t.Report();
    ASSERT_TRUE(t.job.GetErrors().empty()) << t.job.GetErrors()[0].str();
    const PlacedBlock* title = t.First("PlanAccount1.gfm", "0");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->SlotText(0), CString("ノンフレーム工法 報告書"));
    const PlacedBlock* effect = t.First("NnfReport_2_Sekkei.gfm", "7");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->SlotText(8).IsEmpty(), !k.remarkL) << k.L;
    EXPECT_EQ(effect->SlotText(9).IsEmpty(), !k.remarkN) << k.N;
    EXPECT_EQ(CString(effect->SlotText(7)).Trim(), CString(k.nText));
    EXPECT_EQ(t.First("NnfReport_2_Sekkei.gfm", "6") != nullptr, k.alphaD) << k.D;
  }
}

// The stability after reinforcement: "Fs ≧ Fsp OK" (or "＜ … OUT") with an
// Fsp; with none (blanked, or read as no value) the line states neither a
// comparison nor a judgement.
TEST(NnfReport, StabilityAfterReinforcementWithoutFspJudgesNothing) {
  for (double fsp : {NO_VALUE, 0.01, 99.0}) {
    SCOPED_TRACE(fsp);
    NnfJob t;
    t.c->SetPFs(fsp, 0);
    t.Open(-1, false);
    t.stage.SetInsatu2_18NF_AfterDasetu(t.pattern, 0);
    t.job.SetEnd();
    ASSERT_TRUE(t.job.GetErrors().empty()) << t.job.GetErrors()[0].str();
    std::vector<std::string> judged;
    for (const PrintPage& p : t.job.GetPages())
      for (const PlacedBlock& b : p.blocks)
        if (b.templateName == "NnfReport_2_Result.gfm" && !b.SlotText(102).IsEmpty())
          judged.push_back(std::string(b.SlotText(112).GetString()) + " " + b.SlotText(114).GetString());
    ASSERT_EQ(judged.size(), 1u);
    EXPECT_EQ(judged[0], fsp == NO_VALUE ? " " : fsp < 1 ? "≧ OK" : "＜ OUT");
  }
}

// Without an arrangement the report is the title page and the outline.
TEST(NnfReport, WithoutAnArrangement) {
  Stage2Job t(false);
  t.c->SetKohoType(6);
  t.Open(-1, false);
  t.stage.SetInsatu2_18NF();
  t.job.SetEnd();
  std::vector<std::string> forms;
  for (const PrintPage& p : t.job.GetPages())
    for (const PlacedBlock& b : p.blocks)
      if (b.templateName != "CaseMemoT.gfm" && b.templateName != "Gyokan.gfm") forms.push_back(b.templateName.str());
  EXPECT_EQ(forms, (std::vector<std::string>{"PlanAccount1.gfm", "NnfReport_1_Gaiyo.gfm"}));
}

// The member table holds twelve rows on its first page and twenty-four on
// every further one: 30 members → 12, 18 rows on two pages.
TEST(NnfReport, MemberTablePages) {
  NnfJob t;
  for (int k = 0; k < 27; ++k) {
    const double x = 10.2 + 0.3 * k;
    t.pattern->InsertHk(t.pattern->GetSize(), t.c, 0, CDPoint(x, 20 - x), 1.5, 6.0, reinforced::kSita, 65.0);
  }
  ASSERT_EQ(t.pattern->GetSize(), 30);
  t.Open(-1, false);
  t.stage.SetInsatu2_18NF_EachHokyozai(t.pattern, 0);
  t.job.SetEnd();
  ASSERT_TRUE(t.job.GetErrors().empty()) << t.job.GetErrors()[0].str();
  std::vector<int> perPage;
  for (const PrintPage& p : t.job.GetPages()) {
    int rows = 0;
    for (const PlacedBlock& b : p.blocks)
      if (b.templateName == "NnfReport_2_Hyou.gfm" && b.name == "1") ++rows;
    if (rows) perPage.push_back(rows);
  }
  EXPECT_EQ(perPage, (std::vector<int>{12, 18}));
  auto rows = t.Blocks("NnfReport_2_Hyou.gfm", "1");
  EXPECT_EQ(rows[12]->SlotText(80), CString("[13]"));
}

// The recalculation of a repeated search sets the case's representative
// slip; the print guard puts the case's own back when the job ends.
TEST(NnfReport, PrintGuardPutsBackTheRepresentativeSlip) {
  NnfJob t;
  CSpSuberi* own = t.c->GetSuberiST1(0);
  CStg1Engine* s1 = t.c->GetStg1EnginePtr();
  s1->SetRepeat(1);
  s1->SetEnkoABC(0, static_cast<CSpSuberi*>(own->Copy()), true);
  ASSERT_EQ(t.c->GetSuberiRep(), nullptr);
  {
    CPrintCaseGuard guard(t.c);
    t.Report();
    EXPECT_NE(t.c->GetSuberiRep(), nullptr);
  }
  EXPECT_EQ(t.c->GetSuberiRep(), nullptr);
}

}  // namespace

#include "platform/core/recording_dc.h"

namespace {

// The x of the dashed vertical reading line of the α graph (0 without one)
// and the number of dashed lines.
long NnfReadingX(const CRecordingDC& dc, int* count) {
  long x = 0;
  *count = 0;
  for (const DrawOp& op : dc.OpsOf(DrawOp::Kind::Line)) {
    if (op.pen.style != PS_DASH || op.pts.size() != 2) continue;
    ++*count;
    if (op.pts[0].x == op.pts[1].x) x = op.pts[0].x;
  }
  return x;
}

// Sandy soil: N from 5 to 30, α from 0 to 18. An N value of 3 reads at 5
// (where the horizontal line has no length left), 10 further right;
// "係数を指定する" draws no reading line. The curves carry their labels.
TEST(NnfAlphaGraph, ReadingLinesAndCurves) {
  struct {
    int N, specified;
  } cases[] = {{3, 0}, {5, 0}, {10, 0}, {10, 1}};
  long x[4] = {0, 0, 0, 0};
  int count[4] = {0, 0, 0, 0};
  for (int i = 0; i < 4; ++i) {
    NnfJob t;
    CStg2Engine* e = t.c->GetStg2EnginePtr();
    e->NnfSoilType = 0;
    e->NnfNValue = cases[i].N;
    e->NnfSiteiKeisu = cases[i].specified;
    t.pattern->SetDirectPatternIdoatuHokyokoka(1.5, 6.0, 1.0);
    CRecordingDC dc;
    t.stage.PaintHokyoKokaKeisu(&dc, nullptr, CRect(0, 0, 9000, 6000), true);
    x[i] = NnfReadingX(dc, &count[i]);
    std::vector<CString> texts;
    for (const DrawOp& op : dc.OpsOf(DrawOp::Kind::Text)) texts.push_back(op.text);
    for (const char* s : {"L=1m", "L=2m", "L=3m", "移動層の N値"})
      EXPECT_NE(std::find(texts.begin(), texts.end(), CString(s)), texts.end()) << s;
  }
  EXPECT_EQ(x[0], x[1]);
  EXPECT_GT(x[2], x[1]);
  EXPECT_EQ(count[2], 2);
  EXPECT_EQ(count[3], 0);
}

}  // namespace

namespace {

// The adopted anchorage length: L2min above every LL takes the "= L2min"
// block (1; 3 in an earthquake report; 5 when the remark says the
// earthquake governs), an L2min of 0 the "larger of Lca and Lpa" block
// (0, 2, 4).
TEST(NnfReport, AdoptedLengthBlocks) {
  struct {
    double L2min;
    int quake;
    const char* remark;
    const char* block;
  } cases[] = {
      {100, 0, "", "1"}, {100, 1, "", "3"}, {100, 1, "地震時で決定", "5"},
      {0, 0, "", "0"},   {0, 1, "", "2"},   {0, 1, "地震時で決定", "4"},
  };
  for (const auto& k : cases) {
    NnfJob t;
    t.c->GetStg2EnginePtr()->L2min = k.L2min;
    t.c->GetStg1EnginePtr()->Quake = k.quake;
    t.c->GetStg1EnginePtr()->Kh = 0.15;
    t.c->SetSiteiPr(20, 0);
    t.c->SetSiteiPr(30, 1);
    t.pattern->SetRemark(k.remark);
    t.Report(2);
    ASSERT_TRUE(t.job.GetErrors().empty()) << t.job.GetErrors()[0].str();
    auto names = t.Names("NnfReport_2_SaiyoL.gfm");
    ASSERT_FALSE(names.empty()) << k.L2min << k.quake;
    for (const std::string& n : names) EXPECT_EQ(n, k.block) << k.L2min << " " << k.quake << " " << k.remark;
  }
}

// Members that do not cross the slip surface: the arrangement names the
// count the calculation takes ("(※このうち…)" when it differs from the rows).
TEST(NnfReport, CrossingMembersRemark) {
  for (int extra : {0, 2}) {
    NnfJob t;
    for (int k = 0; k < extra; ++k) {
      const double x = 18.5 + k;  // beyond the slip's lower end: no crossing
      t.pattern->InsertHk(t.pattern->GetSize(), t.c, 0, CDPoint(x, 20 - x), 1.5, 3.0, reinforced::kSita, 65.0);
    }
    t.Report();
    ASSERT_TRUE(t.job.GetErrors().empty()) << t.job.GetErrors()[0].str();
    bool remark = false;
    for (const PlacedBlock* b : t.Blocks("Komidasi.gfm"))
      if (CString(b->SlotText(0)).Trim() == CString("(※このうち計算で考慮する補強材は 3 本である。)")) remark = true;
    EXPECT_EQ(remark, extra != 0) << extra;
    EXPECT_EQ(CString(t.First("NnfReport_2_Haiti.gfm", "11")->SlotText(26)).Trim(), CString("3"));
  }
}

}  // namespace

namespace {

// The tension check of the member table: Tsa at or above Pri prints "≦ "
// and "OK"; a bar of σsa 1 N/mm2 (Tsa = 1 × 4.155 / 10 = 0.4 kN) is below
// the force and prints "＞ " and "OUT".
TEST(NnfReport, MemberTableTensionCheck) {
  struct {
    double sigma;
    const char* mark;
    const char* verdict;
  } cases[] = {{400, "≦ ", "OK"}, {1, "＞ ", "OUT"}};
  for (const auto& k : cases) {
    NnfJob t;
    t.c->SetSiteiPr(20, 0);
    for (int i = 0; i < 3; ++i) t.pattern->GetKikakuPacPtr(0)->Zai.m_dSigmaSa[i] = k.sigma;
    t.Open(-1, false);
    t.stage.SetInsatu2_18NF_EachHokyozai(t.pattern, 0);
    t.job.SetEnd();
    ASSERT_TRUE(t.job.GetErrors().empty()) << t.job.GetErrors()[0].str();
    auto rows = t.Blocks("NnfReport_2_Hyou.gfm", "1");
    ASSERT_EQ(rows.size(), 3u);
    int checked = 0;
    for (const PlacedBlock* r : rows) {
      EXPECT_EQ(r->SlotText(88).Left(static_cast<int>(std::string(k.mark).size())), CString(k.mark)) << k.sigma;
      if (r->SlotText(97).IsEmpty()) continue;
      EXPECT_EQ(r->SlotText(99), CString(k.verdict)) << k.sigma;
      ++checked;
    }
    EXPECT_GT(checked, 0) << k.sigma;
  }
}

}  // namespace
