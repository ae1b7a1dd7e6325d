// The rock-bolt estimate run: the steel check, the summary header, the steps
// under their switches, the whole-estimate rate and the closing rows.
#include <gtest/gtest.h>

#include "estimate/calc/gaisan_calculators.h"
#include "tests/estimate/rock_bolt_fixture.h"

using namespace rbtest;

// Drives the rock-bolt estimate through Keisan and reads back the total, the summary rows and the
// error flags. Each test sets the job conditions and tables on a fresh RockBolt and adds its tiers
// before the run, because Keisan works from what is set at that moment. Its first argument decides
// whether rows are made, and a total of -1 means that none was computed.
TEST(RockBoltRun, MadeForStandardTwo) {
  auto g = MakeGaisan(2);
  EXPECT_NE(dynamic_cast<CGaisanRockBolt*>(g.get()), nullptr);
  EXPECT_TRUE(g->IsBuilt());
}

TEST(RockBoltRun, FirstConditionLineByMachine) {
  for (int m = 0; m <= 6; ++m) {
    RockBolt r;
    r.j.KikaiRockBolt = m;
    r.AddTier(3.0, 0, 2.0);
    r.calc.Keisan(0, 0);
    EXPECT_EQ(r.calc.m_Soukatu.Jouken1.str(), m <= 1 ? "孔壁が自立する、ロープ足場" : "孔壁が自立する") << m;
    EXPECT_EQ(r.calc.m_Soukatu.Title.str(), "ロックボルト工 総括表（施工10m当たり）");
    EXPECT_EQ(r.calc.m_Soukatu.Label.str(), "ロックボルト工積算資料");
    EXPECT_EQ(r.calc.m_Soukatu.GetSize(), 0);  // no rows without makeRows
  }
}

// Steel type, wall and machine decide together: type 1 runs on machine 4 with wall 1, but not on
// machine 5 with the same wall.
TEST(RockBoltRun, SteelCheckStopsWithoutTotalRowsOrFlags) {
  struct {
    const char* label;
    int machine, wall, type;
    bool runs;
  } cases[] = {
      {"standard bar, self-standing", 2, 0, 0, true},
      {"self-drilling, self-standing", 2, 0, 1, false},
      {"self-drilling, boring machine", 5, 1, 1, false},
      {"standard bar, wall not self-standing, crawler", 2, 1, 0, false},
      {"standard bar, wall not self-standing, boring", 6, 1, 0, true},
      {"self-drilling, wall not self-standing, crane", 4, 1, 1, true},
      {"other steel", 2, 0, 2, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    RockBolt r;
    r.j.KikaiRockBolt = c.machine;
    r.j.Koukabe = c.wall;
    // The -1 price is a probe: a FlagCount of 0 below shows that the steel check stopped the run
    // before any labour was priced.
    r.tanka.RoumuTanka[0] = -1;  // a run raises flag 53
    r.AddTier(3.0, 0, 2.0, c.type);
    r.calc.m_Soukatu.Goukei = 777;  // a previous run's total
    r.calc.Keisan(1, 0);
    if (c.runs) {
      EXPECT_GT(r.calc.GetGoukei(), 0);
      // Self-drilling steel can pass the check and still has no insertion row.
      EXPECT_EQ(Row(r.calc.m_Soukatu, "鋼材挿入工") != nullptr, c.type == 0);
    } else {
      EXPECT_EQ(r.calc.GetGoukei(), -1);
      EXPECT_EQ(r.calc.m_Soukatu.GetSize(), 0);
      EXPECT_EQ(r.FlagCount(), 0);
    }
  }
}

TEST(RockBoltRun, SummaryRowsInOrderAndTheTotal) {
  RockBolt r;
  r.j.KikaiRockBolt = 5;
  r.j.IsSiken = r.j.IsKikai = r.j.IsIsetu = r.j.IsAsiba = 1;
  r.j.IsetuKyori = 20.0;
  r.j.AsibaKeisan = 0;
  r.j.AsibaMenseki = 2.0;
  r.j.SpacerPitch = 1.0;
  r.buga.ZentaiZatuhi = 5;
  r.AddTier(3.0, 0, 2.0);
  r.calc.Keisan(1, 0);
  const CUtiwake& s = r.calc.m_Soukatu;
  // The light boring machine has no machine assembly.
  const char* order[] = {"削孔工",   "鋼材挿入工", "鋼材材料", "注入打設工",             "頭部締付工", "頭部処理工",
                         "確認試験", "ボーリングマシン移設工", "足場工", "諸雑費", "　　　　計"};
  std::string names;
  for (int i = 0; i < s.GetSize(); ++i) names += s.GetAt(i)->Meisyou.str() + " ";
  // ASSERT, because the loops below index rows 0 to 10; the collected names show which row is
  // extra or absent.
  ASSERT_EQ(s.GetSize(), 11) << names;
  long long S = 0;
  for (int i = 0; i < 11; ++i) {
    EXPECT_EQ(s.GetAt(i)->Meisyou.str(), order[i]);
    // Rows 0 to 8 are the works; row 9 is the miscellaneous cost and row 10 the total, so neither
    // belongs in the base of the 5 %.
    if (i < 9) S += s.GetAt(i)->Kingaku;
  }
  // Insertion and materials share item 1, and 6 is skipped because it belongs to the machine
  // assembly.
  const int items[] = {0, 1, 1, 2, 3, 4, 5, 7, 8, 9, 10};
  for (int i = 0; i < 11; ++i) EXPECT_EQ(s.GetAt(i)->Koumoku, items[i]) << i;
  // G = S + floor(S x 5 / 100), no settings: no rounding of the total
  const int G = static_cast<int>(S + S * 5 / 100);
  EXPECT_EQ(r.calc.GetGoukei(), G);
  EXPECT_EQ(s.GetAt(9)->Kingaku, G - S);
  EXPECT_EQ(s.GetAt(9)->Bikou[0].str(), "工事費全体の5％");
  EXPECT_EQ(s.GetAt(10)->Kingaku, G);
  // the same total without rows
  RockBolt again;
  again.j = r.j;
  again.buga = r.buga;
  // The tiers are not part of j or buga, so they are added again.
  again.AddTier(3.0, 0, 2.0);
  again.calc.Keisan(0, 0);
  EXPECT_EQ(again.calc.GetGoukei(), G);
}

TEST(RockBoltRun, RelocationOnlyForBoringMachinesAndNoTiers) {
  RockBolt r;
  r.j.KikaiRockBolt = 2;
  r.j.IsIsetu = 1;
  r.j.IsetuKyori = 20.0;
  r.calc.Keisan(1, 0);
  EXPECT_EQ(Row(r.calc.m_Soukatu, "ボーリングマシン移設工"), nullptr);
  EXPECT_EQ(Row(r.calc.m_Soukatu, "鋼材挿入工"), nullptr);  // no tiers: nothing to insert
  // A run without tiers still completes, so its total is not the -1 of a stopped run.
  EXPECT_GE(r.calc.GetGoukei(), 0);
}

TEST(RockBoltRun, UnlinkedTablesLeaveTheTotalUncomputed) {
  RockBolt r;
  r.calc.m_pTanka = nullptr;
  r.calc.Keisan(1, 0);
  EXPECT_EQ(r.calc.GetGoukei(), -1);
}
