// The repeated circle search on a homogeneous slope: the trial centres and
// radii, the values of every trial against the calculation of the same circle
// on its own, secondary tracking, cancelling, and searches that find nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "core/section/suberi.h"
#include "core/section/suberi_work.h"
#include "core/stability/arc_set_depth_pass.h"
#include "core/stability/calc_progress_dlg.h"
#include "tests/core/stability/search_case.h"

namespace {

using namespace search_test;

// The listed result with the smallest safety factor.
CRepPoint* MinimumOf(CRepEngine* e) {
  CRepPoint* best = nullptr;
  for (int i = 0; i < e->GetSerialSize(); ++i) {
    CRepPoint* p = e->GetSerialAt(i);
    if (p->GetFs(0) == NO_VALUE) continue;
    if (!best || p->GetFs(0) < best->GetFs(0)) best = p;
  }
  return best;
}

TEST(SearchRun, FindsTheCriticalCircleOfAHomogeneousSlope) {
  plat::ScopedHeadlessUi ui;
  slope_test::SettingsGuard guard;
  SearchCase sc;
  sc.Grid(8, 22, 2, 14, 26, 2, 6, 24, 2);
  ASSERT_TRUE(sc.Run());
  CRepEngine* e = sc.Engine();
  CRepMesh* mesh = e->GetResultMesh();
  ASSERT_NE(mesh, nullptr);
  EXPECT_FALSE(mesh->IsInterrupt());
  ASSERT_EQ(mesh->GetSizeX(), 8);
  ASSERT_EQ(mesh->GetSizeY(), 7);
  // Every node sits on the grid; every trial has one of the radii 6, 8, ..., 24.
  std::set<double> radii;
  for (int ix = 0; ix < 8; ++ix)
    for (int iy = 0; iy < 7; ++iy) {
      const CRepPoint* node = mesh->GetRepPoint(ix, iy);
      ASSERT_NE(node, nullptr);
      EXPECT_EQ(node->GetPoint().x, 8 + 2 * ix);
      EXPECT_EQ(node->GetPoint().y, 14 + 2 * iy);
      for (int i = 0; i < node->GetChildSize(); ++i) {
        radii.insert(node->GetChild(i)->GetRadius());
        EXPECT_TRUE(node->GetChild(i)->GetPoint() == node->GetPoint());
      }
    }
  for (double r : radii) EXPECT_EQ(std::fmod(r, 2.0), 0.0) << r;
  EXPECT_GE(*radii.begin(), 6.0);
  EXPECT_LE(*radii.rbegin(), 24.0);

  // The list holds every trial, numbered in mesh order, unsorted.
  const std::vector<CRepPoint*> trials = Trials(mesh);
  EXPECT_EQ(e->GetTotalSize(), static_cast<int>(trials.size()));
  EXPECT_EQ(e->GetSerialSize(), e->GetTotalSize());
  for (int i = 0; i < e->GetSerialSize(); ++i) EXPECT_EQ(e->GetSerialAt(i)->GetSerial(), i);
  EXPECT_EQ(e->GetHyoujiKensuuMoji(), Format("表示件数 %d  /  全ﾃﾞｰﾀ件数 %d", e->GetTotalSize(), e->GetTotalSize()));

  // The critical circle: nothing listed lies below it, and the calculation of
  // that circle on its own gives the same values.
  CRepPoint* critical = MinimumOf(e);
  ASSERT_NE(critical, nullptr);
  for (CRepPoint* p : trials)
    if (p->GetFs(0) != NO_VALUE) {
      EXPECT_GE(p->GetFs(0), critical->GetFs(0));
    }
  EXPECT_EQ(e->GetMinVal(7, 0), critical->GetFs(0));
  std::unique_ptr<CSpSuberi> surface(critical->GetSlide()->TransSpSlide(0xFFFFFFFFu));
  CRepPoint single;
  e->KeisanSinglePoint(&single, surface.get(), sc.get(), nullptr, 1, -1);
  EXPECT_EQ(single.GetFs(0), critical->GetFs(0));
  EXPECT_EQ(single.GetPr(0), critical->GetPr(0));
  EXPECT_EQ(single.GetS(0), critical->GetS(0));
  EXPECT_EQ(single.GetT(0), critical->GetT(0));
  EXPECT_NEAR(single.GetRadius(), critical->GetRadius(), 1e-9);
  EXPECT_NEAR(single.GetPoint().x, critical->GetPoint().x, 1e-9);
  EXPECT_EQ(single.GetSlide(), nullptr);
  EXPECT_EQ(sc->GetSuberiRep(), nullptr);  // the case keeps no working slip
  // The minimum of the node is its typical trial, so the contour map exists.
  EXPECT_NE(mesh->GetContour(), nullptr);
  EXPECT_TRUE(ui->Shown().empty());
  EXPECT_GE(ui->ProgressCount(), 1);
  EXPECT_TRUE(ui->Progress(0).destroyed);
}

TEST(SearchRun, EarthquakeValuesWhenTheCaseChecksThem) {
  plat::ScopedHeadlessUi ui;
  slope_test::SettingsGuard guard;
  SearchCase sc;
  sc->SetQuake(1);
  sc->SetKh(0.15);
  sc.Engine()->GetRepKey()->m_nContourCase = 1;
  sc.Grid(10, 16, 2, 16, 20, 2, 10, 16, 3);
  ASSERT_TRUE(sc.Run());
  EXPECT_EQ(sc.Engine()->GetRepKey()->m_bQuake, 1);
  const std::vector<CRepPoint*> trials = Trials(sc.Engine()->GetResultMesh());
  ASSERT_FALSE(trials.empty());
  for (CRepPoint* p : trials) {
    if (p->GetFs(0) == NO_VALUE) continue;
    ASSERT_NE(p->GetFs(1), NO_VALUE);
    EXPECT_LT(p->GetFs(1), p->GetFs(0));  // the earthquake lowers it
    EXPECT_NE(p->GetT(1), NO_VALUE);
  }
  // Without the earthquake check the key's switch and contour case go back
  // to the normal values.
  sc->SetQuake(0);
  ASSERT_TRUE(sc.Run());
  EXPECT_EQ(sc.Engine()->GetRepKey()->m_bQuake, 0);
  EXPECT_EQ(sc.Engine()->GetRepKey()->m_nContourCase, 0);
  EXPECT_EQ(Trials(sc.Engine()->GetResultMesh())[0]->GetFs(1), NO_VALUE);
}

TEST(SearchRun, ResultNodesFollowTheFlagGrid) {
  // 0 to 10 by 3 gives 0, 3, 6, 9, 10; a span of 10.0005 by 1 gives 11
  // nodes in the flag grid and in the result mesh alike.
  CArcSetRadius s;
  CCenterMesh& g = s.m_CenterMesh;
  g.m_dXStart = 0;
  g.m_dXEnd = 10;
  g.m_dXPitch = 3;
  g.m_dYStart = 0;
  g.m_dYEnd = 10.0005;
  g.m_dYPitch = 1;
  s.SetFlagByPoly();
  CRepMesh mesh;
  s.CreateResultPoint(&mesh);
  ASSERT_EQ(mesh.GetSizeX(), 5);
  ASSERT_EQ(mesh.GetSizeY(), 11);
  EXPECT_EQ(g.GetCountX(), 5);
  EXPECT_EQ(g.GetCountY(), 11);
  const double xs[] = {0, 3, 6, 9, 10};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(mesh.GetRepPoint(i, 0)->GetPoint().x, xs[i]);
  EXPECT_EQ(mesh.GetRepPoint(0, 10)->GetPoint().y, 10);
}

// A child grid of nodes x nodes at the pitch, centred on the centre.
void ExpectChildGrid(CArcSetRadius* child, const CDPoint& centre, double pitch, int nodes) {
  const CCenterMesh& g = child->m_CenterMesh;
  const double half = pitch * (nodes - 1) / 2;
  EXPECT_EQ(g.m_dXPitch, pitch);
  EXPECT_EQ(g.m_dYPitch, pitch);
  EXPECT_NEAR(g.m_dXStart, centre.x - half, 1e-9);
  EXPECT_NEAR(g.m_dXEnd, centre.x + half, 1e-9);
  EXPECT_NEAR(g.m_dYStart, centre.y - half, 1e-9);
  EXPECT_NEAR(g.m_dYEnd, centre.y + half, 1e-9);
  EXPECT_EQ(child->GetResultMesh()->GetSizeX(), nodes);
  EXPECT_EQ(child->GetResultMesh()->GetSizeY(), nodes);
}

TEST(SearchRun, SecondaryTrackingMovesTheGridOntoAnEdgeMinimum) {
  plat::ScopedHeadlessUi ui;
  slope_test::SettingsGuard guard;
  SearchCase sc;
  // A small grid left of and above the critical centres: its minimum lies on
  // its edge.
  sc.Grid(4, 8, 2, 24, 28, 2, 6, 30, 2);
  sc.Radius()->m_nOuterCount = 2;
  ASSERT_TRUE(sc.Run());
  CRepEngine* e = sc.Engine();
  int ix = -1, iy = -1;
  CArcSetRadius* parent = sc.Radius();
  CRepMesh* parentMesh = e->GetResultMesh();
  ASSERT_TRUE(parent->IsMinmumOnTheEdge(parentMesh, ix, iy));
  CRepArray* children = e->GetChildMesh();
  ASSERT_NE(children, nullptr);
  ASSERT_EQ(children->GetSize(), 2);  // at most the two extensions asked for
  for (int i = 0; i < children->GetSize(); ++i) {
    // Each extension centres on the edge minimum of the grid before it.
    CArcSetRadius* child = children->GetChild(i);
    ASSERT_TRUE(parent->IsMinmumOnTheEdge(parentMesh, ix, iy));
    ExpectChildGrid(child, parentMesh->GetRepPoint(ix, iy)->GetPoint(), 2, 3);
    EXPECT_EQ(child->m_dRadStart, 6);  // the child searches the same radii
    parent = child;
    parentMesh = child->GetResultMesh();
  }
  // The list: the main mesh's trials first, then each child's, without a
  // child's trials at a centre an earlier grid already searched.
  std::set<std::pair<double, double>> seen;
  for (CRepPoint* p : Trials(e->GetResultMesh())) seen.insert({p->GetPoint().x, p->GetPoint().y});
  int fromChildren = 0;
  for (int i = 0; i < e->GetSerialSize(); ++i) {
    const CDPoint c = e->GetSerialAt(i)->GetPoint();
    if (i >= static_cast<int>(Trials(e->GetResultMesh()).size())) {
      ++fromChildren;
      EXPECT_EQ(seen.count({c.x, c.y}), 0u) << c.x << " " << c.y;
    }
  }
  EXPECT_GT(fromChildren, 0);

  // Without a limit the grid follows the minimum until it lies inside; the
  // refinement then surrounds that minimum at half the pitch.
  sc.Radius()->m_nOuterCount = -1;
  sc.Radius()->m_bInnerMesh = 1;
  ASSERT_TRUE(sc.Run());
  children = e->GetChildMesh();
  ASSERT_NE(children, nullptr);
  ASSERT_GE(children->GetSize(), 2);
  CArcSetRadius* lastOuter = children->GetChild(children->GetSize() - 2);
  EXPECT_FALSE(lastOuter->IsMinmumOnTheEdge(lastOuter->GetResultMesh(), ix, iy));
  const CDPoint inside = lastOuter->GetResultMesh()->GetRepPoint(ix, iy)->GetPoint();
  CArcSetRadius* refinement = children->GetChild(children->GetSize() - 1);
  ExpectChildGrid(refinement, inside, 1, 5);
  // The refinement gets typical trials, not contour lines.
  EXPECT_EQ(refinement->GetResultMesh()->GetContour(), nullptr);
  EXPECT_NE(lastOuter->GetResultMesh()->GetContour(), nullptr);
}

TEST(SearchRun, CancelKeepsThePartialResults) {
  plat::ScopedHeadlessUi ui;
  slope_test::SettingsGuard guard;
  SearchCase sc;
  sc.Grid(8, 22, 2, 14, 26, 2, 6, 24, 2);
  sc.Radius()->m_nOuterCount = -1;  // no limit: only the cancel stops it
  sc.Radius()->m_bInnerMesh = 1;
  // The user presses cancel during the tenth poll: ten centres are done.
  ui->ScriptProgressCancel(1 + 10);
  ASSERT_TRUE(sc.Run());
  CRepEngine* e = sc.Engine();
  CRepMesh* mesh = e->GetResultMesh();
  ASSERT_NE(mesh, nullptr);
  EXPECT_TRUE(mesh->IsInterrupt());
  EXPECT_EQ(e->GetChildMesh(), nullptr);      // no tracking after a cancel
  EXPECT_EQ(mesh->GetContour(), nullptr);     // nor contours
  int searched = 0, withTrials = 0;
  for (int iy = 0; iy < mesh->GetSizeY(); ++iy)
    for (int ix = 0; ix < mesh->GetSizeX(); ++ix) {
      const int n = mesh->GetRepPoint(ix, iy)->GetChildSize();
      if (iy * mesh->GetSizeX() + ix < 10) {
        ++searched;
        if (n > 0) ++withTrials;
      } else {
        EXPECT_EQ(n, 0);
      }
    }
  EXPECT_EQ(searched, 10);
  EXPECT_GT(withTrials, 0);
  // The list is built from what was computed, and the case is left clean.
  EXPECT_EQ(e->GetTotalSize(), static_cast<int>(Trials(mesh).size()));
  EXPECT_GT(e->GetTotalSize(), 0);
  EXPECT_EQ(sc->GetSuberiRep(), nullptr);
  EXPECT_EQ(sc.Radius()->GetResultMesh(), mesh);
  EXPECT_TRUE(ui->Progress(ui->ProgressCount() - 1).destroyed);
}

TEST(SearchRun, CancelStopsAnUnlimitedExtension) {
  plat::ScopedHeadlessUi ui;
  slope_test::SettingsGuard guard;
  SearchCase sc;
  sc.Grid(4, 8, 2, 24, 28, 2, 6, 30, 2);
  sc.Radius()->m_nOuterCount = -1;
  // Nine centres of the first grid, then five of the first extension.
  ui->ScriptProgressCancel(1 + 9 + 1 + 5);
  ASSERT_TRUE(sc.Run());
  CRepEngine* e = sc.Engine();
  EXPECT_FALSE(e->GetResultMesh()->IsInterrupt());
  ASSERT_NE(e->GetChildMesh(), nullptr);
  ASSERT_EQ(e->GetChildMesh()->GetSize(), 1);
  EXPECT_TRUE(e->GetChildMesh()->GetChild(0)->GetResultMesh()->IsInterrupt());
}

TEST(SearchRun, SearchesThatFindNothingEnd) {
  plat::ScopedHeadlessUi ui;
  slope_test::SettingsGuard guard;
  SearchCase sc;
  // Radii that never reach the ground.
  sc.Grid(8, 22, 2, 30, 40, 2, 1, 5, 1);
  ASSERT_TRUE(sc.Run());
  EXPECT_EQ(sc.Engine()->GetTotalSize(), 0);
  EXPECT_EQ(sc.Engine()->GetHyoujiKensuuMoji(), "表示件数 0  /  全ﾃﾞｰﾀ件数 0");
  EXPECT_EQ(sc.Engine()->GetMinVal(7, 0), -9e32);
  EXPECT_EQ(sc.Engine()->GetSelectABC(0), -1);
  // A radius pitch that is not positive (refused by validation) still ends
  // after the first radius.
  sc.Grid(8, 22, 2, 14, 26, 2, 10, 20, 0);
  EXPECT_NE(sc.Radius()->IsSettingNormal(), 0);
  ASSERT_TRUE(sc.Run());
  for (CRepPoint* p : Trials(sc.Engine()->GetResultMesh())) EXPECT_EQ(p->GetRadius(), 10);
  // A top level above every piece: nothing is kept; the limit stays until
  // it is switched off.
  sc.Grid(8, 22, 2, 14, 26, 2, 6, 24, 2);
  CArcSetRadius::SetLimitTop(12);
  ASSERT_TRUE(sc.Run());
  EXPECT_EQ(sc.Engine()->GetTotalSize(), 0);
  CArcSetRadius::SetLimitTop(NO_VALUE);
  CArcSetRadius::SetLimitBtm(5);  // no piece may reach below 4.9
  ASSERT_TRUE(sc.Run());
  ASSERT_GT(sc.Engine()->GetTotalSize(), 0);
  for (CRepPoint* p : Trials(sc.Engine()->GetResultMesh())) EXPECT_GE(p->GetSlide()->Bottom().y, 4.9);
  CArcSetRadius::SetLimitBtm(NO_VALUE);
  // Without a planned ground there is no search.
  SearchCase bare;
  bare->GetSpArray(SHAPE_PLANNED_GROUND)->DeleteAll();
  EXPECT_FALSE(bare.Run());
}

}  // namespace
