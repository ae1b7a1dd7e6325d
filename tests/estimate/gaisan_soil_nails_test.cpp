// The SP soil-nail estimate: drilling by class with its days, the machine
// sets, bar materials, grouting volume, tests and relocation, the run's
// distinct lengths, stops and plain-sum total, and input that prices 0.
#include <gtest/gtest.h>

#include <cmath>

#include "estimate/calc/gaisan_calculators.h"
#include "estimate/master/buga_soil_nails.h"
#include "estimate/master/tanka.h"
#include "estimate/model/koujihi_data.h"
#include "estimate/model/kouzai.h"
#include "estimate/model/settei.h"

using talcost::NO_VALUE;

namespace {

// A calculator on the factory tables, settings mode 3 (no rounding).
struct Nail {
  CJoukenGaisan jouken;
  CJoukenSekou sekou;
  CSettei settei;
  CBugaSoilNails buga;
  CTanka tanka;
  CGaisanSoilNails calc;
  Nail() {
    settei.ZatuhiMarume = 3;
    jouken.SekisanKijun = 4;
    jouken.KikaiSoilNails = 0;
    jouken.IsSiken = 0;
    jouken.IsAsiba = 0;
    jouken.IsIsetu = 0;
    calc.SetJoukenGaisan(&jouken);
    calc.m_pJoukenSekou = &sekou;
    CEstyTablePointers t;
    t.m_pBugaSoilNails = &buga;
    t.m_pTanka = &tanka;
    t.m_pSettei = &settei;
    calc.SetTables(t);
    sekou.DeleteSakkoutyou();
    sekou.Sakkoukei = 65.0;
  }
  CKouzai* AddTier(double l, double pitch, int soil = 0, int type = 0) {
    double d[5] = {0, 0, 0, 0, 0};
    d[soil] = l;
    sekou.AddSakkoutyou(l, d, NO_VALUE, NO_VALUE, pitch, 65.0);
    auto* k = new CKouzai();
    k->KouzaiType = type;
    for (int slot = 0; slot < CKouzai::kSlotCount; ++slot)
      if (CDataZairyou* z = k->GetZairyou(slot)) z->Tanka = 0;
    k->Kouzai.SetData("SPソイルネイル", "D19", "m", 1000, 1.0);
    sekou.AddKouzai(k);
    return k;
  }
  const CKoujihiData* Find(const char* name) const {
    for (int i = 0; i < calc.m_Soukatu.GetSize(); ++i)
      if (calc.m_Soukatu.GetAt(i)->Meisyou == CString(name)) return calc.m_Soukatu.GetAt(i);
    return nullptr;
  }
};

}  // namespace

TEST(GaisanSoilNails, CrawlerDrillingLabourAndDays) {
  Nail n;
  n.AddTier(2.5, 2.0);  // 12.5 m of class 0 per 10 m
  CPtrArray list;
  list.Add(n.sekou.GetSakkoutyou(0));
  n.calc.KeisanSakkouCrawler(1, 1, &list);
  const CKoujihiData* row = n.calc.m_Soukatu.GetAt(0);
  EXPECT_EQ(row->Kikaku[0], CString("粘性土・砂質土、φ65.0mm"));
  EXPECT_EQ(row->Koumoku, 7);
  const CUtiwake& t = row->Utiwake;
  EXPECT_EQ(t.Jouken1, CString("クローラドリル、粘性土・砂質土"));
  // Crew 1, -, 1, 2 x 0.18 days: no slope worker row.
  ASSERT_GE(t.GetSize(), 3);
  EXPECT_EQ(t.GetAt(0)->Meisyou, CString("世話役"));
  EXPECT_DOUBLE_EQ(t.GetAt(0)->Suuryou, 0.180);
  EXPECT_EQ(t.GetAt(1)->Meisyou, CString("特殊作業員"));
  EXPECT_DOUBLE_EQ(t.GetAt(1)->Suuryou, 0.180);
  EXPECT_DOUBLE_EQ(t.GetAt(2)->Suuryou, 0.360);
  // Days: 0.18 / 10 = 0.018 per m; 0.018 x 12.5 = 0.225 -> 0.2.
  EXPECT_DOUBLE_EQ(row->DaysRate, 0.018);
  EXPECT_DOUBLE_EQ(row->Days, 0.2);
  EXPECT_DOUBLE_EQ(n.calc.m_DaysGoukei, 0.2);
  // The misc share covers labour and machine running, not the consumables.
  const CKoujihiData* wear = t.GetAt(3);
  const CKoujihiData* run = t.GetAt(4);
  const CKoujihiData* misc = t.GetAt(5);
  const long long labour = t.GetAt(0)->Kingaku + t.GetAt(1)->Kingaku + t.GetAt(2)->Kingaku;
  EXPECT_EQ(misc->Kingaku, (labour + run->Kingaku) * 3 / 100);
  EXPECT_EQ(t.GetAt(6)->Kingaku, labour + wear->Kingaku + run->Kingaku + misc->Kingaku);
  // The crawler's set: drill, compressor, total; the compressor's own table
  // closes with three spaces.
  EXPECT_EQ(run->Utiwake.GetSize(), 3);
  const CUtiwake& comp = run->Utiwake.GetAt(1)->Utiwake;
  EXPECT_EQ(comp.Title, CString("空気圧縮機運転1日当たり単価表"));
  EXPECT_EQ(comp.GetAt(comp.GetSize() - 1)->Meisyou, CString("　　　計"));
  // Hard rock with no output: flag 118, day flag 4, only the consumables.
  Nail h;
  h.AddTier(2.5, 2.0, 4);
  CPtrArray hl;
  hl.Add(h.sekou.GetSakkoutyou(0));
  const int a = h.calc.KeisanSakkouCrawler(0, 1, &hl);
  EXPECT_EQ(h.calc.m_Err[118], 1);
  EXPECT_EQ(h.calc.m_DaysErr[4], 1);
  EXPECT_GT(a, 0);
  // An empty list: nothing.
  CPtrArray none;
  EXPECT_EQ(n.calc.KeisanSakkouCrawler(1, 1, &none), 0);
}

TEST(GaisanSoilNails, BaseBackhoeFuelAndMachineSets) {
  Nail n;
  n.jouken.BackhowSize = 2;
  CKoujihiData row;
  n.calc.KeisanUntenBackhow2(1, &row);
  // 104 kW x 0.175 x 7 h = 127.400 l.
  EXPECT_DOUBLE_EQ(row.Utiwake.GetAt(1)->Suuryou, 127.4);
  EXPECT_EQ(row.Utiwake.GetAt(2)->Kikaku[0], CString("平積 0.60m^3、104kW"));
  // Without the diesel price the backhoe drill's generator, compressor and
  // base backhoe all burn nothing; the same cost with or without rows.
  n.tanka.Zairyou.NenryouTanka = -1;
  CKoujihiData set;
  const int withRows = n.calc.KeisanUntenBackhow(1, &set);
  EXPECT_EQ(n.calc.KeisanUntenBackhow(0, nullptr), withRows);
  EXPECT_EQ(n.calc.m_Err[101], 1);
  for (int i : {1, 2, 3}) {
    const CUtiwake& aux = set.Utiwake.GetAt(i)->Utiwake;
    const CKoujihiData* fuel = aux.GetAt(i == 3 ? 1 : 0);
    EXPECT_EQ(fuel->Meisyou, CString("燃料費"));
    EXPECT_EQ(fuel->Kingaku, 0);
  }
  // Crane drill with the ninth truck crane.
  n.jouken.TruckCrane = 8;
  CKoujihiData crane;
  n.calc.KeisanUntenCrane(1, &crane);
  EXPECT_EQ(crane.Utiwake.GetAt(3)->Kikaku[0], CString("油圧式 50t吊り"));
  EXPECT_EQ(crane.Utiwake.GetAt(3)->Tanka, n.tanka.KikaiTanka[48]);
  // A size outside the list prices nothing and says so.
  n.jouken.TruckCrane = 12;
  n.jouken.BackhowSize = -3;
  n.calc.m_Err[80] = 0;
  n.calc.KeisanUntenCrane(0, nullptr);
  n.calc.KeisanUntenBackhow2(0, nullptr);
  EXPECT_EQ(n.calc.m_Err[80], 1);
  EXPECT_EQ(n.calc.m_Err[62], 1);
}

TEST(GaisanSoilNails, BarMaterialsOfOneTier) {
  Nail n;
  CKouzai* k = n.AddTier(4.0, 2.0);
  k->GetZairyou(CKouzai::kKappler)->Tanka = 500;
  k->GetZairyou(CKouzai::kKappler)->Meisyou = "カップラー";
  k->GetZairyou(CKouzai::kSpacer)->Tanka = 100;
  k->GetZairyou(CKouzai::kSpacer)->Meisyou = "スペーサー";
  CPtrArray list;
  list.Add(n.sekou.GetSakkoutyou(0));
  n.jouken.IsSRType = 0;
  // steel 4.0 x 5 = 20 m x 1000 = 20000; couplers (4.0 - 0.001) / 1.5 -> 2 per
  // bar, 10 x 500 = 5000; spacers 3 x 5 = 15 x 100 = 1500; fixed 5 x 1300 =
  // 6500; no head parts priced.
  EXPECT_EQ(n.calc.KeisanSinzai(1, &list), 33000);
  const CKoujihiData* row = n.calc.m_Soukatu.GetAt(0);
  EXPECT_EQ(row->Kikaku[0], CString("ボルト総長 = 20.000m"));
  const CUtiwake& t = row->Utiwake;
  EXPECT_DOUBLE_EQ(t.GetAt(0)->Suuryou, 20.0);
  EXPECT_EQ(t.GetAt(0)->Kikaku[1], CString("全長 L=4.000m"));
  EXPECT_DOUBLE_EQ(t.GetAt(1)->Suuryou, 10.0);
  EXPECT_EQ(t.GetAt(1)->Bikou[0], CString("1.500mピッチ"));
  EXPECT_DOUBLE_EQ(t.GetAt(2)->Suuryou, 15.0);
  EXPECT_DOUBLE_EQ(t.GetAt(3)->Suuryou, 5.0);
  EXPECT_EQ(t.GetAt(4)->Meisyou, CString("頭部処理部材"));
  EXPECT_EQ(n.calc.KeisanSinzai(0, &list), 33000);
  // No steel entry at all: priced 0 with flag 88, no crash.
  Nail e;
  double d[5] = {3.0, 0, 0, 0, 0};
  e.sekou.AddSakkoutyou(3.0, d, NO_VALUE, NO_VALUE, 2.0, 65.0);
  CPtrArray el;
  el.Add(e.sekou.GetSakkoutyou(0));
  e.calc.KeisanSinzai(1, &el);
  EXPECT_EQ(e.calc.m_Err[88], 1);
}

TEST(GaisanSoilNails, GroutVolumeOfThePartialDoublePipe) {
  Nail n;
  n.AddTier(3.0, 2.0);
  n.jouken.SentoukanTyou = 1.0;
  n.calc.KeisanTyuunyuu(1, 0);
  // A = pi x 0.065^2 / 4 = 0.0033183; L1 = 2.0 at 3.2, L2 = 0.9 at 1.4;
  // 0.0033183 x (1.26 + 6.4) x 5 = 0.12709 -> 0.127.
  const CKoujihiData* row = n.calc.m_Soukatu.GetAt(0);
  EXPECT_DOUBLE_EQ(row->Suuryou, 0.127);
  EXPECT_EQ(row->Kikaku[0], CString("追討ち部割増係数 a=3.2"));
  EXPECT_EQ(row->Kikaku[1], CString("2重管部増係数 a=1.4"));
  n.buga.TyuunyuuWarimasi[0] = NO_VALUE;
  n.calc.RemoveAllUti();
  EXPECT_EQ(n.calc.KeisanTyuunyuu(1, 0), 0);
  EXPECT_EQ(n.calc.m_Err[126], 1);
}

TEST(GaisanSoilNails, TestsRelocationAndScaffold) {
  Nail n;
  n.AddTier(3.0, 2.0);  // 5 bars per 10 m
  n.calc.KeisanSiken(1, 0);
  // 3 % of 5 = 0.15, raised to the minimum 3.
  EXPECT_DOUBLE_EQ(n.calc.m_Soukatu.GetAt(0)->Suuryou, 3.0);
  // A table total of 10000 gives 3333 per tested bar.
  for (int g = 0; g < 5; ++g) n.tanka.RoumuTanka[g] = 0;
  n.tanka.KikaiTanka[25] = 10000;
  n.buga.SikenZatuhi = 0;
  n.buga.JackSonryou[0] = 1.0;
  n.calc.RemoveAllUti();
  EXPECT_EQ(n.calc.KeisanSiken(1, 0), 9999);
  EXPECT_EQ(n.calc.m_Soukatu.GetAt(0)->Tanka, 3333);

  Nail r;
  for (int i = 0; i < 3; ++i) r.AddTier(3.0, 2.0);
  r.jouken.IsetuKyori = 20.0;
  r.calc.KeisanIsetu(1, 0);
  EXPECT_DOUBLE_EQ(r.calc.m_Soukatu.GetAt(0)->Suuryou, 2.0);  // 4 x 10 / 20
  for (double lr : {0.0, NO_VALUE}) {
    r.jouken.IsetuKyori = lr;
    EXPECT_EQ(r.calc.KeisanIsetu(0, 1), 0);
  }
  // Scaffold without a volume: 0, no NaN in the days.
  r.jouken.AsibaKeisan = 0;
  r.jouken.AsibaMenseki = NO_VALUE;
  r.calc.m_DaysGoukei = 0.0;
  EXPECT_EQ(r.calc.KeisanAsiba(1, 1), 0);
  EXPECT_TRUE(std::isfinite(r.calc.m_DaysGoukei));
}

TEST(GaisanSoilNails, RunListsDistinctLengthsAndSumsPlainly) {
  Nail n;
  n.AddTier(5.0, 2.0);
  n.AddTier(5.0, 2.0);
  n.AddTier(6.5, 2.0);
  n.jouken.IsSiken = 1;
  n.jouken.IsSRType = 1;
  n.settei.ZatuhiMarume = 0;  // the plain sum is never rounded
  n.calc.Keisan(1, 1);
  const CKoujihiData* sinzai = n.Find("芯材材料費");
  ASSERT_NE(sinzai, nullptr);
  EXPECT_EQ(sinzai->Utiwake.GetAt(0)->Kikaku[1], CString("全長 L=5.000m"));
  EXPECT_EQ(sinzai->Utiwake.GetAt(1)->Kikaku[1], CString("全長 L=6.500m"));
  EXPECT_NE(sinzai->Utiwake.GetAt(2)->Kikaku[1], CString("全長 L=6.500m"));
  const CUtiwake& s = n.calc.m_Soukatu;
  long long sum = 0;
  for (int i = 0; i + 1 < s.GetSize(); ++i) sum += s.GetAt(i)->Kingaku;
  EXPECT_EQ(n.calc.GetGoukei(), sum);
  EXPECT_EQ(s.GetAt(s.GetSize() - 1)->Koumoku, 10);
  EXPECT_EQ(s.Jouken1, CString("部分二重管＋二方向加圧注入"));
  EXPECT_NE(n.Find("PC挿入及びウェッジ圧入工"), nullptr);
  EXPECT_NE(n.Find("確認試験"), nullptr);
  const double days = n.calc.GetDaysGoukei();
  const double koyomi = n.calc.GetKoyomiGoukei();
  EXPECT_GT(days, 0.0);
  int errs[CGaisanBase::kErrCount];
  std::copy(std::begin(n.calc.m_Err), std::end(n.calc.m_Err), errs);
  const int total = n.calc.GetGoukei();
  n.calc.Keisan(0, 1);
  EXPECT_EQ(n.calc.GetGoukei(), total);
  EXPECT_EQ(n.calc.GetDaysGoukei(), days);
  EXPECT_EQ(n.calc.GetKoyomiGoukei(), koyomi);
  EXPECT_EQ(n.calc.m_Soukatu.GetSize(), 0);
  EXPECT_TRUE(std::equal(std::begin(errs), std::end(errs), std::begin(n.calc.m_Err)));
}

TEST(GaisanSoilNails, StoppedRunsLeaveNoTotal) {
  Nail n;
  n.AddTier(3.0, 2.0);
  n.calc.Keisan(1, 1);
  ASSERT_GT(n.calc.GetGoukei(), 0);
  n.jouken.DasetuHousiki = 1;
  n.calc.Keisan(1, 1);
  EXPECT_EQ(n.calc.m_Err[131], 1);
  EXPECT_EQ(n.jouken.DasetuHousiki, 0);
  EXPECT_EQ(n.calc.GetGoukei(), -1);
  EXPECT_EQ(n.calc.GetDaysGoukei(), NO_VALUE);
  EXPECT_EQ(n.calc.m_Soukatu.GetSize(), 0);
  // The next run estimates the partial double pipe.
  n.calc.Keisan(1, 1);
  EXPECT_GT(n.calc.GetGoukei(), 0);
  n.AddTier(3.0, 2.0, 0, 2);
  n.calc.Keisan(1, 1);
  EXPECT_EQ(n.calc.GetGoukei(), -1);
  EXPECT_EQ(n.calc.CheckGaisanErr(), 0);
  // Zero spacing and an unknown machine price nothing, never NaN.
  Nail z;
  z.AddTier(3.0, 0.0);
  z.jouken.KikaiSoilNails = 9;
  z.calc.Keisan(1, 1);
  EXPECT_GE(z.calc.GetGoukei(), 0);
  EXPECT_TRUE(std::isfinite(z.calc.GetDaysGoukei()));
  CGaisanSoilNails bare;
  bare.Keisan(1, 1);
  EXPECT_EQ(bare.GetGoukei(), -1);
}

TEST(GaisanSoilNails, AssignmentCopiesTheDayTotals) {
  auto g = MakeGaisan(4);
  ASSERT_NE(dynamic_cast<CGaisanSoilNails*>(g.get()), nullptr);
  CGaisanSoilNails a;
  a.m_DaysGoukei = 2.5;
  a.m_KoyomiGoukei = 3.5;
  *g = a;
  EXPECT_EQ(static_cast<CGaisanSoilNails*>(g.get())->m_DaysGoukei, 2.5);
  EXPECT_EQ(static_cast<CGaisanSoilNails*>(g.get())->m_KoyomiGoukei, 3.5);
}
