// The air-grout drill estimate: the working time and the two grout volumes,
// labour, tool wear and machines, grout, water and fuel, steel per 100 bars,
// head works and tests, the driver's two miscellaneous costs and its stop.
#include <gtest/gtest.h>

#include <cmath>

#include "estimate/calc/gaisan_calculators.h"
#include "estimate/master/buga_air_gurauto.h"
#include "estimate/master/tanka.h"
#include "estimate/model/koujihi_data.h"
#include "estimate/model/kouzai.h"
#include "estimate/model/settei.h"

using talcost::NO_VALUE;

namespace {

// A calculator on the factory labour table, settings mode 3 (totals never
// rounded), no coupler pitch.
struct Air {
  CJoukenGaisan jouken;
  CJoukenSekou sekou;
  CSettei settei;
  CBugaAirGurauto buga;
  CTanka tanka;
  CGaisanAirGurauto calc;
  Air() {
    settei.ZatuhiMarume = 3;
    jouken.SekisanKijun = 5;
    jouken.SagyouAsiba = 0;
    sekou.KapplerPitch = NO_VALUE;
    calc.SetJoukenGaisan(&jouken);
    calc.m_pJoukenSekou = &sekou;
    CEstyTablePointers t;
    t.m_pBugaAirGurauto = &buga;
    t.m_pTanka = &tanka;
    t.m_pSettei = &settei;
    calc.SetTables(t);
    sekou.DeleteSakkoutyou();
  }
  CKouzai* AddTier(double l, double pitch, double diameter = 90.0, int type = 0) {
    const double d[5] = {l, 0, 0, 0, 0};
    sekou.AddSakkoutyou(l, d, NO_VALUE, NO_VALUE, pitch, diameter);
    auto* k = new CKouzai();
    k->KouzaiType = type;
    for (int slot = 0; slot < CKouzai::kSlotCount; ++slot)
      if (CDataZairyou* z = k->GetZairyou(slot)) z->Tanka = 0;
    k->Kouzai.SetData("", "", "m", 0, 1.0);
    sekou.AddKouzai(k);
    return k;
  }
};

}  // namespace

TEST(GaisanAirGurauto, WorkingTimeByLengthClass) {
  struct Case {
    double l;
    double days, drill, inject;
    int flag106;
  };
  // Per bar at 2.0 m spacing (5 bars), diameter 90 mm, factory times:
  //  10.0 m: t = 8 + 5 x 10 + 2 x 3 + Vg / 0.005 + 2 x 2 + 1 + 7 = 111.63 min,
  //          Vg = 0.09^2 pi/4 x 10 x 2.8 = 0.17813; days = 5 / (390 / t) = 1.431;
  //          drilling grout 5 x 5 x 10 x 0.0025 x 1.05 = 0.656.
  //  10.001 m: the over-10 m time is unset: no drilling time, no rod joints
  //          and no drilling grout; t = 8 + 35.63 + 2 x 2 + 1 + 7 -> 0.713.
  //  3.0 m: t = 8 + 4 x 3 + 10.69 + 1 + 7 -> 0.496; 5 x 4 x 3 x 0.0025 x 1.05.
  const Case cases[] = {{10.0, 1.431, 0.656, 0.891, 0}, {10.001, 0.713, 0.0, 0.891, 1}, {3.0, 0.496, 0.158, 0.267, 0}};
  for (const Case& c : cases) {
    Air a;
    a.AddTier(c.l, 2.0);
    EXPECT_DOUBLE_EQ(a.calc.KeisanSagyouTime(), c.days) << c.l;
    EXPECT_DOUBLE_EQ(a.calc.SakkouTyuunyuuRyou, c.drill) << c.l;
    EXPECT_DOUBLE_EQ(a.calc.TyuunyuuRyou, c.inject) << c.l;
    EXPECT_EQ(a.calc.m_Err[106], c.flag106) << c.l;
  }
}

TEST(GaisanAirGurauto, RodJointsStartAboveFourMetres) {
  // The joint times change the days only when a joint exists.
  for (double l : {4.0, 4.001}) {
    Air a;
    a.AddTier(l, 1.0);
    const double before = a.calc.KeisanSagyouTime();
    a.buga.RodSetuzoku = 60.0;
    a.buga.RodSetudan = 60.0;
    const double after = a.calc.KeisanSagyouTime();
    if (l == 4.0)
      EXPECT_DOUBLE_EQ(after, before);
    else
      EXPECT_GT(after, before);
  }
  // A spacing of 0 adds nothing instead of dividing by it.
  Air z;
  z.AddTier(5.0, 0.0);
  EXPECT_EQ(z.calc.KeisanSagyouTime(), 0.0);
}

TEST(GaisanAirGurauto, ToolWearLumpSumRowAndMachines) {
  Air a;
  a.sekou.SigmaLB10 = 10.0;
  a.sekou.Sakkoukei = 90.0;
  for (int k = 0; k < 6; ++k) a.tanka.Sonmou.SonmouBuhin[40 + k].Meisyou = "";
  CDataZairyou& hose = a.tanka.Sonmou.SonmouBuhin[45];
  hose.Meisyou = "注入ホース類";
  hose.Kikaku = "一式";
  hose.Tani = "本";
  hose.Tanka = 126000;
  CDataZairyou& bit = a.tanka.Sonmou.SonmouBuhin[41];
  bit.Meisyou = "クロスビット";
  bit.Tanka = -1;
  // 0.000013 x 126000 = 1.638 -> 1 yen per m; x 10 m = 10.
  EXPECT_EQ(a.calc.KeisanSonmou(1), 10);
  EXPECT_EQ(a.calc.m_Err[105], 1);
  const CUtiwake& t = a.calc.m_Soukatu.GetAt(0)->Utiwake;
  EXPECT_EQ(t.Jouken1, CString("φ90.0mm"));
  ASSERT_EQ(t.GetSize(), 3);
  EXPECT_EQ(t.GetAt(0)->Tanka, 0);  // the unpriced bit
  EXPECT_EQ(t.GetAt(1)->Kikaku[0], CString("0.000013本/m×126000円/本"));
  EXPECT_EQ(t.GetAt(1)->Kikaku[1], CString("一式"));
  EXPECT_EQ(t.GetAt(1)->Tani, CString("式"));

  // Machines: eight rows always; a missing price raises its own flag.
  for (int i : {10, 14, 17, 18, 21, 32, 38, 39}) a.tanka.KikaiTanka[i] = 1000;
  a.tanka.KikaiTanka[38] = -1;
  a.calc.RemoveAllUti();
  EXPECT_EQ(a.calc.KeisanUnten(1, 0.5), 3500);  // 7000 a day x 0.5
  EXPECT_EQ(a.calc.m_Err[103], 1);
  EXPECT_EQ(a.calc.m_Soukatu.GetAt(0)->Utiwake.GetSize(), 9);
  EXPECT_EQ(a.calc.m_Soukatu.GetAt(0)->Utiwake.GetAt(0)->Bikou[0], CString("空気圧縮機付"));
  // Labour: a grade with no crew still raises its missing rate.
  a.buga.Hensei[3] = -1;
  a.tanka.RoumuTanka[3] = -1;
  a.tanka.RoumuTanka[0] = 20000;
  a.tanka.RoumuTanka[4] = 15000;
  a.calc.RemoveAllUti();
  EXPECT_EQ(a.calc.KeisanRoumu(1, 0.5), 25000);  // (20000 + 2 x 15000) x 0.5
  EXPECT_EQ(a.calc.m_Err[56], 1);
  EXPECT_EQ(a.calc.m_Soukatu.GetAt(0)->Meisyou, CString("削孔・注入・鉄筋挿入工"));
  EXPECT_EQ(a.calc.m_Soukatu.GetAt(0)->Utiwake.GetSize(), 3);  // two grades and the total
}

TEST(GaisanAirGurauto, GroutWaterAndFuel) {
  Air a;
  a.calc.SakkouTyuunyuuRyou = 0.123;
  a.calc.TyuunyuuRyou = 0.456;
  a.tanka.Zairyou.YousuiTanka = -1;  // counts 0, no flag
  a.calc.KeisanYousui(1, 1.0);
  const CUtiwake& w = a.calc.m_Soukatu.GetAt(0)->Utiwake;
  EXPECT_EQ(w.GetAt(0)->Kikaku[0], CString("(0.123+0.456)×0.58"));
  EXPECT_DOUBLE_EQ(w.GetAt(0)->Suuryou, 0.336);  // 0.579 x 0.58 = 0.33582
  EXPECT_DOUBLE_EQ(w.GetAt(1)->Suuryou, 2.0);
  EXPECT_EQ(a.calc.CheckGaisanErr(), 0);

  a.tanka.Zairyou.TyuunyuuTanka = 20000;
  EXPECT_EQ(a.calc.KeisanTyuunyuu(0), 11580);  // 20000 x 0.579

  // Fuel: 75 x 0.154 x 6.5 x 1 = 75.075 l, 22 x 0.211 x 6.5 = 30.173,
  // 23 x 0.173 x 6.5 = 25.864; diesel unset: flag 101, every amount 0.
  a.tanka.Zairyou.NenryouTanka = -1;
  a.calc.RemoveAllUti();
  EXPECT_EQ(a.calc.KeisanNenryou(1, 1.0), 0);
  EXPECT_EQ(a.calc.m_Err[101], 1);
  const CUtiwake& f = a.calc.m_Soukatu.GetAt(0)->Utiwake;
  EXPECT_DOUBLE_EQ(f.GetAt(0)->Suuryou, 75.075);
  EXPECT_DOUBLE_EQ(f.GetAt(1)->Suuryou, 30.173);
  EXPECT_DOUBLE_EQ(f.GetAt(2)->Suuryou, 25.864);
  EXPECT_EQ(f.GetAt(0)->Bikou[0], CString("75kW×0.154×6.5h"));
  EXPECT_EQ(f.GetAt(0)->Bikou[1], CString("×施工日数"));
}

TEST(GaisanAirGurauto, SteelPerHundredBars) {
  Air a;
  a.jouken.SpacerPitch = NO_VALUE;
  CKouzai* k = a.AddTier(3.0, 1.5);
  // A per-bar steel (length = bar length): 100 bars at 1234 = 123400; the
  // corrosion protection follows the steel by the head cap's value 0.56:
  // 56 at 1 yen. 123456 per 100 bars: 1234 per bar; 10 / 1.5 = 6.667 bars;
  // 1234 x 6.667 = 8227.08.
  k->Kouzai.SetData("鋼棒", "D19", "本", 1234, 3.0);
  k->GetZairyou(CKouzai::kHeadCap)->Suuti = 0.56;
  k->GetZairyou(CKouzai::kBousei)->Tanka = 1;
  EXPECT_EQ(a.calc.KeisanKouzai(1), 8227);
  EXPECT_EQ(a.calc.m_Err[117], 1);
  const CKoujihiData* sum = a.calc.m_Soukatu.GetAt(0);
  EXPECT_EQ(sum->Kikaku[0], CString("鋼材材料費"));
  EXPECT_EQ(sum->Kikaku[1], CString("総本数 = 6.667本"));
  const CKoujihiData* tier = sum->Utiwake.GetAt(0);
  EXPECT_EQ(tier->Tanka, 1234);
  EXPECT_EQ(tier->Utiwake.Kijun, 100);
  EXPECT_EQ(tier->Utiwake.GetAt(tier->Utiwake.GetSize() - 1)->Kingaku, 123456);

  struct Case {
    double zenL, nagasa, q;
  };
  const Case cases[] = {{5.2, 1.0, 520.0}, {5.2, 3.0, 173.333}};
  for (const Case& c : cases) {
    Air b;
    CKouzai* s = b.AddTier(c.zenL, 2.0);
    s->Kouzai.SetData("鋼棒", "", "m", 10, c.nagasa);
    b.calc.KeisanKouzai(1);
    EXPECT_DOUBLE_EQ(b.calc.m_Soukatu.GetAt(0)->Utiwake.GetAt(0)->Utiwake.GetAt(0)->Suuryou, c.q);
  }
}

TEST(GaisanAirGurauto, HeadWorksAndTests) {
  Air a;
  a.AddTier(3.0, 1.5);
  a.AddTier(3.0, 2.0);
  a.jouken.SagyouAsiba = 1;
  // Tests: 3 % of 11.667 bars = 0.35, below the minimum 3.
  a.calc.KeisanSiken(1);
  EXPECT_DOUBLE_EQ(a.calc.m_Soukatu.GetAt(0)->Suuryou, 3.0);
  // Single-tube head treatment: foreman and ordinary workers only.
  a.calc.RemoveAllUti();
  a.calc.KeisanSyori(1);
  const CUtiwake& t = a.calc.m_Soukatu.GetAt(0)->Utiwake;
  EXPECT_EQ(t.Jouken1, CString("単管足場"));
  EXPECT_EQ(t.GetAt(0)->Meisyou, CString("世話役"));
  EXPECT_EQ(t.GetAt(1)->Meisyou, CString("普通作業員"));
  EXPECT_EQ(t.GetAt(2)->Meisyou, CString("諸雑費"));
  // Head tightening adds the wrench and no miscellaneous row.
  a.calc.RemoveAllUti();
  a.calc.KeisanSimetuke(1);
  const CUtiwake& s = a.calc.m_Soukatu.GetAt(0)->Utiwake;
  EXPECT_EQ(s.GetAt(2)->Meisyou, CString("トルクレンチ損料"));
  EXPECT_EQ(s.GetAt(3)->Koumoku, 10);
  // Tests without a daily output: flag 114, nothing priced, still counted.
  a.buga.SikenNouritu[1] = NO_VALUE;
  a.calc.RemoveAllUti();
  EXPECT_EQ(a.calc.KeisanSiken(1), 0);
  EXPECT_EQ(a.calc.m_Err[114], 1);
  EXPECT_DOUBLE_EQ(a.calc.m_Soukatu.GetAt(0)->Suuryou, 3.0);
  // A scaffold outside its two columns finds no output: flags, no pricing.
  a.jouken.SagyouAsiba = 7;
  for (int f : {112, 113}) a.calc.m_Err[f] = 0;
  EXPECT_EQ(a.calc.KeisanSyori(0), 0);
  EXPECT_EQ(a.calc.KeisanSimetuke(0), 0);
  EXPECT_EQ(a.calc.m_Err[112] + a.calc.m_Err[113], 2);
}

TEST(GaisanAirGurauto, DriverMiscellaneousAndTotal) {
  Air a;
  a.AddTier(3.0, 2.0);
  for (int i = 0; i < 5; ++i) a.tanka.RoumuTanka[i] = 20000;
  a.tanka.Zairyou.TyuunyuuTanka = 30000;
  a.buga.Zatuhi = 3;
  a.buga.ZentaiZatuhi = 0;
  a.calc.Keisan(1, 0);
  const CUtiwake& s = a.calc.m_Soukatu;
  EXPECT_EQ(s.Title, CString("エアグラウトドリル工法 総括表（施工10m当たり）"));
  EXPECT_EQ(s.Jouken1, CString("直接工事費のみ"));
  std::vector<std::string> names;
  for (int i = 0; i < s.GetSize(); ++i)
    names.push_back(std::string(s.GetAt(i)->Meisyou.c_str()) + "/" + s.GetAt(i)->Kikaku[0].c_str());
  EXPECT_EQ(names, (std::vector<std::string>{
      "削孔・注入・鉄筋挿入工/労務費", "/消耗材料費", "/機械損料", "/注入材料費", "/鋼材材料費", "/用水費", "/燃料費",
      "/諸雑費", "/スライム処理費", "頭部処理工/", "頭部締付工/", "確認試験工/", "特許料/", "諸雑費/", "直接工事費計/"}));
  // The drilling works' miscellaneous costs: 3 % of labour, consumables and
  // machines, not of the grout.
  const long long rsu = s.GetAt(0)->Kingaku + s.GetAt(1)->Kingaku + s.GetAt(2)->Kingaku;
  EXPECT_EQ(s.GetAt(7)->Kingaku, rsu * 3 / 100);
  EXPECT_EQ(s.GetAt(7)->Bikou[1], CString("機械損料の3％"));
  EXPECT_EQ(s.GetAt(13)->Kingaku, 0);
  const int total = a.calc.GetGoukei();
  EXPECT_EQ(s.GetAt(14)->Kingaku, total);
  // Without detail: the same total and flags, no rows.
  int errs[CGaisanBase::kErrCount];
  std::copy(std::begin(a.calc.m_Err), std::end(a.calc.m_Err), errs);
  a.calc.Keisan(0, 0);
  EXPECT_EQ(a.calc.GetGoukei(), total);
  EXPECT_EQ(a.calc.m_Soukatu.GetSize(), 0);
  EXPECT_TRUE(std::equal(std::begin(errs), std::end(errs), std::begin(a.calc.m_Err)));
  // No whole-works rate: its row left out, the total is T.
  a.buga.ZentaiZatuhi = -1;
  a.calc.Keisan(1, 0);
  EXPECT_EQ(a.calc.m_Soukatu.GetSize(), 14);
  EXPECT_EQ(a.calc.GetGoukei(), total);
}

TEST(GaisanAirGurauto, NonStandardSteelStopsWithNoTotal) {
  Air a;
  a.AddTier(3.0, 2.0);
  a.calc.Keisan(1, 0);
  ASSERT_GE(a.calc.GetGoukei(), 0);
  a.AddTier(3.0, 2.0, 90.0, 1);
  a.calc.Keisan(1, 0);
  EXPECT_EQ(a.calc.GetGoukei(), -1);
  EXPECT_EQ(a.calc.GetDaysGoukei(), NO_VALUE);
  EXPECT_EQ(a.calc.m_Soukatu.GetSize(), 0);
  EXPECT_EQ(a.calc.CheckGaisanErr(), 0);
  // No tiers: the patent fee row is still listed with length 0.
  Air n;
  n.calc.Keisan(1, 0);
  EXPECT_GE(n.calc.GetGoukei(), 0);
  EXPECT_DOUBLE_EQ(n.calc.m_Soukatu.GetAt(12)->Suuryou, 0.0);
  CGaisanAirGurauto bare;
  bare.Keisan(1, 0);
  EXPECT_EQ(bare.GetGoukei(), -1);
}

TEST(GaisanAirGurauto, AssignmentCopiesTheGroutVolumes) {
  auto g = MakeGaisan(5);
  ASSERT_NE(dynamic_cast<CGaisanAirGurauto*>(g.get()), nullptr);
  CGaisanAirGurauto a;
  a.SakkouTyuunyuuRyou = 0.5;
  a.TyuunyuuRyou = 0.25;
  a.m_Err[106] = 1;
  *g = a;
  auto* b = static_cast<CGaisanAirGurauto*>(g.get());
  EXPECT_EQ(b->SakkouTyuunyuuRyou, 0.5);
  EXPECT_EQ(b->TyuunyuuRyou, 0.25);
  EXPECT_EQ(b->m_Err[106], 1);
}
