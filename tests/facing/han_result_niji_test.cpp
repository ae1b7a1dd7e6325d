// The secondary-product result: the check of a row, the unit net, the fit
// between the rows, the size loop, the judgement, the cost figures and the
// archive layouts of every version.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "facing/check/han_hokyo.h"
#include "facing/check/han_jouken.h"
#include "facing/check/han_result_fuki.h"
#include "facing/check/han_result_niji.h"
#include "facing/products/han_db_niji.h"
#include "tests/facing/facing_test_util.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

using namespace facingtest;

namespace {

CDataNiji Plate(double tate, double yoko, int keijou = 0) {
  CDataNiji n;
  n.Keijou = keijou;
  n.Tate = tate;
  n.Yoko = yoko;
  return n;
}

// ---- The check of a row ----

TEST(HanResNijiTest, AllowableLoadAndGroundBearing) {
  CHanResNiji r;
  r.Niji = Plate(1500, 300, 1);  // an LL beam: the head force counts twice
  r.Niji.A = 0.5;
  r.Niji.TA[0] = 50;
  struct Case {
    double To, qa;
    int jiban;
    int judge, ok;
    double q;
  } cases[] = {
      // q = 2 x 40 / 0.5 = 160 kN/m2 (rounded up to a whole number).
      {40, 150, 1, 1, 0, 160},
      {40, 160, 1, 1, 1, 160},
      {40, 150, 0, 1, 1, NV},  // no bearing check
      {51, 500, 1, 0, 1, 204},  // 51 > TA 50; q = 102 / 0.5 = 204
      {40, NV, 1, 1, 0, 160},   // no qa: the bearing is not shown to hold
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.To);
    EXPECT_EQ(r.Calc(c.To, 0, c.jiban, c.qa), c.judge);
    EXPECT_EQ(r.JibanOk, c.ok);
    EXPECT_EQ(r.JibanQ, c.q);
  }
  // A plate (not doubled): 40 / 0.3 = 133.33 -> 134.
  r.Niji.Keijou = 0;
  r.Niji.A = 0.3;
  r.Calc(40, 0, 1, 200);
  EXPECT_EQ(r.JibanQ, 134);
  // An area of none or of zero from a file: no pressure, the bearing fails.
  for (double a : {NV, 0.0, -1.0}) {
    r.Niji.A = a;
    r.Calc(40, 0, 1, 1e9);
    EXPECT_EQ(r.JibanOk, 0) << a;
    EXPECT_EQ(r.JibanQ, NV) << a;
  }
  // No allowable load: nothing passes.
  r.Niji.TA[0] = NV;
  EXPECT_EQ(r.Calc(1, 0, 0, 0), 0);
}

TEST(HanResNijiTest, UnitNetFromTheSpacings) {
  CHanResNiji r;
  r.Niji.IntPrm = 200;
  r.Niji.NetPhi = 4;
  r.Niji.TUN = 10;
  r.Niji.A = 0.1;
  r.Niji.TA[0] = 99;
  r.CalcUtn(40, 0, 1, 1000, 1.5, 1.5);
  // A = (200² π / 4 + (1500 x 1500 / 500 x 2 - 2 x 200) x 4) / 10^6
  //   = (31415.93 + 8600 x 4) / 10^6 = 65815.93 / 10^6 = 0.0658 -> 0.066 m2.
  EXPECT_DOUBLE_EQ(r.GetA(20), 0.066);
  // TA = 10 x 1500 x 1500 / (2 x 500²) = 22500000 / 500000 = 45.0 kN.
  EXPECT_DOUBLE_EQ(r.GetTA(20), 45.0);
  EXPECT_EQ(r.Judge, 1);                   // 40 <= 45
  EXPECT_EQ(r.JibanQ, 607);                // 40 / 0.066 = 606.06 -> 607, never doubled
  EXPECT_DOUBLE_EQ(r.GetA(9), 0.1);        // other kinds: the row's own values
  EXPECT_DOUBLE_EQ(r.GetTA(9), 99);
  EXPECT_EQ(r.CalcUtn(46, 0, 0, 0, 1.5, 1.5), 0);
}

TEST(HanResNijiTest, FitOfAProduct) {
  struct Case {
    const char* what;
    CDataNiji product;
    double tate, suihei, hariU, hariD;
    const char* tekkin;
    int fits;
  };
  CDataNiji ll = Plate(1000, 300, 1);
  ll.Phi = 1.5;
  ll.TekkinKikaku = "D19";
  CDataNiji es = Plate(1000, 1200, 10);
  es.IntPrm = 300;
  const Case cases[] = {
      // T/2 = 0.25: 0.25 - 0.2496 = 0.0004 <= 0.0005 fits, 0.25 - 0.2494 = 0.0006 does not.
      {"plate overhang 0.2496", Plate(500, 500), NV, NV, 0.2496, NV, "", 1},
      {"plate overhang 0.2494", Plate(500, 500), NV, NV, 0.2494, NV, "", 0},
      {"plate lower overhang 0.2494", Plate(500, 500), NV, NV, NV, 0.2494, "", 0},
      {"plate rows 0.4996 apart", Plate(500, 500), 0.4996, NV, NV, NV, "", 1},
      {"plate rows 0.499 apart", Plate(500, 500), 0.499, NV, NV, NV, "", 0},
      {"plate members 0.499 apart", Plate(500, 500), NV, 0.499, NV, NV, "", 0},
      {"LL span 1.5", ll, NV, 1.5, NV, NV, "D19", 1},
      {"LL span 1.6", ll, NV, 1.6, NV, NV, "D19", 0},
      {"LL without spacing", ll, NV, NV, NV, NV, "D19", 0},
      {"LL other bar", ll, NV, 1.5, NV, NV, "D22", 0},
      // ES net 1000 high: |1.0015 - 1.0| = 0.0015 <= 0.002 fits, 0.003 does not.
      {"ES net 1.0015", es, 1.0015, 1.2, NV, NV, "", 1},
      {"ES net 1.003", es, 1.003, 1.2, NV, NV, "", 0},
      {"ES net wider", es, 1.0, 1.3, NV, NV, "", 0},
      // ES net overhang: half the 300 mm plate, 0.15.
      {"ES net overhang 0.15", es, NV, 1.2, 0.15, NV, "", 1},
      {"ES net overhang 0.149", es, NV, 1.2, 0.149, NV, "", 0},
  };
  for (const Case& c : cases) {
    CHanResNiji r;
    r.Niji = c.product;
    EXPECT_EQ(r.CheckIn(c.tate, c.suihei, c.hariU, c.hariD, c.tekkin), c.fits) << c.what;
  }
}

// ---- The result ----

struct NijiFixture {
  explicit NijiFixture(int kind) {
    j.m_nKindHan = kind;
    r.SetData(&j, nullptr, &db, nullptr, nullptr, nullptr);
  }
  CHanJouken j;
  CHanDBNiji db;
  CHanResultNiji r;
};

CHanHokyo* Row(int area, double pos, double suihei, const char* kei = "D19") {
  auto* h = new CHanHokyo;
  h->m_nAreaNo = area;
  h->m_dAreaPos = pos;
  h->m_dSuihei = suihei;
  h->m_strKei = kei;
  return h;
}

TEST(HanResultNijiTest, SizeLoopStopsAtTheFirstPassingRow) {
  NijiFixture f(1);  // KIT frames: 55, 84, 144 kN
  f.r.m_nHokyoNum = 2;
  f.r.m_dTateKankaku = 1.5;
  f.r.m_dSuiheiKankaku = 1.5;
  f.r.CalcLoop(85, 85);
  // 55 < 85, 84 < 85, 85 <= 144.
  EXPECT_EQ(f.r.GetHanKikakuName(), "KIT13-144");
  EXPECT_EQ(f.r.GetHanSizeName(), "1300×1300×100");
  EXPECT_EQ(f.r.GetAllJudge(nullptr), 1);
  EXPECT_DOUBLE_EQ(f.r.GetHanSizeMaxPrm(), 0.48);
  // The third row's flag off: the loop goes on to the 1800 frames (51, 87).
  f.j.m_Use.SetFlag(1, 2, 0);
  f.r.CalcLoop(85, 85);
  EXPECT_EQ(f.r.GetHanKikakuName(), "KIT18-87");
  // No row passes: the last tried stays.
  f.r.CalcLoop(1000, 1000);
  EXPECT_EQ(f.r.GetHanKikakuName(), "KIT18-133");
  EXPECT_EQ(f.r.GetAllJudge(nullptr), 0);
  // A range not set passes at once; the SERAC result is judged by the array.
  f.r.m_nHokyoNum = -1;
  EXPECT_EQ(f.r.GetAllJudge(nullptr), 1);
  NijiFixture svl(22);
  svl.r.m_nHokyoNum = 3;
  EXPECT_EQ(svl.r.GetAllJudge(nullptr), 1);
}

TEST(HanResultNijiTest, CandidateListAndSelection) {
  NijiFixture f(1);
  EXPECT_EQ(f.r.GetSelectIndex(), -1);  // empty list
  f.j.m_Use.SetFlag(1, 0, 0);
  f.r.CalcSame(85, 85, 2);
  EXPECT_TRUE(f.r.m_aryRes.empty());  // flag 1 builds no list
  f.r.CalcNiji(85, 85, 0, 1);
  ASSERT_EQ(f.r.m_aryRes.size(), 6u);  // every row, flags not consulted
  EXPECT_EQ(f.r.m_aryRes[0]->Judge, 0);
  EXPECT_EQ(f.r.m_aryRes[2]->Judge, 1);
  EXPECT_EQ(f.r.GetSelectIndex(), 2);
  f.r.CalcNiji(85, 85, 1, 1);
  EXPECT_EQ(f.r.m_aryRes.size(), 6u);  // left as it was
  f.r.InitKekka();
  EXPECT_TRUE(f.r.m_aryRes.empty());
  EXPECT_EQ(f.r.GetHanKikakuName(), "KIT13-144");  // the row stays
}

TEST(HanResultNijiTest, PrestNetWireHasNoBearingCheck) {
  NijiFixture f(19);
  ASSERT_NE(f.r.m_pResPsn, nullptr);
  f.j.m_Niji.m_Psn.WireType = 1;
  f.j.m_Niji.m_bJiban = 1;
  f.j.m_Niji.m_dQa = 1;  // would fail any bearing check
  f.r.SetData(&f.j, nullptr, &f.db, nullptr, nullptr, nullptr);  // copies the rows again
  EXPECT_EQ(f.r.m_pResPsn->PsnRow.WireType, 1);
  EXPECT_EQ(f.r.m_bJiban, 1);
  f.r.m_Res.Niji = CDataNiji();
  f.r.m_Res.Niji.KikakuName = "PN-φ400-WRφ12";
  f.r.m_Res.Niji.A = 0.1;
  f.r.m_Res.Niji.TA[0] = 100;
  f.r.CalcNiji(20, 20, 1, 1);
  EXPECT_EQ(f.r.m_Res.JibanOk, 1);
  EXPECT_EQ(f.r.m_Res.JibanQ, NV);
  EXPECT_DOUBLE_EQ(f.r.m_pResPsn->BarCap, 21.97);  // 65.9 / 3
}

TEST(HanResultNijiTest, FitInTheRangeRowByRow) {
  NijiFixture f(1);
  f.r.m_Res.Niji = Plate(1000, 1000);
  f.r.m_nAreaNo = 1;
  f.r.m_dAreaL = 3.0;
  f.r.m_dHariU = 0.6;
  f.r.m_dHariD = 0.9;
  CHanHokyoArray rows;
  rows.Add(Row(2, 0.1, 0.1));  // another range: skipped
  EXPECT_EQ(f.r.CheckInHan(&rows), 1);
  // 0.6 and 2.1: the first row with overhang 0.6 above, 2.4 below; the second
  // 1.5 below the first with 0.9 below: all at least 0.5, 1.0.
  rows.Add(Row(1, 0.6, 1.0));
  rows.Add(Row(1, 2.1, 1.0));
  EXPECT_EQ(f.r.CheckInHan(&rows), 1);
  // A third row 0.6 below the second is closer than the plate is high.
  rows.Add(Row(1, 2.7, 1.0));
  EXPECT_EQ(f.r.CheckInHan(&rows), 0);
  // An unset overhang of the range passes.
  f.r.m_dHariD = NV;
  EXPECT_EQ(f.r.CheckInHan(&rows), 1);
  for (CHanHokyo* h : rows) delete h;
}

// ---- Cost figures ----

struct Gaisan {
  CString s2, s3, s4;
  double d5 = -1, d6 = -1, d7 = -1, d8 = -1;
  int i9 = -9, i10 = -9, i11 = -9, i12 = -9, i13 = -9;
  double d14 = -1, d15 = -1, d16 = -1;
  void From(CHanResult& r, double* spacings) {
    r.SetGaisanParam(spacings, &s2, &s3, &s4, &d5, &d6, &d7, &d8, &i9, &i10, &i11, &i12, &i13, &d14, &d15, &d16);
  }
};

TEST(HanResultNijiTest, CostFiguresOfLlGtfAndHalu) {
  NijiFixture ll(8);
  ll.r.m_nAreaNo = 0;
  ll.r.m_nHokyoNum = 2;
  double two[] = {2.0, 2.0};
  Gaisan g;
  g.From(ll.r, two);
  // (10 / 2 + 10 / 2) / 2 = 5.0 beams per 10 m.
  EXPECT_DOUBLE_EQ(g.d5, 5.0);
  EXPECT_EQ(g.s2, "範囲 1");
  EXPECT_EQ(g.d6, 0.0);
  EXPECT_EQ(g.s4, "");  // not written

  NijiFixture gtf(25);
  ASSERT_NE(gtf.r.m_pResGtf, nullptr);
  gtf.r.m_nHokyoNum = 4;
  gtf.r.m_dTateKankaku = 2.0;
  gtf.r.m_dSuiheiKankaku = 2.0;
  gtf.r.m_pResGtf->SpanTate = 3;
  gtf.r.m_pResGtf->GtfRow.FrameB = 0.5;
  gtf.r.m_pResGtf->HariUp = 0.2;
  gtf.r.m_pResGtf->HariDown = 0.2;
  double four[] = {2, 2, 2, 2};
  g.From(gtf.r, four);
  // h = 0.25: both overhangs 0.2 <= h give no extra piece; k = 3 + 1 - 4 = 0: d6 = 0.
  EXPECT_EQ(g.d6, 0.0);
  // Lv = 3 x 2.0 + 0.25 + 0.25 = 6.5; d7 = 6.5 x 10 / 2 + 4 x 10 = 32.5 + 40 = 72.5.
  EXPECT_DOUBLE_EQ(g.d7, 72.5);
  EXPECT_EQ(g.s4, "2.00m×2.00m");
  // Overhangs 1.0 > h: nU = nD = ceil(1.0 / 2.0) = 1, d6 = 2 x 10 / 2 = 10;
  // Lv = 6 + 2 = 8, d7 = 40 + 40 = 80.
  gtf.r.m_pResGtf->HariUp = 1.0;
  gtf.r.m_pResGtf->HariDown = 1.0;
  g.From(gtf.r, four);
  EXPECT_DOUBLE_EQ(g.d6, 10.0);
  EXPECT_DOUBLE_EQ(g.d7, 80.0);
  // A horizontal spacing of zero from a file: no quantity, never an infinite one.
  gtf.r.m_dSuiheiKankaku = 0;
  g.From(gtf.r, four);
  EXPECT_EQ(g.d6, 0.0);
  EXPECT_EQ(g.d7, 0.0);

  NijiFixture hal(37);
  hal.r.m_nHokyoNum = 4;
  // Within 1e-9 of 0.9 counts at 0.9; 2e-9 away does not.
  double spacings[] = {0.9, 0.9 + 5e-10, 0.9 + 2e-9, 1.0};
  g.From(hal.r, spacings);
  // d5 = 10 / 0.900000002 + 10 / 1.0 = 11.1111 + 10 = 21.111; d6 = 2 x 10 / 0.9 = 22.222.
  EXPECT_DOUBLE_EQ(g.d5, 21.111);
  EXPECT_DOUBLE_EQ(g.d6, 22.222);
  EXPECT_DOUBLE_EQ(g.d7, 5.556);
  const CDataNiji row0 = hal.db.GetNijiData(37, 0);
  const CDataNiji row1 = hal.db.GetNijiData(37, 1);
  EXPECT_EQ(g.i10, row0.Cost2);
  EXPECT_EQ(g.i11, row1.Cost2);
  EXPECT_EQ(g.i12, row0.Cost3);
  EXPECT_EQ(g.i13, row0.Cost4);
  // Spacings of zero or none carry no member.
  double bad[] = {0.0, NV, 2.0, -1.0};
  g.From(ll.r, bad);
  EXPECT_TRUE(std::isfinite(g.d5));
}

TEST(HanResultNijiTest, NetAreaAndUnitNetLengths) {
  NijiFixture kmn(9);
  kmn.r.m_nHokyoNum = 3;
  kmn.r.m_dAreaL = 6.0;
  kmn.r.m_dHariU = 0.5;
  kmn.r.m_dHariD = 0.5;
  double s[] = {2, 2, 2};
  Gaisan g;
  g.From(kmn.r, s);
  // Lc = 6.0 - 1.0 = 5.0; (5.0 + 30 / 100 + 0 / 100) x 10 = 53.0 m2.
  EXPECT_DOUBLE_EQ(g.d6, 53.0);
  kmn.r.m_nHokyoNum = 1;
  kmn.r.m_dTateKankaku = 1.5;
  g.From(kmn.r, s);
  // One row: L = 1.5 / 2 = 0.75; (0.75 + 0.3) x 10 = 10.5.
  EXPECT_DOUBLE_EQ(g.d6, 10.5);
  NijiFixture wds(31);
  if (wds.j.IsNijiWds()) {
    wds.r.m_nHokyoNum = 3;
    g.From(wds.r, s);
    EXPECT_DOUBLE_EQ(g.d6, 30.0);  // 3 x 10
  }
}

// ---- Storage ----

TEST(HanResultNijiTest, CurrentBlockWithTheSpiderNetRow) {
  NijiFixture f(9);
  f.r.m_nAreaNo = 1;
  f.r.m_nHokyoNum = 2;
  f.r.m_dAreaL = 4;
  f.r.m_dHariU = 1;
  f.r.m_dHariD = 1.5;
  f.r.m_Res.Niji = f.db.GetNijiData(9, 1);
  f.r.m_dTateKankaku = 1.5;
  f.r.m_dSuiheiKankaku = 2.0;
  f.r.m_bJiban = 1;
  f.r.m_dQa = 100;
  f.r.m_strTekkin = "D19";
  const Bytes expected = Bytes()
                             .Is({1, 2}).Ds({4, 1, 1.5}).I(1).D(0.0)  // base
                             .Raw(Store(f.r.m_Res.Niji, kCurrent))
                             .Ds({1.5, 2.0}).I(1).D(100).S("D19")
                             .Raw(Store(f.r.m_pResKmn->NetRow, kCurrent));
  EXPECT_EQ(Store(f.r, kCurrent), expected.str());

  // Read back into a fresh result; at 913 the bearing values stay those of SetData.
  NijiFixture back(9);
  CMemFile file(expected.str());
  CArchive ar(&file, CArchive::load);
  back.r.Serialize(ar, kCurrent);
  EXPECT_EQ(back.r.GetHanKikakuName(), "CMPL-400");
  EXPECT_EQ(back.r.m_dQa, 100);
  EXPECT_EQ(file.GetPosition(), expected.size());
}

TEST(HanResultNijiTest, Version913KeepsTheBearingOfTheConditions) {
  NijiFixture f(1);
  f.j.m_Niji.m_bJiban = 1;
  f.j.m_Niji.m_dQa = 250;
  f.r.SetData(&f.j, nullptr, &f.db, nullptr, nullptr, nullptr);
  // The row at 913: no Cost5, NetPhi or TUN yet.
  const Bytes row = Bytes().I(1).S("KITフレーム").S("KIT13-55").I(0).Ds({1300, 1300, 50}).I(0)
                        .Ds({0.48, 55, NV, 40, NV}).S("").Is({4740, 85000, -1, -1}).Ds({25, NV, NV});
  // The base at 913: the reserve (908 on) but no drawing offset (1115 on).
  const Bytes bytes = Bytes().Is({0, 1}).Ds({3, 1, 1}).I(1).Then(row).Ds({1.5, 1.5}).S("D22");
  CMemFile file(bytes.str());
  CArchive ar(&file, CArchive::load);
  f.r.Serialize(ar, 913);
  EXPECT_EQ(f.r.m_bJiban, 1);
  EXPECT_EQ(f.r.m_dQa, 250);
  EXPECT_EQ(f.r.m_strTekkin, "D22");
  EXPECT_EQ(f.r.GetHanKikakuName(), "KIT13-55");
  EXPECT_EQ(file.GetPosition(), bytes.size());
}

// A row of the layouts before 756 (from 417 on): no IntPrm, one TA.
Bytes OldRow(const char* kikaku, double a) {
  return Bytes().I(3).S("クモの巣ネット工法").S(kikaku).I(4).Ds({180, 400, 0, a, 75, 6, NV}).S("").Is({0, 11900});
}

// A spider-net row: the net (Teigen from 660 on), then the net's own values.
Bytes OldKmn(bool teigen = false) {
  Bytes b = Bytes().I(1).Ds({NV, 45, 1, 85, 1, 18, 10, 30});
  if (teigen) b.D(0.5);
  return b.I(0).Ds({NV, NV, 30, 0})
      .S("ネット").Ds({3, 50, 50, 90, 1400, 3, 0.9}).I(1).D(0.5);
}

TEST(HanResultNijiTest, LayoutsOf700To715) {
  NijiFixture f(9);
  // 714: base (908 and 1115 fields absent), row, spacings, the dropped int and
  // double, the bar, the spider-net block.
  const Bytes b = Bytes().Is({0, 2}).Ds({4, 1, 1.5})
                      .Then(Bytes().I(3).S("クモの巣ネット工法").S("CMPL-400").I(4).Ds({180, 400, 0}).I(4)
                                .Ds({0.055, 75, 6, NV}).S("").Is({0, 11900}))
                      .Ds({1.5, 2.0}).I(7).D(7).S("D19").Then(OldKmn(true));
  CMemFile file(b.str());
  CArchive ar(&file, CArchive::load);
  f.r.Serialize(ar, 714);
  EXPECT_EQ(file.GetPosition(), b.size());
  EXPECT_EQ(f.r.m_dSuiheiKankaku, 2.0);
  EXPECT_EQ(f.r.m_strTekkin, "D19");
  EXPECT_EQ(f.r.m_pResKmn->NetRow.KoubaiTheta, 45);
  EXPECT_EQ(f.r.m_nReserve, 1);
}

Bytes Below700(double a, int n) {
  // 540: lengths, the bar, three doubles, n, tate, two doubles and an int,
  // suihei, four doubles, bearing flag and qa; no frame record before 551.
  return Bytes().Ds({4, 1, 1.5}).S("D19").Ds({0, 0, 0}).I(n).D(1.5).Ds({0, 0}).I(0).D(2.0).Ds({0, 0, 0, 0}).I(1)
      .D(120).Then(OldRow("CMPL-400", a)).Then(OldKmn());
}

TEST(HanResultNijiTest, LayoutsBelow700AndTheSpiderNetIntersections) {
  NijiFixture f(9);
  const Bytes b = Below700(4.0, 1);
  CMemFile file(b.str());
  CArchive ar(&file, CArchive::load);
  f.r.Serialize(ar, 540);
  EXPECT_EQ(file.GetPosition(), b.size());
  EXPECT_EQ(f.r.m_nHokyoNum, 2);  // n + 1
  EXPECT_EQ(f.r.m_dTateKankaku, 1.5);
  EXPECT_EQ(f.r.m_dSuiheiKankaku, 2.0);
  EXPECT_EQ(f.r.m_bJiban, 1);
  EXPECT_EQ(f.r.m_dQa, 120);
  EXPECT_EQ(f.r.m_strTekkin, "D19");
  // A held the plate's four intersections; the area comes from the database row.
  EXPECT_EQ(f.r.m_Res.Niji.IntPrm, 4);
  EXPECT_DOUBLE_EQ(f.r.m_Res.Niji.A, 0.055);
  EXPECT_EQ(f.r.m_nAreaNo, -1);  // not in those files

  // Counts that cannot be cast or counted are refused.
  struct Case {
    const char* what;
    double a;
    int n;
  } bad[] = {{"A not a number", std::nan(""), 1}, {"A negative", -1, 1}, {"A beyond int", 3e9, 1},
             {"row count negative", 4, -2}, {"row count at int max", 4, 2147483647}};
  for (const Case& c : bad) {
    NijiFixture g(9);
    CMemFile bf(Below700(c.a, c.n).str());
    CArchive bar(&bf, CArchive::load);
    EXPECT_THROW(g.r.Serialize(bar, 540), CArchiveException) << c.what;
  }
}

TEST(HanResultNijiTest, PowerNetAndGtfBlocksFromTheirVersions) {
  struct Case {
    int kind, version;
    bool block;
  } cases[] = {{24, 803, false}, {24, 804, true}, {25, 909, false}, {25, 910, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    NijiFixture f(c.kind);
    // Base (the reserve from 908), the row (rates from 902, the third from
    // 910), the spacings, no bearing before 914, the bar.
    Bytes b = Bytes().Is({0, 2}).Ds({4, 1, 1});
    if (c.version >= 908) b.I(1);
    b.I(1).S("名").S("規格").I(0).Ds({500, 500, 100}).I(0).Ds({0.2, 50, NV, 10, NV}).S("").Is({1, 2, 3, 4});
    if (c.version >= 902) b.Ds({1, 2});
    if (c.version >= 910) b.D(3);
    b.Ds({2.0, 2.0}).S("D19");
    if (c.block && c.kind == 24) {
      CHanResPwn p;
      p.PwnRow.V = 77;
      b.Raw(Store(p, kCurrent));
    }
    if (c.block && c.kind == 25) b.Raw(Store(f.r.m_pResGtf->GtfRow, kCurrent));  // no spans before 912
    CMemFile file(b.str());
    CArchive ar(&file, CArchive::load);
    f.r.Serialize(ar, c.version);
    EXPECT_EQ(file.GetPosition(), b.size());
    EXPECT_EQ(f.r.GetHanKikakuName(), "規格");
    if (c.block && c.kind == 24) {
      EXPECT_EQ(f.r.m_pResPwn->PwnRow.V, 77);
    }
    if (c.kind == 25) {
      EXPECT_EQ(f.r.m_pResGtf->SpanTate, -1);
    }
  }
}

TEST(HanResultNijiTest, CopiesAreDeepAndOnlyFromTheSameClass) {
  NijiFixture f(9);
  f.r.m_Res.Niji = f.db.GetNijiData(9, 2);
  f.r.m_pResKmn->NetRow.KoubaiTheta = 33;
  f.r.m_dTateKankaku = 1.5;
  f.r.CalcNiji(20, 20, 0, 1);
  ASSERT_EQ(f.r.m_aryRes.size(), 3u);
  NijiFixture g(9);
  delete g.r.m_pResKmn;
  g.r.m_pResKmn = nullptr;
  g.r = f.r;
  ASSERT_NE(g.r.m_pResKmn, nullptr);  // made for the copy
  EXPECT_EQ(g.r.m_pResKmn->NetRow.KoubaiTheta, 33);
  EXPECT_EQ(g.r.m_aryRes.size(), 3u);
  EXPECT_NE(g.r.m_aryRes[0].get(), f.r.m_aryRes[0].get());
  EXPECT_EQ(g.r.GetHanKikakuName(), "CMPL-550");
  // A sprayed result into a secondary-product one: the range data only.
  CHanResultFuki fuki;
  fuki.m_dAreaL = 7;
  fuki.m_Res.Data.KikakuName = "吹付";
  g.r.Copy(&fuki);
  EXPECT_EQ(g.r.m_dAreaL, 7);
  EXPECT_EQ(g.r.GetHanKikakuName(), "CMPL-550");
  // And the other way round.
  fuki.Copy(&g.r);
  EXPECT_EQ(fuki.GetHanKikakuName(), "吹付");
}

}  // namespace

}  // namespace TALUSK_UNITY_ID
