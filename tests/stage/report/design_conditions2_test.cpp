// The second half of chapter 3 of the design-method report read from its
// page model: blocks by method type and by the sources the person chose,
// the SERAC spacing sentence, the τp table, the loads in their order (the
// temporary tables without a stale state label) and the seismic coefficient.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/section/load.h"
#include "core/section/soil_props.h"
#include "core/stages/stg1_engine.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/no_value.h"
#include "platform/core/print_job.h"
#include "tests/core/stability/slope_case.h"
#include "tests/stage/report/stage0_job.h"

namespace {

using stage0_test::Stage0Job;

// A distributed load 2-8 m of 10 kN/m2 (not added to S) and a concentrated
// load of 20 kN/m at 5 m, acting in every state; the second is returned.
CSpKaju* AddDesignLoads(Stage0Job& t) {
  CSpKaju* spread = t.slope.c.AddLoad();
  spread->m_x1 = 2;
  spread->m_x2 = 8;
  spread->m_q1 = spread->m_q2 = 10;
  spread->m_bAddS = 0;
  CSpKaju* point = t.slope.c.AddLoad();
  point->m_type = CSpKaju::TYPE_SYUTYU;
  point->m_x1 = 5;
  point->m_q1 = 20;
  return point;
}

void PrintConditions2(Stage0Job& t) {
  t.Open();
  t.stage.PrintSekkeiJyouken2();
  t.job.SetEnd();
  ASSERT_TRUE(t.job.GetErrors().empty()) << t.job.GetErrors()[0].str();
}

// Spacing and facing-reduction blocks by method type; the pull-out type 1
// and the power net print "1" after the allowable-force block, no μ.
TEST(DesignConditions2, BlocksByMethod) {
  struct {
    int koho, hikinuki;
    double spacing;
    std::vector<std::string> haiti, myu;
  } cases[] = {
      {0, 0, 1.5, {"0"}, {"0", "2", "5"}},   {0, 0, 1.6, {"1"}, {"0", "2", "5"}},
      {1, 0, 1.5, {"4"}, {"0", "2", "5"}},   {2, 0, 1.5, {"0"}, {"0", "2", "6"}},
      {5, 0, 1.5, {"3"}, {"0", "2", "7"}},   {6, 0, 1.5, {}, {"0", "2"}},
      {8, 0, 1.5, {"5"}, {"0", "2", "8"}},   {9, 0, 1.5, {"6"}, {"0", "1", "12"}},
      {10, 0, 1.5, {"7"}, {"0", "2", "9"}},  {11, 0, 1.5, {"8"}, {"0", "2", "10"}},
      {14, 0, 1.5, {"11"}, {"0", "2", "5"}}, {0, 1, 1.5, {"0"}, {"0", "1", "11"}},
  };
  for (const auto& k : cases) {
    Stage0Job t;
    t.c->SetKohoType(k.koho);
    t.c->GetStg2EnginePtr()->SetHikinukiType(k.hikinuki);
    t.pattern->SetSuiheiKankaku(k.spacing);
    t.pattern->SetTateKankaku(1.2);
    PrintConditions2(t);
    EXPECT_EQ(t.Names("PlanAccount5Haiti.gfm"), k.haiti) << k.koho << " " << k.spacing;
    EXPECT_EQ(t.Names("PlanAccount6.gfm"), k.myu) << k.koho;
    if (!k.haiti.empty()) {
      EXPECT_EQ(stage0_test::Trim(t.stage.GetPrintValue(66)), "1.20");
    }
  }
}

// SERAC states its spacing as a sentence: rows at 1.8 m beside rows at
// another spacing give the mixed sentence with the vertical spacing.
TEST(DesignConditions2, SeracSpacingSentence) {
  struct {
    double first;
    const char* text;
  } cases[] = {
      {1.8, "水平間隔0.90m(及び縦間隔1.50m×水平間隔1.80m)とする。"},
      {0.9, "水平間隔0.90mとする。"},
  };
  for (const auto& k : cases) {
    Stage0Job t;
    t.c->SetKohoType(3);
    t.pattern->SetTateKankaku(1.5);
    t.pattern->SetSuiheiKankaku(0.9);
    for (int i = 0; i < t.pattern->GetSize(); ++i) t.pattern->GetHokyozaiPtr(i)->SetSuiheiKankaku(0.9);
    t.pattern->GetHokyozaiPtr(0)->SetSuiheiKankaku(k.first);
    PrintConditions2(t);
    auto block = t.Blocks("PlanAccount5Haiti.gfm", "2");
    ASSERT_EQ(block.size(), 1u);
    EXPECT_EQ(block[0]->SlotText(67), k.text);
  }
}

// Skin friction: the block of the method and of the source, Fsa with the
// earthquake value in brackets, one τp row a stratum under the rule "9"
// (placed without advancing) and the note of a reduced τp.
TEST(DesignConditions2, SkinFrictionAndBond) {
  struct {
    int koho, source, quake, bond;
    std::vector<std::string> blocks;
    const char* bondBlock;
  } cases[] = {
      {0, 0, 0, 0, {"0", "2", "6", "7", "9", "10", "11"}, "0"},
      {7, 3, 1, 2, {"1", "5", "6", "8", "9", "10", "11"}, "3"},
      {0, 9, 0, 3, {"0", "6", "7", "9", "10", "11"}, "2"},
      {0, 1, 0, 4, {"0", "3", "6", "7", "9", "10", "11"}, "0"},
  };
  for (const auto& k : cases) {
    Stage0Job t;
    t.c->SetKohoType(k.koho);
    t.c->SetSyuttenTauP(k.source);
    t.c->SetSyuttenTauC(k.bond);
    t.c->GetStg1EnginePtr()->Quake = k.quake;
    PrintConditions2(t);
    EXPECT_EQ(t.Names("PlanAccount4.gfm"), k.blocks) << k.koho << k.source;
    // The fixture's Fsa: 2.0 normal, 1.5 earthquake; τp 0.1 N/mm2.
    EXPECT_EQ(stage0_test::Trim(t.stage.GetPrintValue(51)), "2.00");
    if (k.quake) {
      EXPECT_EQ(t.stage.GetPrintValue(52), "(1.50)");
    }
    const PlacedBlock* row = t.Blocks("PlanAccount4.gfm", "10")[0];
    EXPECT_EQ(row->SlotText(54), "砂質土層");
    EXPECT_EQ(stage0_test::Trim(row->SlotText(53)), "0.100");
    const std::vector<std::string> bond = t.Names("PlanAccount5.gfm");
    ASSERT_EQ(bond.size(), 3u);
    EXPECT_EQ(bond[0], k.bondBlock);
    EXPECT_EQ(bond[1], k.quake ? "5" : "4");
    // τc 1.6 normal, 2.4 earthquake; λ 0.8.
    EXPECT_EQ(stage0_test::Trim(t.stage.GetPrintValue(62)), "1.6");
    if (k.quake) {
      EXPECT_EQ(stage0_test::Trim(t.stage.GetPrintValue(63)), "2.4");
    }
    EXPECT_EQ(stage0_test::Trim(t.stage.GetPrintValue(64)), "0.8");
  }
}

// The drill diameter: head and source blocks, the HALU form, the value of
// the first spec or the entered one.
TEST(DesignConditions2, DrillDiameterBySource) {
  struct {
    int source, select;
    std::vector<std::string> seq;
    const char* value;
  } cases[] = {
      {0, 0, {"PlanAccount7.gfm:0", "PlanAccount7.gfm:2", "PlanAccount7.gfm:6"}, "65.0"},
      {1, 1, {"PlanAccount7.gfm:0", "PlanAccount7.gfm:3", "PlanAccount7.gfm:6"}, "90.0"},
      {3, 0, {"PlanAccount7.gfm:0", "PlanAccount7.gfm:4", "PlanAccount7.gfm:6"}, "65.0"},
      {4, 0, {"PlanAccount7.gfm:0", "PlanAccount7.gfm:1", "PlanAccount7.gfm:6"}, "65.0"},
      {5, 0, {"PlanAccount7.gfm:5", "PlanAccount7.gfm:6"}, "65.0"},
      {6, 0, {"PlanAccount7_2.gfm:0", "PlanAccount7_2.gfm:1", "PlanAccount7.gfm:6"}, "65.0"},
      {8, 0, {"PlanAccount7.gfm:6"}, "65.0"},
  };
  for (const auto& k : cases) {
    Stage0Job t;
    t.c->SetSyuttenD(k.source);
    CStg2Engine* e = t.c->GetStg2EnginePtr();
    e->SetSakukouSelect(k.select);
    e->SetSakukouVal(90);
    t.pattern->GetKikakuPacPtr(0)->Kei.m_dSakkou = 65;
    PrintConditions2(t);
    std::vector<std::string> got;
    for (const std::string& s : t.Sequence())
      if (s.rfind("PlanAccount7", 0) == 0) got.push_back(s);
    EXPECT_EQ(got, k.seq) << k.source;
    EXPECT_EQ(stage0_test::Trim(t.stage.GetPrintValue(71)), k.value) << k.source;
  }
}

// Loads: one head for the section, then distributed normal, distributed
// earthquake, concentrated normal, concentrated earthquake; a temporary
// slope prints its two tables with an empty state label although the slot
// held an earlier table's label.
TEST(DesignLoads, TablesInOrderAndTemporaryLabel) {
  {
    Stage0Job t;
    t.c->GetStg1EnginePtr()->Quake = 1;
    CSpKaju* point = AddDesignLoads(t);
    point->m_dirType = 3;
    point->m_angle = 30;
    PrintConditions2(t);
    std::vector<std::string> got;
    for (const std::string& s : t.Sequence())
      if (s.rfind("PlanAccount7.gfm:", 0) == 0 && s != "PlanAccount7.gfm:0" && s != "PlanAccount7.gfm:2" &&
          s != "PlanAccount7.gfm:6" && s != "PlanAccount7.gfm:14" && s != "PlanAccount7.gfm:15")
        got.push_back(s.substr(17));
    EXPECT_EQ(got, (std::vector<std::string>{"7", "8", "9", "10", "8", "9", "10", "11", "12", "13", "11", "12", "13"}));
    auto heads = t.Blocks("PlanAccount7.gfm", "8");
    auto heads2 = t.Blocks("PlanAccount7.gfm", "11");
    ASSERT_EQ(heads.size(), 2u);
    ASSERT_EQ(heads2.size(), 2u);
    EXPECT_EQ(heads[0]->SlotText(80), "(常時)");
    EXPECT_EQ(heads[1]->SlotText(80), "(地震時)");
    EXPECT_EQ(heads2[1]->SlotText(80), "(地震時)");
    const PlacedBlock* row = t.Blocks("PlanAccount7.gfm", "9")[0];
    EXPECT_EQ(stage0_test::Trim(row->SlotText(83)), "8.000");
    EXPECT_EQ(row->SlotText(86), "○");
    EXPECT_EQ(row->SlotText(87), "－");
    EXPECT_EQ(t.Blocks("PlanAccount7.gfm", "12")[0]->SlotText(88), "30.0°");
  }
  {
    Stage0Job t;
    t.c->GetStg1EnginePtr()->Quake = 1;
    t.c->GetStg1EnginePtr()->Model = 1;  // temporary
    AddDesignLoads(t)->m_dirType = 2;
    t.Open();
    t.stage.GetPrintValues()->SetAt(80, "(常時)");  // left by an earlier table
    t.stage.PrintSekkeiJyouken2();
    t.job.SetEnd();
    EXPECT_EQ(t.Blocks("PlanAccount7.gfm", "7").size(), 1u);
    auto heads = t.Blocks("PlanAccount7.gfm", "8");
    auto heads2 = t.Blocks("PlanAccount7.gfm", "11");
    ASSERT_EQ(heads.size(), 1u);
    ASSERT_EQ(heads2.size(), 1u);
    EXPECT_EQ(heads[0]->SlotText(80), "");
    EXPECT_EQ(heads2[0]->SlotText(80), "");
    EXPECT_EQ(t.Blocks("PlanAccount7.gfm", "12")[0]->SlotText(88), "左方向 ");
  }
}

// No load acting in a model: PrintKaju prints nothing and keeps the count.
TEST(DesignLoads, NoLoadNoTable) {
  Stage0Job t;
  CSpKaju* spread = t.slope.c.AddLoad();
  spread->m_x1 = 2;
  spread->m_x2 = 8;
  spread->m_q1 = spread->m_q2 = 10;
  spread->m_bCase[1] = 0;
  t.Open();
  int count = 0;
  t.stage.PrintKaju(1, 1, count);  // not acting in the earthquake
  t.stage.PrintKaju(0, 0, count);  // no concentrated load
  EXPECT_EQ(count, 0);
  t.stage.PrintKaju(0, 1, count);
  t.stage.PrintKaju(0, 1, count);
  t.job.SetEnd();
  EXPECT_EQ(count, 2);
  EXPECT_EQ(t.Blocks("PlanAccount7.gfm", "7").size(), 1u);  // the section head once
}

// The seismic coefficient: from the regional coefficient ("14") or entered
// ("15"); nothing for a temporary slope.
TEST(DesignConditions2, SeismicCoefficient) {
  for (int map : {1, 0}) {
    Stage0Job t;
    CStg1Engine* e = t.c->GetStg1EnginePtr();
    e->Quake = 1;
    e->KhFromMap = map;
    e->Kh = 0.15;
    PrintConditions2(t);
    auto block = t.Blocks("PlanAccount7.gfm", map ? "14" : "15");
    ASSERT_EQ(block.size(), 1u) << map;
    EXPECT_NE(block[0]->SlotText(93).Find("0.15"), -1) << block[0]->SlotText(93).str();
  }
  Stage0Job t;
  t.c->GetStg1EnginePtr()->Quake = 1;
  t.c->GetStg1EnginePtr()->Model = 1;
  PrintConditions2(t);
  EXPECT_TRUE(t.Blocks("PlanAccount7.gfm", "14").empty());
  EXPECT_TRUE(t.Blocks("PlanAccount7.gfm", "15").empty());
}

// No stage-3 arrangement: the spacing and drill values are blank, nothing
// fails.
TEST(DesignConditions2, NoArrangementPrintsBlanks) {
  Stage0Job t;
  t.c->SetHkPattern(nullptr, true);
  PrintConditions2(t);
  EXPECT_EQ(t.stage.GetPrintValue(66), "");
  EXPECT_EQ(t.stage.GetPrintValue(71), "");
}

}  // namespace

namespace {

// Sixty strata: the τp table closes ("11"), breaks the page, opens under a
// gap with its continued head ("12") and the rule placed without advancing
// ("9"), then goes on.
TEST(DesignConditions2, FrictionTableBreaksItsPage) {
  stage0_test::Stage0Job t;
  for (int i = 0; i < 60; ++i) t.slope.c.Strata()->Add(slope_test::Polygon({{0, 0}, {1, 0}, {1, -1}}, slope_test::Soil()));
  t.Open();
  t.stage.PrintSekkeiJyouken2();
  t.job.SetEnd();
  std::vector<std::string> seq;
  for (const std::string& s : t.Sequence())
    if (s == "|" || s.rfind("PlanAccount4.gfm:", 0) == 0 || s.rfind("Gyokan.gfm:", 0) == 0) seq.push_back(s);
  auto close = std::find(seq.begin(), seq.end(), "PlanAccount4.gfm:11");
  ASSERT_NE(close, seq.end());
  ASSERT_GE(seq.end() - close, 6);
  EXPECT_EQ(std::vector<std::string>(close - 1, close + 6),
            (std::vector<std::string>{"PlanAccount4.gfm:10", "PlanAccount4.gfm:11", "|", "Gyokan.gfm:5",
                                      "PlanAccount4.gfm:12", "PlanAccount4.gfm:9", "PlanAccount4.gfm:10"}));
  EXPECT_EQ(t.Blocks("PlanAccount4.gfm", "10").size(), 61u);
  EXPECT_EQ(t.Blocks("PlanAccount4.gfm", "13").size(), 0u);  // no reduced τp
}

}  // namespace
