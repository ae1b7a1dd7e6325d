// The secondary-product and net rows held by the secondary-product conditions.
#include <gtest/gtest.h>

#include "facing/products/data_gtf.h"
#include "facing/products/data_kmn_hdn.h"
#include "facing/products/data_llh.h"
#include "facing/products/data_psn.h"
#include "facing/products/data_pwn.h"
#include "facing/products/data_svl.h"
#include "tests/facing/default_blocks.h"

using namespace facingtest;

namespace {

// A product row with every field set to a mark of its own.
CDataNiji Marked() {
  CDataNiji n;
  // The marks follow the stream order up to "C", with the 4 going out as an integer among doubles.
  // After "C" come three rates, five costs and two net values. Two swapped fields therefore show
  // as the wrong mark.
  n.SetData(5, "A", "B", 6, 1, 2, 3, 4, 5, 6, 7, 8, 9, "C", 11, 12, 13, 21, 22, 23, 24, 25, 31, 32);
  return n;
}

// ---- Product row ----

TEST(DataNijiTest, CurrentLayoutAndSetDataOrder) {
  CDataNiji n = Marked();
  EXPECT_EQ(n.Sekou1, 11);  // rates come before the costs in SetData
  EXPECT_EQ(n.Cost1, 21);
  // In the stream the costs 21 to 25 come before the rates 11 to 13, the reverse of the SetData
  // order.
  const Bytes bytes = Bytes()
                          .I(5).S("A").S("B").I(6)
                          .Ds({1, 2, 3}).I(4).Ds({5, 6, 7, 8, 9}).S("C")
                          .Is({21, 22, 23, 24}).I(25)
                          .Ds({11, 12}).D(13).Ds({31, 32});
  EXPECT_EQ(Store(n, kCurrent), bytes.str());
  EXPECT_EQ(Store(n, 400), bytes.str());  // always the current layout
  // The second row starts from defaults, so a field that Load skipped would store its default and
  // not its mark.
  CDataNiji back;
  Load(back, bytes.str(), kCurrent);
  EXPECT_EQ(Store(back, kCurrent), bytes.str());
}

TEST(DataNijiTest, FieldsMissingFromOlderVersionsKeepTheirValues) {
  struct Case {
    int version;
    bool cost5, sekou12, sekou3, net;
  };
  // The versions mark the steps of the layout: 901 has none of the four groups, 909 has the first
  // two rates, 910 adds the third, and 1006 adds the fifth cost and both net values. 1005 shows
  // that nothing else joins before 1006.
  for (const Case& c : {Case{901, false, false, false, false}, Case{909, false, true, false, false},
                        Case{910, false, true, true, false}, Case{1005, false, true, true, false},
                        Case{1006, true, true, true, true}}) {
    SCOPED_TRACE(c.version);
    Bytes b;
    b.I(1).S("H").S("K").I(0).Ds({100, 200, 30}).I(7).Ds({0.5, 40, 41, 50, 60}).S("D19").Is({1, 2, 3, 4});
    // The fifth cost came later than the rates but stands in front of them, so the layout does not
    // simply grow at its end. A reader must test the version at this position, or the rates shift
    // by four bytes.
    if (c.cost5) b.I(5);
    if (c.sekou12) b.Ds({71, 72});
    if (c.sekou3) b.D(73);
    if (c.net) b.Ds({81, 82});
    // The marks are the fallback values. At 910, for example, Sekou3 reads 73 from the stream
    // while Cost5 stays 25 and TUN stays 32.
    CDataNiji n = Marked();
    Load(n, b.str(), c.version);
    EXPECT_EQ(n.KikakuName, "K");
    EXPECT_EQ(n.TA[1], 41);
    EXPECT_EQ(n.Cost4, 4);
    EXPECT_EQ(n.Cost5, c.cost5 ? 5 : 25);
    EXPECT_EQ(n.Sekou2, c.sekou12 ? 72 : 12);
    EXPECT_EQ(n.Sekou3, c.sekou3 ? 73 : 13);
    EXPECT_EQ(n.TUN, c.net ? 82 : 32);
  }
}

TEST(DataNijiTest, OldLayouts) {
  // 700-755: reset first; no TA element 1; Cost3 and Cost4 from 719.
  Bytes v710;
  // Here four doubles follow the integer 9, where the current layout has five. TA[1] held the mark
  // 7 before the load, so NV below proves the reset. Unset costs read -1, unset doubles NV.
  v710.I(2).S("H").S("K").I(3).Ds({10, 20, 30}).I(9).Ds({1.5, 60, 70, 80}).S("D13").Is({100, 200});
  CDataNiji n = Marked();
  Load(n, v710.str(), 710);
  EXPECT_EQ(n.TA[0], 60);
  EXPECT_EQ(n.TA[1], NV);
  EXPECT_EQ(n.Cost2, 200);
  EXPECT_EQ(n.Cost3, -1);
  EXPECT_EQ(n.Sekou1, NV);
  n = Marked();
  // The 719 stream is the 710 stream with two more costs, so the same Bytes object is extended in
  // place. The row is marked again first because the load at 710 has already changed it.
  Load(n, v710.Is({300, 400}).str(), 719);
  EXPECT_EQ(n.Cost4, 400);
  EXPECT_EQ(n.Cost5, -1);

  // Below 417: a dropped string, no shape code, no Phi, bar or costs; IntPrm cleared.
  Bytes v400;
  // Unlike the 700 layouts this one does not reset the row: shape 6, Phi 9, "C" and Cost2 22 are
  // marks that survive. The last of the six doubles, 70, lands in W.
  v400.I(3).S("H").S("dropped").S("K").Ds({10, 20, 30, 1.5, 60, 70});
  n = Marked();
  Load(n, v400.str(), 400);
  EXPECT_EQ(n.KikakuName, "K");
  EXPECT_EQ(n.Keijou, 6);
  EXPECT_EQ(n.Phi, 9);
  EXPECT_EQ(n.TekkinKikaku, "C");
  EXPECT_EQ(n.Cost2, 22);
  EXPECT_EQ(n.W, 70);
  EXPECT_EQ(n.IntPrm, INT_MIN);
}

TEST(DataNijiTest, DimensionTextAndFaceThickness) {
  struct Case {
    int shape;
    const char* name;
    double tate, yoko, atusa, phi;
    const char* text;
  };
  // For shape 4 the text mixes two sources. The sign φ or □, the WR prefix and the grade letters
  // come from the name, while the sizes come from Tate and Phi. The strength digits after the
  // letters are dropped, so SNR490 gives SNR. Shape 5 returns its name, and shape 2 has no
  // thickness part.
  const Case cases[] = {
      {4, "PN-φ400-φ12.5SS400", 400, NV, NV, 12.5, "φ400-φ12.5SS"},
      {4, "PN-□750-φ14.5SNR490", 750, NV, NV, 14.5, "□750-φ14.5SNR"},
      {4, "PN-φ400-WRφ10", 400, NV, NV, 10, "φ400-WRφ10"},
      {2, "", 200, 200, NV, NV, "200×200"},
      {5, "UN-1", NV, NV, NV, NV, "UN-1"},
      {0, "KIT13-55", 1300, 1300, 50, NV, "1300×1300×50"},
      // An unset dimension stays empty, never the no-value marker's digits.
      {0, "KIT13-55", 1300, 1300, NV, NV, "1300×1300×"},
      {4, "PN-φ400-φ12.5SS400", 400, NV, NV, NV, "φ400-φSS"},
  };
  for (const Case& c : cases) {
    CDataNiji n;
    n.Keijou = c.shape;
    n.KikakuName = c.name;
    n.Tate = c.tate;
    n.Yoko = c.yoko;
    n.Atusa = c.atusa;
    n.Phi = c.phi;
    EXPECT_EQ(n.GetSunpou(), c.text) << c.name;
  }
  CDataNiji n;
  n.Atusa = 50;
  // Atusa stays 50 in both loops, so the shape alone decides whether the thickness counts. The
  // other shapes give a plain 0, not NV.
  for (int shape : {0, 6, 14}) {
    n.Keijou = shape;
    EXPECT_EQ(n.GetNoriAtusa(), 50) << shape;
  }
  for (int shape : {1, 2, 5, 7, 13}) {
    n.Keijou = shape;
    EXPECT_EQ(n.GetNoriAtusa(), 0) << shape;
  }
}

TEST(DataSvlTest, DefaultsSpacingsAndValidity) {
  CDataSvl s;
  EXPECT_EQ(Store(s, kCurrent), SvlDefault().str());
  EXPECT_DOUBLE_EQ(s.GetTateKankaku(), 1.20);
  EXPECT_DOUBLE_EQ(s.GetSuiheiKankaku(), 1.80);
  EXPECT_EQ(s.GetKankakuStr(), "縦間隔 1.20m × 水平間隔 1.80m");
  // The holes divide the horizontal spacing: 1.80 / 2 = 0.90 m. The vertical spacing is a separate
  // value.
  s.AnaSu = 2;
  EXPECT_DOUBLE_EQ(s.GetSuiheiKankaku(), 0.90);
  s.AnaSu = 0;
  EXPECT_DOUBLE_EQ(s.GetSuiheiKankaku(), 1.80);  // not divided
  // One missing spacing replaces the whole text, even though the horizontal one is still known.
  s.Tate = NV;
  EXPECT_EQ(s.GetKankakuStr(), "間隔 未定義");
  EXPECT_TRUE(s.IsValid());  // not custom: valid whatever it holds
  s.Custom = 1;
  EXPECT_FALSE(s.IsValid());
  // InitData brings back the factory values, Tate among them, so the custom row passes until TA[1]
  // is taken away.
  s.InitData();
  s.Custom = 1;
  EXPECT_TRUE(s.IsValid());
  s.TA[1] = NV;
  EXPECT_FALSE(s.IsValid());

  // An old custom panel is reset by its own defaults before the 700-755 layout.
  CDataSvl old;
  old.Sekou1 = 5;
  old.TA[1] = 1;
  Bytes v720;
  // The closing pair of integers belongs to the panel itself and ends with AnaSu 2. A plain row
  // reset at this version has NV in TA[1], so 54.6 below shows that the panel's own defaults were
  // applied.
  v720.I(18).S("H").S("K").I(7).Ds({900, NV, 100}).I(0).Ds({1.0, 30, 5, NV}).S("").Is({-1, -1, -1, -1}).Is({1, 2});
  Load(old, v720.str(), 720);
  EXPECT_EQ(old.Sekou1, NV);
  EXPECT_EQ(old.TA[1], 54.6);  // the SERAC default, not read at this version
  EXPECT_EQ(old.AnaSu, 2);
}

// ---- Nets ----

TEST(NetTest, DefaultsValidityAndTeigen) {
  CDataKmn k;
  k.InitData();
  CDataHdn h;
  h.InitData();
  EXPECT_EQ(Store(k, kCurrent), KmnDefault().str());
  EXPECT_EQ(Store(h, kCurrent), HdnDefault().str());
  EXPECT_FALSE(k.IsValid());  // slope and soil unset
  // The casts give the braced list one element type; two different pointer types would not compile
  // here.
  for (CDataNet* n : {static_cast<CDataNet*>(&k), static_cast<CDataNet*>(&h)}) {
    n->KoubaiTheta = 45;
    n->SoilGamma = 18;
    n->SoilC = 10;
    n->SoilPhi = 30;
    n->ShokuseiGamma = 12;
    n->ShokuseiAtusa = 5;
    n->Teigen = NV;
  }
  EXPECT_FALSE(k.IsValid());
  EXPECT_TRUE(h.IsValid());  // the HD net does not use Teigen
  k.Teigen = 0.5;
  EXPECT_TRUE(k.IsValid());
  // With Shokusei 0 an unset vegetation thickness no longer blocks the row.
  k.Shokusei = 0;
  k.ShokuseiAtusa = NV;
  EXPECT_TRUE(k.IsValid());
  // A row is valid only together with its net, and a net without a name fails.
  k.m_Ami.AmiName = "";
  EXPECT_FALSE(k.IsValid());

  // Before 660 there is no Teigen in the stream.
  CDataKmn old;
  old.InitData();
  old.Teigen = 0.7;
  Bytes v659 = Bytes().I(0).Ds({1.5, NV, 2, 80, 2, 19, 5, 25}).I(0).Ds({NV, NV, 20, 10});
  v659.S("N").Ds({1, 2, 3, 4, 5, 6, 7}).I(0).D(8);
  // MakikomiJiri is the last number before the net and Omega the last of the stream, so reading a
  // Teigen that is not there would shift both.
  Load(old, v659.str(), 659);
  EXPECT_EQ(old.Teigen, 0.7);
  EXPECT_EQ(old.MakikomiJiri, 10);
  EXPECT_EQ(old.m_Ami.Omega, 8);
}

TEST(NetTest, SlopeConversionAndNetStrength) {
  CDataKmn k;
  k.InitData();
  // KoubaiType picks the source. Under the defaults the angle gives the ratio, 1 / tan 45° = 1.00;
  // with 0 the ratio gives the angle.
  k.KoubaiTheta = 45;
  k.CalcKoubai();
  EXPECT_DOUBLE_EQ(k.KoubaiN, 1.00);
  k.KoubaiType = 0;
  k.KoubaiN = 1.5;
  k.CalcKoubai();  // atan(1/1.5) = 33.69° -> 33.7
  EXPECT_DOUBLE_EQ(k.KoubaiTheta, 33.7);
  // An unset source clears the result, so the earlier 33.7 does not linger.
  k.KoubaiN = NV;
  k.CalcKoubai();
  EXPECT_EQ(k.KoubaiTheta, NV);

  // T1 = 0.7853981634 x 3 x 3 x 1770 / 1000 / 2.5 = 5.0046 -> 5.00 (down);
  // α1 = 24.5; Ty = cos 24.5° x 2 x 0.585 x 5.00 = 5.323 -> 5.32; Tx = sin 24.5° x 5.85 = 2.426 -> 2.42.
  CDataKmnAmi a;
  a.Calc();
  EXPECT_DOUBLE_EQ(a.T1, 5.00);
  EXPECT_DOUBLE_EQ(a.Get_alpha1(), 24.5);
  EXPECT_DOUBLE_EQ(a.Ty, 5.32);
  EXPECT_DOUBLE_EQ(a.Tx, 2.42);
  // TyPerM = 1000 / 83 x 5.32 = 64.096 -> 64.09; TxPerM = 1000 / 143 x 2.42 = 16.923 -> 16.92.
  EXPECT_DOUBLE_EQ(a.TyPerM, 64.09);
  // Each stage starts from the value already cut to two decimals. With the uncut Tx of 2.426 this
  // would be 16.96.
  EXPECT_DOUBLE_EQ(a.TxPerM, 16.92);
}

TEST(NetTest, AssignmentRecomputesOnlyValidNets) {
  CDataKmnAmi target;
  target.Calc();
  CDataKmnAmi incomplete;
  incomplete.WireD = NV;
  // The 123 is a false result that must not travel: assignment copies the inputs and works out the
  // results anew only when those inputs are complete.
  incomplete.T1 = 123;
  target = incomplete;
  EXPECT_EQ(target.WireD, NV);
  EXPECT_DOUBLE_EQ(target.T1, 5.00);  // the old results stay
  CDataKmnAmi complete;
  complete.WireD = 4.0;
  // Calc is not called on the source, so the new T1 can only come from the assignment itself.
  target = complete;  // 0.7853981634 x 16 x 1770 / 1000 / 2.5 = 8.897 -> 8.89
  EXPECT_DOUBLE_EQ(target.T1, 8.89);

  // The row's assignment copies the net and the conditions.
  CDataKmn a, b;
  a.InitData();
  b.InitData();
  b.SoilC = 12;
  b.m_Ami.MeshA = 100;
  a = b;
  EXPECT_EQ(a.SoilC, 12);
  EXPECT_EQ(a.m_Ami.MeshA, 100);
}

// ---- Power net, prest net, GTF, LL ----

TEST(PowerNetTest, DefaultsValidityAndValues) {
  CDataPwn p;
  p.InitData();
  EXPECT_EQ(Store(p, kCurrent), PwnDefault().str());
  EXPECT_FALSE(p.IsValid());
  p.V = 100;
  p.KoubaiTheta = 50;
  p.SoilGamma = 18;
  p.SoilC = 10;
  p.SoilPhi = 30;
  p.TSitei = 1.0;
  EXPECT_TRUE(p.IsValid());
  EXPECT_DOUBLE_EQ(p.GetVd(), 70.0);
  // A factor of zero is refused, not just an unset one.
  p.GammaRd = 0;
  EXPECT_FALSE(p.IsValid());
  p.GammaRd = 0.7;
  p.TMode = 0;
  // With TMode 0 the row does without TSitei; DeltaMode 1 then asks for a value that is still
  // unset.
  p.TSitei = NV;
  EXPECT_TRUE(p.IsValid());
  p.DeltaMode = 1;
  EXPECT_FALSE(p.IsValid());

  CDataPwnAmi a;
  // Equality passes, and the comparison uses three decimals. A load of 80.0003 gives 120.00045,
  // which rounds to 120.000 and would still pass.
  a.Calc(80);  // 180 / 1.5 = 120.000 against 1.5 x 80 = 120.000
  EXPECT_TRUE(a.DROk);
  a.Calc(80.001);  // 120.0015 -> 120.002
  EXPECT_FALSE(a.DROk);
  EXPECT_DOUBLE_EQ(a.GetZd(), 15.0);
  a.ZR = NV;
  EXPECT_EQ(a.GetZd(), NV);

  CDataPwn copy;
  copy = p;
  EXPECT_EQ(Store(copy, kCurrent), Store(p, kCurrent));
}

TEST(PrestNetTest, DefaultsValidityAndWireTypeFrom1207) {
  CDataPsn p;
  EXPECT_EQ(Store(p, kCurrent), PsnDefault().str());
  EXPECT_EQ(p.IsSeal(), 1);
  p.Tpr = NV;
  EXPECT_FALSE(p.IsValid());  // sealed steel-bar type needs its pre-load
  p.Seal = 0;
  EXPECT_TRUE(p.IsValid());
  p.Seal = 1;
  // The pre-load is required only when Seal is 1 and WireType is 0; changing either one lifts the
  // demand.
  p.WireType = 1;
  EXPECT_TRUE(p.IsValid());

  CDataPsn old;
  old.WireType = 1;
  Load(old, Bytes().I(0).Ds({12, 0.3}).str(), 1206);
  EXPECT_EQ(old.WireType, 1);
  EXPECT_EQ(old.Tpr, 12);
  // This is the stream of 1206 with one more integer, which now replaces the 1 that the first load
  // left alone.
  Load(old, Bytes().I(0).Ds({12, 0.3}).I(0).str(), 1207);
  EXPECT_EQ(old.WireType, 0);
}

TEST(GtfTest, DefaultsValidityAndOverhangs) {
  CDataGtf g;
  EXPECT_EQ(Store(g, kCurrent), GtfDefault().str());
  EXPECT_TRUE(g.IsValid());  // the in-between values are not needed while the check is off
  g.NakanukeOn = 1;
  EXPECT_FALSE(g.IsValid());
  EXPECT_DOUBLE_EQ(g.GetHariUp(2.0, 0.8), 0.8);
  // A first argument of 2.0 gives 1.0 if the second allows it. The second argument is an upper
  // limit, as 0.8 shows above, and a negative first argument gives 0.
  EXPECT_DOUBLE_EQ(g.GetHariUp(2.0, 5.0), 1.0);
  EXPECT_DOUBLE_EQ(g.GetHariUp(-1.0, 5.0), 0.0);
  g.HariDownMode = 1;
  // The fixed overhang replaces the one worked out from the first argument, but the limit still
  // applies: 0.2 cuts 0.3.
  g.HariDownFixed = 0.3;
  EXPECT_DOUBLE_EQ(g.GetHariDown(2.0, 5.0), 0.3);
  EXPECT_DOUBLE_EQ(g.GetHariDown(2.0, 0.2), 0.2);
}

TEST(LlhTest, TypeReadFrom806) {
  CDataLlh l;
  l.LlType = 1;
  // Two integers are the whole row at 805, so LlType keeps its 1; at 806 a third integer follows
  // and sets it to 0.
  Load(l, Bytes().Is({1, 1}).str(), 805);
  EXPECT_EQ(l.LlType, 1);
  EXPECT_EQ(l.Jumoku, 1);
  Load(l, Bytes().Is({0, 0, 0}).str(), 806);
  EXPECT_EQ(l.LlType, 0);
}

}  // namespace
