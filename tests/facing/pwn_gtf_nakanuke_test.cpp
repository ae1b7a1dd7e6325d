// The power-net mechanisms A and B of one slip angle and the in-between
// collapse of the GTF frames, each number worked by hand beside its value.
#include <gtest/gtest.h>

#include "facing/products/data_gtf.h"
#include "facing/products/data_gtf_nakanuke.h"
#include "facing/products/data_pwn.h"
#include "facing/products/data_pwn_nakanuke.h"
#include "tests/facing/facing_test_util.h"

using namespace facingtest;

namespace {

// θ 60°, γ 18, C 2, φ 20, Teigen 0.5 (c' 1.00, φ' 10.00), ZR 2 x γZd 0.5 = Zd 1.000.
CDataPwn Row60() {
  CDataPwn p;
  p.InitData();
  p.KoubaiTheta = 60;
  p.SoilGamma = 18;
  p.SoilC = 2;
  p.SoilPhi = 20;
  p.m_Ami.ZR = 2;
  return p;
}

TEST(PwnNakanukeTest, MechanismA) {
  const CDataPwn p = Row60();
  ASSERT_DOUBLE_EQ(p.m_Ami.GetZd(), 1.0);
  CDataPwnNakanuke e;
  e.CalcA(&p, nullptr, 2.0, 45, 1.5, 20);  // a 2.0, β 45°, c 1.5, δ 20°
  EXPECT_EQ(e.Beta, 45);
  // Hw = sin 80° x sin 15° x 2 / sin 65° = 0.98481 x 0.25882 x 2 / 0.90631 = 0.56246 -> 0.562.
  EXPECT_DOUBLE_EQ(e.Hw, 0.562);
  // La = 0.562 / sin 15° = 2.17140 -> 2.171; Aa = 2 x 0.562 / 2 = 0.562.
  EXPECT_DOUBLE_EQ(e.La, 2.171);
  EXPECT_DOUBLE_EQ(e.Aa, 0.562);
  // Sa = 1.5 x 2.171 = 3.2565 -> 3.257; Wa = 1.5 x 0.562 x 18 = 15.174.
  EXPECT_DOUBLE_EQ(e.Sa, 3.257);
  EXPECT_DOUBLE_EQ(e.Wa, 15.174);
  // PA = ((sin 45° - tan 10° cos 45°) x 15.174 - (cos 15° - tan 10° sin 15°) x 1.0 - 1.0 x 3.257)
  //      / (tan 10° sin 65° + cos 65°)
  //    = (0.58242 x 15.174 - 0.92029 - 3.257) / (0.15981 + 0.42262) = 4.66042 / 0.58242 = 8.00176 -> 8.002.
  EXPECT_DOUBLE_EQ(e.PA, 8.002);
  // Mechanism A leaves the B values alone.
  EXPECT_EQ(e.Lr, NV);
  EXPECT_EQ(e.PB, NV);
}

TEST(PwnNakanukeTest, MechanismB) {
  const CDataPwn p = Row60();
  CDataPwnNakanuke e;
  e.CalcB(&p, nullptr, 2.0, 45, 1.5, 20, 0.3);  // t 0.3 m
  // Lr = 0.3 / tan 15° = 1.11962 -> 1.120 (below a); Lt = 2 - 1.12 = 0.880.
  EXPECT_DOUBLE_EQ(e.Lr, 1.12);
  EXPECT_DOUBLE_EQ(e.Lt, 0.88);
  // Lb = 0.3 / sin 15° = 1.15911 -> 1.159; La = 0.3 / tan 80° + 0.88 = 0.05290 + 0.88 = 0.93290 -> 0.933.
  EXPECT_DOUBLE_EQ(e.Lb, 1.159);
  EXPECT_DOUBLE_EQ(e.La, 0.933);
  // Ab = 0.3 x 1.12 / 2 = 0.168; Aa = (0.88 + 0.933) x 0.3 / 2 = 0.27195 -> 0.272.
  EXPECT_DOUBLE_EQ(e.Ab, 0.168);
  EXPECT_DOUBLE_EQ(e.Aa, 0.272);
  // Sb = 1.5 x 1.159 = 1.7385 -> 1.739; Sa = 1.5 x 0.933 = 1.3995 -> 1.400;
  // Wb = 1.5 x 0.168 x 18 = 4.536; Wa = 1.5 x 0.272 x 18 = 7.344.
  EXPECT_DOUBLE_EQ(e.Sb, 1.739);
  EXPECT_DOUBLE_EQ(e.Sa, 1.4);
  EXPECT_DOUBLE_EQ(e.Wb, 4.536);
  EXPECT_DOUBLE_EQ(e.Wa, 7.344);
  // Pab = (sin 60° - tan 10° cos 60°) x 7.344 - 1.0 x 1.4 = 0.77786 x 7.344 - 1.4 = 4.31262 -> 4.313.
  EXPECT_DOUBLE_EQ(e.Pab, 4.313);
  // PB = (0.58242 x 4.536 - 0.92029 x (1.0 - 4.313) - 1.0 x 1.739) / 0.58242
  //    = (2.64188 + 3.04892 - 1.739) / 0.58242 = 3.95180 / 0.58242 = 6.78508 -> 6.785.
  EXPECT_DOUBLE_EQ(e.PB, 6.785);
  EXPECT_EQ(e.Hw, NV);  // a value of mechanism A only
  EXPECT_EQ(e.PA, NV);

  // t 1.0: t / tan 15° = 3.73205 is above a, so Lr = a = 2.0 and Lt = 0.
  CDataPwnNakanuke deep;
  deep.CalcB(&p, nullptr, 2.0, 45, 1.5, 20, 1.0);
  EXPECT_DOUBLE_EQ(deep.Lr, 2.0);
  EXPECT_EQ(deep.Lt, 0.0);
  // La = 1 / tan 80° + 0 = 0.17633 -> 0.176; Ab = 1 x 2 / 2 = 1.000; Wb = 1.5 x 1 x 18 = 27.000.
  EXPECT_DOUBLE_EQ(deep.La, 0.176);
  EXPECT_DOUBLE_EQ(deep.Wb, 27.0);
}

TEST(PwnNakanukeTest, NegativeForcesBecomeZeroAndHighAnglesStop) {
  // θ 50°, C 10, φ 30 (c' 5.00, φ' 15.00), the factory net (Zd 15.000), β 30°:
  // Hw = sin 70° x sin 20° x 2 / sin 50° = 0.83909 -> 0.839; La = 0.839 / sin 20° = 2.45308 -> 2.453;
  // Sa = 1.5 x 2.453 = 3.6795 -> 3.680; Wa = 1.5 x 0.839 x 18 = 22.653;
  // PA = ((0.5 - 0.26795 x 0.86603) x 22.653 - (0.93969 - 0.26795 x 0.34202) x 15 - 5 x 3.68)
  //      / (0.26795 x 0.76604 + 0.64279) = (6.06993 - 12.72072 - 18.4) / 0.84805 = -29.539: a negative force is 0.
  CDataPwn p = Row60();
  p.KoubaiTheta = 50;
  p.SoilC = 10;
  p.SoilPhi = 30;
  p.m_Ami.ZR = 30;
  CDataPwnNakanuke a;
  a.CalcA(&p, nullptr, 2.0, 30, 1.5, 20);
  EXPECT_DOUBLE_EQ(a.Wa, 22.653);
  EXPECT_EQ(a.PA, 0.0);
  // Mechanism B on the same row, t 0.3: Zd − Pab stays large and PB is negative too.
  CDataPwnNakanuke b;
  b.CalcB(&p, nullptr, 2.0, 30, 1.5, 20, 0.3);
  EXPECT_GE(b.Pab, 0.0);
  EXPECT_EQ(b.PB, 0.0);

  // β not below θ: only Beta is set.
  for (double beta : {50.0, 55.0}) {
    CDataPwnNakanuke e;
    e.CalcA(&p, nullptr, 2.0, beta, 1.5, 20);
    e.CalcB(&p, nullptr, 2.0, beta, 1.5, 20, 0.3);
    EXPECT_EQ(e.Beta, beta);
    EXPECT_EQ(e.Hw, NV);
    EXPECT_EQ(e.Lr, NV);
    EXPECT_EQ(e.PA, NV);
    EXPECT_EQ(e.PB, NV);
  }

  // Copies carry all fifteen values.
  CDataPwnNakanuke copy(a);
  EXPECT_EQ(copy.Wa, a.Wa);
  CDataPwnNakanuke assigned;
  assigned = b;
  EXPECT_EQ(assigned.Pab, b.Pab);
  EXPECT_EQ(assigned.Lr, b.Lr);
}

// The GTF row of the check: θ 45°, γ soil 18, frame 24, base 10, spray 50 mm.
CDataGtf GtfRow() { return facingtest::GtfCheckedRow(); }

TEST(GtfNakanukeTest, InBetweenCollapseByTheFourteenSteps) {
  const CDataGtf g = GtfRow();
  ASSERT_TRUE(g.IsValid());
  CDataGtfNakanuke e;
  e.Calc(&g, nullptr, 2.0, 2.0);  // L = lx = 2.0, D = 0.5
  // R = (0.5² + 2² / 4) / (2 x 0.5) = 1.25 / 1 = 1.250.
  EXPECT_DOUBLE_EQ(e.ArcR, 1.25);
  // 2 x asin(2 / 2.5) = 2 x 53.13010° = 106.26020 -> 106.2602.
  EXPECT_DOUBLE_EQ(e.ArcAngle, 106.2602);
  // Segment = 1.25² x (106.2602 / 360 x π) - 0.5 x 2 x (1.25 - 0.5) = 1.44890 - 0.75 = 0.69890;
  // Lx = 2.0 - 0.5 = 1.5; SoilWt = 0.69890 x 1.5 x 18 = 18.87027 -> 18.87.
  EXPECT_DOUBLE_EQ(e.SoilWt, 18.87);
  // FrameWt = 1.5 x 1.0 x 0.053 x 24 = 1.908 -> 1.91; BaseWt = 0.050 x (2 x 1.5) x 10 = 1.50.
  EXPECT_DOUBLE_EQ(e.FrameWt, 1.91);
  EXPECT_DOUBLE_EQ(e.BaseWt, 1.5);
  EXPECT_DOUBLE_EQ(e.GetW(), 22.28);
  // ΔT = sin 45° x (22.28 x 0.25) = 0.70711 x 5.57 = 3.93858 -> 3.94; Sd = 1.0 x 3.94.
  EXPECT_DOUBLE_EQ(e.DeltaT, 3.94);
  EXPECT_DOUBLE_EQ(e.Sd, 3.94);
  // Sag = 0.201933851465582 x 1.5 = 0.30290 -> 0.303.
  EXPECT_DOUBLE_EQ(e.Sag, 0.303);
  // β = atan(4 x 0.303 / 1.5) = atan 0.808 = 38.93928° -> 38.94.
  EXPECT_DOUBLE_EQ(e.GridBeta, 38.94);
  // Tgd = 13 x 0.5 / (1.1 x 1.1) = 5.37190 -> 5.37.
  EXPECT_DOUBLE_EQ(e.Tgd, 5.37);
  // Rgd = cos 38.94° x (8 x 5.37 x 0.303) / 1.5 = 0.77781 x 13.01688 / 1.5 = 6.74973 -> 6.75.
  EXPECT_DOUBLE_EQ(e.Rgd, 6.75);
  // Ratio = 1.2 x 3.94 / 6.75 = 0.70044 -> 0.700.
  EXPECT_DOUBLE_EQ(e.RatioSR, 0.7);
  // Lreq = 5.37 x 1.2 x 2.0 x 1.3 / (40 x 0.5) = 16.7544 / 20 = 0.83772 -> 0.84.
  EXPECT_DOUBLE_EQ(e.Lreq, 0.84);

  // The weight sum of a fresh evaluation is no value, not a sum of no values.
  EXPECT_EQ(CDataGtfNakanuke().GetW(), NV);
  // Copies carry all thirteen values.
  CDataGtfNakanuke copy;
  copy = e;
  EXPECT_EQ(copy.Rgd, e.Rgd);
  EXPECT_EQ(copy.Lreq, e.Lreq);
}

TEST(GtfNakanukeTest, ADivisorOfZeroLeavesTheRatioUnset) {
  // A slip depth D of zero: no arc, so no soil weight, load or ratio; an
  // earlier evaluation's values do not survive either.
  CDataGtf g = GtfRow();
  CDataGtfNakanuke e;
  e.Calc(&g, nullptr, 2.0, 2.0);
  g.SuberiD = 0;
  e.Calc(&g, nullptr, 2.0, 2.0);
  EXPECT_EQ(e.ArcR, NV);
  EXPECT_EQ(e.SoilWt, NV);
  EXPECT_EQ(e.GetW(), NV);
  EXPECT_EQ(e.Sd, NV);
  EXPECT_EQ(e.RatioSR, NV);
  EXPECT_DOUBLE_EQ(e.Lreq, 0.84);  // independent of the arc

  // Vertical frames no wider apart than the frame: no sag angle, resistance or ratio.
  g = GtfRow();
  CDataGtfNakanuke narrow;
  narrow.Calc(&g, nullptr, 2.0, 0.5);
  EXPECT_EQ(narrow.GridBeta, NV);
  EXPECT_EQ(narrow.Rgd, NV);
  EXPECT_EQ(narrow.RatioSR, NV);

  // Zero material factors or improved-soil strength: no design strength or length.
  g.GammaMg = 0;
  g.Cgt = 0;
  CDataGtfNakanuke factors;
  factors.Calc(&g, nullptr, 2.0, 2.0);
  EXPECT_EQ(factors.Tgd, NV);
  EXPECT_EQ(factors.Rgd, NV);
  EXPECT_EQ(factors.RatioSR, NV);
  EXPECT_EQ(factors.Lreq, NV);

  // Missing spacings: nothing is computed.
  const CDataGtf row = GtfRow();
  CDataGtfNakanuke none;
  none.Calc(&row, nullptr, NV, 2.0);
  EXPECT_EQ(none.Sag, NV);
}

}  // namespace
