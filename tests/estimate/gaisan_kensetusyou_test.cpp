// The ministry-standard estimate: the hand-worked drilling tables of both
// machines, insertion, grouting, head treatment, relocation and scaffolding,
// the driver's total and closing rows, the early stop, and input that must
// price 0 instead of dividing by zero.
#include <gtest/gtest.h>

#include <cmath>

#include "estimate/calc/gaisan_calculators.h"
#include "estimate/master/buga_kensetusyou.h"
#include "estimate/master/tanka.h"
#include "estimate/model/kouzai.h"
#include "estimate/model/koujihi_data.h"
#include "estimate/model/settei.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

using talcost::NO_VALUE;

namespace {

// The number of leading full-width spaces belongs to the expected text, because the tests compare
// names exactly. The four-space name closes the summary, the item tables and the boring machine's
// day table; the three-space one closes the day tables of the drifter and the compressor.
const char* const kKei4 = "　　　　計";
const char* const kKei3 = "　　　計";

// A calculator linked to conditions, quantities, settings (mode 3: no
// rounding of totals) and tables with the rates the worked examples use.
struct Ministry {
  // The calculator is given the addresses of its sibling members. It is declared last, so it is
  // destroyed first, while the conditions and tables it points to still exist. A copied Ministry
  // would hold a calculator that still points into the original, so build one per case instead.
  CJoukenGaisan jouken;
  CJoukenSekou sekou;
  CSettei settei;
  CBugaKensetusyou buga;
  CTanka tanka;
  CGaisanKensetusyou calc;
  Ministry() {
    settei.ZatuhiMarume = 3;
    jouken.SekisanKijun = 1;
    jouken.KikaiKensetusyou = 5;  // no drilling unless a test chooses a machine
    jouken.IsIsetu = 0;
    jouken.IsAsiba = 0;
    // Crew sizes by trade, on the same indices as the labour prices below: one foreman, one
    // special worker, two ordinary workers. This is why the third labour row has twice the
    // quantity of the first two, for example 0.19, 0.19 and 0.38 days.
    buga.Hensei[0] = 1;
    buga.Hensei[3] = 1;
    buga.Hensei[4] = 2;
    tanka.RoumuTanka[0] = 24600;
    tanka.RoumuTanka[3] = 24200;
    tanka.RoumuTanka[4] = 21100;
    tanka.Zairyou.NenryouTanka = 115;
    calc.SetJoukenGaisan(&jouken);
    calc.m_pJoukenSekou = &sekou;
    CEstyTablePointers t;
    t.m_pBugaKensetusyou = &buga;
    t.m_pTanka = &tanka;
    t.m_pSettei = &settei;
    calc.SetTables(t);
    // Start with no tiers, so that the lengths and bar counts come only from what a test adds
    // itself.
    sekou.DeleteSakkoutyou();
  }
  // A tier drilled through one soil class.
  void AddTier(double l, double pitch, int soil = 0, double diameter = 65.0, int type = 0) {
    // The whole length l goes into one class, so soil must be 0 to 4. With l = 4.0 and a pitch of
    // 2.0 that class gets 4.0 x 10 / 2.0 = 20.0 m per 10 m of slope.
    double d[5] = {0, 0, 0, 0, 0};
    d[soil] = l;
    sekou.AddSakkoutyou(l, d, NO_VALUE, NO_VALUE, pitch, diameter);
    // A steel entry goes in with every drilling row, so tier i finds its steel at entry i. The
    // types matter to the driver: a single tier of type 2 makes the whole run stop without a
    // total.
    auto* k = new CKouzai();
    k->KouzaiType = type;
    sekou.AddKouzai(k);
  }
  // Counts the raised flags without telling which they are, so it suits checks for none at all;
  // tests that expect certain flags read m_Err by index.
  int Flags() const {
    int n = 0;
    for (int f : calc.m_Err) n += f != 0;
    return n;
  }
};

CKoujihiData* Row(const CUtiwake& t, int i) { return t.GetAt(i); }

// The rows of a table as "name quantity price amount" lines.
std::vector<std::string> Lines(const CUtiwake& t) {
  // Only name, quantity, price and amount go into the text. Specs, remarks and nested tables are
  // left out, and tests that depend on them check them separately.
  std::vector<std::string> out;
  for (int i = 0; i < t.GetSize(); ++i) {
    const CKoujihiData* r = t.GetAt(i);
    char q[32];
    // Closing rows have no quantity and are shown as "-", so an unset quantity can't be mistaken
    // for a real 0.000. Prices need no such case: an unset one is printed as the stored -1.
    if (r->Suuryou == NO_VALUE)
      std::snprintf(q, sizeof q, "-");
    else
      std::snprintf(q, sizeof q, "%.3f", r->Suuryou);
    out.push_back(std::string(r->Meisyou.c_str()) + " " + q + " " + std::to_string(r->Tanka) + " " +
                  std::to_string(r->Kingaku));
  }
  return out;
}

using L = std::vector<std::string>;

}  // namespace

TEST(GaisanKensetusyou, CrawlerDrillingTableWorkedByHand) {
  Ministry m;
  m.AddTier(4.0, 2.0);  // GetTotalLB10(0) = 4.0 x 10 / 2.0 = 20.0
  m.jouken.BoringHouhou = 0;
  // Days per 10 m, indexed by drilling method and then soil class. The value becomes the quantity
  // of the labour rows, times the crew size, and of the machine row.
  m.buga.SakkouCrawler[0][0] = 0.19;
  m.buga.BoringNenryou = 0.151;
  m.buga.BoringZatuhi = 0;
  // A percentage charged on labour and machine cost but not on tool wear: 10 % of 17290 + 18661 is
  // 3595. With the 16204 of wear included it would be 5215.
  m.buga.SakkouZatuhi[2] = 10;
  m.tanka.KikaiTanka[9] = 89500;
  const int prices[5] = {67200, 64000, 54600, 56000, 126000};
  const double wear[5] = {0.03, 0.02, 0.08, 0.13, 0.01};
  for (int j = 0; j < 5; ++j) {
    // The name decides whether a tool gets a row, so it must be set along with the price. The
    // crawler reads its five tools from slot 14 onwards, the skid machine from slot 27.
    m.tanka.Sonmou.SonmouBuhin[14 + j].Meisyou = "ツール";
    m.tanka.Sonmou.SonmouBuhin[14 + j].Tanka = prices[j];
    m.buga.SonmouTankan[j][0] = wear[j];
  }
  // u = T / 10 = 5575; A = 5575 x 20.0 = 111500.
  EXPECT_EQ(m.calc.KeisanSakkouBoringCrawler(1), 111500);
  EXPECT_EQ(m.Flags(), 0);
  ASSERT_EQ(m.calc.m_Soukatu.GetSize(), 1);
  const CKoujihiData* item = Row(m.calc.m_Soukatu, 0);
  EXPECT_EQ(item->Meisyou, CString("削孔工"));
  EXPECT_EQ(item->Kikaku[0], CString("ロータリーパーカッション式クローラ型"));
  EXPECT_EQ(item->Kikaku[1], CString("粘性土・砂質土"));
  EXPECT_EQ(item->Koumoku, 0);
  EXPECT_EQ(item->Utiwake.Title, CString("削孔10m当たり単価表"));
  EXPECT_EQ(item->Utiwake.Jouken2, CString("単管削孔"));
  // Amounts are cut to whole yen before they are added, 18661.8 to 18661 for instance, so the
  // table adds up exactly as printed. One tenth of the closing 55750 is the price per metre, 5575.
  EXPECT_EQ(Lines(item->Utiwake), (L{
      "世話役 0.190 24600 4674",        // 24600 x 0.19 = 4674
      "特殊作業員 0.190 24200 4598",    // 24200 x 0.19 = 4598
      "普通作業員 0.380 21100 8018",    // 21100 x 0.38 = 8018; labour 17290
      "ボーリングマシン運転 0.190 98220 18661",  // 98220 x 0.19 = 18661.8
      "削孔材料 0.030 67200 2016",
      "削孔材料 0.020 64000 1280",
      "削孔材料 0.080 54600 4368",
      "削孔材料 0.130 56000 7280",
      "削孔材料 0.010 126000 1260",     // W = 16204
      "諸雑費 1.000 -1 3595",            // (17290 + 18661) x 10 % = 3595.1
      std::string(kKei4) + " - -1 55750",  // 17290 + 18661 + 16204 + 3595
  }));
  // The closing amount of this nested table, 98220, is the unit price of the machine row that
  // holds it.
  const CUtiwake& day = Row(item->Utiwake, 3)->Utiwake;
  EXPECT_EQ(day.Title, CString("ボーリングマシン運転１日当たり単価表"));
  EXPECT_EQ(Lines(day), (L{
      "燃料費 75.832 115 8720",  // 81 x 0.151 x 6.2 = 75.8322; x 115 = 8720.68
      "機械損料 1.000 89500 89500",
      "諸雑費 1.000 -1 0",
      std::string(kKei4) + " - -1 98220",
  }));
  // Index 9 is the miscellaneous row only because three labour rows, the machine row and five tool
  // rows come before it.
  EXPECT_EQ(Row(item->Utiwake, 9)->Bikou[0], CString("労務費、機械経費の10％"));
}

TEST(GaisanKensetusyou, SkidUsesItsOwnToolsChargeAndFlags) {
  Ministry m;
  m.AddTier(4.0, 2.0, 3);  // soft rock, single tube: no factory output
  // The output supplies the quantities of labour and machine. Unset, it leaves out the labour rows
  // and keeps the machine row at quantity 0, so the item still has a table to show.
  m.buga.SakkouSkid[0][3] = NO_VALUE;
  m.buga.SonmouTankan[0][3] = NO_VALUE;
  m.tanka.KikaiTanka[8] = -1;
  for (int j = 0; j < 5; ++j) m.tanka.Sonmou.SonmouBuhin[27 + j].Meisyou = "";  // no tool records
  EXPECT_EQ(m.calc.KeisanSakkouBoringSkid(1), 0);
  EXPECT_EQ(m.calc.m_Err[2], 1);   // output missing
  EXPECT_EQ(m.calc.m_Err[4], 1);   // wear missing, though no tool is named
  EXPECT_EQ(m.calc.m_Err[65], 1);  // machine charge
  // A raised flag is 1 and the others are 0, so the sum is 0 only if none of the four was raised.
  EXPECT_EQ(m.calc.m_Err[3] + m.calc.m_Err[5] + m.calc.m_Err[12] + m.calc.m_Err[101], 0);
  const CKoujihiData* item = Row(m.calc.m_Soukatu, 0);
  EXPECT_EQ(item->Kikaku[1], CString("軟岩"));
  EXPECT_EQ(Lines(item->Utiwake), (L{"ボーリングマシン運転 0.000 0 0", "諸雑費 1.000 -1 0",
                                     std::string(kKei4) + " - -1 0"}));
  // Without a machine charge there is no day table to open, so the row is not marked as having
  // one.
  EXPECT_EQ(Row(item->Utiwake, 0)->IsUtiwake, 0);
  EXPECT_EQ(Row(item->Utiwake, 0)->Kikaku[1], CString("55kW級(モーター式)"));
}

TEST(GaisanKensetusyou, BoringPricesEachSoilClassDrilled) {
  Ministry m;
  m.jouken.BoringHouhou = 1;
  // At a pitch of 2.0 m the two classes come to 2.0 x 10 / 2.0 = 10.0 m and 3.0 x 10 / 2.0 = 15.0
  // m. The three classes with length 0 must not produce an item.
  double d[5] = {2.0, 0, 0, 3.0, 0};
  m.sekou.AddSakkoutyou(5.0, d, NO_VALUE, NO_VALUE, 2.0, 65.0);
  m.sekou.AddKouzai(new CKouzai());
  const int a = m.calc.KeisanSakkouBoringCrawler(1);
  ASSERT_EQ(m.calc.m_Soukatu.GetSize(), 2);
  EXPECT_EQ(Row(m.calc.m_Soukatu, 0)->Kikaku[1], CString("粘性土・砂質土"));
  EXPECT_EQ(Row(m.calc.m_Soukatu, 1)->Kikaku[1], CString("軟岩"));
  EXPECT_EQ(Row(m.calc.m_Soukatu, 1)->Utiwake.Jouken2, CString("二重管削孔"));
  EXPECT_EQ(a, Row(m.calc.m_Soukatu, 0)->Kingaku + Row(m.calc.m_Soukatu, 1)->Kingaku);
  // Without detail: the same amount, no rows.
  m.calc.RemoveAllUti();
  // The table was emptied just before, so a size of 0 afterwards shows that this call added no
  // row.
  EXPECT_EQ(m.calc.KeisanSakkouBoringCrawler(0), a);
  EXPECT_EQ(m.calc.m_Soukatu.GetSize(), 0);
}

TEST(GaisanKensetusyou, CraneAndDrifterTableWorkedByHand) {
  Ministry m;
  m.AddTier(4.0, 2.0, 0);
  m.AddTier(4.0, 2.0, 1);  // the split between classes does not matter
  m.sekou.Sakkoukei = 65.0;
  // This method prices the whole drilled length as one item, so two tiers in different soil
  // classes still give a single row of 40.0 m.
  m.sekou.SigmaLB10 = 40.0;  // 2 x 4.0 x 10 / 2.0
  // Metres drilled per day, the reverse of the boring machines' days per 10 m. It is used as a
  // divisor, which is why 0 is treated like an unset value in the flag cases.
  m.buga.SakkouCrane = 63;
  m.buga.DrifterSonryou = 1.27;
  m.buga.DrifterZatuhi = 0;
  m.buga.CompNenryou = 164;
  m.buga.CompChinryou = 1.27;
  m.buga.CompZatuhi = 0;
  // The crane combination has its own percentage at index 0, where the crawler uses index 2. It
  // covers labour and all three machine rows: 35 % of 14467 + 16473 = 30940 is 10829.
  m.buga.SakkouZatuhi[0] = 35;
  m.tanka.KikaiTanka[11] = 15300;
  m.tanka.KikaiTanka[49] = 53000;
  m.tanka.KikaiTanka[37] = 9700;
  // d = 10 / 63 = 0.1587 -> 0.159; u = 41769 / 10 = 4176; 4176 x 40 = 167040.
  EXPECT_EQ(m.calc.KeisanSakkouCrane(1), 167040);
  EXPECT_EQ(m.Flags(), 0);
  const CKoujihiData* item = Row(m.calc.m_Soukatu, 0);
  EXPECT_EQ(item->Kikaku[0], CString("クレーンとドリフタの組合せ、φ65.0mm"));
  EXPECT_EQ(item->Tanka, 4176);
  EXPECT_EQ(Lines(item->Utiwake), (L{
      "世話役 0.159 24600 3911",      // 3911.4
      "特殊作業員 0.159 24200 3847",  // 3847.8
      "普通作業員 0.318 21100 6709",  // 6709.8; labour 14467
      "ドリフタ（ガイドセル含む）損料 0.159 19431 3089",  // 15300 x 1.27 = 19431; x 0.159 = 3089.5
      "ラフテレーンクレーン賃料 0.159 53000 8427",
      "空気圧縮機運転 0.159 31179 4957",  // 164 x 115 + 9700 x 1.27 = 18860 + 12319; x 0.159 = 4957.5
      "諸雑費 1.000 -1 10829",            // (14467 + 16473) x 35 % = 10829
      std::string(kKei4) + " - -1 41769",
  }));
  EXPECT_EQ(Lines(Row(item->Utiwake, 3)->Utiwake),
            (L{"機械損料 1.270 15300 19431", "諸雑費 1.000 -1 0", std::string(kKei3) + " - -1 19431"}));
  EXPECT_EQ(Lines(Row(item->Utiwake, 5)->Utiwake), (L{"燃料費 164.000 115 18860", "賃料 1.270 9700 12319",
                                                     "諸雑費 1.000 -1 0", std::string(kKei3) + " - -1 31179"}));
  // The crane rental is a plain daily price with no day table behind it, unlike the drifter and
  // compressor rows on either side.
  EXPECT_EQ(Row(item->Utiwake, 4)->IsUtiwake, 0);
}

TEST(GaisanKensetusyou, CraneMissingValuesRaiseTheirFlags) {
  struct Case {
    const char* what;
    void (*set)(Ministry&);
    // List the flags in ascending order: they are compared with a list collected by counting up
    // through m_Err.
    std::vector<int> flags;
  };
  // A quantity is looked at before its price. With the drifter quantity unset the missing price is
  // never reached, so the first case expects flag 6 alone and not 67 as well.
  const Case cases[] = {
      {"drifter quantity missing hides its price", [](Ministry& m) { m.buga.DrifterSonryou = NO_VALUE; m.tanka.KikaiTanka[11] = -1; }, {6}},
      {"drifter price", [](Ministry& m) { m.tanka.KikaiTanka[11] = -1; }, {67}},
      {"compressor fuel", [](Ministry& m) { m.buga.CompNenryou = -1; }, {8}},
      {"diesel", [](Ministry& m) { m.tanka.Zairyou.NenryouTanka = -1; }, {101}},
      {"rental quantity", [](Ministry& m) { m.buga.CompChinryou = NO_VALUE; }, {9}},
      {"rental price", [](Ministry& m) { m.tanka.KikaiTanka[37] = -1; }, {69}},
      {"crane", [](Ministry& m) { m.tanka.KikaiTanka[49] = -1; }, {81}},
      {"daily length unset", [](Ministry& m) { m.buga.SakkouCrane = -1; }, {1}},
      {"daily length zero", [](Ministry& m) { m.buga.SakkouCrane = 0; }, {1}},
      {"foreman", [](Ministry& m) { m.tanka.RoumuTanka[0] = -1; }, {53}},
  };
  for (const Case& c : cases) {
    Ministry m;
    m.AddTier(4.0, 2.0);
    // All three machine prices are filled in before the case changes its one value, so any flag
    // found comes from that change.
    m.tanka.KikaiTanka[11] = 15300;
    m.tanka.KikaiTanka[49] = 53000;
    m.tanka.KikaiTanka[37] = 9700;
    c.set(m);
    const int a = m.calc.KeisanSakkouCrane(1);
    std::vector<int> got;
    // Scanning the whole array makes a case fail on an unexpected extra flag, not just on a
    // missing one.
    for (int i = 0; i < CGaisanBase::kErrCount; ++i)
      if (m.calc.m_Err[i]) got.push_back(i);
    EXPECT_EQ(got, c.flags) << c.what;
    EXPECT_GE(a, 0) << c.what;
    // Every row is still made.
    EXPECT_EQ(Row(m.calc.m_Soukatu, 0)->Utiwake.GetAt(Row(m.calc.m_Soukatu, 0)->Utiwake.GetSize() - 1)->Meisyou,
              CString(kKei4)) << c.what;
  }
  Ministry m;
  m.AddTier(4.0, 2.0);
  m.buga.SakkouCrane = 0;
  EXPECT_EQ(m.calc.KeisanSakkouCrane(0), 0);
}

TEST(GaisanKensetusyou, InsertionByLengthClass) {
  struct Case {
    double l;
    int perDay;  // factory outputs 98, 98, 49, 31, 31
  };
  // The lengths sit on or beside the class limits: 1.0 and 3.0 already belong to the longer class,
  // while 5.0 still belongs to the shorter one and 5.01 is the first value beyond it.
  const Case cases[] = {{0.5, 98}, {1.0, 98}, {2.5, 49}, {3.0, 31}, {5.0, 31}, {5.01, 31}};
  for (const Case& c : cases) {
    Ministry m;
    m.buga.SounyuuNouritu[0] = 98;
    m.buga.SounyuuNouritu[1] = 97;  // tell the classes apart
    m.buga.SounyuuNouritu[2] = 49;
    m.buga.SounyuuNouritu[3] = 31;
    m.buga.SounyuuNouritu[4] = 30;
    m.AddTier(c.l, 2.0);
    m.calc.KeisanSounyuu(1);
    // Replaces the factory figure where the test has changed the output: 97 from 1.0 up to 2.0 m,
    // 30 above 5.0 m. The changes survive rounding: 10 / 97 is 0.103 against 0.102 for 98, and 10
    // / 30 is 0.333 against 0.323 for 31.
    const int expect = c.l >= 1.0 && c.l < 2.0 ? 97 : c.l > 5.0 ? 30 : c.perDay;
    // Two levels down: the summary item holds one row per tier, and the tier row holds the labour
    // table for ten bars.
    const CUtiwake& tier = Row(Row(m.calc.m_Soukatu, 0)->Utiwake, 0)->Utiwake;
    EXPECT_DOUBLE_EQ(Row(tier, 0)->Suuryou, m.calc.RoundSekou(10.0 / expect)) << c.l;
  }
}

TEST(GaisanKensetusyou, InsertionWorkedByHand) {
  Ministry m;
  m.AddTier(2.5, 1.5);
  // d = 10 / 49 = 0.204; 5018 + 4936 + 8608 = 18562; 1856 per bar; b = 6.667;
  // 1856 x 6.667 = 12373.9.
  EXPECT_EQ(m.calc.KeisanSounyuu(1), 12373);
  const CKoujihiData* sum = Row(m.calc.m_Soukatu, 0);
  EXPECT_EQ(sum->Meisyou, CString("鉄筋挿入工"));
  EXPECT_EQ(sum->Kikaku[1], CString("、総本数 = 6.667本"));
  EXPECT_EQ(sum->Utiwake.Title, CString("鋼材挿入工 集計表（施工10m当たり）"));
  const CKoujihiData* tierRow = Row(sum->Utiwake, 0);
  EXPECT_EQ(tierRow->Meisyou, CString("1段目"));
  EXPECT_EQ(tierRow->Kikaku[0], CString("挿入長 2.500m、全長 2.500m"));
  EXPECT_EQ(tierRow->Tanka, 1856);
  EXPECT_EQ(tierRow->Utiwake.Title, CString("鉄筋挿入10本当たり単価表（1段目）"));
  EXPECT_EQ(Lines(tierRow->Utiwake), (L{"世話役 0.204 24600 5018", "特殊作業員 0.204 24200 4936",
                                        "普通作業員 0.408 21100 8608", std::string(kKei4) + " - -1 18562"}));
  const CKoujihiData* close = Row(sum->Utiwake, 1);
  // Kind 10 with item -1 marks the closing row of a tally, which tells it apart from the tier rows
  // above it.
  EXPECT_EQ(close->Syurui, 10);
  EXPECT_EQ(close->Koumoku, -1);
  // An unset output: no labour rows, flag 13, the rows still made.
  Ministry u;
  u.buga.SounyuuNouritu[2] = -1;
  u.AddTier(2.5, 2.0);
  EXPECT_EQ(u.calc.KeisanSounyuu(1), 0);
  EXPECT_EQ(u.calc.m_Err[13], 1);
  EXPECT_EQ(Lines(Row(Row(u.calc.m_Soukatu, 0)->Utiwake, 0)->Utiwake), (L{std::string(kKei4) + " - -1 0"}));
}

TEST(GaisanKensetusyou, MaterialsPerTenBars) {
  Ministry m;
  m.AddTier(3.0, 2.0);
  // The coupler count takes 0.001 m off the bar before dividing by the pitch. A bar of exactly one
  // pitch therefore needs 0 couplers, where 3.0 / 3.0 would have given 1.
  m.sekou.KapplerPitch = 3.0;  // as long as the bar: no coupler row
  // The spacer has a price, so an unset pitch keeps its row, at quantity 0, and raises a flag.
  m.jouken.SpacerPitch = NO_VALUE;
  m.jouken.TyuunyuuPipe = 1;
  m.buga.SounyuuZatuhi = 0;
  CKouzai* k = m.sekou.GetKouzaiEntry(0);
  // Materials the conditions do not use carry the price 0 (no row, no flag).
  for (int slot = 0; slot < CKouzai::kSlotCount; ++slot)
    if (CDataZairyou* z = k->GetZairyou(slot)) z->Tanka = 0;
  // The last argument is the length the price refers to and divides the bar length: 3.0 / 1.0 x 10
  // = 30 m. Unset, it leaves nothing to divide by, which the end of this test checks.
  k->Kouzai.SetData("鉄筋", "D19", "m", 500, 1.0);
  k->GetZairyou(CKouzai::kBitDosya)->Tanka = 1000;
  k->GetZairyou(CKouzai::kBitDosya)->Meisyou = "ビット";
  k->GetZairyou(CKouzai::kKappler)->Tanka = 800;
  k->GetZairyou(CKouzai::kKappler)->Meisyou = "カップラー";
  k->GetZairyou(CKouzai::kSpacer)->Tanka = 100;
  k->GetZairyou(CKouzai::kSpacer)->Meisyou = "スペーサー";
  // A price of -1 is not the same as 0: the material counts as used but unpriced, so its row stays
  // with amount 0 and a flag is raised.
  k->GetZairyou(CKouzai::kNut)->Tanka = -1;
  k->GetZairyou(CKouzai::kNut)->Meisyou = "ナット";
  m.sekou.TyuunyuuPipe.Tanka = 200;
  // Taken as it stands, a negative allowance would shorten the pipe to (3.0 - 0.5) x 10 = 25 m
  // instead of 30 m.
  m.tanka.Zairyou.PipeYotyou = -0.5;  // counts as 0
  // steel 3.0 / 1.0 x 10 = 30 m x 500 = 15000; bit 10 x 1000 = 10000;
  // coupler (3.0 - 0.001) / 3.0 -> 0 couplers; spacer pitch unset: 0, flag
  // 117; pipe 3.0 x 10 = 30 m x 200 = 6000; nut -1: 0 and flag 98.
  // T = 31000; 3100 per bar x 5 bars = 15500.
  EXPECT_EQ(m.calc.KeisanZairyou(1), 15500);
  EXPECT_EQ(m.calc.m_Err[117], 1);
  EXPECT_EQ(m.calc.m_Err[98], 1);
  EXPECT_EQ(m.calc.m_Err[88], 0);
  const CUtiwake& tier = Row(Row(m.calc.m_Soukatu, 0)->Utiwake, 0)->Utiwake;
  EXPECT_EQ(tier.Title, CString("鉄筋材料10本当たり単価表（1段目）"));
  EXPECT_EQ(Lines(tier), (L{"鉄筋 30.000 500 15000", "ビット 10.000 1000 10000", "スペーサー 0.000 100 0",
                            "注入パイプ 30.000 200 6000", "ナット 10.000 -1 0", "諸雑費 1.000 -1 0",
                            std::string(kKei4) + " - -1 31000"}));
  EXPECT_EQ(Row(tier, 3)->Bikou[0], CString("3.000m/本"));
  EXPECT_EQ(Row(m.calc.m_Soukatu, 0)->Kikaku[0], CString("鉄筋"));
  // A per-bar steel without a matching length: 0 and flag 88.
  k->Kouzai.Nagasa = NO_VALUE;
  m.calc.RemoveAllUti();
  // Called without rows: a missing value has to raise its flag whether or not tables are made.
  m.calc.KeisanZairyou(0);
  EXPECT_EQ(m.calc.m_Err[88], 1);
}

TEST(GaisanKensetusyou, GroutingVolumeAndPrice) {
  Ministry m;
  m.AddTier(3.0, 2.0, 0, 65.0);
  m.buga.TyuunyuuNouritu = 0.51;
  // The coefficient is added to 1, so 0.4 multiplies the hole volume by 1.4.
  m.buga.TyuunyuuHosei = 0.4;
  m.buga.TyuunyuuZatuhi = 15;
  m.tanka.Zairyou.TyuunyuuTanka = 20000;
  // d = 1 / 0.51 = 1.961; labour 48240 + 47456 + 82754 (21100 x 3.922) = 178450;
  // U = 178450 + 20000 + 26767 (15 % of labour, 26767.5) = 225217.
  // V = 0.065^2 x pi / 4 x 3.0 x 5 x 1.4 = 0.0697 -> 0.070; 225217 x 0.07 = 15765.19.
  EXPECT_EQ(m.calc.KeisanTyuunyuu(1), 15765);
  const CKoujihiData* row = Row(m.calc.m_Soukatu, 0);
  EXPECT_EQ(row->Meisyou, CString("グラウト注入工"));
  EXPECT_EQ(row->Kikaku[0], CString("補正係数 1＋0.4"));
  // The volume is rounded to three places before it is priced. Unrounded, 0.06968 m3 would give
  // about 15694 yen instead of 15765.
  EXPECT_DOUBLE_EQ(row->Suuryou, 0.070);
  EXPECT_EQ(row->Tanka, 225217);
  EXPECT_EQ(row->Koumoku, 2);
  m.buga.TyuunyuuHosei = NO_VALUE;
  m.calc.RemoveAllUti();
  EXPECT_EQ(m.calc.KeisanTyuunyuu(1), 0);
  EXPECT_EQ(m.calc.m_Err[15], 1);
  // Zero is a valid coefficient, unlike an unset one: the factor is 1 and only the spec text
  // disappears.
  m.buga.TyuunyuuHosei = 0.0;
  m.calc.RemoveAllUti();
  m.calc.KeisanTyuunyuu(1);
  EXPECT_EQ(Row(m.calc.m_Soukatu, 0)->Kikaku[0], CString(""));
}

TEST(GaisanKensetusyou, HeadTreatmentRelocationScaffold) {
  Ministry m;
  m.AddTier(3.0, 1.5);
  m.AddTier(3.0, 2.0);
  m.buga.SyoriNouritu = 48;
  // d = 10 / 48 = 0.208: 5116 + 5033 + 8777 = 18926, 1892 per set;
  // h = 6.6667 + 5 = 11.667; 1892 x 11.667 = 22073.9.
  EXPECT_EQ(m.calc.KeisanSyori(1), 22073);
  const CKoujihiData* syori = Row(m.calc.m_Soukatu, 0);
  // Sets are added up over both tiers and then rounded, since head treatment is one item for the
  // whole slope and not one per tier.
  EXPECT_DOUBLE_EQ(syori->Suuryou, 11.667);
  EXPECT_EQ(syori->Tanka, 1892);
  EXPECT_EQ(Lines(syori->Utiwake), (L{"世話役 0.208 24600 5116", "特殊作業員 0.208 24200 5033",
                                      "普通作業員 0.416 21100 8777", std::string(kKei4) + " - -1 18926"}));

  Ministry r;
  for (int i = 0; i < 3; ++i) r.AddTier(3.0, 2.0);
  r.jouken.IsetuKyori = 20.0;
  r.buga.IsetuNouritu = 3.2;
  r.buga.IsetuZatuhi = 0;
  r.tanka.KikaiTanka[49] = -1;
  // n = 4 x 10 / 20 = 2.0; d = c = 10 / 3.2 = 3.125; crane unpriced (flag 81).
  // L = 76875 + 75625 + 131875 = 284375; per move 28437; x 2 = 56874.
  EXPECT_EQ(r.calc.KeisanIsetu(1), 56874);
  EXPECT_EQ(r.calc.m_Err[81], 1);
  const CKoujihiData* isetu = Row(r.calc.m_Soukatu, 0);
  EXPECT_EQ(isetu->Kikaku[0], CString("実施施工延長 20.0m 毎"));
  EXPECT_DOUBLE_EQ(isetu->Suuryou, 2.0);
  // The unpriced crane keeps its row and its 3.125 days at price 0, so the table shows what the
  // flag refers to.
  EXPECT_EQ(Lines(isetu->Utiwake)[3], "ラフテレーンクレーン賃料 3.125 0 0");
  // The distance between moves is a divisor, so both zero and unset must end in a price of 0.
  for (double kyori : {0.0, NO_VALUE}) {
    r.jouken.IsetuKyori = kyori;
    EXPECT_EQ(r.calc.KeisanIsetu(0), 0);
  }

  Ministry a;
  a.jouken.AsibaKeisan = 1;
  a.sekou.AddAsiba(2.0, 1.0, 1.25);  // 1.25 x 10 = 12.5 空m3
  a.buga.AsibaTanka = 4100;
  EXPECT_EQ(a.calc.KeisanAsiba(1), 51250);
  const CKoujihiData* asiba = Row(a.calc.m_Soukatu, 0);
  EXPECT_EQ(asiba->Kikaku[0], CString("足場幅 2.0m"));
  EXPECT_EQ(asiba->Bikou[0], CString("第1号数量表"));
  EXPECT_EQ(asiba->IsSuuryou, 1);
  a.buga.AsibaTanka = -1;
  // With no scaffold rows the amount is 0 anyway; the missing unit price must still raise its
  // flag.
  a.sekou.DeleteAsiba();  // no scaffold quantity
  a.calc.RemoveAllUti();
  EXPECT_EQ(a.calc.KeisanAsiba(1), 0);
  EXPECT_EQ(a.calc.m_Err[52], 1);
}

TEST(GaisanKensetusyou, DriverTotalShowsTheDifferenceAsMiscellaneous) {
  Ministry m;
  m.settei.ZatuhiMarume = 0;
  m.jouken.IsAsiba = 1;
  m.jouken.AsibaKeisan = 1;
  // 0.1 x 10 makes exactly 1.0, so the scaffold amount equals the unit price. With no tiers and no
  // drilling machine it is the only cost in the run.
  m.sekou.AddAsiba(1.0, 1.0, 0.1);  // 1.0 空m3
  m.buga.AsibaTanka = 1234567;
  m.buga.ZentaiZatuhi = 5;
  m.calc.Keisan(1, 0);
  // misc 61728; 1296295 cut to the thousands: 1296000; the row shows 61433.
  EXPECT_EQ(m.calc.GetGoukei(), 1296000);
  const CUtiwake& s = m.calc.m_Soukatu;
  EXPECT_EQ(s.Title, CString("鉄筋挿入工 総括表（施工10m当たり）"));
  EXPECT_EQ(s.Label, CString("土木工事積算基準"));
  ASSERT_GE(s.GetSize(), 2);
  // The miscellaneous row takes up what the cut removed, 61728 - 295 = 61433, so the visible rows
  // still add up to the rounded total.
  EXPECT_EQ(Row(s, s.GetSize() - 2)->Kingaku, 61433);
  EXPECT_EQ(Row(s, s.GetSize() - 2)->Bikou[0], CString("工事費全体の5％"));
  EXPECT_EQ(Row(s, s.GetSize() - 1)->Meisyou, CString(kKei4));
  EXPECT_EQ(Row(s, s.GetSize() - 1)->Kingaku, 1296000);
}

TEST(GaisanKensetusyou, DriverItemsByMachineAndDetailLeavesTheTotal) {
  struct Case {
    int kikai;
    int isetu;
    bool drilling;
    bool relocation;
  };
  // Relocation needs both machine 1 and the relocation setting; for machines 0 and 2 the setting
  // has no effect. Machine 7 matches no drilling method, so the summary starts with another item.
  const Case cases[] = {{0, 1, true, false}, {1, 1, true, true}, {1, 0, true, false},
                        {2, 1, true, false}, {7, 1, false, false}};
  for (const Case& c : cases) {
    Ministry m;
    m.AddTier(3.0, 2.0);
    m.tanka.KikaiTanka[8] = 40000;
    m.tanka.KikaiTanka[49] = 53000;
    m.jouken.KikaiKensetusyou = c.kikai;
    m.jouken.IsIsetu = c.isetu;
    m.jouken.IsetuKyori = 20.0;
    m.calc.Keisan(1, 0);
    const int total = m.calc.GetGoukei();
    std::vector<std::string> names;
    for (int i = 0; i < m.calc.m_Soukatu.GetSize(); ++i) names.push_back(Row(m.calc.m_Soukatu, i)->Meisyou.c_str());
    EXPECT_EQ(names.front() == "削孔工", c.drilling) << c.kikai;
    EXPECT_EQ(std::count(names.begin(), names.end(), "ボーリングマシン移設工"), c.relocation ? 1 : 0) << c.kikai;
    EXPECT_EQ(std::count(names.begin(), names.end(), "足場工"), 0);
    int errs[CGaisanBase::kErrCount];
    // The flags are copied because the next run writes to the same array. Comparing the two shows
    // that a run without rows reports the same missing values.
    std::copy(std::begin(m.calc.m_Err), std::end(m.calc.m_Err), errs);
    m.calc.Keisan(0, 0);
    EXPECT_EQ(m.calc.GetGoukei(), total) << c.kikai;
    EXPECT_EQ(m.calc.m_Soukatu.GetSize(), 0);
    EXPECT_TRUE(std::equal(std::begin(errs), std::end(errs), std::begin(m.calc.m_Err)));
  }
}

TEST(GaisanKensetusyou, SteelOutsideTheEstimateStopsWithNoTotal) {
  Ministry m;
  m.AddTier(3.0, 2.0);
  m.calc.Keisan(1, 0);
  ASSERT_GT(m.calc.GetGoukei(), 0);
  // A leftover value put in by hand. The stopped run has to replace it with the unset mark, or the
  // days of an earlier estimate would remain visible.
  m.calc.m_Soukatu.DaysGoukei = 5.0;
  m.AddTier(3.0, 2.0, 0, 65.0, 2);
  m.tanka.RoumuTanka[0] = -1;  // would raise 53 if anything ran
  m.calc.Keisan(1, 0);
  EXPECT_EQ(m.calc.GetGoukei(), -1);
  EXPECT_EQ(m.calc.GetDaysGoukei(), NO_VALUE);
  EXPECT_EQ(m.calc.m_Soukatu.GetSize(), 0);
  EXPECT_EQ(m.Flags(), 0);
}

TEST(GaisanKensetusyou, ZeroSpacingAndMissingTablesPriceNothing) {
  Ministry m;
  // The pitch divides both the drilled length and the bar count, so 0 here reaches those divisions
  // in every item that uses the tiers.
  m.AddTier(3.0, 0.0);
  m.jouken.KikaiKensetusyou = 2;
  m.jouken.IsAsiba = 1;
  m.jouken.AsibaKeisan = 0;
  m.jouken.AsibaMenseki = NO_VALUE;
  m.calc.Keisan(1, 0);
  EXPECT_GE(m.calc.GetGoukei(), 0);
  for (int i = 0; i < m.calc.m_Soukatu.GetSize(); ++i) {
    const CKoujihiData* r = Row(m.calc.m_Soukatu, i);
    // An unset quantity is accepted because closing rows have none; any other row must hold a
    // finite number.
    EXPECT_TRUE(r->Suuryou == NO_VALUE || std::isfinite(r->Suuryou)) << r->Meisyou.c_str();
  }
  // With nothing linked the driver reports no total, -1, while an item method called directly
  // returns an amount of 0.
  CGaisanKensetusyou bare;
  bare.Keisan(1, 0);
  EXPECT_EQ(bare.GetGoukei(), -1);
  EXPECT_EQ(bare.KeisanSakkouCrane(1), 0);
  EXPECT_EQ(bare.KeisanZairyou(1), 0);
}

TEST(GaisanKensetusyou, MadeForStandardOneAndAssignable) {
  auto g = MakeGaisan(1);
  ASSERT_NE(dynamic_cast<CGaisanKensetusyou*>(g.get()), nullptr);
  EXPECT_TRUE(g->IsBuilt());
  Ministry m;
  m.calc.m_Err[3] = 1;
  CGaisanKensetusyou copy;
  copy = m.calc;
  // Assignment copies the table pointers, not the tables, so both calculators read the same ones
  // and m must outlive the copy. The link to the quantities is not taken over: set m_pJoukenSekou
  // again before running a copy.
  EXPECT_EQ(copy.m_pBugaKensetusyou, &m.buga);
  EXPECT_EQ(copy.m_Err[3], 1);
  EXPECT_EQ(copy.m_pJoukenSekou, nullptr);
}

}  // namespace TALUSK_UNITY_ID
