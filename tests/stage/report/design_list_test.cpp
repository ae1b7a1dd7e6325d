// The list of the trial arrangements in chapter 4 of the design-method
// report, read from the page model of a stage-0 job: the template by the
// facing check and the estimate columns, the blocks by the number of slip
// columns and the method, the passes, the conclusion, the columns a trial
// without an estimate leaves empty, and the landscape pages it runs over.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/case/case.h"
#include "estimate/model/gaisan_res.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/section/suberi.h"
#include "core/stages/hokyo_res_array.h"
#include "core/stages/stg1_engine.h"
#include "core/stages/stg2_engine.h"
#include "core/stages/stg2_incident.h"
#include "estimate/model/esty_manager.h"
#include "estimate/model/jouken_gaisan.h"
#include "facing/check/han_manager.h"
#include "tests/stage/report/stage0_job.h"

namespace {

using stage0_test::Stage0Job;

struct IchiranAccess : CStageBase {
  static void Print(CStageBase& s) { (s.*(&IchiranAccess::PrintSekkeiIchiran))(); }
};

// The stage-0 job with n trials (the first adopted), spacings 1.5 × 2.0,
// 3 rows.
struct IchiranJob {
  Stage0Job t;
  CStg2Engine* e2 = t.c->GetStg2EnginePtr();
  CStg1Engine* e1 = t.c->GetStg1EnginePtr();
  explicit IchiranJob(int n) {
    e2->ResultArray->DeleteItemAll();
    for (int i = 0; i < n; ++i) {
      CHokyoPattern* copy = t.pattern->CopyObject(true);
      copy->SetRegist(i == 0 ? 1 : 0);
      copy->SetTateKankaku(1.5);
      copy->SetSuiheiKankaku(2.0);
      copy->SetDansuu(3);
      e2->ResultArray->Add(copy);
    }
  }
  CHokyoPattern* Trial(int i) { return e2->ResultArray->GetHokyoPtn(i); }
  // Surfaces A-C registered as given (copies of the specified slip).
  void Register(std::initializer_list<int> arcs) {
    e1->SetRepeat(1);
    for (int arc : arcs) {
      auto* slip = new CSpSuberi;
      slip->Add(4, 10);
      slip->Add(16, 4);
      e1->SetEnkoABC(arc, slip, true);
    }
  }
  void Print() {
    t.Open();
    IchiranAccess::Print(t.stage);
    t.job.SetEnd();
    ASSERT_TRUE(t.job.GetErrors().empty()) << t.job.GetErrors()[0].str();
  }
};

// The template by the facing check, the estimate shown and the days shown
// (the days only with an estimate standard that counts them).
TEST(DesignList, TemplateByFacingAndEstimate) {
  struct {
    int facing, gaisan, days;
    const char* form;
  } cases[] = {
      {0, 0, 1, "PlanAccount10.gfm"},
      {0, 1, 0, "PlanAccount10_Esty.gfm"},
      {0, 1, 1, "PlanAccount10_Esty_Days.gfm"},
      {1, 0, 0, "PlanAccount10_Nori.gfm"},
      {1, 1, 0, "PlanAccount10_Nori_Esty.gfm"},
      {1, 1, 1, "PlanAccount10_Nori_Esty_Days.gfm"},
  };
  for (const auto& k : cases) {
    IchiranJob j(2);
    j.t.c->GetHanManager()->m_JoukenCalc.m_bCalc = k.facing;
    j.t.c->GetEstyManager()->SetGaisan(k.gaisan);
    j.t.c->GetEstyManager()->SetDays(k.days);
    j.t.c->GetEstyManager()->GetJoukenGaisan().SekisanKijun = 0;
    ASSERT_TRUE(j.t.c->GetEstyManager()->GetJoukenGaisan().IsDaysKijun());
    j.Print();
    // With the facing, the foot's note of the mark "※4" (a facing that
    // differs by range) stands only under rows that carry the mark: these
    // trials have no facing result, so none does, and the foot is the rule
    // alone (the "n" form); one slip column, its foot as wide.
    const char* foot = k.facing ? "13-1n" : "13-1";
    EXPECT_EQ(j.t.Names(k.form), (std::vector<std::string>{"0", "1", "2", "2", foot, "15"})) << k.form;
    for (const PlacedBlock* row : j.t.Blocks(k.form, "2")) EXPECT_EQ(row->SlotText(254), "") << k.form;
  }
}

// Header, row and footer blocks by the slip columns and the method; the
// safety factors before (234 + 2k) and after (250 + k) reinforcement.
TEST(DesignList, BlocksByColumnsAndMethod) {
  struct {
    std::vector<int> arcs;  // registered surfaces; none: the specified slip
    int koho;
    std::vector<std::string> names;
  } cases[] = {
      {{}, 0, {"0", "1", "2", "13-1"}},
      {{0, 2}, 0, {"0", "5", "6", "13-5"}},
      {{0, 1, 2}, 0, {"0", "9", "10", "13"}},
      {{}, 8, {"0", "1", "2", "14-1"}},
      {{0}, 3, {"0", "3", "4", "13-3"}},
  };
  for (const auto& k : cases) {
    IchiranJob j(1);
    j.t.c->SetKohoType(k.koho);
    if (!k.arcs.empty()) {
      for (int arc : k.arcs) j.Register({arc});
      for (int arc : k.arcs) j.t.c->SetRegFs(1.0 + 0.1 * arc, 0, arc);
    }
    j.Print();
    EXPECT_EQ(j.t.Names("PlanAccount10.gfm"), k.names) << k.koho << " " << k.arcs.size();
    const auto head = j.t.Blocks("PlanAccount10.gfm", k.names[1].c_str());
    ASSERT_EQ(head.size(), 1u);
    if (k.arcs.empty()) {
      EXPECT_EQ(head[0]->SlotText(233), "指定すべり");
      EXPECT_EQ(head[0]->SlotText(234), " 1.050");  // the specified slip's Fs, D13 + 3 wide
    } else if (k.koho != 3) {
      for (size_t i = 0; i < k.arcs.size(); ++i) {
        EXPECT_EQ(head[0]->SlotText(233 + 2 * i), j.t.stage.slideName0(k.arcs[i]));
        // 1.0 + 0.1 × arc, three decimals.
        const char* fs[] = {" 1.000", " 1.100", " 1.200"};
        EXPECT_EQ(head[0]->SlotText(234 + 2 * i), fs[k.arcs[i]]);
      }
    }
  }
}

// The right end of a block's rules (its horizontal lines).
int RuleEnd(const PlacedBlock& b) {
  int end = 0;
  for (const PlacedItem& it : b.items)
    if (it.kind == PlacedItem::LINE && it.y1 == it.y2) end = std::max(end, std::max(it.x1, it.x2));
  return end;
}

// Every table closes with a rule as long as its head's: under one, two and
// three slip columns, SERAC's and its arbitrary spacing's, in each of the
// six templates (the rule of three columns stood 95 pt past a table of one).
TEST(DesignList, ClosingRuleEndsWithTheTable) {
  struct {
    std::vector<int> arcs;
    int koho, rule;
  } tables[] = {{{}, 0, 0}, {{0, 2}, 0, 0}, {{0, 1, 2}, 0, 0}, {{}, 8, 0}, {{0, 1}, 8, 0}, {{0}, 3, 0}, {{0}, 3, 4}};
  struct {
    int facing, gaisan, days;
    const char* form;
  } forms[] = {
      {0, 0, 0, "PlanAccount10.gfm"},          {0, 1, 0, "PlanAccount10_Esty.gfm"},
      {0, 1, 1, "PlanAccount10_Esty_Days.gfm"}, {1, 0, 0, "PlanAccount10_Nori.gfm"},
      {1, 1, 0, "PlanAccount10_Nori_Esty.gfm"}, {1, 1, 1, "PlanAccount10_Nori_Esty_Days.gfm"},
  };
  for (const auto& f : forms)
    for (const auto& k : tables) {
      SCOPED_TRACE(std::string(f.form) + " method " + std::to_string(k.koho) + " columns " +
                   std::to_string(k.arcs.size()) + " rule " + std::to_string(k.rule));
      IchiranJob j(2);
      j.t.c->SetKohoType(k.koho);
      j.e2->GetIncident()->SeracRule = k.rule;
      j.t.c->GetHanManager()->m_JoukenCalc.m_bCalc = f.facing;
      j.t.c->GetEstyManager()->SetGaisan(f.gaisan);
      j.t.c->GetEstyManager()->SetDays(f.days);
      j.t.c->GetEstyManager()->GetJoukenGaisan().SekisanKijun = 0;
      for (int arc : k.arcs) j.Register({arc});
      j.Print();
      // The head after the section head "0", the footers "13…" and "14…".
      const std::vector<std::string> names = j.t.Names(f.form);
      ASSERT_GE(names.size(), 2u);
      const auto head = j.t.Blocks(f.form, names[1].c_str());
      ASSERT_FALSE(head.empty());
      EXPECT_GT(RuleEnd(*head[0]), 0);
      int feet = 0;
      for (const std::string& name : names) {
        if (name.rfind("13", 0) != 0 && name.rfind("14", 0) != 0) continue;
        ++feet;
        for (const PlacedBlock* foot : j.t.Blocks(f.form, name.c_str()))
          EXPECT_EQ(RuleEnd(*foot), RuleEnd(*head[0])) << names[1] << " closed by " << name;
      }
      EXPECT_GT(feet, 0);
    }
}

// SERAC with the arbitrary spacing rule: panel spacing 1.2 → "1.20m" and
// "1.80m", blocks "11"/"12"; the rows show the spacing and the row count.
TEST(DesignList, SeracArbitrarySpacing) {
  struct {
    double x;
    const char *s268, *s269;
  } cases[] = {{1.2, "1.20m", "1.80m"}, {0.9, "0.9m", "1.8m"}};
  for (const auto& k : cases) {
    IchiranJob j(1);
    j.t.c->SetKohoType(3);
    j.e2->GetIncident()->SeracRule = 4;
    j.e2->GetIncident()->SeracNini.x = k.x;
    j.Print();
    EXPECT_EQ(j.t.Names("PlanAccount10.gfm"), (std::vector<std::string>{"0", "11", "12", "13-1"}));
    const PlacedBlock* head = j.t.Blocks("PlanAccount10.gfm", "11")[0];
    EXPECT_EQ(head->SlotText(268), k.s268);
    EXPECT_EQ(head->SlotText(269), k.s269);
    const PlacedBlock* row = j.t.Blocks("PlanAccount10.gfm", "12")[0];
    EXPECT_EQ(row->SlotText(245), " 2.00");
    EXPECT_EQ(row->SlotText(246), " 3");
  }
}

// The conclusion: more than one trial, one adopted, not SERAC.
TEST(DesignList, Conclusion) {
  struct {
    int trials, koho;
    bool adopted, printed;
  } cases[] = {{3, 0, true, true}, {1, 0, true, false}, {3, 0, false, false}, {3, 3, true, false}};
  for (const auto& k : cases) {
    IchiranJob j(k.trials);
    j.t.c->SetKohoType(k.koho);
    if (!k.adopted) j.Trial(0)->SetRegist(0);
    j.Print();
    const CString form = "PlanAccount10.gfm";
    const auto end = j.t.Blocks(form.c_str(), "15");
    ASSERT_EQ(end.size(), k.printed ? 1u : 0u) << k.trials << k.koho << k.adopted;
    const auto rows = j.t.Blocks(form.c_str(), k.koho == 3 ? "4" : "2");
    ASSERT_EQ(rows.size(), static_cast<size_t>(k.trials));
    EXPECT_EQ(rows[0]->SlotText(242), k.adopted ? "○" : "");
    if (!k.printed) continue;
    const KikakuPac* spec = j.Trial(0)->GetKikakuPacPtr(0);
    ASSERT_NE(spec, nullptr);
    EXPECT_EQ(end[0]->SlotText(261),
              "　これらの検討結果から、" + spec->Zai.m_strName + spec->Kei.m_strName + "、縦間隔 1.50(m)、水平間隔 2.00(m)、");
    EXPECT_EQ(end[0]->SlotText(262), "3段配置が最も当該斜面に適していると判断する。");
  }
}

// Two passes of an earthquake case: the second after a page break and the
// spacing, labelled "(地震時)" with the earthquake planned Fs.
TEST(DesignList, EarthquakePass) {
  IchiranJob j(1);
  j.e1->Quake = 1;
  j.t.c->SetPFs(1.2, 0);
  j.t.c->SetPFs(1.0, 1);
  j.Print();
  const auto heads = j.t.Blocks("PlanAccount10.gfm", "1");
  ASSERT_EQ(heads.size(), 2u);
  EXPECT_EQ(heads[0]->SlotText(239), "(常時)");
  EXPECT_EQ(heads[1]->SlotText(239), "(地震時)");
  // Fsp in digits 6, mode 14.
  EXPECT_EQ(heads[0]->SlotText(197), " 1.200");
  EXPECT_EQ(heads[1]->SlotText(197), " 1.000");
  EXPECT_EQ(j.t.job.GetPageCount(), 2);
}

// A list longer than a page goes on over landscape pages, as it starts, and
// so does the earthquake pass after its page break: each page that holds a
// part of the list is as wide as the list (a portrait page cut its right
// columns off).
TEST(DesignList, ContinuedOnLandscapePages) {
  IchiranJob j(60);
  j.e1->Quake = 1;
  j.t.c->SetPFs(1.2, 0);
  j.t.c->SetPFs(1.0, 1);
  j.Print();
  int pages = 0;
  for (const PrintPage& page : j.t.job.GetPages()) {
    const bool list = std::any_of(page.blocks.begin(), page.blocks.end(),
                                  [](const PlacedBlock& b) { return b.templateName == "PlanAccount10.gfm"; });
    if (!list) continue;
    ++pages;
    EXPECT_TRUE(page.landscape) << "page " << page.number;
  }
  EXPECT_GT(pages, 2);  // each pass runs over more than one page
}

// A trial whose estimate could not be worked out (a size the unit prices do
// not cover, an error flag of the estimate) says so in its cost and day
// columns, "未算定" as the Word report writes it, where both stood empty.
TEST(DesignList, CostThatCouldNotBeWorkedOutSaysSo) {
  IchiranJob j(1);
  j.t.c->GetEstyManager()->SetGaisan(1);
  j.t.c->GetEstyManager()->SetDays(1);
  j.t.c->GetEstyManager()->GetJoukenGaisan().SekisanKijun = 0;
  auto* run = new CGaisanRes;
  run->CreateGaisan(0);
  run->GetGaisan()->m_Err[137] = 1;
  run->GetGaisan()->m_DaysErr[0] = 1;
  j.Trial(0)->SetGaisanRes(run);
  ASSERT_TRUE(j.Trial(0)->IsGaisan());
  ASSERT_TRUE(j.Trial(0)->CheckGaisanErr());
  j.Print();
  const auto rows = j.t.Blocks("PlanAccount10_Esty_Days.gfm", "2");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->SlotText(256), "未算定");
  EXPECT_EQ(rows[0]->SlotText(257), "未算定");
}

// A trial without an estimate shows empty estimate and day columns, not
// those of the trial above it.
TEST(DesignList, TrialWithoutEstimateLeavesItsColumnEmpty) {
  IchiranJob j(2);
  j.t.c->GetEstyManager()->SetGaisan(1);
  CJoukenGaisan jouken;
  auto* run = new CGaisanRes;
  run->CreateGaisan(0);
  run->GetGaisanHan()->m_pJoukenGaisan = &jouken;
  run->GetJoukenSekou().KindHan = 0;
  run->GetJoukenSekou().AddNorimen("範囲 1", "", "", 35.25, NO_VALUE, NO_VALUE, NO_VALUE, 500, 8000, -1, -1, -1, 20.0,
                                   NO_VALUE, NO_VALUE);
  j.Trial(0)->SetGaisanRes(run);
  run->Keisan(0, 1);
  j.t.c->GetEstyManager()->SetDays(1);
  j.t.c->GetEstyManager()->GetJoukenGaisan().SekisanKijun = 0;
  j.Print();
  const auto rows = j.t.Blocks("PlanAccount10_Esty_Days.gfm", "2");
  ASSERT_EQ(rows.size(), 2u);
  // (8000 + 500) yen × 35.25 m = 299625 yen.
  EXPECT_EQ(rows[0]->SlotText(256), "299,625");
  EXPECT_EQ(rows[1]->SlotText(256), "");
  // 35.25 m at 20 m a day.
  ASSERT_FALSE(rows[0]->SlotText(257).IsEmpty());
  EXPECT_EQ(rows[0]->SlotText(257), j.Trial(0)->GetKoyomiGoukeiMoji(-1));
  EXPECT_EQ(rows[1]->SlotText(257), "");
}

// No trials: nothing is printed.
TEST(DesignList, NoTrialsNothingPrinted) {
  IchiranJob j(0);
  j.Print();
  EXPECT_TRUE(j.t.Names("PlanAccount10.gfm").empty());
}

}  // namespace
