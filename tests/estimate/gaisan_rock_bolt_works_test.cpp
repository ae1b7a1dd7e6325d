// The rock-bolt work items after the drilling, worked by hand from the
// factory tables (no settings: totals are not rounded).
#include <gtest/gtest.h>

#include <cmath>

#include "tests/estimate/rock_bolt_fixture.h"

using namespace rbtest;

TEST(RockBoltWorks, InsertionLengthClassesTakeTheLowerClassOnABoundary) {
  struct {
    double L, days;  // days per 100 bars = the 世話役 quantity (crew 1), rope scaffold
  } cases[] = {
      {2.0, 1.111},    // 100 / 90
      {2.001, 1.667},  // 100 / 60
      {3.0, 1.667},
      {3.001, 2.5},    // 100 / 40
      {4.0, 2.5},
      {4.001, 3.333},  // 100 / 30
      {8.0, 3.333},
      {8.5, 3.333},    // 100 / 30, the last class
  };
  for (const auto& c : cases) {
    RockBolt r;
    r.AddTier(c.L, 0, 2.0);
    r.calc.KeisanSounyuu(1);
    const CUtiwake& tier = Row(r.calc.m_Soukatu, "鋼材挿入工")->Utiwake.GetAt(0)->Utiwake;
    EXPECT_DOUBLE_EQ(Row(tier, "世話役")->Suuryou, c.days) << c.L;
  }
}

TEST(RockBoltWorks, InsertionAmount) {
  RockBolt r;
  r.AddTier(2.0, 0, 2.0);
  // D = 1.111; 世話役 1.111 x 24600 = 27330.6 -> 27330; 法面工 2.222 x 26800 = 59549.6 -> 59549;
  // 特殊作業員 1.111 x 24200 = 26886.2 -> 26886; 普通作業員 none. 113765 per 100 -> 1137 a bar;
  // 5 bars per 10 m -> 5685
  EXPECT_EQ(r.calc.KeisanSounyuu(1), 5685);
  const CKoujihiData* s = Row(r.calc.m_Soukatu, "鋼材挿入工");
  EXPECT_EQ(s->Utiwake.GetAt(0)->Tanka, 1137);
  EXPECT_EQ(Row(s->Utiwake.GetAt(0)->Utiwake, "　　　　計")->Kingaku, 113765);
  EXPECT_EQ(Row(s->Utiwake.GetAt(0)->Utiwake, "普通作業員"), nullptr);
}

TEST(RockBoltWorks, MaterialsSteelAndSpacerPitch) {
  RockBolt r;
  r.j.SpacerPitch = NO_VALUE;
  r.AddTier(2.0, 0, 2.0);  // bar length 2.5 m
  CKouzai* k = r.q.GetKouzaiEntry(0);
  k->Kouzai.SetData("異形棒鋼", "D25", "m", 1000, 1.0);
  // steel 2.5 / 1.0 x 100 = 250 m x 1000 = 250000; the other materials are not used (price 0)
  // 250000 per 100 -> 2500 a bar -> 5 bars: 12500
  EXPECT_EQ(r.calc.KeisanZairyou(1), 12500);
  EXPECT_EQ(r.Flagged(117), 1);  // no spacer pitch
  const CKoujihiData* s = Row(r.calc.m_Soukatu, "鋼材材料");
  EXPECT_EQ(s->Kikaku[0].str(), "異形棒鋼");
  EXPECT_EQ(s->Kikaku[1].str(), "D25、総本数 = 5.000本");
  const CUtiwake& tier = s->Utiwake.GetAt(0)->Utiwake;
  EXPECT_DOUBLE_EQ(Row(tier, "異形棒鋼")->Suuryou, 250.0);
  EXPECT_EQ(Row(tier, "諸雑費")->Bikou[0].str(), "材料費の0％");
}

TEST(RockBoltWorks, GroutingOneRowPerSoilClassDrilled) {
  RockBolt r;
  r.AddTier(3.0, 3, 2.0);
  r.AddTier(3.0, 4, 2.0);
  // rope scaffold: 0.4 m3 a day -> D = 2.5; crew 1, 1, 1, 1:
  //   61500 + 67000 + 60500 + 52750 = 241750
  // mixer 2150 x 2.5 = 5375; pump 2690 x 2.5 = 6725; water pump 324 x 2.5 = 810;
  // generator: 13 x 0.17 x 7 = 15.47 l x 115 = 1779.05 -> 1779, rental 1.2 x 1600 = 1920, a day 3699,
  //   x 2.5 = 9247.5 -> 9247; tank 342 x 2.5 = 855 -> machines 23012
  // soft rock factor 2.5: material 28536 x 2.5 = 71340; misc 3 % of labour only: 7252.5 -> 7252
  // T = 241750 + 23012 + 71340 + 7252 = 343354 a m3
  // V = 0.065^2 x pi / 4 x 3.0 x 5 = 0.04977 -> 0.050 m3; 343354 x 0.05 = 17167.7 -> 17167 per class
  EXPECT_EQ(r.calc.KeisanTyuunyuu(1), 2 * 17167);
  const CUtiwake& s = r.calc.m_Soukatu;
  ASSERT_EQ(s.GetSize(), 2);
  EXPECT_EQ(s.GetAt(0)->Kikaku[0].str(), "軟岩、削孔長合計 = 15.000m");
  EXPECT_EQ(s.GetAt(1)->Kikaku[0].str().substr(0, 6), "硬岩");
  EXPECT_EQ(s.GetAt(0)->Tanka, 343354);
  const CUtiwake& t = s.GetAt(0)->Utiwake;
  EXPECT_EQ(Row(t, "諸雑費")->Kingaku, 7252);
  EXPECT_EQ(Row(t, "注入材料")->Bikou[0].str(), "割増係数 2.5");
  const CKoujihiData* gene = Row(t, "発動発電機運転");
  EXPECT_EQ(gene->Tanka, 3699);
  EXPECT_EQ(gene->Utiwake.Title.str(), "発動発電機運転１日当たり単価表");
  EXPECT_NE(Row(gene->Utiwake, "　　　計"), nullptr);
}

TEST(RockBoltWorks, TighteningWithTheRealRate) {
  EXPECT_DOUBLE_EQ(CBugaRockBolt().GetZappiSimetuke(0), 2.5);
  EXPECT_DOUBLE_EQ(CBugaRockBolt().GetZappiSimetuke(2), 0.0);
  EXPECT_DOUBLE_EQ(CBugaRockBolt().GetZappiSimetuke(-1), 0.0);
  RockBolt r;
  r.AddTier(2.0, 0, 2.0);
  // 30 bars a day -> D = 3.333; crew 1, 2, none, 1:
  //   3.333 x 24600 = 81991.8 -> 81991; 6.666 x 26800 = 178648.8 -> 178648; 3.333 x 21100 = 70326.3 -> 70326
  //   330965; misc 2.5 %: 8274.125 -> 8274; 339239 per 100 -> 3392 a bar; 5 bars -> 16960
  EXPECT_EQ(r.calc.KeisanSimetuke(1), 16960);
  const CKoujihiData* row = Row(r.calc.m_Soukatu, "頭部締付工");
  EXPECT_EQ(Row(row->Utiwake, "諸雑費")->Bikou[0].str(), "労務費の2.5％");
  EXPECT_EQ(row->Utiwake.Title.str(), "頭部締付工100本当たり単価表");
  EXPECT_EQ(row->Koumoku, 3);
}

TEST(RockBoltWorks, TestsCountRaisedToTheMinimum) {
  RockBolt r;
  r.AddTier(2.0, 0, 0.25);  // 40 bars per 10 m
  r.calc.KeisanSiken(1);
  // 3 % of 40 = 1.2, raised to the minimum 3
  EXPECT_DOUBLE_EQ(Row(r.calc.m_Soukatu, "確認試験")->Suuryou, 3.0);
  RockBolt none;  // no tiers: still the minimum
  none.calc.KeisanSiken(1);
  EXPECT_DOUBLE_EQ(Row(none.calc.m_Soukatu, "確認試験")->Suuryou, 3.0);
  RockBolt unset;
  unset.buga.SikenMaxRitu = -1;
  EXPECT_EQ(unset.calc.KeisanSiken(0), 0);
  EXPECT_EQ(unset.Flagged(42), 1);
}

TEST(RockBoltWorks, MachineAssembly) {
  RockBolt r;
  r.j.KikaiRockBolt = 3;
  // 特殊作業員 1.2 x 24200 = 29040; crane 0.9 x 48000 = 43200; misc 9 % of labour 2613.6 -> 2613
  EXPECT_EQ(r.calc.KeisanKikai(1), 29040 + 43200 + 2613);
  EXPECT_EQ(Row(r.calc.m_Soukatu, "機械分解組立工")->Koumoku, 6);
  RockBolt hung;
  hung.j.KikaiRockBolt = 4;
  hung.j.SakkoukiType = 1;  // "吊下げ式"
  hung.tanka.KikaiTanka[42] = -1;
  EXPECT_EQ(hung.calc.KeisanKikai(1), 0);
  EXPECT_EQ(hung.calc.m_Soukatu.GetSize(), 0);
  EXPECT_EQ(hung.FlagCount(), 0);
}

TEST(RockBoltWorks, RelocationPerTenMetres) {
  RockBolt r;
  r.j.KikaiRockBolt = 5;
  r.j.IsetuKyori = 20.0;
  for (int i = 0; i < 3; ++i) r.AddTier(3.0, 0, 2.0);
  // W = 3.2 days per 10: 世話役 3.2 x 24600 = 78720; 特殊作業員 3.2 x 24200 = 77440; 普通作業員 6.4 x 21100 = 135040
  // crane 4.9 t 2.9 x 41000 = 118900; 410100 per 10 -> 41010; (3 + 1) x 10 / 20 = 2.0 -> 82020
  EXPECT_EQ(r.calc.KeisanIsetu(1), 82020);
  const CKoujihiData* row = Row(r.calc.m_Soukatu, "ボーリングマシン移設工");
  EXPECT_DOUBLE_EQ(row->Suuryou, 2.0);
  EXPECT_EQ(row->Kikaku[0].str(), "実施施工延長 20.0m 毎");
  EXPECT_EQ(Row(row->Utiwake, "法面工"), nullptr);
}

TEST(RockBoltWorks, BadInputPricesNothing) {
  for (double interval : {0.0, NO_VALUE, -5.0}) {
    RockBolt r;
    r.j.IsetuKyori = interval;
    r.AddTier(3.0, 0, 2.0);
    EXPECT_EQ(r.calc.KeisanIsetu(1), 0) << interval;
    EXPECT_TRUE(std::isfinite(Row(r.calc.m_Soukatu, "ボーリングマシン移設工")->Suuryou));
  }
  for (int height : {-1, 2}) {
    RockBolt r;
    r.j.TuriageTakasa = height;
    r.j.IsetuKyori = 20.0;
    r.calc.KeisanIsetu(0);
    EXPECT_EQ(r.Flagged(80), 1);
  }
  RockBolt scaffold;
  scaffold.j.AsibaKeisan = 0;  // no area per tier: volume not known
  scaffold.AddTier(3.0, 0, 2.0);
  EXPECT_EQ(scaffold.calc.KeisanAsiba(1), 0);
  RockBolt area;
  area.j.AsibaKeisan = 0;
  area.j.AsibaMenseki = 2.0;
  area.AddTier(3.0, 0, 2.0);
  // 1 tier x 2.0 x 10 = 20 m3 x 4100 = 82000
  EXPECT_EQ(area.calc.KeisanAsiba(1), 82000);
  EXPECT_EQ(Row(area.calc.m_Soukatu, "足場工")->Kikaku[0].str(), "足場幅 2.0m");
  // No steel entries at all: the texts of tier 0 are empty, nothing breaks.
  RockBolt bare;
  double d[5] = {3.0, 0, 0, 0, 0};
  bare.q.AddSakkoutyou(3.0, d, 0.5, NO_VALUE, 2.0, 65.0);
  bare.calc.KeisanSounyuu(1);
  bare.calc.KeisanZairyou(1);
  EXPECT_EQ(Row(bare.calc.m_Soukatu, "鋼材材料")->Kikaku[0].str(), "");
  EXPECT_EQ(bare.Flagged(88), 1);
}
