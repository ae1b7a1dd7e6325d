// The facing-works estimate: the frame (dispatch, titles, totals, days and
// flags) and every product function, checked against hand calculations.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "estimate/model/gaisan_han_base.h"
#include "estimate/model/gaisan_res.h"
#include "estimate/model/koujihi_data.h"

using talcost::NO_VALUE;

namespace {

const CString kKei = "　　　　計";

// A facing estimate on conditions of its own (factory calendar-day rate
// 30 / 20 = 1.5) and quantities with a 65 mm drilling diameter.
struct Han {
  CJoukenGaisan jouken;
  CJoukenSekou sekou;
  CGaisanHanBase han;

  explicit Han(int kind) {
    han.m_pJoukenGaisan = &jouken;
    han.m_pJoukenSekou = &sekou;
    sekou.KindHan = kind;
    sekou.Sakkoukei = 65.0;
  }
  // One slope-face row: range, spec, size; quantities 1-4; prices 1-5;
  // outputs 1-3 (missing ones unset).
  void Row(const CString& name, const CString& kikaku, const CString& size, std::vector<double> v,
           std::vector<int> k, std::vector<double> s = {}) {
    v.resize(4, NO_VALUE);
    k.resize(5, -1);
    s.resize(3, NO_VALUE);
    sekou.AddNorimen(name, kikaku, size, v[0], v[1], v[2], v[3], k[0], k[1], k[2], k[3], k[4], s[0], s[1], s[2]);
  }
  void Run(int detail = 1, int days = 1) { han.Keisan(detail, days); }
  CKoujihiData* Facing() const { return han.m_Soukatu.GetAt(0); }
  CKoujihiData* Tier(int i) const { return Facing()->Utiwake.GetAt(i); }
  CKoujihiData* Line(int tier, int i) const { return Tier(tier)->Utiwake.GetAt(i); }
  const CUtiwake& TierTable(int tier) const { return Tier(tier)->Utiwake; }
};

void ExpectCodes(const CKoujihiData* r, int syurui, int koumoku, int isUtiwake, int isDays) {
  EXPECT_EQ(r->Syurui, syurui) << r->Meisyou.c_str();
  EXPECT_EQ(r->Koumoku, koumoku) << r->Meisyou.c_str();
  EXPECT_EQ(r->IsUtiwake, isUtiwake) << r->Meisyou.c_str();
  EXPECT_EQ(r->IsDays, isDays) << r->Meisyou.c_str();
}

}  // namespace

// Kind 0, one tier: 35.25 m at 8000 + 500 yen, 20 m a day.
TEST(GaisanHanBase, GenericFrameAsWorkedByHand) {
  Han h(0);
  h.Row("範囲 1", "B300", "", {35.25}, {500, 8000}, {20.0});
  h.Run();
  EXPECT_EQ(h.han.GetGoukei(), 299625);  // (8000 + 500) × 35.25 = 299625
  EXPECT_DOUBLE_EQ(h.han.GetDaysGoukei(), 1.8);    // 35.25 × 0.05 = 1.7625 → 1.8
  EXPECT_DOUBLE_EQ(h.han.GetKoyomiGoukei(), 2.7);  // 1.5 × 1.8 = 2.7
  EXPECT_EQ(h.han.GetGoukeiMoji(), "299,625");
  EXPECT_EQ(h.han.GetDaysGoukeiMoji(), "1.8");
  EXPECT_EQ(h.han.CheckGaisanErr(), 0);
  EXPECT_EQ(h.han.CheckGaisanDaysErr(), 0);
  // Summary: standard text, title, facing row and "計".
  EXPECT_EQ(h.han.m_Soukatu.Label, "市場単価方式");
  EXPECT_EQ(h.han.m_Soukatu.Title, "のり面工 総括表（施工10m当たり）");
  ASSERT_EQ(h.han.GetDataRows(), 2);
  const CKoujihiData* total = h.han.m_Soukatu.GetAt(1);
  EXPECT_EQ(total->Meisyou, kKei);
  EXPECT_EQ(total->Kingaku, 299625);
  EXPECT_DOUBLE_EQ(total->Days, 1.8);
  ExpectCodes(total, -1, 10, 0, 0);
  // Facing row and its tally table.
  const CKoujihiData* f = h.Facing();
  EXPECT_EQ(f->Meisyou, "のり枠工");
  EXPECT_EQ(f->Kikaku[0], "総延長 = 35.250m");
  EXPECT_EQ(f->Tani, "式");
  EXPECT_EQ(f->Tanka, -1);
  EXPECT_EQ(f->DaysRate, NO_VALUE);
  ExpectCodes(f, -1, 1, 1, 1);
  EXPECT_EQ(f->Utiwake.Title, "のり枠工 集計表（施工10m当たり）");
  EXPECT_EQ(f->Utiwake.Kijun, 10);
  ASSERT_EQ(f->Utiwake.GetSize(), 2);
  ExpectCodes(f->Utiwake.GetAt(1), 10, -1, 0, 0);
  // Tier row: 8500 a metre, 0.05 days a metre.
  const CKoujihiData* t = h.Tier(0);
  EXPECT_EQ(t->Meisyou, "範囲 1");
  EXPECT_EQ(t->Kikaku[0], "B300");
  EXPECT_EQ(t->Tani, "m");
  EXPECT_DOUBLE_EQ(t->Suuryou, 35.25);
  EXPECT_EQ(t->Tanka, 8500);
  EXPECT_EQ(t->Kingaku, 299625);
  EXPECT_DOUBLE_EQ(t->DaysRate, 0.05);  // 1 / 20
  EXPECT_DOUBLE_EQ(t->Days, 1.8);
  EXPECT_DOUBLE_EQ(t->Koyomi, 2.7);
  ExpectCodes(t, -1, 12, 1, 0);
  // Unit-price table: the two prices as stored, no days, total 8500.
  EXPECT_EQ(h.TierTable(0).Title, "のり枠工1m当たり単価表");
  EXPECT_EQ(h.TierTable(0).Kijun, 1);
  ASSERT_EQ(h.TierTable(0).GetSize(), 3);
  EXPECT_EQ(h.Line(0, 0)->Meisyou, "モルタル・コンクリート吹付");
  EXPECT_EQ(h.Line(0, 0)->Tani, "m");
  EXPECT_EQ(h.Line(0, 0)->Kingaku, 8000);
  EXPECT_EQ(h.Line(0, 0)->Days, NO_VALUE);
  EXPECT_EQ(h.Line(0, 1)->Meisyou, "補正額");
  EXPECT_EQ(h.Line(0, 1)->Kingaku, 500);
  ExpectCodes(h.Line(0, 1), 3, -1, 0, 0);
  EXPECT_EQ(h.Line(0, 2)->Meisyou, kKei);
  EXPECT_EQ(h.Line(0, 2)->Kingaku, 8500);
}

// The texts of the generic families: unit, item names, summary text, specs.
TEST(GaisanHanBase, GenericFamilies) {
  struct Case {
    int kind;
    const char *name, *tani, *item1, *item2, *kikaku1, *kikaku2;
  };
  for (const Case c : {Case{17, "台形フレーム", "m", "モルタル・コンクリート吹付", "補正額", "フリーフレーム", "総延長 = 12.346m"},
                       Case{5, "MK受圧板", "基", "MK受圧板", "据付費", "総基数 = 12.346基", ""},
                       Case{13, "吹付工", "m^2", "吹付工", "補正額", "コンクリート吹付工", "総面積 = 12.346m^2"},
                       Case{21, "", "", "", "", "総面積 = 12.346m^2", ""}}) {
    Han h(c.kind);
    h.Row("範囲 1", "", "", {12.3456}, {-1, 1000}, {10.0});  // 12.3456 → 12.346
    h.Run(1, 0);
    EXPECT_EQ(h.han.GetGoukei(), 12345) << c.kind;  // 1000 × 12.3456 = 12345.6 → 12345
    EXPECT_EQ(h.Facing()->Meisyou, c.name) << c.kind;
    EXPECT_EQ(h.Facing()->Kikaku[0], c.kikaku1) << c.kind;
    EXPECT_EQ(h.Facing()->Kikaku[1], c.kikaku2) << c.kind;
    EXPECT_EQ(h.Facing()->Utiwake.Title, CString(c.name) + " 集計表（施工10m当たり）") << c.kind;
    EXPECT_EQ(h.Tier(0)->Tani, c.tani) << c.kind;
    EXPECT_EQ(h.TierTable(0).Title, CString(c.name) + "1" + c.tani + "当たり単価表") << c.kind;
    EXPECT_EQ(h.Line(0, 0)->Meisyou, c.item1) << c.kind;
    EXPECT_EQ(h.Line(0, 1)->Meisyou, c.item2) << c.kind;
    EXPECT_EQ(h.Line(0, 1)->Tanka, -1) << c.kind;  // the unset second price shows as it is stored
    EXPECT_EQ(h.han.m_Soukatu.Label, c.kind == 17 ? "市場単価方式" : "") << c.kind;
    EXPECT_EQ(h.han.CheckGaisanErr(), 0) << c.kind;  // an unset second price raises nothing
  }
}

// Kind 23: 2.5 per metre is 25 m² per 10 m, at 6000 yen and 40 m² a day.
TEST(GaisanHanBase, RtFrameAsWorkedByHand) {
  Han h(23);
  h.Row("範囲 1", "RT-1", "", {2.5}, {2, 6000}, {40.0});
  h.Run();
  EXPECT_EQ(h.han.GetGoukei(), 150000);            // 6000 × 25.0
  EXPECT_DOUBLE_EQ(h.Tier(0)->Suuryou, 25.0);      // 2.5 × 10
  EXPECT_DOUBLE_EQ(h.Tier(0)->DaysRate, 0.025);    // 1 / 40
  EXPECT_DOUBLE_EQ(h.han.GetDaysGoukei(), 0.6);    // 25 × 0.025 = 0.625 → 0.6
  EXPECT_DOUBLE_EQ(h.han.GetKoyomiGoukei(), 0.9);  // 1.5 × 0.6
  EXPECT_EQ(h.Line(0, 0)->Meisyou, "モルタル吹付");
  EXPECT_EQ(h.Line(0, 0)->Bikou[0], "1.5m×1.5m");
  EXPECT_EQ(h.TierTable(0).GetSize(), 2);  // one line and "計"
  EXPECT_EQ(h.TierTable(0).Title, "RTフレーム工法1m^2当たり単価表");
  EXPECT_EQ(h.Facing()->Kikaku[0], "総面積 = 25.000m^2");
  // The size class 5 reads 規格外; outside 0-5 the remark is empty.
  for (const auto& [size, text] : {std::pair{5, "規格外"}, std::pair{6, ""}, std::pair{-1, ""}}) {
    h.sekou.GetNorimen(0)->Kazu[0] = size;
    h.Run();
    EXPECT_EQ(h.Line(0, 0)->Bikou[0], text) << size;
    EXPECT_EQ(h.han.GetGoukei(), 150000) << size;
  }
}

// Kind 33: 40 m² sprayed and laid, 4 heads.
TEST(GaisanHanBase, LongLifeAsWorkedByHand) {
  Han h(33);
  h.Row("範囲 1", "CJ-1", "", {40.0, 4.0}, {-1, 3000, 800, 5000}, {200.0, 250.0, 20.0});
  h.Run();
  // 3000 × 40 = 120000, 800 × 40 = 32000, 5000 × 4 = 20000.
  EXPECT_EQ(h.han.GetGoukei(), 172000);
  ASSERT_EQ(h.TierTable(0).GetSize(), 4);
  const int amounts[] = {120000, 32000, 20000};
  const double rates[] = {0.005, 0.004, 0.05};  // 1/200, 1/250, 1/20
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(h.Line(0, i)->Kingaku, amounts[i]);
    EXPECT_DOUBLE_EQ(h.Line(0, i)->DaysRate, rates[i]);
    EXPECT_DOUBLE_EQ(h.Line(0, i)->Days, 0.2);  // 0.2, 0.16 → 0.2, 0.2
    EXPECT_DOUBLE_EQ(h.Line(0, i)->Koyomi, 0.3);
  }
  EXPECT_EQ(h.Line(0, 2)->Meisyou, "頭部工");
  EXPECT_DOUBLE_EQ(h.Line(0, 2)->Suuryou, 4.0);  // the heads, not the area
  EXPECT_EQ(h.Line(0, 0)->Kikaku[0], "CJ-1");
  EXPECT_EQ(h.Line(0, 1)->Kikaku[0], "");
  EXPECT_DOUBLE_EQ(h.han.GetDaysGoukei(), 0.6);
  EXPECT_DOUBLE_EQ(h.han.GetKoyomiGoukei(), 0.9);
  EXPECT_EQ(h.Facing()->Meisyou, "長寿命補強土");
  EXPECT_EQ(h.Facing()->Kikaku[0], "植生型、総面積 = 40.000m^2");
  EXPECT_EQ(h.TierTable(0).Title, "長寿命補強土10m当たり単価表（範囲 1）");
  EXPECT_EQ(h.TierTable(0).TitleDays, "長寿命補強土10m当たり日数表（範囲 1）");
  EXPECT_EQ(h.Tier(0)->Kikaku[0], "CJ-1、総面積 = 40.000m^2");
  ExpectCodes(h.Tier(0), -1, 12, 1, 1);
  // Without days the tier table has the cost title alone and no line has days.
  h.Run(1, 0);
  EXPECT_EQ(h.TierTable(0).TitleDays, "長寿命補強土10m当たり単価表（範囲 1）");
  EXPECT_EQ(h.Line(0, 0)->Days, NO_VALUE);
  // Kind 34 differs only in its kind text.
  h.sekou.KindHan = 34;
  h.Run();
  EXPECT_EQ(h.Facing()->Kikaku[0], "モルタル吹付型、総面積 = 40.000m^2");
}

// Kind 35: three quantities of 40, prices 500, 1200 and 2500, 200 a day.
TEST(GaisanHanBase, WideSprayedAsWorkedByHand) {
  Han h(35);
  h.Row("範囲 1", "BW", "", {40.0, 40.0, 40.0}, {-1, 500, 1200, 2500}, {200.0, 200.0, 200.0});
  h.Run();
  EXPECT_EQ(h.han.GetGoukei(), 168000);            // 20000 + 48000 + 100000
  EXPECT_DOUBLE_EQ(h.han.GetDaysGoukei(), 0.6);    // 40 × 0.005 = 0.2 per line
  EXPECT_DOUBLE_EQ(h.han.GetKoyomiGoukei(), 0.9);  // 0.3 per line
  EXPECT_EQ(h.Line(0, 1)->Tani, "m");
  EXPECT_EQ(h.Tier(0)->Kikaku[1], "総面積 = 40.000m^2");
  EXPECT_EQ(h.Facing()->Kikaku[0], "バスク吹付工、総面積 = 40.000m^2");
  // The area of the texts is the third quantity.
  h.sekou.GetNorimen(0)->Value[2] = 12.5;
  h.Run();
  EXPECT_EQ(h.Facing()->Kikaku[0], "バスク吹付工、総面積 = 12.500m^2");
}

// The plate-and-net family: its texts, which fields each member reads, and
// the days rounded per line.
TEST(GaisanHanBase, PlateAndNetFamily) {
  struct Case {
    int kind;
    const char *name, *plate, *second, *text;
    int total;
  };
  // 5.5 plates at 1000 = 5500; the second line 20.5 m² (or 5.5 plates for the
  // prest net) at 2500 = 51250 (13750).
  for (const Case c : {Case{18, "HDネット工法", "プレート設置工", "ネット張工", "総面積 = 20.500m^2", 56750},
                       Case{9, "クモの巣ネット工法", "支圧板（クモ用プレート）", "ネット張工", "総面積 = 20.500m^2", 56750},
                       Case{24, "パワーネット工法", "支圧板（パワーネット用プレート）", "ネット張工", "総面積 = 20.500m^2",
                            56750},
                       Case{19, "プレストネット工法", "受圧板設置工", "補強材間連結工", "総基数 = 5.500基", 19250},
                       Case{8, "LL補強土工法", "頭部コンクリート造成", nullptr, "総基数 = 5.500基", 5500}}) {
    Han h(c.kind);
    h.Row("範囲 1", "P-1", "", {5.5, 20.5}, {2500, 1000}, {30.0, 30.0});
    h.Run();
    EXPECT_EQ(h.han.GetGoukei(), c.total) << c.kind;
    EXPECT_EQ(h.Facing()->Meisyou, c.name) << c.kind;
    EXPECT_EQ(h.Facing()->Kikaku[0], c.text) << c.kind;
    EXPECT_EQ(h.Tier(0)->Kikaku[1], c.text) << c.kind;
    EXPECT_EQ(h.Line(0, 0)->Meisyou, c.plate) << c.kind;
    // 5.5 plates at 30 a day: 1/30 → 0.033 a plate, 5.5 × 0.033 = 0.1815 → 0.2 days.
    EXPECT_DOUBLE_EQ(h.Line(0, 0)->DaysRate, 0.033) << c.kind;
    EXPECT_DOUBLE_EQ(h.Line(0, 0)->Days, 0.2) << c.kind;
    EXPECT_DOUBLE_EQ(h.Line(0, 0)->Koyomi, 0.3) << c.kind;  // 1.5 × 0.2
    EXPECT_EQ(h.TierTable(0).GetSize(), c.second ? 3 : 2) << c.kind;
    if (c.second) {
      EXPECT_EQ(h.Line(0, 1)->Meisyou, c.second) << c.kind;
    }
    ExpectCodes(h.Facing(), -1, 1, 1, 1);
    ExpectCodes(h.Tier(0), -1, 12, 1, 1);
    EXPECT_EQ(h.TierTable(0).TitleDays, CString(c.name) + "10m当たり日数表（範囲 1）") << c.kind;
  }
  // Two lines of 0.04 days each are 0.0 + 0.0, not 0.1.
  Han h(18);
  h.Row("範囲 1", "", "", {1.0, 1.0}, {0, 0}, {25.0, 25.0});  // 1 × 1/25 = 0.04 → 0.0
  h.Run();
  EXPECT_DOUBLE_EQ(h.han.GetDaysGoukei(), 0.0);
  // An unset plate price prices 0 and raises no flag; the net still counts.
  Han u(18);
  u.Row("範囲 1", "", "", {5.0, 20.5}, {2500, -1}, {30.0, 30.0});
  u.Run(0, 0);
  EXPECT_EQ(u.han.GetGoukei(), 51250);  // 2500 × 20.5
  EXPECT_EQ(u.han.CheckGaisanErr(), 0);
  EXPECT_EQ(u.han.GetDataRows(), 0);
  // The LL reinforced soil reads only the first output.
  Han l(8);
  l.Row("範囲 1", "", "", {5.0}, {0, 1000}, {30.0});
  l.Run();
  EXPECT_EQ(l.han.CheckGaisanDaysErr(), 0);
}

// Kind 20: L = 2.5 m gives a 25 m² net with 25 m of edge and 8 grips.
TEST(GaisanHanBase, UnitNetAsWorkedByHand) {
  Han h(20);
  h.Row("範囲 1", "UN-1", "", {3.5, 2.5}, {150, 300, 1200, 3000, 4000});
  h.Run();
  // 4000 × 3.5 = 14000, 1200 × 25 = 30000, 300 × 25 = 7500, 150 × 8 = 1200.
  EXPECT_EQ(h.han.GetGoukei(), 52700);
  ASSERT_EQ(h.TierTable(0).GetSize(), 5);
  EXPECT_EQ(h.Line(0, 0)->Meisyou, "頭部材料費[新]");
  EXPECT_DOUBLE_EQ(h.Line(0, 1)->Suuryou, 25.0);  // 2.5 × 10
  EXPECT_DOUBLE_EQ(h.Line(0, 2)->Suuryou, 25.0);  // (2.5 + 10) × 2
  EXPECT_DOUBLE_EQ(h.Line(0, 3)->Suuryou, 8.0);
  EXPECT_EQ(h.Tier(0)->Kikaku[1], "総面積 = 25.000m^2");
  ExpectCodes(h.Tier(0), -1, 12, 1, 0);
  ExpectCodes(h.Facing(), -1, 1, 1, 0);
  // No days: 0 with days asked for, and no day error.
  EXPECT_DOUBLE_EQ(h.han.GetDaysGoukei(), 0.0);
  EXPECT_EQ(h.han.CheckGaisanDaysErr(), 0);
  // The old head set is priced at the fourth price: 3000 × 3.5 = 10500.
  h.jouken.UtnHeadOld = 1;
  h.Run();
  EXPECT_EQ(h.Line(0, 0)->Meisyou, "頭部材料費[旧]");
  EXPECT_EQ(h.han.GetGoukei(), 49200);  // 52700 − 14000 + 10500
  // Above 65 mm nothing is priced: total -1 and only the summary's "計".
  h.sekou.Sakkoukei = 65.1;
  h.Run();
  EXPECT_EQ(h.han.GetGoukei(), -1);
  ASSERT_EQ(h.han.GetDataRows(), 1);
  EXPECT_EQ(h.han.m_Soukatu.GetAt(0)->Kingaku, -1);
  EXPECT_EQ(h.han.GetGoukeiMoji(), "");
}

// Kind 28, s = 5 m: (10 + 1) × 10 + 50 / 0.5 = 210 m of cable, 11 × 20 = 220
// crossings, 220 − 4 = 216 clips.
TEST(GaisanHanBase, EsNetAsWorkedByHand) {
  Han h(28);
  h.sekou.Sakkoukei = 90.0;
  h.Row("範囲 1", "ES-1", "□300", {4.0, 5.0}, {100, 50, 3000});
  h.Run();
  EXPECT_EQ(h.han.GetGoukei(), 43800);  // 100 × 210 + 50 × 216 + 3000 × 4 = 21000 + 10800 + 12000
  EXPECT_DOUBLE_EQ(h.Line(0, 0)->Suuryou, 210.0);
  EXPECT_DOUBLE_EQ(h.Line(0, 1)->Suuryou, 216.0);
  EXPECT_EQ(h.Line(0, 2)->Kikaku[0], "□300");
  EXPECT_EQ(h.Tier(0)->Kikaku[1], "総延長 = 210.000m");
  EXPECT_EQ(h.Facing()->Kikaku[0], "総延長 = 210.000m");
  h.sekou.Sakkoukei = 90.001;
  h.Run();
  EXPECT_EQ(h.han.GetGoukei(), -1);
  EXPECT_EQ(h.han.GetDataRows(), 1);
}

// Kind 31 at s = 0: 10 m of rope, 20 crossings; the small X-clips would be
// 20 − 40 − 2 = −22 and lower the amount: none are counted instead.
TEST(GaisanHanBase, EagleHoldClipsNeverNegative) {
  Han h(31);
  h.sekou.Sakkoukei = 200.0;  // no diameter limit
  h.Row("範囲 1", "EH-1", "", {2.0, 0.0}, {100, 10, 500, 20, 30});
  h.Run();
  // 100 × 10 + 10 × 40 + 500 × 2 + 20 × 40 + 30 × 0 = 1000 + 400 + 1000 + 800 + 0.
  EXPECT_EQ(h.han.GetGoukei(), 3200);
  ASSERT_EQ(h.TierTable(0).GetSize(), 6);
  EXPECT_DOUBLE_EQ(h.Line(0, 4)->Suuryou, 0.0);
  EXPECT_EQ(h.Line(0, 2)->Kikaku[0], "土砂部用 EH-1");
  // At s = 5 m: 220 − 40 − 2 = 178 small clips.
  h.sekou.GetNorimen(0)->Value[1] = 5.0;
  h.Run();
  EXPECT_DOUBLE_EQ(h.Line(0, 4)->Suuryou, 178.0);
  // 100 × 210 + 400 + 1000 + 800 + 30 × 178 = 21000 + 2200 + 5340.
  EXPECT_EQ(h.han.GetGoukei(), 28540);
}

// Kind 25: 3.333 plates, 6 anchors, 20 m of frame.
TEST(GaisanHanBase, GtfAsWorkedByHand) {
  Han h(25);
  h.Row("範囲 1", "GT-1", "1.50m×1.50m", {3.333, 6.0, 20.0}, {12000, 1500, 5000}, {10.0, 20.0, 50.0});
  h.Run();
  // 12000 × 3.333 = 39996, 1500 × 6 = 9000, 5000 × 20 = 100000.
  EXPECT_EQ(h.han.GetGoukei(), 148996);
  // Days 3.333 × 0.1 = 0.3333 → 0.3, 6 × 0.05 = 0.3, 20 × 0.02 = 0.4.
  EXPECT_DOUBLE_EQ(h.han.GetDaysGoukei(), 1.0);
  // Calendar 1.5 × 0.3 = 0.45 → 0.5 twice, 1.5 × 0.4 = 0.6.
  EXPECT_DOUBLE_EQ(h.han.GetKoyomiGoukei(), 1.6);
  EXPECT_EQ(h.Line(0, 2)->Kikaku[0], "1.50m×1.50m");
  EXPECT_EQ(h.Tier(0)->Kikaku[1], "総延長 = 20.000m");
  EXPECT_EQ(h.Facing()->Kikaku[0], "総延長 = 20.000m");
}

// Kind 32: 10 m of timber and 5 round boxes, 25 m a day.
TEST(GaisanHanBase, WoodBarAsWorkedByHand) {
  Han h(32);
  h.Row("範囲 1", "WB-1", "", {5.0, 10.0}, {1000, 200, 300, 4000}, {25.0});
  h.Run();
  EXPECT_EQ(h.han.GetGoukei(), 35000);  // (1000 + 200 + 300) × 10 + 4000 × 5
  const CKoujihiData* t = h.Tier(0);
  EXPECT_EQ(t->Tani, "式");
  EXPECT_EQ(t->DaysTani, "m");
  EXPECT_DOUBLE_EQ(t->DaysSuuryou, 10.0);
  EXPECT_DOUBLE_EQ(t->DaysRate, 0.04);  // 1 / 25
  EXPECT_DOUBLE_EQ(t->Days, 0.4);       // 10 × 0.04
  EXPECT_DOUBLE_EQ(t->Koyomi, 0.6);     // 1.5 × 0.4
  ExpectCodes(t, -1, 12, 1, 0);
  EXPECT_EQ(h.Line(0, 0)->Days, NO_VALUE);  // the lines carry no days
  EXPECT_DOUBLE_EQ(h.han.GetDaysGoukei(), 0.4);
  EXPECT_EQ(h.Line(0, 3)->Kikaku[0], "WB-1");
}

// Kind 37, two tiers: one jig row priced once from the first tier.
TEST(GaisanHanBase, HaluPanelJigOnce) {
  Han h(37);
  h.Row("範囲 1", "", "", {3.0, 1.0, 5.556}, {-1, 10000, 6000, 100, 2000}, {1.0});
  h.Row("範囲 2", "", "", {2.0, 0.0, 5.556}, {-1, 10000, 6000, 100, 99999});
  h.Run();
  // Tier 1: 30000 + 6000 + 555 (100 × 5.556 = 555.6); tier 2: 20000 + 555;
  // jig 2000 × 5.556 = 11112.
  EXPECT_EQ(h.han.GetGoukei(), 36555 + 20555 + 11112);
  const CUtiwake& tally = h.Facing()->Utiwake;
  ASSERT_EQ(tally.GetSize(), 4);  // two tiers, the jig, "計"
  EXPECT_EQ(tally.GetAt(2)->Meisyou, "治具材料");
  EXPECT_EQ(tally.GetAt(2)->Kingaku, 11112);
  EXPECT_EQ(tally.GetAt(3)->Kingaku, 68222);
  EXPECT_EQ(h.Tier(0)->Kikaku[0], "総組数 = 4.000組");
  EXPECT_EQ(h.Facing()->Kikaku[0], "総組数 = 6.000組");
  EXPECT_DOUBLE_EQ(h.han.GetDaysGoukei(), 0.0);  // no days, whatever was asked
}

// Only the generic, RT-frame, long-life and wide sprayed functions raise the
// cost flag for an unset price; every product function with an unset output
// raises the day flag (those without days never do).
TEST(GaisanHanBase, FlagsByProduct) {
  struct Case {
    int kind;
    int err;
    int daysErr;
  };
  for (const Case c : {Case{0, 1, 1}, Case{23, 1, 1}, Case{33, 1, 1}, Case{35, 1, 1}, Case{18, 0, 1}, Case{19, 0, 1},
                       Case{8, 0, 1}, Case{25, 0, 1}, Case{32, 0, 1}, Case{20, 0, 0}, Case{22, 0, 0}, Case{28, 0, 0},
                       Case{31, 0, 0}, Case{37, 0, 0}}) {
    Han h(c.kind);
    h.Row("範囲 1", "", "", {1.0, 1.0, 1.0, 1.0}, {}, {});
    h.Run(1, 1);
    EXPECT_EQ(h.han.CheckGaisanErr(), c.err) << c.kind;
    EXPECT_EQ(h.han.CheckGaisanDaysErr(), c.daysErr) << c.kind;
    EXPECT_EQ(h.han.GetGoukei(), 0) << c.kind;
    // Kinds without days give 0 days, not unset.
    EXPECT_DOUBLE_EQ(h.han.GetDaysGoukei(), 0.0) << c.kind;
    EXPECT_DOUBLE_EQ(h.han.GetKoyomiGoukei(), 0.0) << c.kind;
    EXPECT_EQ(h.han.m_Soukatu.GetAt(h.han.GetDataRows() - 1)->Meisyou, kKei) << c.kind;
  }
  // Without days no day flag.
  Han h(0);
  h.Row("範囲 1", "", "", {1.0}, {0, 100}, {});
  h.Run(1, 0);
  EXPECT_EQ(h.han.CheckGaisanDaysErr(), 0);
  // An output below 1e-9 gives 0 days and no flag.
  h.sekou.GetNorimen(0)->Value2[0] = 0.0;
  h.Run(1, 1);
  EXPECT_EQ(h.han.CheckGaisanDaysErr(), 0);
  EXPECT_DOUBLE_EQ(h.Tier(0)->DaysRate, 0.0);
}

// Facing kind -1 builds nothing and, after a priced run, leaves no total and
// no days for the run to add to its own.
TEST(GaisanHanBase, NoFacingKeepsNothingFromAnEarlierRun) {
  Han h(0);
  h.Row("範囲 1", "", "", {10.0}, {0, 1000}, {20.0});
  h.Run();
  ASSERT_EQ(h.han.GetGoukei(), 10000);
  h.sekou.KindHan = -1;
  h.han.m_Err = 1;
  h.Run();
  EXPECT_EQ(h.han.GetGoukei(), -1);
  EXPECT_EQ(h.han.GetDaysGoukei(), NO_VALUE);
  EXPECT_EQ(h.han.GetKoyomiGoukei(), NO_VALUE);
  EXPECT_EQ(h.han.GetDataRows(), 0);
  EXPECT_EQ(h.han.CheckGaisanErr(), 0);
  EXPECT_EQ(h.han.GetDaysGoukeiMoji(), "");
}

// Days are kept from an earlier run when the next one does not count them;
// without tables the totals still come and no row is made.
TEST(GaisanHanBase, DetailAndDaysFlags) {
  Han h(0);
  h.Row("範囲 1", "", "", {35.25}, {500, 8000}, {20.0});
  h.Run(0, 1);
  EXPECT_EQ(h.han.GetDataRows(), 0);
  EXPECT_EQ(h.han.GetGoukei(), 299625);
  EXPECT_DOUBLE_EQ(h.han.GetDaysGoukei(), 1.8);
  h.sekou.GetNorimen(0)->Value[0] = 10.0;
  h.Run(1, 0);
  EXPECT_EQ(h.han.GetGoukei(), 85000);           // 8500 × 10
  EXPECT_DOUBLE_EQ(h.han.GetDaysGoukei(), 1.8);  // from the earlier run
  EXPECT_EQ(h.Tier(0)->Days, NO_VALUE);
  // No slope-face rows: a facing row and a tally of totals of 0.
  Han e(18);
  e.Run();
  ASSERT_EQ(e.han.GetDataRows(), 2);
  EXPECT_EQ(e.Facing()->Utiwake.GetSize(), 1);
  EXPECT_EQ(e.Facing()->Kikaku[0], "総面積 = 0.000m^2");
  EXPECT_EQ(e.han.GetGoukei(), 0);
}

// Unset quantities, prices beyond the int range and an unset calendar-day
// rate give amounts and days of 0, never NaN or an overflow.
TEST(GaisanHanBase, BadInput) {
  Han h(0);
  h.jouken.KoyomiSitei = 1;  // the rate given directly, and unset
  h.Row("範囲 1", "", "", {NO_VALUE}, {500, 8000}, {20.0});
  h.Row("範囲 2", "", "", {10.0}, {INT_MAX, INT_MAX}, {20.0});
  h.Row("範囲 3", "", "", {4.0}, {0, 1000}, {NO_VALUE});
  h.Run();
  EXPECT_EQ(h.han.GetGoukei(), 4000);  // 0 + 0 (beyond the int range) + 1000 × 4
  EXPECT_EQ(h.Tier(0)->Days, 0.0);
  EXPECT_DOUBLE_EQ(h.Tier(1)->Days, 0.5);  // 10 × 0.05
  EXPECT_EQ(h.Tier(1)->Koyomi, 0.0);      // no rate
  EXPECT_EQ(h.Facing()->Kikaku[0], "総延長 = 14.000m");
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(std::isfinite(h.Tier(i)->Days));
    EXPECT_TRUE(std::isfinite(h.Tier(i)->Koyomi));
  }
  EXPECT_EQ(h.han.CheckGaisanDaysErr(), 1);
  // Sums beyond the int range stop at its top.
  Han big(33);
  for (int i = 0; i < 3; ++i) big.Row("範囲", "", "", {1.0e6, 0.0}, {0, 2000, 0, 0}, {1.0, 1.0, 1.0});
  big.Run(0, 0);
  EXPECT_EQ(big.han.GetGoukei(), INT_MAX);  // 3 × 2e9 is beyond 2147483647
  // Without conditions no rate: calendar days 0.
  Han bare(0);
  bare.han.m_pJoukenGaisan = nullptr;
  bare.Row("範囲 1", "", "", {10.0}, {0, 100}, {20.0});
  bare.Run();
  EXPECT_DOUBLE_EQ(bare.han.GetDaysGoukei(), 0.5);
  EXPECT_EQ(bare.han.GetKoyomiGoukei(), 0.0);
}

// The run adds the facing's total and days to the method's and numbers the
// facing's tables with the method's.
TEST(GaisanHanBase, RunAddsTheFacing) {
  CGaisanRes run;
  run.CreateGaisan(0);
  CJoukenGaisan jouken;
  run.GetGaisanHan()->m_pJoukenGaisan = &jouken;
  run.GetJoukenSekou().KindHan = 0;
  run.GetJoukenSekou().AddNorimen("範囲 1", "", "", 35.25, NO_VALUE, NO_VALUE, NO_VALUE, 500, 8000, -1, -1, -1, 20.0,
                                  NO_VALUE, NO_VALUE);
  run.Keisan(1, 1);
  EXPECT_EQ(run.GetGaisanHan()->GetGoukei(), 299625);
  EXPECT_EQ(run.GetGoukei(), 299625 + (run.GetGaisan()->GetGoukei() == -1 ? 0 : run.GetGaisan()->GetGoukei()));
  const CKoujihiData* facing = run.GetGaisanHan()->m_Soukatu.GetAt(0);
  EXPECT_EQ(facing->Utiwake.Label.Find("第"), 0);
  EXPECT_GE(facing->Bikou[0].Find("集計表"), 0);
  EXPECT_GE(facing->Utiwake.GetAt(0)->Bikou[0].Find("単価表"), 0);
}
