// The frame conditions: overhangs, coefficients, input checks and their blocks.
#include <gtest/gtest.h>

#include "facing/check/han_jouken_daik.h"
#include "facing/check/han_jouken_rtf.h"
#include "facing/check/han_jouken_waku.h"
#include "tests/facing/default_blocks.h"

using namespace facingtest;

namespace {

TEST(HanJoukenFrmTest, Overhangs) {
  CHanJoukenWaku w;
  w.InitData();
  EXPECT_DOUBLE_EQ(w.GetHariU(3.0, 1.2), 1.2);  // 3.0 x 0.5 = 1.5, capped
  EXPECT_DOUBLE_EQ(w.GetHariD(3.0, 2.0), 1.5);
  EXPECT_DOUBLE_EQ(w.GetHariL(3.0), 1.5);       // no cap
  w.m_nHariModeU = 1;
  w.m_dHariLenU = 0.8;
  EXPECT_DOUBLE_EQ(w.GetHariU(3.0, 1.2), 0.8);
  w.m_dHariRatioR = 0.3333;
  EXPECT_DOUBLE_EQ(w.GetHariR(2.0), 0.667);  // 0.6666 rounded to 0.001
}

TEST(HanJoukenFrmTest, MomentAndShearCoefficients) {
  CHanJoukenWaku w;
  w.InitData();
  struct Row {
    int set, n, mNum, mDen, sNum, sDen;
  };
  const Row rows[] = {
      {0, 0, 1, 2, 1, 1},  {0, 2, 1, 8, 5, 8},  {0, 4, 1, 9, 3, 5},   {1, 2, 1, 10, 3, 5}, {1, 1, 1, 8, 1, 2},
      {2, 3, 1, 10, 3, 5}, {2, 4, 3, 28, 17, 28}, {2, 7, 3, 28, 17, 28}, {5, 2, 1, 1, 1, 1},
  };
  for (const Row& r : rows) {
    w.m_nKoushiki = r.set;
    EXPECT_EQ(w.GetMmaxBunsi(r.n), r.mNum) << r.set << "/" << r.n;
    EXPECT_EQ(w.GetMmaxBunbo(r.n), r.mDen) << r.set << "/" << r.n;
    EXPECT_EQ(w.GetSmaxBunsi(r.n), r.sNum) << r.set << "/" << r.n;
    EXPECT_EQ(w.GetSmaxBunbo(r.n), r.sDen) << r.set << "/" << r.n;
  }
  CHanJoukenDaik d;
  d.InitData();
  EXPECT_EQ(d.m_nKoushiki, 1);
}

// A cast frame that passes every check.
CHanJoukenWaku CompleteWaku() {
  CHanJoukenWaku w;
  w.InitData();
  w.m_dHakonukiD = 100;
  w.m_Tokusei.SetData(18, NV, "SD295A", 295, 200, "SD295A", 295);
  w.m_Anzen.Default();
  return w;
}

TEST(HanJoukenFrmTest, CastFrameInputCheckOrder) {
  CHanJoukenWaku w = CompleteWaku();
  EXPECT_EQ(w.CheckInputData(), "");
  struct Case {
    void (*edit)(CHanJoukenWaku&);
    const char* message;
  };
  const Case cases[] = {
      {[](CHanJoukenWaku& x) { x.m_nHaitiMode = 1; }, "のり枠の断面形状が正しく入力されていません。"},
      {[](CHanJoukenWaku& x) { x.m_Tokusei.m_dFwyk = NV; },
       "部材強度が入力されていません。\n「部材強度・安全係数」タブ：fwyk"},  // row 3 has stirrups
      {[](CHanJoukenWaku& x) { x.m_Anzen.m_dGammaBVwcd = NV; }, "安全係数が入力されていません。"},
      {[](CHanJoukenWaku& x) {
         x.m_nKeisan = 1;
         x.m_Ouryoku.InitData();
       },
       "許容応力度が入力されていません。"},
      {[](CHanJoukenWaku& x) { x.m_dSendanX = NV; }, "せん断力の照査位置が入力されていません。"},
      {[](CHanJoukenWaku& x) { x.m_dHakonukiD = NV; }, "箱抜き径 D が入力されていません。"},
      {[](CHanJoukenWaku& x) { x.m_nYokoSpan = -1; }, "横スパン数が入力されていません。"},
      {[](CHanJoukenWaku& x) { x.m_dHariRatioU = NV; }, "上張出し長が設定されていません。"},
      {[](CHanJoukenWaku& x) {
         x.m_nHariModeD = 1;
         x.m_dHariLenD = NV;
       },
       "下張出し長が設定されていません。"},
      {[](CHanJoukenWaku& x) { x.m_dHariRatioL = NV; }, "左張出し長が設定されていません。"},
      {[](CHanJoukenWaku& x) { x.m_dHariRatioR = NV; }, "右張出し長が設定されていません。"},
  };
  for (const Case& c : cases) {
    CHanJoukenWaku x = CompleteWaku();
    c.edit(x);
    EXPECT_EQ(x.CheckInputData(), c.message);
  }
  // Only -1 counts as a missing span count; a shear position other than 0 needs no x;
  // a fixed overhang length ignores its ratio.
  w.m_nYokoSpan = 0;
  w.m_nSendanIti = 1;
  w.m_dSendanX = NV;
  w.m_nHariModeU = 1;
  w.m_dHariRatioU = NV;
  EXPECT_EQ(w.CheckInputData(), "");
  // Both checks fail: the section message comes first.
  w.m_dHakonukiD = NV;
  w.m_AryWaku.m_dKaburiMin = NV;
  EXPECT_EQ(w.CheckInputData(), "のり枠の断面形状が正しく入力されていません。");
}

TEST(HanJoukenFrmTest, TrapezoidAndRtFrameChecks) {
  CHanJoukenDaik d;
  d.InitData();
  d.m_dHakonukiD = 100;
  d.m_Tokusei.SetData(18, NV, "", 295, 200, "", NV);
  d.m_Anzen.Default();
  d.m_Anzen.m_dGammaBVsd = NV;  // the trapezoid frame never examines stirrups
  EXPECT_EQ(d.CheckInputData(), "部材強度が入力されていません。\n「部材強度・安全係数」タブ：Ec");  // Ec is needed
  d.m_Tokusei.m_dEc = 22;
  EXPECT_EQ(d.CheckInputData(), "");
  d.m_nHaitiMode = 1;
  EXPECT_EQ(d.CheckInputData(), "台形フレームの断面形状が正しく入力されていません。");

  CHanJoukenRtf r;
  r.InitData();
  r.m_dHakonukiD = 100;
  EXPECT_EQ(r.CheckInputData(), "");  // its factory strengths and factors suffice
  r.m_nKeisan = 1;                    // no allowable-stress branch: still the strengths
  r.m_Tokusei.m_dEs = NV;
  EXPECT_EQ(r.CheckInputData(), "部材強度が入力されていません。\n「部材強度・安全係数」タブ：Es");
  r.m_Tokusei.m_dEs = 200;
  r.m_Anzen.m_dGammaBVsd = NV;  // row 4 examines stirrups
  EXPECT_EQ(r.CheckInputData(), "安全係数が入力されていません。");
  r.m_AryRtf.m_Data[0].m_dH = NV;
  EXPECT_EQ(r.CheckInputData(), "RTフレームの断面形状が正しく入力されていません。");

  r.SetTokusei(&r.m_AryRtf.m_Data[4]);
  EXPECT_EQ(r.m_Tokusei.m_strTekkin, "SD345");
  EXPECT_EQ(r.m_Tokusei.m_dFyk, 345.0);
  EXPECT_EQ(r.m_Tokusei.m_strStirrup, "SD295A");
  EXPECT_EQ(r.m_Tokusei.m_dFwyk, 295.0);
}

TEST(HanJoukenFrmTest, CandidatesAndNames) {
  CHanJoukenWaku w;
  w.InitData();
  EXPECT_TRUE(w.IsSelect());
  for (int i = 0; i < 10; ++i) w.GetDataWaku(i)->m_bKentou = 0;
  EXPECT_FALSE(w.IsSelect());
  EXPECT_EQ(w.GetWakuzaiName(false), "モルタル");
  w.m_nZairyou = 1;
  EXPECT_EQ(w.GetWakuzaiName(true), "ｺﾝｸﾘｰﾄ");
  w.m_Tokusei.m_dFck = 24;
  w.m_Ouryoku.m_dSigmaCk = 18;
  EXPECT_EQ(w.GetKijun_ck(), 24);
  w.m_nKeisan = 1;
  EXPECT_EQ(w.GetKijun_ck(), 18);
  CHanJoukenDaik d;
  d.InitData();
  EXPECT_TRUE(d.IsSelect());
  EXPECT_FALSE(d.IsKentouStirrup());
}

TEST(HanJoukenFrmTest, FactoryBlocks) {
  CHanJoukenWaku w;
  w.InitData();
  CHanJoukenDaik d;
  d.InitData();
  CHanJoukenRtf r;
  r.InitData();
  EXPECT_SAME_BYTES(Store(w, kCurrent), WakuBlockDefault().str());
  EXPECT_SAME_BYTES(Store(d, kCurrent), DaikBlockDefault().str());
  EXPECT_SAME_BYTES(Store(r, kCurrent), RtfBlockDefault().str());
  // Sizes counted from the tables: common block 308 bytes; cast table 10 x 100 + 24;
  // trapezoid table 10 x 88 + 8; RT table 5 x 168 and the five names (38).
  EXPECT_EQ(WakuBlockDefault().size(), 308u + 1024u);
  EXPECT_EQ(DaikBlockDefault().size(), 308u + 888u);
  EXPECT_EQ(RtfBlockDefault().size(), 308u + 878u);
}

// The common block of version v: the fields dropped below 1109 sit after the box-out diameter.
Bytes CommonAt(int v) {
  Bytes b;
  b.Is({1, 1, 1, 2, 0, 0}).Then(OuryokuInit()).Is({1, 1, 2}).D(0.25).I(0).D(75);
  if (v < 1109) {
    b.D(9.0);
    if (v == 1107 || v == 1108) b.I(9);
    b.I(9);
  }
  b.Is({3, 1, 1, 1, 1}).Ds({0.4, 0.4, 0.4, 0.4, 0.6, 0.6, 0.6, 0.6}).I(1).Then(AnzenInit()).Then(TokuseiInit());
  return b;
}

TEST(HanJoukenFrmTest, CommonBlockOlderVersions) {
  for (int v : {1106, 1107, 1108, 1109}) {
    SCOPED_TRACE(v);
    CHanJoukenDaik d;
    d.InitData();
    Load(d, CommonAt(v).Then(AryDaikDefault()).str(), v);
    EXPECT_EQ(d.m_nZairyou, 1);
    EXPECT_EQ(d.m_nToubunpu, 2);
    EXPECT_EQ(d.m_dSendanX, 0.25);
    EXPECT_EQ(d.m_nKoushiki, 0);
    EXPECT_EQ(d.m_dHakonukiD, 75);
    EXPECT_EQ(d.m_nYokoSpan, 3);
    EXPECT_EQ(d.m_nHariModeR, 1);
    EXPECT_EQ(d.m_dHariLenR, 0.6);
    EXPECT_EQ(d.m_nHaitiMode, 1);
    EXPECT_EQ(Store(d, v), CommonAt(1109).Then(AryDaikDefault()).str());  // written without them
  }
}

TEST(HanJoukenFrmTest, CastTableBefore710CarriesATrapezoidTable) {
  // At 709 the rows have no rate (below 902), and a trapezoid table follows.
  Bytes table;
  for (int i = 0; i < 10; ++i)
    table.I(i == 1 ? 1 : 0).Ds({250, 250, 200, 150, NV}).Is({0, 1, 2, 0, 100}).Is({0, -1, -1}).Ds({NV, NV});
  table.Ds({30, 35, 25});
  Bytes daik;
  for (int i = 0; i < 10; ++i) daik.I(0).RepeatD(7, 1.0).Is({0, 0, 2, 0, 0});
  daik.D(20);
  CHanJoukenWaku w;
  w.InitData();
  Load(w, CommonAt(709).Then(table).Then(daik).str(), 709);
  EXPECT_EQ(w.m_AryWaku.m_Data[1].m_dB, 250);
  EXPECT_EQ(w.m_AryWaku.m_Data[1].m_dSekou, 77.0);  // factory rate kept
  EXPECT_EQ(w.m_AryWaku.m_dStirrupMarume, 25);
  // At 710 the same stream without the trapezoid table is complete.
  CHanJoukenWaku x;
  x.InitData();
  Load(x, CommonAt(710).Then(table).str(), 710);
  EXPECT_EQ(x.m_AryWaku.m_dKaburiMin, 30);
}

TEST(HanJoukenFrmTest, RtTableBefore770GetsTheFactoryTable) {
  // Rows of these versions carry all six prices (from 758) and no rates (from 906).
  Bytes rows;
  for (int i = 0; i < 5; ++i) rows.I(0).S("Z").RepeatD(6, 9.0).Is({1, 1, 1, 1}).Repeat(6, 5).Is({0, -1, -1}).Ds({NV, NV});
  CHanJoukenRtf r;
  r.InitData();
  Load(r, CommonAt(769).Then(rows).str(), 769);
  EXPECT_EQ(r.m_AryRtf.m_Data[0].m_strName, "RTⅡ型");
  EXPECT_EQ(r.m_AryRtf.m_Data[4].m_bKentou, 1);
  Load(r, CommonAt(770).Then(rows).str(), 770);
  EXPECT_EQ(r.m_AryRtf.m_Data[0].m_strName, "Z");
}

TEST(HanJoukenFrmTest, CopyIsDeepAndKeepsTheKind) {
  CHanJoukenWaku a, b;
  a.InitData();
  b.InitData();
  b.m_nYokoSpan = 6;
  b.m_AryWaku.m_Data[3].m_dB = 450;
  b.m_Tokusei.m_strTekkin = "SD345";
  a = b;
  b.m_AryWaku.m_Data[3].m_dB = 1;
  EXPECT_EQ(a.m_nYokoSpan, 6);
  EXPECT_EQ(a.m_AryWaku.m_Data[3].m_dB, 450);
  EXPECT_EQ(a.m_Tokusei.m_strTekkin, "SD345");
  // Copying from another frame kind copies the common part only.
  CHanJoukenDaik d;
  d.InitData();
  d.m_nYokoSpan = 2;
  a.Copy(&d);
  EXPECT_EQ(a.m_nYokoSpan, 2);
  EXPECT_EQ(a.m_AryWaku.m_Data[3].m_dB, 450);
}

}  // namespace
