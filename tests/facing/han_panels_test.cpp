// The SERAC and HALU panel judgements of a member row against the factory
// secondary-product database: S panel (1.8 m, A 2.16 m², 36.4 / 54.6 kN/m²),
// D panel (A 2.16 m², 72.8 / 109.1 kN/m²), HALU standard and half panels
// (90 / 135 kN each).
#include <gtest/gtest.h>

#include "facing/check/han_hokyo.h"
#include "facing/check/han_jouken.h"
#include "facing/products/han_db_niji.h"
#include "tests/facing/facing_test_util.h"

using namespace facingtest;

namespace {

// To = Td' = Td: no skew correction and To taken as Td'.
CHanJouken DirectForce() {
  CHanJouken j;
  j.m_bToTd = 1;
  return j;
}

CHanHokyo Row(CHanDBNiji* db, double spacing, double td, double tdQuake = NV, int state = 0) {
  CHanHokyo h;
  h.SetData("", "D19", "", -1, 0.5, spacing, 10, 19, 5, td, 0, state);
  h.SetDataTd(td, tdQuake);
  h.m_pDBNiji = db;
  return h;
}

struct SvlCase {
  const char* what;
  double spacing, td, tdQuake;
  int state;
  double pa, paQuake;
  const char* type;
  int answer;
};

TEST(HanPanelsTest, SeracPanelByPressure) {
  CHanDBNiji db;
  CHanJouken j = DirectForce();
  const SvlCase cases[] = {
      // Rows without Td: the type of the spacing, passed.
      {"no Td at 1.8", 1.8, NV, NV, 0, NV, NV, "Sタイプ", 1},
      {"no Td elsewhere", 2.0, NV, NV, 0, NV, NV, "Dタイプ", 1},
      // 1.8 m, To 30: Pa = RoundUp(1 x 30 / 2.16, 0.01) = RoundUp(13.8889) = 13.89 <= 36.4.
      {"S panel holds", 1.8, 30, NV, 0, 13.89, NV, "Sタイプ", 1},
      // 1.8 m, To 100: Pa = RoundUp(46.2963) = 46.30 > 36.4 but <= 72.8: the D panel would do, the row fails.
      {"S exceeded", 1.8, 100, NV, 0, 46.30, NV, "Dタイプ", 0},
      // 1.8 m, To 200: Pa = RoundUp(92.5926) = 92.60 > 72.8: re-check.
      {"D exceeded", 1.8, 200, NV, 0, 92.60, NV, "再検討", 0},
      // Another spacing takes two members on the D panel: Pa = RoundUp(2 x 30 / 2.16) = 27.78; the
      // S limit would do, the row still passes as D.
      {"other spacing", 2.0, 30, NV, 0, 27.78, NV, "Dタイプ", 1},
      // 1.80000001 is another spacing.
      {"near 1.8", 1.80000001, 30, NV, 0, 27.78, NV, "Dタイプ", 1},
      // Temporary state: the normal figure is judged against the earthquake limit, 46.30 <= 54.6.
      {"temporary", 1.8, 100, NV, 2, 46.30, NV, "Sタイプ", 1},
      // Earthquake figure alone: 46.30 <= 54.6 (index 1).
      {"quake", 1.8, NV, 100, 0, NV, 46.30, "Sタイプ", 1},
      // Earthquake figure above the D panel's 109.1: RoundUp(2 x 120 / 2.16) = 111.12.
      {"quake exceeded", 2.0, 30, 120, 0, 27.78, 111.12, "再検討", 0},
  };
  for (const SvlCase& c : cases) {
    SCOPED_TRACE(c.what);
    CHanHokyo h = Row(&db, c.spacing, c.td, c.tdQuake, c.state);
    sHanParamSVL p;
    EXPECT_EQ(h.GetParameterSVL(&j, p), c.answer);
    EXPECT_EQ(p.m_strType, c.type);
    EXPECT_DOUBLE_EQ(p.m_dPa, c.pa);
    EXPECT_DOUBLE_EQ(p.m_dPaQuake, c.paQuake);
    EXPECT_DOUBLE_EQ(p.m_dTo, c.td);
  }

  // The force chain of the conditions: To = RoundUp(42.9 x 0.7, 0.001) = 30.03;
  // Pa = RoundUp(30.03 / 2.16, 0.01) = RoundUp(13.9028) = 13.91.
  j.m_bToTd = 0;
  j.m_dMyu = 0.7;
  CHanHokyo h = Row(&db, 1.8, 42.9);
  sHanParamSVL p;
  EXPECT_EQ(h.GetParameterSVL(&j, p), 1);
  EXPECT_DOUBLE_EQ(p.m_dTo, 30.03);
  EXPECT_DOUBLE_EQ(p.m_dPa, 13.91);
  EXPECT_EQ(p.m_Color, RGB(0, 0, 192));
}

TEST(HanPanelsTest, SeracUserPanel) {
  CHanDBNiji db;
  CHanJouken j = DirectForce();
  CDataSvl& own = j.m_Niji.m_Svl;
  own.Custom = 1;
  own.KikakuName = "任意1500";
  own.A = 1.5;
  own.AnaSu = 2;
  own.TA[0] = 40;
  own.TA[1] = 60;
  sHanParamSVL p;

  // Without Td: the panel's own name, passed.
  CHanHokyo none = Row(&db, 1.8, NV);
  EXPECT_EQ(none.GetParameterSVL(&j, p), 1);
  EXPECT_EQ(p.m_strType, "任意1500");
  EXPECT_EQ(p.m_Color, RGB(128, 128, 0));
  // Pa = RoundUp(2 x 30 / 1.5, 0.01) = 40.00 <= 40: at the limit it passes, at any spacing.
  CHanHokyo at = Row(&db, 1.8, 30);
  EXPECT_EQ(at.GetParameterSVL(&j, p), 1);
  EXPECT_DOUBLE_EQ(p.m_dPa, 40.0);
  EXPECT_EQ(p.m_strType, "任意1500");
  // Pa = RoundUp(2 x 30.01 / 1.5) = RoundUp(40.0133) = 40.02 > 40: re-check.
  CHanHokyo over = Row(nullptr, 2.5, 30.01);
  EXPECT_EQ(over.GetParameterSVL(&j, p), 0);
  EXPECT_DOUBLE_EQ(p.m_dPa, 40.02);
  EXPECT_EQ(p.m_strType, "再検討");

  // A panel area of zero gives no pressure and fails instead of dividing by zero.
  own.A = 0;
  CHanHokyo zero = Row(&db, 1.8, 30);
  EXPECT_EQ(zero.GetParameterSVL(&j, p), 0);
  EXPECT_EQ(p.m_dPa, NV);
  EXPECT_EQ(p.m_strType, "再検討");
}

TEST(HanPanelsTest, NothingToJudgeAgainstNeverPasses) {
  CHanJouken j = DirectForce();
  sHanParamSVL s;
  sHanParamHal h;
  // Without the database a row with a force has no limit to meet: re-check / OUT, not a pass.
  CHanHokyo row = Row(nullptr, 1.8, 1.0);
  EXPECT_EQ(row.GetParameterSVL(&j, s), 0);
  EXPECT_EQ(s.m_nType, 9);
  EXPECT_EQ(s.m_dPa, NV);
  EXPECT_DOUBLE_EQ(s.m_dTo, 1.0);
  EXPECT_EQ(row.GetParameterHal(&j, h, 1.0, NV), 0);
  EXPECT_EQ(h.m_strType, "OUT");
  // A row without a force has nothing to check, database or not.
  CHanHokyo idle = Row(nullptr, 1.8, NV);
  EXPECT_EQ(idle.GetParameterSVL(&j, s), 1);
  EXPECT_EQ(s.m_strType, "Sタイプ");
  EXPECT_EQ(idle.GetParameterHal(&j, h, NV, NV), 1);
  EXPECT_EQ(h.m_strType, "標準タイプ");

  // A database whose SERAC rows have no area (an edited file) fails the row as well.
  CHanDBNiji db;
  db.m_dataSvl[0].A = 0;
  CHanHokyo zero = Row(&db, 1.8, 30);
  EXPECT_EQ(zero.GetParameterSVL(&j, s), 0);
  EXPECT_EQ(s.m_strType, "再検討");

  // μ missing from the conditions gives no usable force: not a pass either.
  CHanJouken noMu;
  CHanHokyo withDb = Row(&db, 2.0, 30);
  EXPECT_EQ(withDb.GetParameterSVL(&noMu, s), 0);
  EXPECT_EQ(withDb.GetParameterHal(&noMu, h, 30, NV), 0);
}

struct HalCase {
  const char* what;
  double spacing, td, tdQuake;
  int state;
  const char* type;
  COLORREF color;
  int answer;
};

TEST(HanPanelsTest, HaluPanelByForce) {
  CHanDBNiji db;
  CHanJouken j = DirectForce();
  const HalCase cases[] = {
      {"no Td at 1.8", 1.8, NV, NV, 0, "標準タイプ", RGB(0, 0, 0), 1},
      {"no Td at 0.9", 0.9, NV, NV, 0, "ハーフタイプ", RGB(0, 0, 0), 1},
      // To 90 against the standard panel's 90: at the limit it passes.
      {"standard at its limit", 1.8, 90, NV, 0, "標準タイプ", RGB(0, 0, 0), 1},
      // To 90.001 against the half panel's 90.
      {"half exceeded", 0.9, 90.001, NV, 0, "OUT", RGB(255, 0, 0), 0},
      // 1.80000001 is judged with the half panel.
      {"near 1.8", 1.80000001, 90, NV, 0, "ハーフタイプ", RGB(0, 0, 0), 1},
      // Temporary: the normal figure against the earthquake value 135.
      {"temporary", 1.8, 120, NV, 2, "標準タイプ", RGB(0, 0, 0), 1},
      {"normal", 1.8, 120, NV, 0, "OUT", RGB(255, 0, 0), 0},
      {"quake at its limit", 0.9, NV, 135, 0, "ハーフタイプ", RGB(0, 0, 0), 1},
      {"quake exceeded", 1.8, 10, 135.001, 0, "OUT", RGB(255, 0, 0), 0},
  };
  for (const HalCase& c : cases) {
    SCOPED_TRACE(c.what);
    CHanHokyo h = Row(&db, c.spacing, NV, NV, c.state);
    sHanParamHal p;
    EXPECT_EQ(h.GetParameterHal(&j, p, c.td, c.tdQuake), c.answer);
    EXPECT_EQ(p.m_strType, c.type);
    EXPECT_EQ(p.m_Color, c.color);
    EXPECT_DOUBLE_EQ(p.m_dTo, c.td);
    EXPECT_DOUBLE_EQ(p.m_dToQuake, c.tdQuake);
  }
  // The judgement takes the forces passed in, not the row's own.
  CHanHokyo own = Row(&db, 1.8, 500, 500);
  sHanParamHal p;
  EXPECT_EQ(own.GetParameterHal(&j, p, 10, NV), 1);
}

}  // namespace
