// The drilling of the rock-bolt estimate: days per 100 holes of every machine
// worked by hand from the factory tables, the tier table's rows and amounts,
// the price per hole, the tools, and input that must price as 0.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/estimate/rock_bolt_fixture.h"

using namespace rbtest;

namespace {

// The drilling summary row and the table of tier i.
const CKoujihiData* Drilling(const RockBolt& r) { return Row(r.calc.m_Soukatu, "削孔工"); }
const CUtiwake& TierTable(const RockBolt& r, int i = 0) { return Drilling(r)->Utiwake.GetAt(i)->Utiwake; }

struct DaysCase {
  const char* label;
  int machine, wall;
  double L;
  int soil;
  double days;  // days per 100 holes, = the 世話役 quantity (crew 1)
};

// Daily working time 7.0 h everywhere.
const DaysCase kDaysCases[] = {
    // T = 9.2 x 2 + 4.6 x 2 + 4.0 x 2 + 8.0 = 43.6 min; two drills: 43.6 / 840 x 100 = 5.1905 -> 5.190
    {"hand hammer", 0, 0, 2.0, 0, 5.190},
    {"leg hammer", 1, 0, 2.0, 0, 5.190},
    // T = 3.0 x 3 + 0.8 x 3 (pulling) + 0.8 x 3 (washing) + 10.0 = 23.8; 23.8 / 420 x 100 = 5.6667 -> 5.667
    {"crawler 3 m soft rock", 2, 0, 3.0, 3, 5.667},
    // T = 18 + 4.8 + 4.8 + 10 + 5 (one rod joint) = 42.6; 42.6 / 4.2 = 10.1429 -> 10.143
    {"crawler 6 m soft rock", 2, 0, 6.0, 3, 10.143},
    // T = 2.5 x 4 x 1.1 + 0.8 x 4 + 15.0 + 0.8 x 4 = 32.4; 32.4 / 4.2 = 7.7143 -> 7.714
    {"backhoe 4.0 m", 3, 0, 4.0, 0, 7.714},
    // factor "4.0m未満" 1.0: T = 2.5 x 3.999 + 0.8 x 3.999 + 15 + 0.8 x 3.999 = 31.3959; / 4.2 = 7.4752 -> 7.475
    {"backhoe 3.999 m", 3, 0, 3.999, 0, 7.475},
    // T = (2.5 x 2) x 1.0 + 0.8 x 2 + 15 + 0.8 x 2 = 23.2, slope-length factor 1.0; / 4.2 = 5.5238 -> 5.524
    {"crane", 4, 0, 2.0, 0, 5.524},
    // T = 25.7 x 3 + 20.0 = 97.1; / 4.2 = 23.1190 -> 23.119
    {"light boring double tube", 5, 1, 3.0, 3, 23.119},
    // T = 6.2 x 4 + 30.0 = 54.8; / 4.2 = 13.0476 -> 13.048
    {"skid boring double tube", 6, 1, 4.0, 0, 13.048},
};

}  // namespace

TEST(RockBoltDrill, DaysPer100HolesOfEveryMachine) {
  for (const DaysCase& c : kDaysCases) {
    SCOPED_TRACE(c.label);
    RockBolt r;
    r.j.KikaiRockBolt = c.machine;
    r.j.Koukabe = c.wall;
    r.AddTier(c.L, c.soil, 2.0);
    r.calc.Keisan(1, 0);
    ASSERT_NE(Drilling(r), nullptr);
    const CKoujihiData* boss = Row(TierTable(r), "世話役");
    ASSERT_NE(boss, nullptr);
    EXPECT_DOUBLE_EQ(boss->Suuryou, c.days);
    EXPECT_EQ(r.FlagCount(), 0);
  }
}

TEST(RockBoltDrill, RockDrillTierFromTheFactoryTables) {
  RockBolt r;
  r.AddTier(2.0, 0, 2.0);
  r.calc.Keisan(1, 0);
  const CUtiwake& t = TierTable(r);
  // D = 5.190; crew (rope scaffold) 世話役 1, 法面工 4, 普通作業員 2:
  //   5.190 x 24600 = 127674; 20.760 x 26800 = 556368; 10.380 x 21100 = 219018 -> 903060
  EXPECT_DOUBLE_EQ(Row(t, "法面工")->Suuryou, 20.76);
  EXPECT_EQ(Row(t, "特殊作業員"), nullptr);
  // rock drills 2 x 5.190 = 10.380 days x 879 = 9124.02 -> 9124
  const CKoujihiData* drills = Row(t, "削岩機損料");
  EXPECT_DOUBLE_EQ(drills->Suuryou, 10.38);
  EXPECT_EQ(drills->Kingaku, 9124);
  EXPECT_EQ(drills->Bikou[0].str(), "2台");
  // compressor 78 kW: litres 0.189 x 78 x 7 = 103.194 x 115 = 11867.31 -> 11867; rental 1.8 x 4900 = 8820;
  // a day 20687; 5.190 x 20687 = 107365.53 -> 107365
  const CKoujihiData* comp = Row(t, "空気圧縮機運転");
  EXPECT_EQ(comp->Tanka, 20687);
  EXPECT_EQ(comp->Kingaku, 107365);
  EXPECT_EQ(comp->Utiwake.Title.str(), "空気圧縮機運転１日当たり単価表");
  EXPECT_EQ(Row(comp->Utiwake, "賃料")->Tani.str(), "供日");
  EXPECT_NE(Row(comp->Utiwake, "　　　計"), nullptr);
  // bit 100 x 0.007 x 2 = 1.4 x 5180 = 7252; rod 100 x 0.003 x 2 = 0.6 x 7830 = 4698
  EXPECT_EQ(Count(t, "削孔ツールス損耗費"), 2);
  // G = 903060 + 9124 + 107365 + 7252 + 4698 = 1031499, misc 0 %; a hole 10314; 5 holes per 10 m -> 51570
  EXPECT_EQ(Row(t, "　　　　計")->Kingaku, 1031499);
  EXPECT_EQ(Drilling(r)->Utiwake.GetAt(0)->Tanka, 10314);
  EXPECT_EQ(Drilling(r)->Kingaku, 51570);
  EXPECT_EQ(t.Jouken1.str(), "孔壁が自立する、ロープ足場");
  EXPECT_EQ(t.Jouken2.str(), "削孔長 2.000m（粘性:2.000m）");
  EXPECT_EQ(t.Title.str(), "削孔100本当たり単価表（1段目）");
  EXPECT_EQ(Drilling(r)->Kikaku[1].str(), "総本数 = 5.000本");
  EXPECT_EQ(r.calc.KeisanSakkouSakugan(0), 51570);
}

TEST(RockBoltDrill, PricePerHoleIsTheTotalOver100Truncated) {
  RockBolt r;
  // Everything free but one bit: 100 x 0.005 x 2.0 m = 1.0 bit at 12345 yen.
  for (int& w : r.tanka.RoumuTanka) w = 0;
  for (int& m : r.tanka.KikaiTanka) m = 0;
  r.tanka.Zairyou.NenryouTanka = 0;
  r.buga.SakuganSonmou[0][0] = 0.005;
  r.tanka.Sonmou.SakuganBit[0].Tanka = 12345;
  r.tanka.Sonmou.SakuganRod[0].Tanka = 0;
  r.AddTier(2.0, 0, 2.0);
  // 12345 per 100 holes -> 123 a hole; s 2.0 m -> 5 holes per 10 m -> 615
  EXPECT_EQ(r.calc.KeisanSakkouSakugan(0), 615);
}

TEST(RockBoltDrill, MiscRateFollowsTheMachineTypeNotTheScaffold) {
  for (int machine : {0, 1}) {
    RockBolt r;
    r.buga.SakkouZatuhi[0] = 10;
    r.buga.SakkouZatuhi[1] = 20;
    r.j.KikaiRockBolt = machine;
    r.j.SagyouAsiba = 1 - machine;  // the other scaffold
    r.AddTier(2.0, 0, 2.0);
    r.calc.Keisan(1, 0);
    EXPECT_EQ(Row(TierTable(r), "諸雑費")->Bikou[0].str(), machine == 0 ? "全体の10％" : "全体の20％");
  }
}

TEST(RockBoltDrill, SleeveTermsCountOncePerStartedFiveMetres) {
  struct {
    double L, sleeve;
  } cases[] = {
      {4.9, 1.96},   // 100 x 0.004 x 4.9 x 1
      {5.0, 4.0},    // 100 x 0.004 x 5.0 x 2
      {10.0, 12.0},  // 100 x 0.004 x 10 x 3
  };
  for (const auto& c : cases) {
    RockBolt r;
    r.j.KikaiRockBolt = 4;
    r.AddTier(c.L, 0, 2.0);
    r.calc.Keisan(1, 0);
    const CUtiwake& t = TierTable(r);
    double sleeve = -1;
    for (int i = 0; i < t.GetSize(); ++i)
      if (t.GetAt(i)->Kikaku[0] == "スリーブ") sleeve = t.GetAt(i)->Suuryou;
    EXPECT_DOUBLE_EQ(sleeve, c.sleeve) << c.L;
  }
}

TEST(RockBoltDrill, BackhoeRunningTableAndGenerator) {
  RockBolt r;
  r.j.KikaiRockBolt = 3;
  r.j.BackhowSize = 3;
  r.AddTier(4.0, 0, 2.0);
  r.calc.Keisan(1, 0);
  const CUtiwake& t = TierTable(r);
  const CKoujihiData* backhoe = Row(t, "バックホウ運転");
  ASSERT_NE(backhoe, nullptr);
  EXPECT_EQ(backhoe->Kikaku[0].str(), "油圧式クローラ型、平積 0.70m^3、116kW");
  const CUtiwake& day = backhoe->Utiwake;
  // litres 116 x 0.175 x 7.0 = 142.1; operator 0.2 x 7.0 = 1.4 persons
  EXPECT_DOUBLE_EQ(Row(day, "燃料費")->Suuryou, 142.1);
  EXPECT_DOUBLE_EQ(Row(day, "特殊運転手")->Suuryou, 1.4);
  // 1.4 x 23800 = 33320; 142.1 x 115 = 16341.5 -> 16341; 1.6 x 18300 = 29280; a day 78941
  EXPECT_EQ(backhoe->Tanka, 78941);
  EXPECT_EQ(Row(day, "　　　計")->Kingaku, 78941);
  const CKoujihiData* gene = Row(t, "発動発電機運転");
  EXPECT_EQ(gene->Utiwake.Title.str(), "発動発電機運転１日当たり単価表");
  EXPECT_EQ(Row(gene->Utiwake, "賃料")->Tani.str(), "供日");
  EXPECT_EQ(Row(t, "　　　　計")->Meisyou.str(), "　　　　計");
}

TEST(RockBoltDrill, RentalUnitOfTheLightBoringCompressorIsTheDay) {
  RockBolt r;
  r.j.KikaiRockBolt = 5;
  r.AddTier(3.0, 0, 2.0);
  r.calc.Keisan(1, 0);
  const CUtiwake& t = TierTable(r);
  EXPECT_EQ(Row(Row(t, "空気圧縮機運転")->Utiwake, "賃料")->Tani.str(), "日");
  EXPECT_EQ(Row(Row(t, "発動発電機運転")->Utiwake, "賃料")->Tani.str(), "供日");
  EXPECT_NE(Row(t, "ダウンザホールハンマー損料"), nullptr);
  EXPECT_EQ(Count(t, "削孔ツールス損耗費"), 4);  // single tube
  EXPECT_EQ(Drilling(r)->Utiwake.Jouken1.str(), "孔壁が自立する");
  EXPECT_EQ(Drilling(r)->Utiwake.Jouken2.str(), "ボーリングマシン（軽量型）");
}

TEST(RockBoltDrill, SkidBoringMachinesAndTools) {
  RockBolt r;
  r.j.KikaiRockBolt = 6;
  r.j.Koukabe = 1;
  r.AddTier(4.0, 0, 2.0);
  r.calc.Keisan(1, 0);
  const CUtiwake& t = TierTable(r);
  for (const char* name : {"ボーリングマシン損料", "グラウトポンプ損料", "水中モータポンプ損料", "水中サンドポンプ損料",
                           "発動発電機運転", "水槽損料"})
    EXPECT_NE(Row(t, name), nullptr) << name;
  EXPECT_EQ(Row(t, "空気圧縮機運転"), nullptr);
  EXPECT_EQ(Count(t, "削孔ツールス損耗費"), 8);
  EXPECT_EQ(Drilling(r)->Kikaku[0].str(), "ロータリーパーカッション式スキッド型");
  EXPECT_EQ(Drilling(r)->Utiwake.Jouken2.str(), "ボーリングマシン（スキッド型）");
}

TEST(RockBoltDrill, ToolRecordsEmptyNamedOrNotSelected) {
  {
    // An empty-named sleeve record: no price, no flag, no row.
    RockBolt r;
    r.j.KikaiRockBolt = 2;
    r.tanka.Sonmou.SonmouBuhin[1].Meisyou = "";
    r.tanka.Sonmou.SonmouBuhin[1].Tanka = -1;
    r.AddTier(3.0, 3, 2.0);
    r.calc.Keisan(1, 0);
    EXPECT_EQ(Count(TierTable(r), "削孔ツールス損耗費"), 3);
    EXPECT_EQ(r.Flagged(83), 0);
  }
  for (int sel : {-1, 5}) {
    // No drill rod selected (or a selection beyond the list): a missing price.
    RockBolt r;
    r.j.KikaiRockBolt = 2;
    r.tanka.Sonmou.CrawlerRodSel = sel;
    r.AddTier(3.0, 3, 2.0);
    r.calc.Keisan(1, 0);
    EXPECT_EQ(r.Flagged(83), 1) << sel;
    EXPECT_EQ(Count(TierTable(r), "削孔ツールス損耗費"), 3) << sel;
  }
  {
    RockBolt r;
    r.tanka.Sonmou.SakuganBitSel = 10;
    r.AddTier(2.0, 0, 2.0);
    r.calc.Keisan(0, 0);
    EXPECT_EQ(r.Flagged(82), 1);
  }
}

TEST(RockBoltDrill, WaterSwivelSwitchKeepsTwoToolsOfSelfDrilling) {
  for (int swivel : {0, 1}) {
    RockBolt r;
    r.j.KikaiRockBolt = 2;
    r.j.Koukabe = 1;
    r.j.IsWaterSwivel = swivel;
    r.AddTier(3.0, 3, 2.0, 1);
    r.calc.Keisan(1, 0);
    EXPECT_EQ(Count(TierTable(r), "削孔ツールス損耗費"), swivel ? 3 : 2);
  }
}

TEST(RockBoltDrill, MissingWageFlaggedOnEveryTierWithoutARow) {
  RockBolt r;
  r.j.KikaiRockBolt = 2;  // crawler crew has no 法面工
  r.tanka.RoumuTanka[2] = -1;
  r.AddTier(3.0, 3, 2.0);
  r.calc.Keisan(1, 0);
  EXPECT_EQ(r.Flagged(55), 1);
  EXPECT_EQ(Row(TierTable(r), "法面工"), nullptr);
}

TEST(RockBoltDrill, UnsetTableValuesRaiseTheMachineFlags) {
  struct {
    int machine, wall, soil, flag;
  } cases[] = {
      {0, 0, 1, 18},  // rock drill, self-standing wall, gravel: no drilling time
      {5, 0, 2, 22},  // light boring single tube, boulders
      {6, 0, 3, 23},  // skid single tube, soft rock
  };
  for (const auto& c : cases) {
    RockBolt r;
    r.j.KikaiRockBolt = c.machine;
    r.j.Koukabe = c.wall;
    r.AddTier(2.0, c.soil, 2.0);
    r.calc.Keisan(0, 0);
    EXPECT_EQ(r.Flagged(c.flag), 1) << c.machine;
    EXPECT_EQ(r.Flagged(c.flag + 6), 1) << c.machine;  // the tool-wear flag
  }
  RockBolt crane;
  crane.j.KikaiRockBolt = 4;
  crane.j.NoriTyou = 2;  // "40m以上" is not set
  crane.AddTier(2.0, 0, 2.0);
  crane.calc.Keisan(0, 0);
  EXPECT_EQ(crane.Flagged(21), 1);
}

TEST(RockBoltDrill, NoTiersStillWriteTheDrillingRow) {
  RockBolt r;
  r.calc.Keisan(1, 0);
  const CKoujihiData* d = Drilling(r);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->Kingaku, 0);
  EXPECT_EQ(d->Kikaku[1].str(), "総本数 = 0.000本");
  ASSERT_EQ(d->Utiwake.GetSize(), 1);
  EXPECT_EQ(d->Utiwake.GetAt(0)->Meisyou.str(), "　　　　計");
}

TEST(RockBoltDrill, ImpossibleSpacingAndWorkingTimePriceNothing) {
  for (int machine = 0; machine <= 6; ++machine) {
    for (int bad = 0; bad < 4; ++bad) {
      RockBolt r;
      r.j.KikaiRockBolt = machine;
      double pitch = 2.0;
      if (bad == 0) pitch = 0.0;
      if (bad == 1) pitch = NO_VALUE;
      for (double& h : r.buga.SagyouJikan) h = bad == 2 ? 0.0 : bad == 3 ? NO_VALUE : 7.0;
      r.AddTier(3.0, 0, pitch);
      r.calc.Keisan(1, 0);
      EXPECT_EQ(Drilling(r)->Kingaku, 0) << machine << " " << bad;
      for (int i = 0; i < Drilling(r)->Utiwake.GetSize(); ++i)
        EXPECT_TRUE(std::isfinite(Drilling(r)->Utiwake.GetAt(i)->Suuryou) ||
                    Drilling(r)->Utiwake.GetAt(i)->Suuryou == NO_VALUE);
      EXPECT_GE(r.calc.GetGoukei(), 0);
    }
  }
}

TEST(RockBoltDrill, MissingPricesRaiseEachMachinesFlags) {
  struct {
    int machine, wall;
    std::vector<int> flags;
  } cases[] = {
      {0, 0, {59, 69, 101}},
      {1, 0, {60, 69, 101}},
      {2, 0, {61, 69, 101}},
      {3, 0, {62, 69, 70, 58, 101}},
      {4, 0, {63, 69, 70, 80, 101}},
      {5, 0, {64, 71, 69, 70, 101}},
      {6, 1, {65, 73, 74, 75, 70, 77, 101}},
  };
  for (const auto& c : cases) {
    RockBolt r;
    r.j.KikaiRockBolt = c.machine;
    r.j.Koukabe = c.wall;
    for (int& m : r.tanka.KikaiTanka) m = -1;
    r.tanka.UntensyuTanka = -1;
    r.tanka.Zairyou.NenryouTanka = -1;
    r.AddTier(3.0, 0, 2.0);
    r.calc.KeisanSakkouSakugan(0);  // reads the machine of the conditions only for types 0-1
    r.calc.Keisan(0, 0);
    for (int f : c.flags) EXPECT_EQ(r.Flagged(f), 1) << c.machine << " flag " << f;
    EXPECT_GE(r.calc.GetGoukei(), 0);
  }
}

TEST(RockBoltDrill, UnsetRunningValuesRaiseTheirFlags) {
  RockBolt r;
  r.j.KikaiRockBolt = 3;
  r.buga.CompNenryou = NO_VALUE;
  r.buga.CompChinryou = NO_VALUE;
  r.buga.GeneNenryou = NO_VALUE;
  r.buga.GeneChinryou = NO_VALUE;
  r.buga.BackhowUntensyu = NO_VALUE;
  r.buga.BackhowNenryou = NO_VALUE;
  r.buga.BackhowSonryou = NO_VALUE;
  r.buga.BackhowNagasa[1] = NO_VALUE;
  r.AddTier(4.0, 0, 2.0);
  r.calc.Keisan(1, 0);
  for (int f : {33, 34, 35, 36, 30, 31, 32, 20}) EXPECT_EQ(r.Flagged(f), 1) << f;
  // Without the length factor the soil time is 0; the others stay:
  // 0.8 x 4 + 15.0 + 0.8 x 4 = 21.4; 21.4 / 4.2 = 5.0952 -> 5.095
  EXPECT_DOUBLE_EQ(Row(TierTable(r), "世話役")->Suuryou, 5.095);
  // The running rows are written with amount 0 and the values as stored.
  const CUtiwake& day = Row(TierTable(r), "バックホウ運転")->Utiwake;
  EXPECT_EQ(Row(day, "機械賃料")->Suuryou, NO_VALUE);
  EXPECT_EQ(Row(day, "　　　計")->Kingaku, 0);
}
