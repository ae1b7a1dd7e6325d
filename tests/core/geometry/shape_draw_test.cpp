/*
 * Draws shapes and a polygon through a view into a recording device context, then compares the
 * recorded operations with expected device points, pens, brushes and raster modes. The fixture
 * ties the view to that context, so a test passes the view to the shape and reads the result back
 * from the context. Recorded operations pile up until they are cleared, which is why tests that
 * draw repeatedly clear between steps. Rubber-band state lives in static members of CShape and
 * outlasts a single shape, so the fixture resets the flag around each test.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <vector>

#include "core/case/view_inf.h"
#include "core/geometry/shape.h"
#include "core/section/water_line.h"
#include "platform/core/recording_dc.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

namespace {

using Kind = DrawOp::Kind;

struct XY {
  double x;
  double y;
};

// Returns whatever kind the test asks for, so the kind-dependent pen choice in Draw can be checked
// without a separate class per kind.
class KindShape : public CShape {
 public:
  explicit KindShape(int kind) : kind_(kind) {}
  int WhatKind() const override { return kind_; }

 private:
  int kind_;
};

// Appends to what the shape already holds. NO_VALUE coordinates are passed on unchanged, which is
// how the tests create invalid vertices.
void Fill(CShape& s, std::initializer_list<XY> pts) {
  for (const XY& p : pts) s.Add(p.x, p.y);
}

// The view shows 0..30 m both ways, centred on device (150, 150) at 10 units
// per metre, y mirrored: device = (10 (x - 15) + 150, 10 (15 - y) + 150)
//                              = (10 x, 300 - 10 y).
class ShapeDraw : public ::testing::Test {
 protected:
  // The flag is static: if it stayed true from an earlier test, the first mouse move would also
  // redraw an old band and the line counts would be off.
  void SetUp() override {
    view.m_pDC = &dc;
    view.SetArea(0, 30, 30, 0);
    view.m_scale = 10;
    view.m_centerX = 150;
    view.m_centerY = 150;
    CShape::bMovCap = false;
  }
  void TearDown() override { CShape::bMovCap = false; }

  // For example (3, 4) gives (30, 260). The casts drop fractions, so expected points should fall
  // on whole device units, as the integer coordinates used here do.
  static CPoint D(double x, double y) { return CPoint(static_cast<int>(10 * x), static_cast<int>(300 - 10 * y)); }
  static std::vector<CPoint> Seg(XY a, XY b) { return {D(a.x, a.y), D(b.x, b.y)}; }
  // The two corners of the marker rectangle. Around vertex (1, 2), device (10, 280), a small
  // marker spans (8, 278) to (12, 282) and a large one (7, 277) to (14, 284); the large one
  // reaches one unit further to the right and below.
  static std::vector<CPoint> Marker(XY p, bool large) {
    CPoint c = D(p.x, p.y);
    if (large) return {CPoint(c.x - 3, c.y - 3), CPoint(c.x + 4, c.y + 4)};
    return {CPoint(c.x - 2, c.y - 2), CPoint(c.x + 2, c.y + 2)};
  }

  // Declared before the view, which keeps a pointer to it, so the context is destroyed after the
  // view.
  CRecordingDC dc;
  ViewInf view;
};

// Ties the helper D to the real view mapping. If this fails, the point comparisons in the other
// tests say little about the shapes themselves.
TEST_F(ShapeDraw, ViewMappingUsedByTheseTests) {
  CDPoint p(3, 4);
  EXPECT_EQ(view.LPtoDP(&p), D(3, 4));
}

TEST_F(ShapeDraw, PenByKindAndHighlight) {
  struct Case {
    int kind;
    int highlighted;
    LOGPEN pen;
  };
  const std::vector<Case> cases = {
      {SHAPE_WATER, 1, {PS_DASHDOT, 2, RGB(0, 0, 255)}},
      {SHAPE_WATER, 0, {PS_DASHDOT, 1, RGB(0, 0, 255)}},
      {SHAPE_PLAIN, 1, {PS_SOLID, 2, RGB(0, 0, 0)}},
      {SHAPE_PLAIN, 0, {PS_SOLID, 1, RGB(0, 0, 0)}},
      {SHAPE_STRATUM_LINE, 0, {PS_SOLID, 1, RGB(0, 0, 0)}},
      {SHAPE_LOAD, 1, {PS_SOLID, 2, RGB(0, 0, 0)}},
  };
  for (const Case& c : cases) {
    KindShape s(c.kind);
    Fill(s, {{0, 0}, {10, 0}});
    dc.Clear();
    s.Draw(&view, c.highlighted, -1, -1, 0);
    // One segment plus a marker for each of the two vertices; the markers must use the same pen as
    // the line.
    ASSERT_EQ(dc.Ops().size(), 3u) << c.kind;
    for (const DrawOp& op : dc.Ops()) EXPECT_EQ(op.pen, c.pen) << "kind " << c.kind << " hl " << c.highlighted;
    EXPECT_EQ(dc.GetCurrentPen(), CDC::GetStockObject(BLACK_PEN));

    // DrawLine is always solid black, also for the water line, and draws no marker.
    dc.Clear();
    s.DrawLine(&view, c.highlighted);
    ASSERT_EQ(dc.Ops().size(), 1u);
    EXPECT_EQ(dc.Ops()[0].kind, Kind::Line);
    EXPECT_EQ(dc.Ops()[0].pen, (LOGPEN{PS_SOLID, c.highlighted ? 2 : 1, RGB(0, 0, 0)}));
    EXPECT_EQ(dc.GetCurrentPen(), CDC::GetStockObject(BLACK_PEN));
  }
}

TEST_F(ShapeDraw, WaterLineClassDrawsBlueDashDot) {
  // Uses the real class instead of KindShape, so its own kind has to lead to the water pen.
  CSpSuii water;
  Fill(water, {{0, 0}, {10, 0}});
  water.Draw(&view, 0, -1, -1, 0);
  ASSERT_FALSE(dc.OpsOf(Kind::Line).empty());
  EXPECT_EQ(dc.OpsOf(Kind::Line)[0].pen, (LOGPEN{PS_DASHDOT, 1, RGB(0, 0, 255)}));
}

TEST_F(ShapeDraw, InvalidVertexBreaksTheLineAndHasNoMarker) {
  CShape s;
  // One invalid coordinate is enough to make a vertex invalid. Vertex 0 is then cut off from the
  // rest: it keeps its marker but gets no line, leaving one line and three markers.
  Fill(s, {{0, 0}, {NO_VALUE, 0}, {5, 5}, {10, 0}});
  s.Draw(&view, 0, -1, -1, 0);
  const auto& ops = dc.Ops();
  ASSERT_EQ(ops.size(), 4u);
  // The line comes first, then the markers in vertex order.
  EXPECT_EQ(ops[0].kind, Kind::Line);
  EXPECT_EQ(ops[0].pts, Seg({5, 5}, {10, 0}));
  EXPECT_EQ(ops[1].pts, Marker({0, 0}, false));
  EXPECT_EQ(ops[2].pts, Marker({5, 5}, false));
  EXPECT_EQ(ops[3].pts, Marker({10, 0}, false));
  for (size_t i = 1; i < 4; ++i) EXPECT_EQ(ops[i].kind, Kind::Rectangle);
}

TEST_F(ShapeDraw, RunsSeparatedByInvalidVertices) {
  CShape s;
  Fill(s, {{0, 0}, {1, 1}, {NO_VALUE, NO_VALUE}, {2, 2}, {3, 3}, {4, NO_VALUE}, {5, 5}});
  s.DrawSimpleShape(&view);
  auto lines = dc.OpsOf(Kind::Line);
  // The runs are vertices 0-1, 3-4 and 6 alone; a run of one vertex yields no line.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].pts, Seg({0, 0}, {1, 1}));
  EXPECT_EQ(lines[1].pts, Seg({2, 2}, {3, 3}));
  EXPECT_TRUE(dc.OpsOf(Kind::Rectangle).empty());
}

TEST_F(ShapeDraw, EnlargedMarkers) {
  struct Case {
    int from;
    int to;
    std::set<int> large;
  };
  // The range includes both ends, and with -1 as its end just the starting vertex is enlarged.
  const std::vector<Case> cases = {
      {2, -1, {2}},
      {1, 3, {1, 2, 3}},
      {-1, -1, {}},
      {3, 1, {}},  // an empty range enlarges nothing
  };
  const std::vector<XY> pts = {{0, 0}, {1, 2}, {2, 1}, {3, 3}, {4, 0}};
  CShape s;
  for (const XY& p : pts) s.Add(p.x, p.y);
  for (const Case& c : cases) {
    dc.Clear();
    s.Draw(&view, 1, c.from, c.to, 0);
    auto rects = dc.OpsOf(Kind::Rectangle);
    ASSERT_EQ(rects.size(), pts.size());
    for (size_t i = 0; i < pts.size(); ++i) {
      bool large = c.large.count(static_cast<int>(i)) > 0;
      EXPECT_EQ(rects[i].pts, Marker(pts[i], large)) << "from " << c.from << " to " << c.to << " vertex " << i;
      // The highlight sets the pen width for small and large markers alike.
      EXPECT_EQ(rects[i].pen.width, 2);
    }
  }
}

TEST_F(ShapeDraw, SelectedPenAndBrushComeBack) {
  CPen red(PS_SOLID, 3, RGB(255, 0, 0));
  CBrush green(RGB(0, 255, 0));
  // Objects other than the defaults are selected first, so putting back a stock pen or brush
  // instead of the previous one would be noticed.
  dc.SelectObject(&red);
  dc.SelectObject(&green);
  KindShape s(SHAPE_WATER);
  Fill(s, {{0, 0}, {1, 1}});
  s.Draw(&view, 0, -1, -1, 0);
  EXPECT_EQ(dc.GetCurrentPen(), &red);
  EXPECT_EQ(dc.GetCurrentBrush(), &green);
  // Markers use the current brush.
  EXPECT_EQ(dc.OpsOf(Kind::Rectangle)[0].brush.color, RGB(0, 255, 0));

  // The simple form draws with the pen already selected and leaves it.
  dc.Clear();
  s.DrawSimpleShape(&view);
  ASSERT_EQ(dc.Ops().size(), 1u);
  EXPECT_EQ(dc.Ops()[0].pen, (LOGPEN{PS_SOLID, 3, RGB(255, 0, 0)}));
  EXPECT_EQ(dc.GetCurrentPen(), &red);
}

TEST_F(ShapeDraw, EmptyShapeDrawsNothing) {
  CShape s;
  // Asks for vertex 0 to be enlarged although there is none.
  s.Draw(&view, 1, 0, -1, 0);
  s.DrawLine(&view, 1);
  s.DrawSimpleShape(&view);
  s.DrawKukan(&view, nullptr, nullptr);
  CDPoint a(1, 1);
  CDPoint b(2, 2);
  s.DrawKukan(&view, &a, &b);
  s.Add(1, 1);
  s.DrawKukan(&view, &a, &b);  // one vertex: no part to draw
  EXPECT_TRUE(dc.Ops().empty());
}

TEST_F(ShapeDraw, DrawKukanWalksBetweenTheNearestPoints) {
  CShape s;
  Fill(s, {{0, 0}, {10, 0}, {10, 10}, {20, 10}});
  struct Case {
    CDPoint p1;
    CDPoint p2;
    std::vector<std::vector<CPoint>> lines;
  };
  // (5, 1) is nearest to (5, 0) on segment 0; (15, 9) to (15, 10) on segment 2.
  const std::vector<Case> cases = {
      {CDPoint(5, 1), CDPoint(15, 9), {Seg({5, 0}, {10, 0}), Seg({10, 0}, {10, 10}), Seg({10, 10}, {15, 10})}},
      {CDPoint(15, 9), CDPoint(5, 1), {Seg({5, 0}, {10, 0}), Seg({10, 0}, {10, 10}), Seg({10, 10}, {15, 10})}},
      {CDPoint(2, -1), CDPoint(4, 1), {Seg({2, 0}, {4, 0})}},
  };
  // A dotted pen shows that DrawKukan draws with the pen already selected.
  CPen blue(PS_DOT, 1, RGB(0, 0, 255));
  dc.SelectObject(&blue);
  for (size_t i = 0; i < cases.size(); ++i) {
    dc.Clear();
    CDPoint p1 = cases[i].p1;
    CDPoint p2 = cases[i].p2;
    s.DrawKukan(&view, &p1, &p2);
    auto lines = dc.OpsOf(Kind::Line);
    ASSERT_EQ(lines.size(), cases[i].lines.size()) << i;
    for (size_t j = 0; j < lines.size(); ++j) {
      EXPECT_EQ(lines[j].pts, cases[i].lines[j]) << i << "/" << j;
      EXPECT_EQ(lines[j].pen.style, PS_DOT);
    }
  }
  EXPECT_EQ(dc.GetCurrentPen(), &blue);
}

TEST_F(ShapeDraw, RubberBandFromTheNeighbours) {
  CShape s;
  Fill(s, {{0, 0}, {10, 0}, {20, 0}});
  const XY mouse{12, 5};
  struct Case {
    int index;
    std::vector<std::vector<CPoint>> bands;
  };
  const std::vector<Case> cases = {
      {3, {Seg({20, 0}, mouse)}},                          // appending: from the last vertex
      {0, {Seg({10, 0}, mouse)}},                          // first: from vertex 1
      {1, {Seg({0, 0}, mouse), Seg({20, 0}, mouse)}},      // inner: from both neighbours
      {2, {Seg({10, 0}, mouse)}},                          // last: from vertex 1
      {-1, {}},
      {4, {}},
  };
  for (const Case& c : cases) {
    dc.Clear();
    // A handled move leaves the mode at R2_NOTXORPEN. Without this reset the ignored indices,
    // which come last, would seem to have changed it.
    dc.SetROP2(R2_COPYPEN);
    // Forgets the band of the previous case; otherwise the move would first redraw that one and
    // the line count would double.
    s.OnLButtonDown(&view, c.index, CDPoint(0, 0));
    s.OnMouseMove(&view, c.index, CDPoint(mouse.x, mouse.y));
    auto lines = dc.OpsOf(Kind::Line);
    ASSERT_EQ(lines.size(), c.bands.size()) << c.index;
    for (size_t j = 0; j < lines.size(); ++j) {
      EXPECT_EQ(lines[j].pts, c.bands[j]) << c.index;
      EXPECT_EQ(lines[j].rop2, R2_NOTXORPEN);
    }
    // Index 3 equals the vertex count and means appending, so -1 and 4 are the first values
    // outside the accepted range.
    bool ignored = c.bands.empty();
    EXPECT_EQ(dc.GetROP2(), ignored ? R2_COPYPEN : R2_NOTXORPEN) << c.index;  // left for the caller
    EXPECT_EQ(CShape::bMovCap, !ignored) << c.index;
  }
  EXPECT_EQ(s.GetSize(), 3);  // the shape itself is not changed
}

TEST_F(ShapeDraw, SecondMoveErasesTheFirstBandAndClickForgetsIt) {
  CShape s;
  Fill(s, {{0, 0}, {10, 0}, {20, 0}});
  s.OnLButtonDown(&view, 1, CDPoint(0, 0));
  s.OnMouseMove(&view, 1, CDPoint(5, 5));
  // Drops the first band's lines so that the second move is counted alone.
  dc.Clear();
  s.OnMouseMove(&view, 1, CDPoint(6, 6));
  auto lines = dc.OpsOf(Kind::Line);
  // Per neighbour: the old band again (erasing it in NOT-XOR mode), then the new one.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].pts, Seg({0, 0}, {5, 5}));
  EXPECT_EQ(lines[1].pts, Seg({0, 0}, {6, 6}));
  EXPECT_EQ(lines[2].pts, Seg({20, 0}, {5, 5}));
  EXPECT_EQ(lines[3].pts, Seg({20, 0}, {6, 6}));
  // The last mouse position is kept in shape coordinates, ready for the next erase.
  EXPECT_EQ(CShape::ptCap.x, 6);

  s.OnLButtonDown(&view, 1, CDPoint(6, 6));
  EXPECT_FALSE(CShape::bMovCap);
  dc.Clear();
  s.OnMouseMove(&view, 1, CDPoint(7, 7));
  lines = dc.OpsOf(Kind::Line);
  // Two lines instead of four: after the click there is no old band to erase.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].pts, Seg({0, 0}, {7, 7}));
  EXPECT_EQ(lines[1].pts, Seg({20, 0}, {7, 7}));
}

TEST_F(ShapeDraw, NoBandFromAnInvalidNeighbour) {
  CShape s;
  Fill(s, {{0, 0}, {NO_VALUE, 0}, {20, 0}});
  s.OnMouseMove(&view, 2, CDPoint(5, 5));
  EXPECT_TRUE(dc.OpsOf(Kind::Line).empty());
  // The flag records that the move was handled, not that a line was drawn. Vertex 2 is the last,
  // so its one neighbour is the invalid vertex 1.
  EXPECT_TRUE(CShape::bMovCap);
}

TEST_F(ShapeDraw, PaintedPolygonFillOrOutline) {
  CPolygon poly;
  EXPECT_EQ(poly.GetPaintColor(), RGB(0, 0, 0));
  const COLORREF color = RGB(200, 100, 50);
  poly.SetPaintColor(color);
  EXPECT_EQ(poly.GetPaintColor(), color);
  EXPECT_EQ(poly.WhatKind(), SHAPE_PLAIN);
  // No validity test: an invalid vertex is converted like any other.
  Fill(poly, {{0, 0}, {10, 0}, {10, 10}, {NO_VALUE, 5}});

  CPen pen(PS_DASH, 1, RGB(1, 2, 3));
  CBrush brush(RGB(4, 5, 6));
  dc.SelectObject(&pen);
  dc.SelectObject(&brush);
  // The invalid vertex takes its expected point from the view's own conversion instead of D.
  const std::vector<CPoint> device = {D(0, 0), D(10, 0), D(10, 10), view.LPtoDP(poly.GetAt(3))};
  for (int fill : {1, 0}) {
    dc.Clear();
    // For a polygon the second argument chooses between fill and outline, where CShape takes it as
    // the highlight. Filling uses the paint colour in the brush with no pen; outlining uses it in
    // a one-unit solid pen with no brush.
    poly.Draw(&view, fill, 0, 0, 0);
    ASSERT_EQ(dc.Ops().size(), 1u);
    const DrawOp& op = dc.Ops()[0];
    EXPECT_EQ(op.kind, Kind::Polygon);
    EXPECT_EQ(op.pts, device);
    if (fill) {
      EXPECT_EQ(op.pen.style, PS_NULL);
      EXPECT_EQ(op.brush, (LOGBRUSH{BS_SOLID, color, 0}));
    } else {
      EXPECT_EQ(op.pen, (LOGPEN{PS_SOLID, 1, color}));
      EXPECT_EQ(op.brush.style, BS_NULL);
    }
    EXPECT_EQ(dc.GetCurrentPen(), &pen);
    EXPECT_EQ(dc.GetCurrentBrush(), &brush);
  }
}

}  // namespace

}  // namespace TALUSK_UNITY_ID
