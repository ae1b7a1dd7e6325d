// The collapse and connection checks that a secondary-product result carries:
// spider and HD net, prest net, power net and GTF plate.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "facing/check/han_res_gtf.h"
#include "facing/check/han_res_net.h"
#include "facing/check/han_res_psn.h"
#include "facing/check/han_res_pwn.h"
#include "facing/products/data_niji.h"
#include "facing/products/han_db_niji.h"
#include "platform/core/archive.h"
#include "tests/facing/facing_test_util.h"

using namespace facingtest;

namespace {

// ---- Spider net and HD net ----

TEST(HanResNetTest, SlipAnglesEndAtTheSlopeAndAlwaysTakeTheEnd) {
  CDataKmn row;
  row.KoubaiTheta = 40.5;  // AlphaEnd 85 > 40.5: the end becomes 40
  row.AlphaStart = 1;
  row.AlphaEnd = 85;
  row.AlphaPitch = 1;
  std::vector<double> a = talverd::NetSlipAngles(row);
  ASSERT_EQ(a.size(), 40u);  // 1, 2, ..., 40
  EXPECT_EQ(a.front(), 1);
  EXPECT_EQ(a.back(), 40);
  row.AlphaPitch = 4;  // 1, 5, ..., 37, then 41 passes 40 and becomes 40
  a = talverd::NetSlipAngles(row);
  const std::vector<double> four = {1, 5, 9, 13, 17, 21, 25, 29, 33, 37, 40};
  EXPECT_EQ(a, four);
}

TEST(HanResNetTest, AnglesThatCannotStepEndTheLoopAndMakeTheRowInvalid) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* what;
    double start, end, pitch, theta;
    bool noAngle;  // the loop gives no angle at all
    bool valid;    // the row's own test (steps of zero or less the conditions refuse)
  } cases[] = {
      {"step zero", 1, 40, 0, 45, true, true},
      {"step below zero", 1, 40, -1, 45, true, true},
      {"step not a number", 1, 40, nan, 45, true, false},
      {"start not a number", nan, 40, 1, 45, true, false},
      {"end infinite", 1, inf, 1, 45, true, false},
      {"slope infinite", 1, 40, 1, inf, false, false},
  };
  const CDataNiji plate = CHanDBNiji().GetNijiData(9, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CHanResKmn check;
    CDataKmn& row = check.NetRow;
    row.KoubaiTheta = c.theta;
    row.SoilGamma = 18;
    row.SoilC = 10;
    row.SoilPhi = 30;
    row.Shokusei = 0;
    row.AlphaStart = c.start;
    row.AlphaEnd = c.end;
    row.AlphaPitch = c.pitch;
    EXPECT_EQ(row.IsValid(), c.valid);
    EXPECT_EQ(talverd::NetSlipAngles(row).empty(), c.noAngle);
    check.CalcNakanuke(&plate, 2.0, 2.0);  // returns
    if (c.noAngle) {
      EXPECT_EQ(check.MinNakanuke.Fs, NV);
      EXPECT_FALSE(check.IsJudge());
    }
  }
  // A step too small to move the angle ends the list after the first angle.
  CDataKmn tiny;
  tiny.KoubaiTheta = 3e20;
  tiny.AlphaStart = 1e20;
  tiny.AlphaEnd = 2e20;
  tiny.AlphaPitch = 1;
  EXPECT_EQ(talverd::NetSlipAngles(tiny).size(), 1u);
}

TEST(HanResNetTest, SmallestSafetyFactorFirstOfEqualOnes) {
  auto list = [](std::initializer_list<std::pair<double, double>> values) {
    std::vector<std::unique_ptr<CDataKmnNakanuke>> l;
    for (auto [alpha, fs] : values) {
      auto e = std::make_unique<CDataKmnNakanuke>();
      e->Alpha = alpha;
      e->Fs = fs;
      l.push_back(std::move(e));
    }
    return l;
  };
  // No value and zero never qualify; of the two 0.9 the first (α 3) is kept.
  const auto some = list({{1, NV}, {2, 1.4}, {3, 0.9}, {4, 0.9}, {5, 0.0}, {6, 1.1}});
  const CDataKmnNakanuke* min = talverd::SmallestFs(some);
  ASSERT_NE(min, nullptr);
  EXPECT_EQ(min->Alpha, 3);
  EXPECT_EQ(talverd::SmallestFs(list({{1, NV}, {2, 0.0}})), nullptr);
}

TEST(HanResNetTest, CheckWithoutSpacingStopsAndARealCheckJudges) {
  CHanResKmn kmn;
  kmn.NetRow.KoubaiTheta = 45;
  kmn.NetRow.SoilGamma = 18;
  kmn.NetRow.SoilC = 10;
  kmn.NetRow.SoilPhi = 30;
  kmn.NetRow.Shokusei = 0;
  const CDataNiji plate = CHanDBNiji().GetNijiData(9, 0);
  kmn.CalcNakanuke(&plate, NV, 2.0);
  EXPECT_EQ(kmn.MinNakanuke.Fs, NV);
  EXPECT_FALSE(kmn.IsJudge());
  kmn.CalcNakanuke(&plate, 2.0, 2.0);
  EXPECT_NE(kmn.MinNakanuke.Fs, NV);  // some angle gave a safety factor
  EXPECT_EQ(kmn.GetResSize(), 0);     // the list is emptied after the check
  EXPECT_EQ(kmn.IsJudge(), kmn.MinNakanuke.Fs >= 1.0);
  // The table the reports list: one evaluation per angle, 1 to 45 on a 45° slope.
  kmn.CreateAryNakanuke(&plate, 2.0, 2.0);
  EXPECT_EQ(kmn.GetResSize(), 45);
  EXPECT_EQ(kmn.GetAtRes(44)->Alpha, 45);
  EXPECT_EQ(kmn.GetAtRes(45), nullptr);
  // Assignment copies the row and result, not the list.
  CHanResKmn other;
  other = kmn;
  EXPECT_EQ(other.GetResSize(), 0);
  EXPECT_EQ(other.MinNakanuke.Fs, kmn.MinNakanuke.Fs);
  EXPECT_EQ(other.NetRow.KoubaiTheta, 45);
}

// ---- Prest net ----

CDataNiji Connection(const char* kikaku, double phi) {
  CDataNiji n;
  n.KikakuName = kikaku;
  n.Phi = phi;
  return n;
}

TEST(HanResPsnTest, BarWireAndPinCapacities) {
  struct Case {
    const char* kikaku;
    bool wire;
    int kasetu;
    double barCap, pinCap;
  } cases[] = {
      // (14.5 - 1.0)² x 0.7853981634 x 185 / 1000 = 182.25 x 0.78540 x 0.185 = 26.4807 -> 26.48;
      // pin (22 - 1)² x 0.7853981634 x 80 / 1000 = 441 x 0.78540 x 0.08 = 27.7088 -> 27.71.
      {"PN-φ500-φ14.5SNR490", false, 0, 26.48, 27.71},
      // kasetu: 182.25 x 0.78540 x 0.2775 = 39.7210 -> 39.72; pin x 120: 41.5633 -> 41.56.
      {"PN-φ500-φ14.5SNR490", false, 1, 39.72, 41.56},
      // Plain bar 140: 182.25 x 0.78540 x 0.140 = 20.0394 -> 20.04.
      {"PN-φ500-φ14.5", false, 0, 20.04, 27.71},
      // Wire "WRφ12": 65.9 / 3 = 21.9667 -> 21.97; kasetu 98.85 / 3 = 32.95.
      {"PN-φ400-WRφ12", true, 0, 21.97, 27.71},
      {"PN-φ400-WRφ12", true, 1, 32.95, 41.56},
      // Other wire: 45.8 / 3 = 15.2667 -> 15.27.
      {"PN-φ400-WRφ10", true, 0, 15.27, 27.71},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kikaku);
    CHanResPsn p;
    const CDataNiji n = Connection(c.kikaku, 14.5);
    if (c.wire)
      p.CalcWire(&n, 6.5, c.kasetu);
    else
      p.CalcBar(&n, 6.5, c.kasetu);
    EXPECT_DOUBLE_EQ(p.BarCap, c.barCap);
    EXPECT_DOUBLE_EQ(p.PinCap, c.pinCap);
    // Seal 1, Tpr 10 > To 6.5: T = 10, Pc = 0.25 x 10 = 2.50.
    EXPECT_EQ(p.T, 10);
    EXPECT_DOUBLE_EQ(p.Pc, 2.5);
    EXPECT_TRUE(p.IsJudge());
  }
}

TEST(HanResPsnTest, PreLoadAndOverload) {
  CHanResPsn p;
  const CDataNiji bar = Connection("PN-φ500-φ14.5SNR490", 14.5);
  p.CalcBar(&bar, 12, 0);
  EXPECT_EQ(p.T, 12);  // To 12 above Tpr 10
  EXPECT_DOUBLE_EQ(p.Pc, 3.0);
  p.PsnRow.Seal = 0;
  p.CalcBar(&bar, 6.5, 0);
  EXPECT_EQ(p.T, 6.5);  // no sealing material: no pre-load
  // Pc 0.25 x 106 = 26.50 > 26.48: the bar fails, the pin (27.71) holds.
  p.CalcBar(&bar, 106, 0);
  EXPECT_FALSE(p.BarOk);
  EXPECT_TRUE(p.PinOk);
  EXPECT_FALSE(p.IsJudge());
  // Without a force nothing passes.
  p.CalcBar(&bar, NV, 0);
  EXPECT_FALSE(p.IsJudge());
}

// ---- Power net ----

TEST(HanResPwnTest, SlipLayerThicknessForceAndAngle) {
  CHanResPwn p;
  p.PwnRow.TMode = 0;
  p.CircleDepth = 1.23;
  struct Case {
    double step, t;
  } cases[] = {
      {0.1, 1.3},  // 1.23 / 0.1 = 12.3 -> 13 x 0.1 = 1.3
      {0.5, 1.5},  // 1.23 / 0.5 = 2.46 -> 3 x 0.5 = 1.5
      {0.0, NV},   // a step of zero gives no thickness
  };
  for (const Case& c : cases) {
    p.PwnRow.TMarume = c.step;
    EXPECT_DOUBLE_EQ(p.Get_t(), c.t) << c.step;
  }
  p.PwnRow.TMode = 1;
  p.PwnRow.TSitei = 0.8;
  EXPECT_EQ(p.Get_t(), 0.8);
  // Vd = V x γVd = 50 x 0.7 = 35.
  p.PwnRow.V = 50;
  EXPECT_EQ(p.GetTo(30), 35);
  EXPECT_EQ(p.GetTo(35), 35);
  EXPECT_EQ(p.GetTo(40), 40);
  p.AveDelta = 20;
  p.PwnRow.DeltaSitei = 15;
  EXPECT_EQ(p.GetDelta(), 20);
  p.PwnRow.DeltaMode = 1;
  EXPECT_EQ(p.GetDelta(), 15);
  // The larger force; PBMax on a tie or when A has none.
  p.PAMax = NV;
  p.PBMax = 5;
  EXPECT_EQ(p.GetPMax(), 5);
  p.PAMax = 7;
  EXPECT_EQ(p.GetPMax(), 7);
  p.PBMax = 7;
  EXPECT_EQ(p.GetPMax(), 7);
}

TEST(HanResPwnTest, ReducedWidthAndAngleLists) {
  CHanResPwn p;
  p.PwnRow.KoubaiTheta = 40.5;
  p.PwnRow.TMode = 1;
  p.PwnRow.TSitei = 1.0;
  CDataNiji net;
  net.Yoko = 500;
  // δ1 exactly 90: Ared = B - Yoko / 1000 = 2.0 - 0.5 = 1.500.
  p.CreateAryNakanuke(&net, 2.0, 2.0, 10, 50, 50, 20, 1.0);
  EXPECT_DOUBLE_EQ(p.Ared, 1.5);
  // BetaEnd 85 above θ 40.5: the angles run 40, 39, ..., 1: forty evaluations.
  EXPECT_EQ(p.GetResSizeA() + p.GetResSizeB(), 40);
  // δ1 89.9: 2.0 - 1.0 / tan 89.9° - 0.5 = 2.0 - 0.0017453 - 0.5 = 1.49825 -> 1.498.
  p.PwnRow.Delta1 = 89.9;
  p.CreateAryNakanuke(&net, 2.0, 2.0, 10, 50, 50, 20, 1.0);
  EXPECT_DOUBLE_EQ(p.Ared, 1.498);
  // β0 = θ - atan(t / (t / tan(θ + δ) + L)) with θ 40.5, δ 20, t 1, L 2:
  // tan 60.5° = 1.76749, 1 / 1.76749 = 0.56577; atan(1 / 2.56577) = 21.2955° -> 40.5 - 21.2955 = 19.2045 -> 19.2.
  EXPECT_DOUBLE_EQ(p.Beta0, 19.2);
  // Angles not below 19.2 go to mechanism A: 40 down to 20 is 21 of them.
  EXPECT_EQ(p.GetResSizeA(), 21);
  EXPECT_EQ(p.GetResSizeB(), 19);
  EXPECT_EQ(p.GetAtResA(0)->Beta, 40);
  EXPECT_EQ(p.GetAtResB(18)->Beta, 1);
  // A step that cannot move the angle ends the loop with no evaluation.
  p.PwnRow.BetaPitch = 0;
  p.CreateAryNakanuke(&net, 2.0, 2.0, 10, 50, 50, 20, 1.0);
  EXPECT_EQ(p.GetResSizeA() + p.GetResSizeB(), 0);
  p.PwnRow.BetaPitch = std::numeric_limits<double>::quiet_NaN();
  EXPECT_FALSE(p.PwnRow.IsValid());
  p.CreateAryNakanuke(&net, 2.0, 2.0, 10, 50, 50, 20, 1.0);
  EXPECT_EQ(p.GetResSizeA() + p.GetResSizeB(), 0);
  // Missing forces stop the check unjudged.
  p.PwnRow.BetaPitch = 1;
  p.CalcNakanuke(&net, 2.0, 2.0, NV, 50, 50, 20, 1.0);
  EXPECT_FALSE(p.IsJudge());
  EXPECT_EQ(p.PAMax, NV);
}

// ---- GTF ----

CHanResGtf GtfCheck() {
  CHanResGtf g;
  g.GtfRow.NakanukeOn = 1;
  g.GtfRow.SoilGamma = 18;
  g.GtfRow.FrameGamma = 24;
  g.GtfRow.BaseGamma = 10;
  g.GtfRow.KoubaiType = 1;
  g.GtfRow.KoubaiTheta = 45;
  g.GtfRow.SprayD = 50;
  return g;
}

TEST(HanResGtfTest, JudgementTreatsUnsetValuesAsFailures) {
  CHanResGtf g = GtfCheck();
  const CDataNiji plate;
  // L = lx = 2.0: RatioSR 0.700 <= 1.0 and Lreq 0.84 <= 2.0 (the collapse test works them by hand).
  g.CalcNakanukeGtf(&plate, 2.0, 2.0);
  EXPECT_TRUE(g.JudgeRatio);
  EXPECT_TRUE(g.JudgeLreq);
  EXPECT_TRUE(g.IsJudge());
  // A slip depth of zero leaves the ratio unset: that is no pass, and the
  // earlier pass does not carry over.
  g.GtfRow.SuberiD = 0;
  g.CalcNakanukeGtf(&plate, 2.0, 2.0);
  EXPECT_FALSE(g.JudgeRatio);
  EXPECT_FALSE(g.IsJudge());
  // Unset spacing after a pass: not passed either.
  g = GtfCheck();
  g.CalcNakanukeGtf(&plate, 2.0, 2.0);
  g.CalcNakanukeGtf(&plate, NV, 2.0);
  EXPECT_FALSE(g.IsJudge());
  // With the check off it passes without a calculation.
  g.GtfRow.NakanukeOn = 0;
  g.CalcNakanukeGtf(&plate, NV, NV);
  EXPECT_TRUE(g.IsJudge());
}

TEST(HanResGtfTest, FrameLengthAndFit) {
  CHanResGtf g;
  EXPECT_EQ(g.CalcTotalLengRealTate(2.0), NV);  // SpanTate -1
  EXPECT_TRUE(g.CheckInGtf(2.0, 1.0));           // an unset total passes
  g.SpanTate = 3;
  g.HariUp = 0.2;
  g.HariDown = 0.3;
  // 0.3 + 0.2 + 3 x 2.0 = 6.500.
  EXPECT_DOUBLE_EQ(g.CalcTotalLengRealTate(2.0), 6.5);
  EXPECT_EQ(g.CalcTotalLengRealTate(NV), NV);
  EXPECT_TRUE(g.CheckInGtf(2.0, 6.5));
  EXPECT_TRUE(g.CheckInGtf(2.0, 6.49995));  // 0.00005 over, within 0.0001
  EXPECT_FALSE(g.CheckInGtf(2.0, 6.4998));  // 0.0002 over
}

TEST(HanResGtfTest, BlockByVersion) {
  CHanResGtf g;
  g.SpanTate = 3;
  g.SpanYoko = 2;
  g.HariUp = 0.25;
  g.HariDown = 0.5;
  const std::string row = Store(g.GtfRow, kCurrent);
  EXPECT_EQ(Store(g, kCurrent), Bytes().Raw(row).Is({3, 2}).Ds({0.25, 0.5}).str());
  // Before 912 only the row.
  CHanResGtf old;
  CMemFile f(row);
  CArchive ar(&f, CArchive::load);
  old.Serialize(ar, 911);
  EXPECT_EQ(old.SpanTate, -1);
  EXPECT_EQ(old.HariUp, NV);
  EXPECT_EQ(f.GetPosition(), row.size());
}

}  // namespace
