// Chapter 3 of the design-method report read from its page model: the soil
// table and its page break, the N column, strata without constants and the
// strength increase; the SERAC co-ordinates and stratum lines; the planned
// safety factor and the member table; skin friction, bond, spacing, facing
// reduction, drill diameter, loads and the seismic coefficient.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/case/case.h"
#include "core/geometry/shape_array.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/section/load.h"
#include "core/section/soil_props.h"
#include "core/stages/stg1_engine.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/format.h"
#include "platform/core/no_value.h"
#include "platform/core/print_job.h"
#include "tests/core/stability/slope_case.h"
#include "tests/stage/report/stage0_job.h"

namespace {

using stage0_test::Stage0Job;

void AddStrata(Stage0Job& t, int n) {
  for (int i = 0; i < n; ++i) {
    slope_test::Soil soil;
    soil.name = "追加層";
    t.slope.c.Strata()->Add(slope_test::Polygon({{0, 0}, {1, 0}, {1, -1}}, soil));
  }
}

void PrintChapter3(Stage0Job& t, bool second = false) {
  t.Open();
  if (second) {
    t.stage.PrintSekkeiJyouken2();
  } else {
    t.stage.PrintSekkeiJyouken();
  }
  t.job.SetEnd();
  ASSERT_TRUE(t.job.GetErrors().empty()) << t.job.GetErrors()[0].str();
}

// Sixty strata: the row that would end below 1260 twips closes the table
// ("3"), breaks the page and opens it again under a gap ("Gyokan" 5); the
// water's unit weight prints once, in the closing block.
TEST(DesignSoilTable, LongTableRepeatsItsHead) {
  Stage0Job t;
  AddStrata(t, 60);
  PrintChapter3(t);
  const std::vector<std::string> seq = t.Sequence();
  auto close = std::find(seq.begin(), seq.end(), "PlanAccount2.gfm:3");
  ASSERT_NE(close, seq.end());
  ASSERT_GE(seq.end() - close, 5);
  EXPECT_EQ(*(close - 1), "PlanAccount2.gfm:2");
  EXPECT_EQ(*(close + 1), "|");
  EXPECT_EQ(*(close + 2), "Gyokan.gfm:5");
  EXPECT_EQ(*(close + 3), "PlanAccount2.gfm:1");
  EXPECT_EQ(*(close + 4), "PlanAccount2.gfm:2");
  EXPECT_EQ(t.Blocks("PlanAccount2.gfm", "2").size(), 61u);
  auto water = t.Blocks("PlanAccount2.gfm", "4");
  ASSERT_EQ(water.size(), 1u);
  EXPECT_EQ(stage0_test::Trim(water[0]->SlotText(29)), CString(::Format("%.2f", CCase::GetGammaW())));
  // The first stratum of the slope: γt 18, γsat 20, C 10, φ 30°, tan 30° = 0.577350.
  const PlacedBlock* first = t.Blocks("PlanAccount2.gfm", "2")[0];
  EXPECT_EQ(stage0_test::Trim(first->SlotText(21)), "1");
  EXPECT_EQ(first->SlotText(22), "砂質土層");
  EXPECT_EQ(stage0_test::Trim(first->SlotText(24)), "18.00");
  EXPECT_EQ(stage0_test::Trim(first->SlotText(25)), "20.00");
  EXPECT_EQ(stage0_test::Trim(first->SlotText(28)), "0.577350");
}

// The N column when a stratum has an N value; dashes for a stratum without
// constants; the strength-increase table of the strata that use it.
TEST(DesignSoilTable, NColumnDashesAndStrengthIncrease) {
  Stage0Job t;
  AddStrata(t, 1);
  CTisoProp* p0 = t.c->GetBaseTisoProp(0);
  CTisoProp* p1 = t.c->GetBaseTisoProp(1);
  p0->m_tauPTable.m_nValue = 12;
  p1->m_bNoPass = 1;
  p1->m_bUseCoef = 1;
  p1->m_coefK = 2.5;
  p1->m_baseLevel = 10;
  PrintChapter3(t);
  EXPECT_TRUE(t.Blocks("PlanAccount2.gfm", "1").empty());
  ASSERT_EQ(t.Blocks("PlanAccount2.gfm", "5").size(), 1u);
  auto rows = t.Blocks("PlanAccount2.gfm", "6");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(stage0_test::Trim(rows[0]->SlotText(29)), "12");
  for (int slot = 24; slot <= 28; ++slot) EXPECT_EQ(rows[1]->SlotText(slot), "    －") << slot;
  EXPECT_EQ(rows[1]->SlotText(29), "  －");
  EXPECT_EQ(t.Names("PlanAccount2_2.gfm"), (std::vector<std::string>{"12", "13", "14", "15"}));
  const PlacedBlock* inc = t.Blocks("PlanAccount2_2.gfm", "13")[0];
  EXPECT_EQ(stage0_test::Trim(inc->SlotText(21)), "2");
  EXPECT_EQ(stage0_test::Trim(inc->SlotText(24)), "2.50");
  EXPECT_EQ(stage0_test::Trim(inc->SlotText(25)), "10.000");
}

// The planned safety factor: the block of its source ("9" for 0 and 3),
// then the values of the analysis model.
TEST(DesignPlannedFs, SourceAndModel) {
  struct {
    int source, model, quake;
    std::vector<std::string> blocks;
    int slot;
    double fs;
  } cases[] = {
      {3, 0, 0, {"9", "12"}, 35, 1.2},
      {0, 0, 1, {"9", "13"}, 36, 1.0},
      {1, 0, 0, {"10", "12"}, 35, 1.2},
      {2, 1, 1, {"11", "14"}, 35, 1.05},
      {7, 0, 0, {"12"}, 35, 1.2},  // an unknown source: no source block
  };
  for (const auto& k : cases) {
    Stage0Job t;
    CStg1Engine* e = t.c->GetStg1EnginePtr();
    t.c->SetSyuttenFsp(k.source);
    e->Model = k.model;
    e->Quake = k.quake;
    e->PFs[0] = 1.2;
    e->PFs[1] = 1.0;
    e->PFs[2] = 1.05;
    PrintChapter3(t);
    std::vector<std::string> got;
    for (const std::string& b : t.Names("PlanAccount2.gfm"))
      if (b != "0" && b != "1" && b != "2" && b != "3" && b != "4") got.push_back(b);
    EXPECT_EQ(got, k.blocks) << k.source << k.model;
    // At the Fs decimals (three) as on every other page of the report.
    EXPECT_EQ(stage0_test::Trim(t.stage.GetPrintValue(k.slot)), CString(::Format("%.3f", k.fs))) << k.source;
  }
}

// The member table: head and row by the shear check and the earthquake
// values (shown only for a permanent slope checked for earthquakes); the
// corrosion allowance of the first spec; SERAC its own line.
TEST(DesignMembers, TableByShearAndEarthquake) {
  struct {
    int koho, sendan, quake, model;
    std::vector<std::string> blocks;
  } cases[] = {
      {0, 0, 0, 0, {"0", "2", "5", "6"}},
      {0, 0, 1, 0, {"0", "2", "5", "7", "13"}},
      {0, 1, 1, 0, {"0", "2", "9", "11", "13"}},
      {0, 1, 0, 0, {"0", "2", "9", "10"}},
      {0, 0, 1, 1, {"0", "2", "5", "6"}},  // temporary: no earthquake values
      {3, 0, 0, 0, {"0", "3", "5", "6"}},
  };
  for (const auto& k : cases) {
    Stage0Job t;
    t.c->SetKohoType(k.koho);
    t.c->GetStg2EnginePtr()->TypeSendan = k.sendan;
    t.c->GetStg1EnginePtr()->Quake = k.quake;
    t.c->GetStg1EnginePtr()->Model = k.model;
    t.pattern->GetKikakuPacPtr(0)->UseFushoku = 1;
    t.pattern->GetKikakuPacPtr(0)->Zai.m_dFushokuSiro = 1.0;
    PrintChapter3(t);
    EXPECT_EQ(t.Names("PlanAccount3.gfm"), k.blocks) << k.koho << k.sendan << k.quake << k.model;
    const PlacedBlock* row = t.Blocks("PlanAccount3.gfm", k.blocks[3].c_str())[0];
    // The corroded bar of the fixture: d 23 mm, As 4.155; σsa, τsa of the
    // model (400, 100 permanent; 600, 150 temporary and earthquake).
    EXPECT_EQ(stage0_test::Trim(row->SlotText(44)), "23.0");
    EXPECT_EQ(stage0_test::Trim(row->SlotText(46)), k.model == 1 ? "600.0" : "400.0");
    if (k.quake && k.model == 0) {
      EXPECT_EQ(row->SlotText(48), "(600.0)");
      if (k.sendan == 0) {
        EXPECT_EQ(row->SlotText(49), "(150.0)");
      }
    }
  }
}

// SERAC: the co-ordinate list and the stratum lines follow the soil
// constants; five lines (an empty one between them is skipped) print one
// table of four ("10"-"12") and one of one ("1"-"3").
TEST(DesignSection, SeracCoordinatesAndStratumLines) {
  Stage0Job t;
  t.c->SetKohoType(3);
  CShapeArray* lines = t.c->GetSpArray(2);
  for (int i = 0; i < 6; ++i) {
    t.c->AddShape(2, ::Format("線%d", i + 1));
    CShape* l = lines->GetAt(lines->GetSize() - 1);
    if (i != 2) slope_test::SetPoints(l, {{1.2345, 5.0 - i}, {30, 4.0 - i}});
  }
  PrintChapter3(t);
  // Two points a line: two rows a table.
  EXPECT_EQ(t.Names("PlanAccount2_3.gfm"),
            (std::vector<std::string>{"0", "10", "11", "11", "12", "0", "1", "2", "2", "3"}));
  const PlacedBlock* four = t.Blocks("PlanAccount2_3.gfm", "10")[0];
  EXPECT_EQ(four->SlotText(1), "線1");
  EXPECT_EQ(four->SlotText(7), "線4");  // the empty third line is skipped
  EXPECT_EQ(stage0_test::Trim(t.Blocks("PlanAccount2_3.gfm", "11")[0]->SlotText(2)), "1.234");  // cut, not rounded
  EXPECT_EQ(t.Blocks("PlanAccount2_3.gfm", "1")[0]->SlotText(1), "線6");
  // The co-ordinate list before them, closed by the stage-1 form's foot.
  EXPECT_FALSE(t.Blocks("PlanAccount2_2.gfm", "0").empty());
  EXPECT_FALSE(t.Blocks("PlanAccount2_2.gfm", "1").empty());
  EXPECT_EQ(t.Blocks("st0_Zahyo.gfm", "2").size(), 1u);
}

}  // namespace
