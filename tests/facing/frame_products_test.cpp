// The frame records held by the frame conditions: sections, tables, strengths,
// stresses and safety factors.
#include <gtest/gtest.h>

#include "facing/products/ary_daik.h"
#include "facing/products/ary_rtf.h"
#include "facing/products/ary_waku.h"
#include "facing/products/data_anzen.h"
#include "facing/products/data_ouryoku.h"
#include "facing/products/data_tokusei.h"
#include "tests/facing/default_blocks.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

using namespace facingtest;

namespace {

// ---- Cast-frame sections ----

TEST(DataWakuTest, ValidityRules) {
  CDataWaku w;
  w.InitData();
  EXPECT_TRUE(w.IsValid(0));  // not a candidate: never an error
  w.SetWaku(1, 300, 300, 235, NV, NV);
  w.SetTekkin(1, 2, -1);  // the largest count is not tested
  EXPECT_FALSE(w.IsValid(0));  // mode 0 needs the placement length
  EXPECT_FALSE(w.IsValid(1));  // mode 1 needs the centre cover
  EXPECT_TRUE(w.IsValid(-1));  // any other mode needs neither
  w.m_dSinKaburi = 50;
  EXPECT_TRUE(w.IsValid(1));
  w.SetStirrup(1, 0, 2, 250, NV);
  EXPECT_FALSE(w.IsValid(1));  // used stirrups need both spacings
  w.SetStirrup(1, 0, 2, 250, 300);
  EXPECT_TRUE(w.IsValid(1));
  w.m_nTekkinMax = -1;
  EXPECT_FALSE(w.IsValid(1));

  // h > d strictly; a missing h or d is left to IsValid.
  w.SetWaku(1, 300, 300, 300, 186, NV);
  EXPECT_FALSE(w.Check_hd(0.0));
  EXPECT_FALSE(w.Check_hd(NV));  // no-value allowance counts as 0
  w.m_dD = 299.5;
  EXPECT_TRUE(w.Check_hd(0.0));
  EXPECT_FALSE(w.Check_hd(0.5));
  w.m_dH = NV;
  EXPECT_TRUE(w.Check_hd(0.0));
}

TEST(DataWakuTest, PlacementLengthAndStirrupSpacing) {
  CAryWaku t;
  t.Default();
  // 300 - 2 x 50 + 13 = 213.
  CDataWaku* w = t.GetDataWaku(2);
  w->m_dSinKaburi = 50;
  EXPECT_DOUBLE_EQ(w->GetHaitiL(1, 13.0), 213.0);
  EXPECT_DOUBLE_EQ(w->GetHaitiL(0, 13.0), 186.0);
  EXPECT_EQ(w->GetHaitiL(2, 13.0), NV);
  EXPECT_DOUBLE_EQ(w->CalcDanmenA(), 90000.0);

  CDataStirrup s;
  s.SetData(1, 0, 2, 250, 300);
  EXPECT_DOUBLE_EQ(s.AdjustKankaku(260.0, 50.0), 250.0);  // 260 rounded down to 250
  EXPECT_DOUBLE_EQ(s.AdjustKankaku(320.0, 50.0), 300.0);  // above the largest
  s.SetData(1, 0, 2, 200, 300);
  EXPECT_DOUBLE_EQ(s.AdjustKankaku(260.0, 50.0), 250.0);
  s.SetData(1, 0, 2, 230, 300);
  EXPECT_DOUBLE_EQ(s.AdjustKankaku(240.0, 50.0), 230.0);  // 200 raised to the smallest
  EXPECT_DOUBLE_EQ(CDataStirrup::Marume(260.0, 50.0, 1.0, true), 300.0);
}

TEST(AryWakuTest, FactoryTableAndChecks) {
  CAryWaku t;
  EXPECT_FALSE(t.IsValidWaku(-1));  // settings unset
  t.SetData(36, 40, 50);
  EXPECT_TRUE(t.IsValidWaku(0));  // a table of empty rows passes once its settings are set
  EXPECT_FALSE(t.IsKentouStirrup());

  t.Default();
  EXPECT_TRUE(t.IsValidWaku(0));   // candidates carry their placement length
  EXPECT_FALSE(t.IsValidWaku(1));  // but no centre cover
  EXPECT_TRUE(t.IsKentouStirrup());  // row 3 is a candidate with stirrups
  EXPECT_EQ(Store(t, kCurrent), AryWakuDefault().str());
}

TEST(DataWakuTest, RateReadFromVersion902) {
  const Bytes row = WakuRow(1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11.5, 1, 2, 3, 12, 13);
  Bytes noRate;  // the same row without the rate
  noRate.I(1).Ds({1, 2, 3, 4, 5}).Is({6, 7, 8, 9, 10}).Is({1, 2, 3}).Ds({12, 13});
  CDataWaku w;
  w.m_dSekou = 99;
  Load(w, noRate.str(), 901);
  EXPECT_EQ(w.m_dSekou, 99);
  EXPECT_EQ(w.m_nKouji, 10);
  EXPECT_EQ(w.m_Stirrup.m_dKankakuMax, 13);
  Load(w, row.str(), 902);
  EXPECT_EQ(w.m_dSekou, 11.5);
  EXPECT_EQ(Store(w, 901), row.str());  // always written with the rate
}

// ---- Strengths, stresses, safety factors ----

TEST(FrameStrengthTest, ValidityRules) {
  CDataTokusei t;
  t.SetData(18, NV, "SD295A", 295, 200, "", NV);
  EXPECT_TRUE(t.IsValidWaku(false));
  EXPECT_FALSE(t.IsValidWaku(true));  // with stirrups fwyk is needed
  EXPECT_FALSE(t.IsValidDaik());      // the trapezoid frame needs Ec
  t.m_dEc = 22;
  EXPECT_TRUE(t.IsValidDaik());
  t.m_dFyk = NV;
  EXPECT_TRUE(t.IsValidRtf());  // f'ck and Es only

  CDataOuryoku o;
  o.SetData(18, 6, 0.33, NV, 0.8, 180, "");
  EXPECT_TRUE(o.IsValid());  // τpa is optional
  o.m_dTauOa = NV;
  EXPECT_FALSE(o.IsValid());

  CDataAnzen a;
  a.Default();
  EXPECT_TRUE(a.IsValid(true));
  a.m_dGammaBVsd = NV;
  EXPECT_TRUE(a.IsValid(false));
  EXPECT_FALSE(a.IsValid(true));
  a.m_dGammaI = NV;
  EXPECT_FALSE(a.IsValid(false));
}

TEST(FrameStrengthTest, TokuseiWithoutEcBefore700) {
  CDataTokusei t;
  t.SetData(18, 22, "SD345", 345, 200, "SD295A", 295);
  const Bytes old = Bytes().D(24).S("SD295A").Ds({295, 205}).S("").D(NV);
  Load(t, old.str(), 699);
  EXPECT_EQ(t.m_dFck, 24);
  EXPECT_EQ(t.m_dEc, 22);  // untouched
  EXPECT_EQ(t.m_strTekkin, "SD295A");
  EXPECT_EQ(t.m_dEs, 205);
  EXPECT_EQ(t.m_strStirrup, "");
  EXPECT_EQ(Store(t, 699), old.str());  // written without Ec too
  EXPECT_EQ(Store(t, 700), Bytes().Ds({24, 22}).S("SD295A").Ds({295, 205}).S("").D(NV).str());
}

TEST(FrameStrengthTest, AnzenFactoryComment) {
  CDataAnzen a;
  a.Default();
  // An ASCII blank and an ideographic blank after the closing bracket.
  EXPECT_EQ(a.m_strComment, "のり枠工の設計・施工指針(改訂版第3版) 　(社)全国特定法面保護協会 平成25年10月 P.付4");
  const std::string bytes = Store(a, kCurrent);
  EXPECT_EQ(bytes.substr(0, 72), Bytes().Ds({1.3, 1.0, 1.15, 1.3, 1.1, 1.3, 1.0, 1.2, 1.2}).str());
  EXPECT_EQ(static_cast<unsigned char>(bytes[72]), bytes.size() - 73);  // one-byte length of the CP932 text
}

// ---- Trapezoid and RT frames ----

TEST(AryDaikTest, FactoryTableAndChecks) {
  CAryDaik t;
  t.Default();
  EXPECT_TRUE(t.IsValidDaik(0));
  EXPECT_FALSE(t.IsValidDaik(1));  // the candidate row 2 has no centre cover
  EXPECT_EQ(Store(t, kCurrent), AryDaikDefault().str());
  t.m_dKaburiMin = NV;
  EXPECT_FALSE(t.IsValidDaik(0));

  CDataDaik& d = t.m_Data[2];
  EXPECT_DOUBLE_EQ(d.CalcDanmenA(), (200.0 + 400.0) * 300.0 / 2.0);
  // Width at h - d = 65 below the top: 200 + 200 x 65 / 300 = 243.33 -> 243.
  EXPECT_DOUBLE_EQ(d.Get_bd(), 243.0);
  d.m_dKamen = d.m_dJoumen;
  EXPECT_FALSE(d.IsValid(0));  // top width must be below the bottom width
}

TEST(AryDaikTest, RateReadFromVersion902) {
  CDataDaik d;
  d.m_dSekou = 7;
  Load(d, Bytes().I(1).Ds({1, 2, 3, 4, 5, 6, 7}).Is({0, 1, 2, 3, 4}).str(), 901);
  EXPECT_EQ(d.m_dSekou, 7);
  EXPECT_EQ(d.m_nKouji, 4);
}

TEST(AryRtfTest, FactoryTableQueriesAndVersions) {
  CAryRtf t;
  t.Default();
  EXPECT_EQ(Store(t, kCurrent), AryRtfDefault().str());
  EXPECT_TRUE(t.IsValidRtf());
  EXPECT_TRUE(t.IsKentouStirrup());
  const CDataRtf& s = t.m_Data[4];
  EXPECT_EQ(s.GetStrTekkinSD(), "SD345");
  EXPECT_EQ(s.GetTekkinSD(), 345.0);
  EXPECT_EQ(s.GetStrStirrupSD(), "SD295A");
  EXPECT_EQ(t.m_Data[0].GetStirrupSD(), NV);  // stirrups not used
  EXPECT_EQ(t.m_Data[0].GetTankaSpan(2.0, 2.0), 4);
  EXPECT_EQ(t.m_Data[0].GetTanka(1.2, 1.3), -1);  // both spans must match one standard: class 5
  EXPECT_EQ(t.m_Data[0].GetTanka(1.25, 1.25), -1);
  EXPECT_EQ(t.m_Data[0].GetTanka(1.2, 1.2), 9800);
  EXPECT_DOUBLE_EQ(t.m_Data[0].GetSekou(1.50001, 1.49999), 35.7);
  CDataRtf other;
  other.m_strName = "RTⅣ型";
  EXPECT_EQ(t.GetID(&other), 3);
  other.m_strName = "無い型";
  EXPECT_EQ(t.GetID(&other), 0);

  // Before 758 only prices 0-3, before 906 no rates: the rest keeps its values.
  CDataRtf r = t.m_Data[0];
  const Bytes v757 = Bytes().I(0).S("X").RepeatD(6, 1.0).Is({1, 0, 2, -1}).Is({1, 2, 3, 4}).Is({0, -1, -1}).Ds({NV, NV});
  Load(r, v757.str(), 757);
  EXPECT_EQ(r.m_strName, "X");
  EXPECT_EQ(r.m_nTanka[3], 4);
  EXPECT_EQ(r.m_nTanka[4], 6000);
  EXPECT_EQ(r.m_dSekou[0], 26.7);
}

TEST(AryRtfTest, StirrupGradeNeededWhenUsed) {
  CAryRtf t;
  t.Default();
  t.m_Data[4].m_nStirrupSD = -1;
  EXPECT_FALSE(t.m_Data[4].IsValid());
  EXPECT_FALSE(t.IsValidRtf());
  t.m_Data[4].m_bKentou = 0;
  EXPECT_TRUE(t.IsValidRtf());
}

}  // namespace

}  // namespace TALUSK_UNITY_ID
