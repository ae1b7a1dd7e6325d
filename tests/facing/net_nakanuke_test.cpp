// The in-between collapse of one slip angle for the spider net and the HD net,
// each number worked by hand beside its expected value.
#include <gtest/gtest.h>

#include "facing/products/data_kmn_hdn.h"
#include "facing/products/data_net_nakanuke.h"
#include "facing/products/han_db_niji.h"
#include "tests/facing/facing_test_util.h"

using namespace facingtest;

namespace {

// θ 45°, γ1 18, C 10, φ 30, Teigen 0.5, no vegetation, the factory net.
template <class Row>
Row Slope45() {
  Row n;
  n.InitData();
  n.KoubaiTheta = 45;
  n.SoilGamma = 18;
  n.SoilC = 10;
  n.SoilPhi = 30;
  n.Shokusei = 0;
  n.m_Ami.Calc();
  return n;
}

// The product row of the net: its number of net intersections at a member head.
CDataNiji Plate(int kind, int index) { return CHanDBNiji().GetNijiData(kind, index); }

TEST(NetNakanukeTest, SpiderNetOneAngleByTheFourteenSteps) {
  const CDataKmn net = Slope45<CDataKmn>();
  // The factory net: T1 5.00, α1 24.5, Ty 5.32, Tx 2.42.
  ASSERT_DOUBLE_EQ(net.m_Ami.Ty, 5.32);
  const CDataNiji plate = Plate(9, 0);
  ASSERT_EQ(plate.KikakuName, "CMPL-200");
  ASSERT_EQ(plate.IntPrm, 2);

  CDataKmnNakanuke e;
  e.Calc(&net, &plate, 2.0, 2.0, 25);
  EXPECT_EQ(e.Alpha, 25);
  EXPECT_EQ(e.ThetaAlpha, 20);
  // Lx = cos 45° x 2.0 = 1.41421 -> 1.414.
  EXPECT_DOUBLE_EQ(e.Lx, 1.414);
  // Hz = sin 45° x 2 - tan 25° x cos 45° x 2 = 1.41421 - 0.46631 x 1.41421 = 0.75475 -> 0.755.
  EXPECT_DOUBLE_EQ(e.Hz, 0.755);
  // Hn = cos 45° x 0.755 = 0.53387 -> 0.534.
  EXPECT_DOUBLE_EQ(e.Hn, 0.534);
  // NetP = Ty x n1 = 5.32 x 2 = 10.640.
  EXPECT_DOUBLE_EQ(e.NetP, 10.64);
  // NetW = L x B x ω / 2 = 2 x 2 x 0.0175 / 2 = 0.035.
  EXPECT_DOUBLE_EQ(e.NetW, 0.035);
  EXPECT_EQ(e.VegW, NV);  // vegetation off: untouched
  // SoilW = Lx x Hz / 2 x γ1 x B / 2 = 1.414 x 0.755 / 2 x 18 x 2 / 2 = 9.60813 -> 9.608.
  EXPECT_DOUBLE_EQ(e.SoilW, 9.608);
  // ΣW = 0.035 + 9.608 = 9.643 (not rounded).
  EXPECT_DOUBLE_EQ(e.SumW, 9.643);
  // S = sin 25° x 9.643 = 0.42262 x 9.643 = 4.07531 -> 4.075.
  EXPECT_DOUBLE_EQ(e.SlideS, 4.075);
  // c1 = 10 x 0.5 = 5.00, φ1 = 30 x 0.5 = 15.00;
  // R = 5 x 2 x cos 45° / cos 25° x 2 / 2 + cos 25° x 9.643 x tan 15°
  //   = 7.80207 + 0.90631 x 9.643 x 0.26795 = 7.80207 + 2.34174 = 10.14381 -> 10.144.
  EXPECT_DOUBLE_EQ(e.ResistR, 10.144);
  // NetPn = cos 20° x 10.64 = 0.93969 x 10.64 = 9.99833 -> 9.998.
  EXPECT_DOUBLE_EQ(e.NetPn, 9.998);
  // ΣR = 10.144 + 9.998 = 20.142.
  EXPECT_DOUBLE_EQ(e.SumR, 20.142);
  // Fs = 20.142 / 4.075 = 4.94282 -> 4.94 (down).
  EXPECT_DOUBLE_EQ(e.Fs, 4.94);
}

TEST(NetNakanukeTest, WeightTermsFollowTheirSwitches) {
  CDataKmn net = Slope45<CDataKmn>();
  const CDataNiji plate = Plate(9, 0);

  // Vegetation on, γ2 12, 5 cm: VegW = 2 x 2 x 5 / 100 x 12 / 2 = 1.200;
  // ΣW = 0.035 + 1.2 + 9.608 = 10.843; S = sin 25° x 10.843 = 4.58241 -> 4.582;
  // R = 7.80207 + 0.90631 x 10.843 x 0.26795 = 10.43522 -> 10.435;
  // Fs = (10.435 + 9.998) / 4.582 = 4.45941 -> 4.45.
  net.Shokusei = 1;
  net.ShokuseiGamma = 12;
  net.ShokuseiAtusa = 5;
  CDataKmnNakanuke veg;
  veg.Calc(&net, &plate, 2.0, 2.0, 25);
  EXPECT_DOUBLE_EQ(veg.VegW, 1.2);
  EXPECT_DOUBLE_EQ(veg.SumW, 10.843);
  EXPECT_DOUBLE_EQ(veg.SlideS, 4.582);
  EXPECT_DOUBLE_EQ(veg.ResistR, 10.435);
  EXPECT_DOUBLE_EQ(veg.Fs, 4.45);

  // Both weights off: ΣW is the soil alone, 9.608; S = sin 25° x 9.608 = 4.06052 -> 4.061;
  // R = 7.80207 + 0.90631 x 9.608 x 0.26795 = 10.13531 -> 10.135;
  // Fs = (10.135 + 9.998) / 4.061 = 4.95765 -> 4.95.
  net.Shokusei = 0;
  net.m_Ami.WeightOn = 0;
  CDataKmnNakanuke soil;
  soil.Calc(&net, &plate, 2.0, 2.0, 25);
  EXPECT_EQ(soil.NetW, NV);
  EXPECT_EQ(soil.VegW, NV);
  EXPECT_DOUBLE_EQ(soil.SumW, 9.608);
  EXPECT_DOUBLE_EQ(soil.SlideS, 4.061);
  EXPECT_DOUBLE_EQ(soil.Fs, 4.95);
}

TEST(NetNakanukeTest, AnAngleNotBelowTheSlopeSetsOnlyAlpha) {
  const CDataKmn kmn = Slope45<CDataKmn>();
  const CDataHdn hdn = Slope45<CDataHdn>();
  const CDataNiji plate = Plate(9, 0);
  for (double alpha : {45.0, 60.0}) {
    CDataKmnNakanuke k;
    k.Calc(&kmn, &plate, 2.0, 2.0, alpha);
    CDataHdnNakanuke h;
    h.Calc(&hdn, &plate, 2.0, 2.0, alpha);
    for (const CDataNetNakanuke* e : {static_cast<CDataNetNakanuke*>(&k), static_cast<CDataNetNakanuke*>(&h)}) {
      EXPECT_EQ(e->Alpha, alpha);
      EXPECT_EQ(e->ThetaAlpha, NV);
      EXPECT_EQ(e->Lx, NV);
      EXPECT_EQ(e->SumW, NV);
      EXPECT_EQ(e->Fs, NV);
    }
  }
  // A used object keeps what it held.
  CDataKmnNakanuke used;
  used.Calc(&kmn, &plate, 2.0, 2.0, 25);
  used.Calc(&kmn, &plate, 2.0, 2.0, 50);
  EXPECT_EQ(used.Alpha, 50);
  EXPECT_DOUBLE_EQ(used.Fs, 4.94);

  // The base evaluation computes nothing.
  CDataNetNakanuke base;
  base.Calc(&kmn, &plate, 2.0, 2.0, 25);
  EXPECT_EQ(base.Alpha, NV);
}

TEST(NetNakanukeTest, HdNetTakesHalfTheCohesionAndWeightAndNeverTeigen) {
  CDataHdn net = Slope45<CDataHdn>();
  // The factory HD net: T1 = 0.7853981634 x 3.2 x 3.2 x 880 / 1000 / 2.5 = 2.83095 -> 2.83;
  // α1 = 85 / 2 = 42.5; Ty = cos 42.5° x 2 x 0.6 x 2.83 = 0.73728 x 3.396 = 2.50379 -> 2.50.
  ASSERT_DOUBLE_EQ(net.m_Ami.T1, 2.83);
  ASSERT_DOUBLE_EQ(net.m_Ami.Ty, 2.5);
  const CDataNiji plate = Plate(18, 0);
  ASSERT_EQ(plate.IntPrm, 4);

  CDataHdnNakanuke e;
  e.Calc(&net, &plate, 2.0, 2.0, 25);
  // NetP = 2.50 x 4 = 10.000; NetW = 2 x 2 x 0.025 / 2 = 0.050; SoilW 9.608 as for the spider net.
  EXPECT_DOUBLE_EQ(e.NetP, 10.0);
  EXPECT_DOUBLE_EQ(e.NetW, 0.05);
  EXPECT_DOUBLE_EQ(e.SoilW, 9.608);
  EXPECT_DOUBLE_EQ(e.SumW, 9.658);
  // S = sin 25° x 9.658 = 4.08165 -> 4.082.
  EXPECT_DOUBLE_EQ(e.SlideS, 4.082);
  // R = 0.5 x 10 x 2 x cos 45° / cos 25° x 2 / 2 + cos 25° x (0.5 x 9.658) x tan 30°
  //   = 7.80207 + 0.90631 x 4.829 x 0.57735 = 7.80207 + 2.52680 = 10.32887 -> 10.329.
  EXPECT_DOUBLE_EQ(e.ResistR, 10.329);
  // NetPn = cos 20° x 10 = 9.39693 -> 9.397; Fs = (10.329 + 9.397) / 4.082 = 4.83244 -> 4.83.
  EXPECT_DOUBLE_EQ(e.NetPn, 9.397);
  EXPECT_DOUBLE_EQ(e.Fs, 4.83);

  // Teigen is never read: unset or changed, the same figures.
  net.Teigen = NV;
  CDataHdnNakanuke again;
  again.Calc(&net, &plate, 2.0, 2.0, 25);
  EXPECT_DOUBLE_EQ(again.ResistR, 10.329);
  EXPECT_DOUBLE_EQ(again.Fs, 4.83);
}

TEST(NetNakanukeTest, ADivisorOfZeroGivesNoSafetyFactor) {
  const CDataNiji plate = Plate(9, 0);

  // A net safety factor F of zero gives no net strength rather than an infinite one,
  // and so no safety factor: the in-between check cannot pass on it.
  CDataKmn net = Slope45<CDataKmn>();
  net.m_Ami.SafetyF = 0;
  net.m_Ami.Calc();
  EXPECT_EQ(net.m_Ami.T1, NV);
  EXPECT_EQ(net.m_Ami.Ty, NV);
  EXPECT_EQ(net.m_Ami.TyPerM, NV);
  CDataKmnNakanuke e;
  e.Calc(&net, &plate, 2.0, 2.0, 25);
  EXPECT_EQ(e.NetP, NV);
  EXPECT_EQ(e.NetPn, NV);
  EXPECT_EQ(e.Fs, NV);
  EXPECT_DOUBLE_EQ(e.SoilW, 9.608);  // the soil values are still there to print

  // A mesh length of zero leaves only the force per metre across it unset.
  CDataKmnAmi ami;
  ami.MeshB = 0;
  ami.Calc();
  EXPECT_DOUBLE_EQ(ami.Ty, 5.32);
  EXPECT_EQ(ami.TyPerM, NV);
  EXPECT_DOUBLE_EQ(ami.TxPerM, 16.92);

  // A slip angle of 0° has no sliding force: no safety factor rather than a division by zero.
  const CDataKmn ok = Slope45<CDataKmn>();
  CDataKmnNakanuke flat;
  flat.Calc(&ok, &plate, 2.0, 2.0, 0);
  EXPECT_EQ(flat.SlideS, 0.0);
  EXPECT_EQ(flat.Fs, NV);

  // Without a product row there are no net intersections to count.
  CDataKmnNakanuke bare;
  bare.Calc(&ok, nullptr, 2.0, 2.0, 25);
  EXPECT_EQ(bare.NetP, NV);
  EXPECT_EQ(bare.Fs, NV);
}

// A weight whose data is not entered (the net's ω, the vegetation's thickness
// or unit weight): the weight and everything worked out from the sum stay
// unset; they once summed the no-value mark into sixty-digit forces.
TEST(NetNakanukeTest, AnUnsetWeightLeavesTheSumAndTheForcesUnset) {
  const CDataNiji plate = Plate(9, 0);
  struct Case {
    const char* what;
    int weightOn;
    int vegetation;
    double omega, thickness, gamma;
  } cases[] = {
      {"net weight without ω", 1, 0, NV, 10, 15},
      {"vegetation without thickness", 0, 1, 17.5, NV, 15},
      {"vegetation without unit weight", 0, 1, 17.5, 10, NV},
  };
  for (const Case& c : cases) {
    CDataKmn net = Slope45<CDataKmn>();
    net.m_Ami.WeightOn = c.weightOn;
    net.m_Ami.Omega = c.omega;
    net.Shokusei = c.vegetation;
    net.ShokuseiAtusa = c.thickness;
    net.ShokuseiGamma = c.gamma;
    CDataKmnNakanuke e;
    e.Calc(&net, &plate, 2.0, 2.0, 25);
    SCOPED_TRACE(c.what);
    EXPECT_DOUBLE_EQ(e.SoilW, 9.608);  // as in the fourteen steps
    for (double v : {e.SumW, e.SlideS, e.ResistR, e.SumR, e.Fs}) EXPECT_EQ(v, NV);
  }
}

}  // namespace
