// Drawing of the search settings on a recording device context: the centre
// grid with its restricted cells, the passing points, the rubber band, the
// pass and no-pass lines, and the trials drawn while a search runs.
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "core/stability/arc_not_line.h"
#include "core/stability/arc_set_depth_pass.h"
#include "platform/core/recording_dc.h"
#include "tests/core/stability/search_case.h"
#include "tests/support/view_fixture.h"

namespace {

using search_test::SearchCase;

void SetGrid(CArcSetRadius& s) {
  CCenterMesh& g = s.m_CenterMesh;
  g.m_dXStart = 0;
  g.m_dXEnd = 4;
  g.m_dXPitch = 2;
  g.m_dYStart = 0;
  g.m_dYEnd = 4;
  g.m_dYPitch = 2;
  s.SetFlagByPoly();
}

TEST(SearchDraw, GridCellsPointsAndRubberBand) {
  CRecordingDC dc;
  ViewInf view = testutil::MakeTestView(&dc, -10, 20, 20, -10, 600, 600);
  CArcSetPass1 s;
  SetGrid(s);
  s.m_ptPass = CDPoint(2, 10);
  s.Draw(&view);
  // Four cells of grey outline, and the passing point.
  auto cells = dc.OpsOf(DrawOp::Kind::Polyline);
  ASSERT_EQ(cells.size(), 4u);
  EXPECT_EQ(cells[0].pen.color, RGB(180, 180, 180));
  auto points = dc.OpsOf(DrawOp::Kind::Ellipse);
  ASSERT_EQ(points.size(), 1u);
  EXPECT_EQ(points[0].brush.color, RGB(0, 100, 100));
  // A cell with an invalid corner stays open.
  dc.Clear();
  s.m_CenterMesh.SetFlag(1, 1, 0);
  s.DrawOnlyGrid(&view);
  EXPECT_EQ(dc.OpsOf(DrawOp::Kind::Polyline).size(), 0u);
  // The rubber band: a click starts it, moves draw it inverted, a click ends it.
  dc.Clear();
  s.OnLButtonDown(&view, CDPoint(0, 0));
  EXPECT_TRUE(s.m_bDrag);
  s.OnMouseMove(&view, CDPoint(3, 3));
  ASSERT_EQ(dc.OpsOf(DrawOp::Kind::Rectangle).size(), 2u);
  EXPECT_EQ(dc.OpsOf(DrawOp::Kind::Rectangle)[0].rop2, R2_NOT);
  s.OnLButtonDown(&view, CDPoint(4, 4));
  EXPECT_FALSE(s.m_bDrag);
  EXPECT_EQ(s.m_ptEnd.x, 4);
}

// A centre grid finer than the pixels (1,201 x 7 nodes at 0.01 m over 12 m,
// some 15 pixels a metre) draws each cell outline the device shows once:
// every cell's outline is drawn, none twice over the same pixels.
TEST(SearchDraw, AGridFinerThanThePixelsDrawsEachOutlineOnce) {
  CRecordingDC dc;
  ViewInf view = testutil::MakeTestView(&dc, -2, 30, 38, -2, 600, 480);
  CArcSetRadius s;
  CCenterMesh& g = s.m_CenterMesh;
  g.m_dXStart = 12;
  g.m_dXEnd = 24;
  g.m_dXPitch = 0.01;
  g.m_dYStart = 12;
  g.m_dYEnd = 24;
  g.m_dYPitch = 2;
  s.SetFlagByPoly();
  ASSERT_EQ(g.GetCountX(), 1201);
  s.DrawOnlyGrid(&view);
  auto outline = [&](int ix, int iy) {
    const CDPoint a = g.IndexToPosition(ix, iy), b = g.IndexToPosition(ix + 1, iy + 1);
    const CPoint p = view.LPtoDP(&a), q = view.LPtoDP(&b);
    return std::array<long, 4>{p.x, p.y, q.x, q.y};
  };
  std::set<std::array<long, 4>> cells;
  for (int iy = 0; iy + 1 < g.GetCountY(); ++iy)
    for (int ix = 0; ix + 1 < g.GetCountX(); ++ix) cells.insert(outline(ix, iy));
  std::set<std::array<long, 4>> drawn;
  for (const DrawOp& op : dc.OpsOf(DrawOp::Kind::Polyline)) {
    ASSERT_EQ(op.pts.size(), 5u);
    EXPECT_EQ(op.pts[4], op.pts[0]);
    EXPECT_TRUE(drawn.insert({op.pts[0].x, op.pts[0].y, op.pts[2].x, op.pts[2].y}).second)
        << op.pts[0].x << "," << op.pts[0].y << " drawn twice";
  }
  EXPECT_EQ(drawn, cells);
}

TEST(SearchDraw, LinesOfTheEngineAndTrialsOfARun) {
  plat::ScopedHeadlessUi ui;
  slope_test::SettingsGuard guard;
  CRecordingDC dc;
  ViewInf view = testutil::MakeTestView(&dc, -5, 35, 35, -15, 800, 800);
  SearchCase sc;
  CRepEngine* e = sc.Engine();
  auto* line = new CShape;
  line->Add(5, 0);
  line->Add(5, 20);
  e->m_PassLine.m_Lines.Add(line);
  e->DrawSen(&view);
  auto ops = dc.OpsOf(DrawOp::Kind::Line);
  ASSERT_FALSE(ops.empty());
  EXPECT_EQ(ops[0].pen.color, RGB(0, 100, 100));
  EXPECT_EQ(ops[0].pen.width, 2);
  e->m_PassLine.InitData();
  // Every accepted trial is drawn in red while the search runs.
  dc.Clear();
  sc.Grid(12, 16, 2, 16, 20, 2, 8, 16, 4);
  ASSERT_TRUE(e->CalcLoop(&view, sc.get()));
  ASSERT_GT(e->GetTotalSize(), 0);
  int red = 0;
  for (const DrawOp& op : dc.Ops())
    if (op.pen.color == RGB(255, 0, 0)) ++red;
  EXPECT_GE(red, e->GetTotalSize());
}

}  // namespace
