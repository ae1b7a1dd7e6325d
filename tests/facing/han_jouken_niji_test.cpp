// The secondary-product conditions: their input check and their block by version.
#include <gtest/gtest.h>

#include "facing/check/han_jouken_niji.h"
#include "tests/facing/default_blocks.h"

using namespace facingtest;

namespace {

void CompleteNet(CDataNet& n, double theta, double alphaStart) {
  n.KoubaiTheta = theta;
  n.AlphaStart = alphaStart;
  n.SoilGamma = 18;
  n.SoilC = 10;
  n.SoilPhi = 30;
  n.ShokuseiGamma = 12;
  n.ShokuseiAtusa = 5;
}

TEST(HanJoukenNijiTest, InputCheckByKind) {
  CHanJoukenNiji n;
  EXPECT_EQ(n.CheckInputData(9), "クモの巣ネット工法の 崩壊土の中抜け または 高強度ネット の条件が入力されていません。");
  EXPECT_EQ(n.CheckInputData(18), "HDネット工法の 崩壊土の中抜け または HDネット の条件が入力されていません。");
  EXPECT_EQ(n.CheckInputData(19), "");  // the factory prest-net row is complete
  EXPECT_EQ(n.CheckInputData(22), "");  // a database panel, not a custom one
  EXPECT_EQ(n.CheckInputData(24),
            "パワーネット工法の 作用力・崩壊土の中抜け・高強度ネット の条件が入力されていません。");
  EXPECT_EQ(n.CheckInputData(25), "");
  for (int kind : {0, 1, 8, 12, 37}) EXPECT_EQ(n.CheckInputData(kind), "") << kind;

  n.m_Psn.Tpr = NV;
  EXPECT_EQ(n.CheckInputData(19), "プレストネット工法の条件が入力されていません。");
  n.m_Svl.Custom = 1;
  n.m_Svl.A = NV;
  EXPECT_EQ(n.CheckInputData(22), "SERAC工法の任意パネル規格が設定されていません。");
  n.m_Gtf.FrameA = NV;
  EXPECT_EQ(n.CheckInputData(25), "ＧＴＦ受圧板工法の条件が入力されていません。");

  // The slip angles examined must start below the slope angle.
  const char* gradient = "崩壊土塊の検討勾配が、のり面の勾配を超えています。";
  CompleteNet(n.m_Kmn, 40, 40);
  EXPECT_EQ(n.CheckInputData(9), gradient);
  CompleteNet(n.m_Kmn, 41, 40);
  EXPECT_EQ(n.CheckInputData(9), "");
  CompleteNet(n.m_Hdn, 30, 35);
  EXPECT_EQ(n.CheckInputData(18), gradient);
  n.m_Pwn.V = 100;
  n.m_Pwn.KoubaiTheta = 45;
  n.m_Pwn.BetaStart = 45;
  n.m_Pwn.SoilGamma = 18;
  n.m_Pwn.SoilC = 10;
  n.m_Pwn.SoilPhi = 30;
  n.m_Pwn.TSitei = 1;
  EXPECT_EQ(n.CheckInputData(24), gradient);
  n.m_Pwn.BetaStart = 44.9;
  EXPECT_EQ(n.CheckInputData(24), "");
}

// Values the checks divide or step by: zero (or less) from the user or a
// project file makes the row count as not entered, so no check runs on it.
TEST(HanJoukenNijiTest, ZeroDivisorsAndStepsCountAsNotEntered) {
  const char* kmn = "クモの巣ネット工法の 崩壊土の中抜け または 高強度ネット の条件が入力されていません。";
  const char* hdn = "HDネット工法の 崩壊土の中抜け または HDネット の条件が入力されていません。";
  const char* pwn = "パワーネット工法の 作用力・崩壊土の中抜け・高強度ネット の条件が入力されていません。";
  const char* gtf = "ＧＴＦ受圧板工法の条件が入力されていません。";
  const char* svl = "SERAC工法の任意パネル規格が設定されていません。";
  auto complete = [] {
    CHanJoukenNiji n;
    CompleteNet(n.m_Kmn, 45, 1);
    CompleteNet(n.m_Hdn, 45, 1);
    n.m_Pwn.V = 100;
    n.m_Pwn.KoubaiTheta = 45;
    n.m_Pwn.SoilGamma = 18;
    n.m_Pwn.SoilC = 10;
    n.m_Pwn.SoilPhi = 30;
    n.m_Pwn.TSitei = 1;
    n.m_Gtf.NakanukeOn = 1;
    n.m_Gtf.SoilGamma = 18;
    n.m_Gtf.FrameGamma = 24;
    n.m_Gtf.BaseGamma = 10;
    n.m_Gtf.KoubaiN = 1.0;
    n.m_Gtf.SprayD = 50;
    n.m_Svl.Custom = 1;
    return n;
  };
  {
    const CHanJoukenNiji n = complete();
    for (int kind : {9, 18, 22, 24, 25}) EXPECT_EQ(n.CheckInputData(kind), "") << kind;
  }
  struct Case {
    const char* what;
    void (*spoil)(CHanJoukenNiji&);
    int kind;
    const char* message;
  };
  const Case cases[] = {
      {"spider-net angle step 0", [](CHanJoukenNiji& n) { n.m_Kmn.AlphaPitch = 0; }, 9, kmn},
      {"spider-net angle step below 0", [](CHanJoukenNiji& n) { n.m_Kmn.AlphaPitch = -1; }, 9, kmn},
      {"spider-net safety factor 0", [](CHanJoukenNiji& n) { n.m_Kmn.m_Ami.SafetyF = 0; }, 9, kmn},
      {"HD-net angle step 0", [](CHanJoukenNiji& n) { n.m_Hdn.AlphaPitch = 0; }, 18, hdn},
      {"HD-net safety factor 0", [](CHanJoukenNiji& n) { n.m_Hdn.m_Ami.SafetyF = 0; }, 18, hdn},
      {"power-net angle step 0", [](CHanJoukenNiji& n) { n.m_Pwn.BetaPitch = 0; }, 24, pwn},
      {"power-net γR 0", [](CHanJoukenNiji& n) { n.m_Pwn.m_Ami.GammaR = 0; }, 24, pwn},
      {"power-net depth step 0", [](CHanJoukenNiji& n) { n.m_Pwn.TMode = 0; n.m_Pwn.TMarume = 0; }, 24, pwn},
      {"GTF slip depth 0", [](CHanJoukenNiji& n) { n.m_Gtf.SuberiD = 0; }, 25, gtf},
      {"GTF γmg 0", [](CHanJoukenNiji& n) { n.m_Gtf.GammaMg = 0; }, 25, gtf},
      {"GTF cGT 0", [](CHanJoukenNiji& n) { n.m_Gtf.Cgt = 0; }, 25, gtf},
      {"SERAC panel area 0", [](CHanJoukenNiji& n) { n.m_Svl.A = 0; }, 22, svl},
  };
  for (const Case& c : cases) {
    CHanJoukenNiji n = complete();
    c.spoil(n);
    EXPECT_EQ(n.CheckInputData(c.kind), c.message) << c.what;
  }
  // What is not used is not tested: the depth step with t entered, the GTF
  // values with its in-between check off, the area of a database panel.
  CHanJoukenNiji n = complete();
  n.m_Pwn.TMarume = 0;
  n.m_Gtf.NakanukeOn = 0;
  n.m_Gtf.SuberiD = 0;
  n.m_Svl.Custom = 0;
  n.m_Svl.A = 0;
  for (int kind : {22, 24, 25}) EXPECT_EQ(n.CheckInputData(kind), "") << kind;
}

TEST(HanJoukenNijiTest, FactoryBlockAndCurrentLayout) {
  CHanJoukenNiji n;
  EXPECT_SAME_BYTES(Store(n, kCurrent), NijiBlockDefault().str());
  // 12 + 191 + 189 + 24 + 215 + 231 + 166 + 12, counted field by field.
  EXPECT_EQ(NijiBlockDefault().size(), 1040u);
}

// A block of version v with the rows the version carries; values marked by 2.
Bytes NijiAt(int v) {
  Bytes b;
  b.Is({1, 1});
  if (v >= 806) b.I(1);
  b.Then(KmnDefault()).Then(HdnDefault());
  b.I(0).Ds({12.0, 0.3});
  if (v >= 1207) b.I(1);
  if (v >= 804) b.Then(PwnDefault());
  if (v >= 910) b.Then(GtfDefault());
  if (v >= 1145) b.Then(SvlDefault());
  if (v >= 914) b.I(1).D(150.0);
  return b;
}

TEST(HanJoukenNijiTest, RowsPresentByVersion) {
  for (int v : {725, 803, 804, 909, 910, 913, 914, 1144, 1145, 1209}) {
    SCOPED_TRACE(v);
    CHanJoukenNiji n;
    n.m_Pwn.V = 7;
    n.m_Gtf.FrameB = 7;
    n.m_Svl.AnaSu = 7;
    n.m_dQa = 7;
    Load(n, NijiAt(v).str(), v);
    EXPECT_EQ(n.m_Llh.Jumoku, 1);
    EXPECT_EQ(n.m_Llh.LlType, v >= 806 ? 1 : 0);
    EXPECT_EQ(n.m_Psn.Tpr, 12.0);
    EXPECT_EQ(n.m_Psn.WireType, v >= 1207 ? 1 : 0);
    EXPECT_EQ(n.m_Pwn.V, v >= 804 ? NV : 7);
    EXPECT_EQ(n.m_Gtf.FrameB, v >= 910 ? 0.5 : 7);
    EXPECT_EQ(n.m_Svl.AnaSu, v >= 1145 ? 1 : 7);
    EXPECT_EQ(n.m_bJiban, v >= 914 ? 1 : 0);
    EXPECT_EQ(n.m_dQa, v >= 914 ? 150.0 : 7);
  }
}

TEST(HanJoukenNijiTest, Layout700To724) {
  // The option cost, then the spider and HD rows; the prest net from 716.
  for (int v : {715, 716}) {
    SCOPED_TRACE(v);
    Bytes b = Bytes().I(1).Then(KmnDefault()).Then(HdnDefault());
    if (v >= 716) b.I(0).Ds({12.0, 0.3});
    CHanJoukenNiji n;
    n.m_Llh.Jumoku = 1;
    n.m_Psn.Tpr = 7;
    Load(n, b.str(), v);
    EXPECT_EQ(n.m_Llh.OpKasan, 1);
    EXPECT_EQ(n.m_Llh.Jumoku, 0);
    EXPECT_EQ(n.m_Psn.Tpr, v >= 716 ? 12.0 : 7);
  }
}

}  // namespace
