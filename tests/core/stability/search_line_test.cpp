// The straight-line search on the homogeneous slope, the trial lines of a
// setting, and the acceptance tests of the passing-point searches.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

#include "core/section/suberi.h"
#include "core/section/suberi_work.h"
#include "core/stability/arc_set_depth_pass.h"
#include "core/stability/arc_set_line.h"
#include "tests/core/stability/search_case.h"

namespace {

using namespace search_test;

CLineRepeatSet* AddSetting(CArcSetLine1* s, double x, double y, double from, double to, double pitch, int type = 0) {
  auto* set = new CLineRepeatSet;
  set->m_ptLast = CDPoint(x, y);
  set->m_dAngleFrom = from;
  set->m_dAngleTo = to;
  set->m_dAnglePitch = pitch;
  set->m_nLineType = type;
  s->m_aryLine.Add(set);
  return set;
}

TEST(SearchLine, OneLineTrialsFromTheToe) {
  plat::ScopedHeadlessUi ui;
  slope_test::SettingsGuard guard;
  SearchCase sc;
  sc->SetRepeatStyleCase(1);
  auto* line = static_cast<CArcSetLine1*>(sc.Engine()->GetArcSet(6));
  AddSetting(line, 20, 0, 10, 40, 7);
  AddSetting(line, 18, 2, 30, 50, 7);
  ASSERT_TRUE(sc.Engine()->CalcLineLoop(nullptr, sc.get()));
  CRepMesh* mesh = sc.Engine()->GetResultMesh();
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(sc.Engine()->GetChildMesh(), nullptr);  // no tracking
  ASSERT_EQ(mesh->GetSizeX(), 1);
  ASSERT_EQ(mesh->GetSizeY(), 2);
  // Node i at setting i's last point; the trials at its inclinations, which
  // rise from the last point and are recorded as the lines' first angles.
  const std::set<double> first = {10, 17, 24, 31, 38, 40}, second = {30, 37, 44, 50};
  for (int iy = 0; iy < 2; ++iy) {
    const CRepPoint* node = mesh->GetRepPoint(0, iy);
    EXPECT_EQ(node->GetPoint().x, iy == 0 ? 20 : 18);
    ASSERT_GT(node->GetChildSize(), 0);
    for (int i = 0; i < node->GetChildSize(); ++i) {
      const CRepPoint* t = node->GetChild(i);
      EXPECT_EQ((iy == 0 ? first : second).count(t->GetRadius()), 1u) << t->GetRadius();
      EXPECT_EQ(t->m_lineInfo.m_angle1, t->GetRadius());
      EXPECT_EQ(t->m_lineInfo.m_pt1.x, node->GetPoint().x);
      EXPECT_NE(t->GetFs(0), NO_VALUE);
      // The depth of a line result is the mean height of its mass.
      EXPECT_GT(t->GetDepth(), 0);
      EXPECT_NEAR(t->GetSlide()->Right().x, node->GetPoint().x, 0.001);
    }
  }
  // The nodes take their typical trials; lines get no contour map.
  EXPECT_EQ(mesh->GetContour(), nullptr);
  EXPECT_NE(mesh->GetRepPoint(0, 0)->GetSlide(), nullptr);
}

TEST(SearchLine, TrialLinesOfASetting) {
  SearchCase sc;
  CArcSetLine1 line;
  CLineRepeatSet* set = AddSetting(&line, 20, 0.0005, 30, 30, 5);
  line.m_nCurSet = 0;
  CShape* ground = sc->GetShape(SHAPE_PLANNED_GROUND, 0);
  CShapeArray out;
  // A last point 0.0005 above the ground starts on it; the record keeps the
  // given point.
  ASSERT_TRUE(line.CreateSlideLine(&out, 30, ground, false));
  ASSERT_EQ(out.GetSize(), 1);
  auto* trial = static_cast<CSpSuberi*>(out.GetAt(0));
  const CDPoint start = *trial->GetAt(0);
  EXPECT_NEAR(start.x + start.y, 20, 1e-9);  // on the slope x + y = 20
  EXPECT_EQ(trial->m_lineInfo.m_pt1.y, 0.0005);
  // On ground falling to the right 30 is tried as 150: the line runs up to
  // the left and ends where it leaves the ground, at the crest.
  const CDPoint end = trial->m_lineInfo.m_pt2;
  EXPECT_NEAR((end.y - start.y) / (end.x - start.x), std::tan(150 * 3.1415926536 / 180), 1e-9);
  EXPECT_NEAR(end.y, 10, 1e-9);
  EXPECT_EQ(trial->m_lineInfo.m_angle1, 30);
  EXPECT_EQ(trial->GetStrengthType(0), 2);
  // A point on the ground, or 0.002 from it, is used as given.
  set->m_ptLast = CDPoint(20, 0.002);
  ASSERT_TRUE(line.CreateSlideLine(&out, 30, ground, false));
  EXPECT_EQ(static_cast<CSpSuberi*>(out.GetAt(0))->GetAt(0)->y, 0.002);
  set->m_ptLast = CDPoint(20, 0);
  // Two lines with one head point: the upper line takes the setting's strength.
  set->m_nLineType = 2;
  set->m_ptHead = CDPoint(4, 50);  // only its x counts
  set->m_dAngle2 = 60;
  set->m_nStrengthType = 7;
  ASSERT_TRUE(line.CreateSlideLine(&out, 30, ground, false));
  ASSERT_GE(out.GetSize(), 1);
  trial = static_cast<CSpSuberi*>(out.GetAt(0));
  ASSERT_EQ(trial->GetSize(), 3);
  EXPECT_NEAR(trial->GetAt(2)->x, 4, 1e-9);
  EXPECT_NEAR(trial->GetAt(2)->y, 10, 1e-9);
  EXPECT_EQ(trial->GetStrengthType(0), 2);
  EXPECT_EQ(trial->GetStrengthType(1), 7);
  EXPECT_EQ(trial->m_lineInfo.m_angle2, 60);
  // The record keeps start, end and bend in that order: the end is the head
  // (4, 10) and the bend B where the upper line from the head, at 180 - 60 =
  // 120°, meets the lower line from (20, 0) at 150°:
  //   (20 - t√3/2, t/2) = (4 + s/2, 10 - s√3/2)  =>  s = 10√3 - 16,
  //   B = (5√3 - 4, 8√3 - 5) = (4.660254, 8.856406).
  const CSuberiLineInfo& li = trial->m_lineInfo;
  EXPECT_EQ(li.m_pt1, CDPoint(20, 0));
  EXPECT_NEAR(li.m_pt2.x, 4, 1e-9);
  EXPECT_NEAR(li.m_pt2.y, 10, 1e-9);
  EXPECT_NEAR(li.m_pt3.x, 5 * std::sqrt(3.0) - 4, 1e-6);
  EXPECT_NEAR(li.m_pt3.y, 8 * std::sqrt(3.0) - 5, 1e-6);
  EXPECT_EQ(li.m_pt3, *trial->GetAt(1));
  EXPECT_TRUE(li.IsTwoLines());
  EXPECT_EQ(&li.HeadPoint(), &li.m_pt2);
  EXPECT_EQ(&li.BendPoint(), &li.m_pt3);
  // Outside the list there are no lines.
  line.m_nCurSet = 3;
  EXPECT_FALSE(line.CreateSlideLine(&out, 30, ground, false));
}

// A straight piece from (x1, y1) to (x2, y2).
std::unique_ptr<CSpSuberiWork> Piece(double x1, double y1, double x2, double y2) {
  auto w = std::make_unique<CSpSuberiWork>();
  w->AddNewPoint(CDPoint(x1, y1), nullptr, 2);
  w->AddNewPoint(CDPoint(x2, y2), nullptr, 2);
  return w;
}

TEST(SearchKinds, PiecesThatPassThePoints) {
  auto piece = Piece(2, 10, 15.9995, 4);
  CArcSetPass1 p1;
  EXPECT_TRUE(p1.IsValidSlide(piece.get()));  // no point: every piece
  p1.m_ptPass = CDPoint(16, 3);               // 0.0005 beyond the end: within
  EXPECT_TRUE(p1.IsValidSlide(piece.get()));
  p1.m_ptPass = CDPoint(16.002, 3);
  EXPECT_FALSE(p1.IsValidSlide(piece.get()));
  CArcSetPass2 p2;
  p2.m_ptPass1 = CDPoint(5, 8);
  p2.m_ptPass2 = CDPoint(20, 0);
  EXPECT_FALSE(p2.IsValidSlide(piece.get()));
  p2.m_ptPass2.Init();
  EXPECT_TRUE(p2.IsValidSlide(piece.get()));
  // The passing segment: crossed, or an end lying on it.
  CArcSetPass3 p3;
  p3.m_ptPass1 = CDPoint(8, 0);
  p3.m_ptPass2 = CDPoint(8, 20);
  EXPECT_TRUE(p3.IsValidSlide(piece.get()));
  p3.m_ptPass1 = CDPoint(15.9995, 0);
  p3.m_ptPass2 = CDPoint(15.9995, 4);
  EXPECT_TRUE(p3.IsValidSlide(piece.get()));
  p3.m_ptPass1 = CDPoint(17, 0);
  p3.m_ptPass2 = CDPoint(17, 4);
  EXPECT_FALSE(p3.IsValidSlide(piece.get()));
  // The list: each circle against the point it passes through.
  CArcSetPass4 p4;
  p4.m_PassPoints.Add(5, 8);
  p4.m_PassPoints.Add(30, 0);
  CDPoint centre(10, 20);
  double r = p4.GetInitialRad(&centre, 0);
  ASSERT_TRUE(p4.GetNextRad(&r, &centre, 0));
  EXPECT_TRUE(p4.IsValidSlide(piece.get()));
  ASSERT_TRUE(p4.GetNextRad(&r, &centre, 0));
  EXPECT_FALSE(p4.IsValidSlide(piece.get()));
  EXPECT_FALSE(p4.GetNextRad(&r, &centre, 0));
}

TEST(SearchKinds, TwoPointSearchHasOneColumnOfCentres) {
  CArcSetPass2 p2;
  p2.m_ptPass1 = CDPoint(0, 0);
  p2.m_ptPass2 = CDPoint(6, 0);
  p2.m_dPassRadStart = 2;
  p2.m_dPassRadEnd = 6;
  p2.m_dPassRadPitch = 1;
  CRepMesh mesh;
  p2.CreateResultPoint(&mesh);
  // Radius 2 has no circle through both points; 3 has its centre midway.
  ASSERT_EQ(mesh.GetSizeX(), 1);
  ASSERT_EQ(mesh.GetSizeY(), 4);
  EXPECT_NEAR(mesh.GetRepPoint(0, 0)->GetPoint().x, 3, 1e-9);
  EXPECT_NEAR(mesh.GetRepPoint(0, 0)->GetPoint().y, 0, 1e-6);
  EXPECT_NEAR(mesh.GetRepPoint(0, 3)->GetPoint().y, std::sqrt(27.0), 1e-9);
  EXPECT_EQ(p2.GetMeshCount(), 5);
}

}  // namespace
