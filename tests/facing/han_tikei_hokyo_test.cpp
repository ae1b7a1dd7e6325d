// The terrain summary of the facing dialogs and the member rows of the check.
#include <gtest/gtest.h>

#include "facing/check/han_hokyo.h"
#include "facing/check/han_jouken.h"
#include "facing/check/han_tikei.h"
#include "tests/facing/facing_test_util.h"

using namespace facingtest;

namespace {

// Fills terrain summaries, member rows and panel parameter records by hand and compares what their
// setters leave in the fields. The terrain tests append entries and read them back by index, where
// an index outside the list gives a null pointer. The member row test covers defaults, setters and
// the two ways of copying. Each test builds its own objects, so the tests can run in any order.
TEST(HanTikeiTest, SlopeGradientAndAngle) {
  CHanTikei t;
  struct Case {
    double x1, y1, x2, y2, n, theta;
  };
  // N is |dx| / |dy| and theta is atan(|dy| / |dx|), so a steeper line has a smaller N and a
  // larger theta. If either difference is zero, both stay at NV.
  const Case cases[] = {
      // dx 2, dy 1: N = 2.00; atan(1/2) = 26.565° -> 26.6.
      {0, 0, 2, 1, 2.00, 26.6},
      // dx 1, dy 1.5 (order of the points does not matter): N = 0.667 -> 0.67; atan 1.5 = 56.31° -> 56.3.
      {5, 11.5, 4, 10, 0.67, 56.3},
      // dx 3, dy 7: N = 0.4286 -> 0.43; atan(7/3) = 66.801° -> 66.8.
      {-3, 0, 0, -7, 0.43, 66.8},
      // Vertical, horizontal and missing coordinates: no gradient.
      {1, 0, 1, 5, NV, NV},
      {0, 2, 4, 2, NV, NV},
      {NV, 0, 4, 2, NV, NV},
      {0, 0, 4, NV, NV, NV},
  };
  for (const Case& c : cases) t.AddKoubai("No.1", c.x1, c.y1, c.x2, c.y2);
  ASSERT_EQ(t.GetKoubaiSize(), 7);  // appended in every case
  // Row i belongs to case i because each call above appends one row, with or without a gradient.
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(t.GetAtKoubai(i)->m_strName, "No.1");
    EXPECT_DOUBLE_EQ(t.GetAtKoubai(i)->m_dN, cases[i].n) << i;
    EXPECT_DOUBLE_EQ(t.GetAtKoubai(i)->m_dTheta, cases[i].theta) << i;
  }
  EXPECT_EQ(t.GetAtKoubai(7), nullptr);
  EXPECT_EQ(t.GetAtKoubai(-1), nullptr);
}

TEST(HanTikeiTest, StrataAndRemoveAll) {
  CHanTikei t;
  t.AddTiso("地層1", "砂質土", 18, 19, 10, 30, RGB(1, 2, 3));
  ASSERT_EQ(t.GetTisoSize(), 1);
  const sHanTiso* s = t.GetAtTiso(0);
  EXPECT_EQ(s->m_strSoil, "砂質土");
  EXPECT_EQ(s->m_dGammaSat, 19);
  EXPECT_EQ(s->m_dFai, 30);
  EXPECT_EQ(s->m_Color, RGB(1, 2, 3));
  EXPECT_EQ(t.GetAtTiso(1), nullptr);
  // Set away from zero, so that a RemoveAll that cleared them would show.
  t.m_bGyaku = 1;
  t.m_dGyakuC = 5;
  t.m_bRepeat = 1;
  t.AddKoubai("A", 0, 0, 1, 1);
  t.RemoveAll();
  EXPECT_EQ(t.GetKoubaiSize(), 0);
  EXPECT_EQ(t.GetTisoSize(), 0);
  EXPECT_EQ(t.m_bGyaku, 1);  // the scalar members stay
  EXPECT_EQ(t.m_dGyakuC, 5);
  EXPECT_EQ(t.m_bRepeat, 1);
}

TEST(HanHokyoTest, ConstructionSettersAndAssignment) {
  CHanHokyo h;
  EXPECT_EQ(h.m_nPartsNo, -1);
  EXPECT_EQ(h.m_nAreaNo, -1);
  EXPECT_EQ(h.m_nKentouNQK, 0);
  EXPECT_EQ(h.m_dTd, NV);
  EXPECT_EQ(h.m_dTRdSime, NV);
  h.SetData("SD345", "D19", "P", 2, 0.5, 1.8, 15, 19, 5.0, 40, 3, 2);
  h.SetDataTd(41, 60);
  // Nine different numbers show which argument lands where: the third is read back from m_dTsa,
  // the eighth from m_dTRdHiki and the ninth from m_dTRdSime.
  h.SetDataZai(1, 2, 3, 4, 5, 6, 7, 8, 9);
  EXPECT_EQ(h.m_strKei, "D19");
  EXPECT_EQ(h.m_dSuihei, 1.8);
  EXPECT_EQ(h.m_dTd, 41);
  EXPECT_EQ(h.m_dTdQuake, 60);
  EXPECT_EQ(h.m_nAreaNo, 3);
  EXPECT_EQ(h.m_nKentouNQK, 2);
  EXPECT_EQ(h.m_dTsa, 3);
  EXPECT_EQ(h.m_dTRdSime, 9);

  // The copy constructor takes the database pointer, assignment keeps the target's.
  auto* db = reinterpret_cast<CHanDBNiji*>(&h);
  // The address is that of h itself, a recognisable non-null value that this test compares and
  // never dereferences.
  h.m_pDBNiji = db;
  CHanHokyo copy(h);
  EXPECT_EQ(copy.m_pDBNiji, db);
  CHanHokyo target;
  target = h;
  EXPECT_EQ(target.m_pDBNiji, nullptr);
  EXPECT_EQ(target.m_dTRdHiki, 8);
  EXPECT_EQ(target.m_strParts, "P");
}

TEST(HanHokyoTest, PanelTypeTexts) {
  sHanParamSVL s;
  // The name passed here is not shown at once: it becomes the text when m_nType is 2 and
  // SetTypeStr runs.
  s.Init("任意1200");
  EXPECT_EQ(s.m_strType, "Sタイプ");
  EXPECT_EQ(s.m_Color, RGB(0, 0, 192));
  EXPECT_EQ(s.m_dPaQuake, NV);
  const struct {
    int type;
    const char* text;
    COLORREF color;
  } svl[] = {{1, "Dタイプ", RGB(0, 160, 96)}, {2, "任意1200", RGB(128, 128, 0)}, {9, "再検討", RGB(0, 0, 0)}};
  for (const auto& c : svl) {
    s.m_nType = c.type;
    s.SetTypeStr();
    EXPECT_EQ(s.m_strType, c.text);
    EXPECT_EQ(s.m_Color, c.color);
  }
  sHanParamHal h;
  h.Init();
  EXPECT_EQ(h.m_strType, "標準タイプ");
  h.m_nType = 1;
  h.SetTypeStr();
  EXPECT_EQ(h.m_strType, "ハーフタイプ");
  h.m_nType = 9;
  h.SetTypeStr();
  EXPECT_EQ(h.m_strType, "OUT");
  EXPECT_EQ(h.m_Color, RGB(255, 0, 0));
}

}  // namespace
