// The C-tanφ graph of the back-calculation on the recording device context.
#include "core/case/graph_c_fai.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/case/case.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_point.h"
#include "platform/core/recording_dc.h"

namespace {

using Kind = DrawOp::Kind;

// A 400 x 300 window: centre (200, 150), plot left 200 - 120 = 80, top
// 150 - 127 = 23, right 200 + 170 = 370, bottom 150 + 97 = 247; plot
// width 290, height 224.
const CRect kWindow(0, 0, 400, 300);

TEST(GraphCFai, PlotAreaAndScaleByMappingMode) {
  CRecordingDC dc;
  CGraphCFai g;
  g.SetClientArea(&dc, kWindow, 1.0, 50);
  EXPECT_EQ(g.m_plot, CRect(80, 23, 370, 247));
  // Both axes end a tenth above the largest value, 1.0 to 1.1 and 50 to 55, which keeps that value
  // off the edge of the plot.
  EXPECT_DOUBLE_EQ(g.m_tanMax, 1.1);
  EXPECT_DOUBLE_EQ(g.m_cMax, 55);
  EXPECT_EQ(g.m_ySign, 1);
  EXPECT_EQ(g.m_fontH, 12);

  dc.SetMapMode(MM_LOMETRIC);
  // The y direction and font height are worked out in this call, so it has to be repeated after
  // the mapping mode changes.
  g.SetClientArea(&dc, kWindow, 1.0, 50);
  EXPECT_EQ(g.m_ySign, -1);
  EXPECT_EQ(g.m_fontH, 200);
  // The context is still in MM_LOMETRIC here, yet the result ignores it. The width 101 halves to
  // 50 and the height 201 to 100, so the right edge is 60 + trunc(0.85 * 50) = 102 and the bottom
  // is 120 + 65 = 185.
  g.SetClientArea2(&dc, CRect(10, 20, 111, 221), 2, 3);  // a bitmap: always downward, 14 high
  EXPECT_EQ(g.m_ySign, 1);
  EXPECT_EQ(g.m_fontH, 14);
  // Centre (60, 120), half sizes 50 and 100.
  EXPECT_EQ(g.m_plot, CRect(30, 35, 102, 185));

  CGraphCFai copy(g);
  EXPECT_EQ(copy.m_plot, g.m_plot);
  EXPECT_EQ(copy.m_fontH, 14);
}

// The step is the table entry just below s: 250 gives 200 and 100.5 gives 100. An s that equals an
// entry, such as 0.2 or 100, or lies below the table, such as 0.005, falls back to 1.
TEST(GraphCFai, TickStepLiesStrictlyBetweenTwoEntries) {
  struct Case {
    double s, step;
  } cases[] = {{11, 10},     {0.2, 1},  {0.15, 0.1}, {0.03, 0.02}, {55, 50},   {0.011, 0.01},
               {0.005, 1},   {100, 1},  {100.5, 100}, {250, 200},  {999, 900}, {1, 1}};
  for (const Case& k : cases) EXPECT_DOUBLE_EQ(CGraphCFai::TickStep(k.s), k.step) << k.s;
}

TEST(GraphCFai, FrameGridTicksAndLabels) {
  CRecordingDC dc;
  CGraphCFai g;
  g.SetClientArea(&dc, kWindow, 1.0, 50);  // C step 10 (s = 11), tan φ step 0.2 (s = 0.22)
  // TickStep receives a fifth of each axis maximum, 55 / 5 = 11 and 1.1 / 5 = 0.22. Steps of 10
  // and 0.2 then give six labels per axis, from 0 to 50 and from 0 to 1.
  g.PaintFrame(&dc);

  auto rects = dc.OpsOf(Kind::Rectangle);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0].pts[0], CPoint(80, 23));
  EXPECT_EQ(rects[0].pts[1], CPoint(370, 247));

  std::vector<CString> texts;
  for (const DrawOp& t : dc.OpsOf(Kind::Text)) {
    texts.push_back(t.text);
    EXPECT_EQ(t.textAlign, static_cast<UINT>(TA_BASELINE | TA_RIGHT));
    EXPECT_EQ(t.font.height, 12);
    EXPECT_EQ(t.font.width, 6);
    EXPECT_EQ(t.font.charSet, SHIFTJIS_CHARSET);
    EXPECT_EQ(t.font.faceName, CString("ＭＳ ゴシック"));
    EXPECT_EQ(t.bkMode, TRANSPARENT);
  }
  // The order matters to the checks below, which pick texts by index: 0 is the C title, 1 to 6 its
  // labels, 7 the tan φ title and 8 to 13 its labels.
  EXPECT_EQ(texts, (std::vector<CString>{"C(kN/m2)", "0.00", "10.00", "20.00", "30.00", "40.00", "50.00", "tanφ",
                                         "0.00", "0.20", "0.40", "0.60", "0.80", "1.00"}));
  auto all = dc.OpsOf(Kind::Text);
  EXPECT_EQ(all[0].pts[0], CPoint(74, 17));
  EXPECT_EQ(all[0].font.escapement, 0);
  // C = 10 at y = 247 - trunc(224 * 10 / 55) = 207; label 6 left and 6 down.
  EXPECT_EQ(all[2].pts[0], CPoint(74, 213));
  // The title stands 12 right of the plot's right edge 370 and 6 below its bottom 247, turned by
  // 900 tenths of a degree to run upward.
  EXPECT_EQ(all[7].pts[0], CPoint(382, 253));
  EXPECT_EQ(all[7].font.escapement, 900);
  // tan φ = 0.2 at x = 80 + trunc(290 * 0.2 / 1.1) = 132.
  EXPECT_EQ(all[9].pts[0], CPoint(138, 253));

  auto lines = dc.OpsOf(Kind::Line);
  ASSERT_EQ(lines.size(), 20u);  // grid line and tick for each non-zero value
  const LOGPEN grid{PS_DOT, 0, RGB(128, 128, 128)};
  const LOGPEN tick{PS_SOLID, 1, RGB(0, 0, 0)};
  EXPECT_EQ(lines[0].pts, (std::vector<CPoint>{{80, 207}, {370, 207}}));
  EXPECT_EQ(lines[0].pen, grid);
  EXPECT_EQ(lines[1].pts, (std::vector<CPoint>{{80, 207}, {77, 207}}));
  EXPECT_EQ(lines[1].pen, tick);
  EXPECT_EQ(lines[10].pts, (std::vector<CPoint>{{132, 23}, {132, 247}}));
  EXPECT_EQ(lines[10].pen, grid);
  EXPECT_EQ(lines[11].pts, (std::vector<CPoint>{{132, 247}, {132, 250}}));
  EXPECT_EQ(lines[11].pen, tick);

  // Painting must hand the context back as it found it. A pen or font left selected would outlive
  // the object behind it and affect whatever is drawn next.
  EXPECT_EQ(dc.GetTextAlign(), static_cast<UINT>(TA_LEFT));
  EXPECT_EQ(dc.GetCurrentPen(), CDC::GetStockObject(BLACK_PEN));
  EXPECT_EQ(dc.GetCurrentFont(), CDC::GetStockObject(SYSTEM_FONT));
}

TEST(GraphCFai, PrinterMappingTurnsTheOffsetsAndTheVerticalText) {
  CRecordingDC dc;
  dc.SetMapMode(MM_LOMETRIC);
  CGraphCFai g;
  g.SetClientArea(&dc, CRect(0, 0, 4000, 3000), 1.0, 50);
  g.PaintFrame(&dc);
  auto texts = dc.OpsOf(Kind::Text);
  ASSERT_FALSE(texts.empty());
  // Title at (left - 100, top + 100): plot left 2000 - 1200, top 1500 - 1275.
  EXPECT_EQ(texts[0].pts[0], CPoint(700, 325));
  EXPECT_EQ(texts[0].font.height, 200);
  EXPECT_EQ(texts[7].text, CString("tanφ"));
  EXPECT_EQ(texts[7].font.escapement, -900);
}

// Owns the points while the engine's list holds bare pointers to them, so this object has to live
// as long as that list is in use.
struct BackResults {
  std::vector<std::unique_ptr<CRepPointGyaku>> points;
  void Add(CCase& c, double c0, double t0) {
    auto p = std::make_unique<CRepPointGyaku>();
    p->m_C0 = c0;
    p->m_TanFai0 = t0;
    c.GetStg1RepGyakuEng()->m_arySerial.Add(p.get());  // the list borrows its points
    points.push_back(std::move(p));
  }
};

TEST(GraphCFai, LinesOnlyForPositiveInterceptsAndTheAdoptedPoint) {
  CCase c;
  BackResults results;
  // Only this result has both intercepts positive and gets a line. The others fail through a C of
  // 0, a negative tan φ and unset values.
  results.Add(c, 22, 0.6);
  results.Add(c, 0, 0.6);
  results.Add(c, 22, -0.1);
  results.Add(c, NO_VALUE, NO_VALUE);
  CStg1Engine* e = c.GetStg1EnginePtr();
  // The four numbers all differ, so each corner in the table shows which pair was used.
  e->GyakuInC = 5;
  e->GyakuOutC = 11;
  e->GyakuInTanFai = 0.3;
  e->GyakuOutTanFai = 0.7;

  // GyakuKotei picks the source of each coordinate: 0 takes the given C 5 with the calculated tan
  // φ 0.7, 1 the calculated C 11 with the given tan φ 0.3, and 2 takes both given values.
  struct Case {
    const char* what;
    int kotei;
    CPoint corner;  // (x of tan φ, y of C)
  } cases[] = {
      // C 5 at y 247 - trunc(20.36) = 227, C 11 at 247 - 44 = 203; tan φ 0.3
      // at x 80 + trunc(79.09) = 159, tan φ 0.7 at 80 + trunc(184.5) = 264.
      {"C fixed", 0, {264, 227}},
      {"φ fixed", 1, {159, 203}},
      {"both given", 2, {159, 227}},
  };
  for (const Case& k : cases) {
    e->GyakuKotei = k.kotei;
    CRecordingDC dc;
    CGraphCFai g;
    g.SetClientArea(&dc, kWindow, 1.0, 50);
    g.PaintData(&dc, &c);
    auto lines = dc.OpsOf(Kind::Line);
    // One line for the single usable result, then two for the adopted point: across from the C
    // axis to the corner and down from there to the tan φ axis.
    ASSERT_EQ(lines.size(), 3u) << k.what;
    // (0, 22) to (0.6, 0): y 247 - trunc(89.6) = 158, x 80 + trunc(158.2) = 238.
    EXPECT_EQ(lines[0].pts, (std::vector<CPoint>{{80, 158}, {238, 247}})) << k.what;
    EXPECT_EQ(lines[0].pen, (LOGPEN{PS_SOLID, 1, RGB(0, 0, 0)}));
    EXPECT_EQ(lines[1].pts, (std::vector<CPoint>{{80, k.corner.y}, k.corner})) << k.what;
    EXPECT_EQ(lines[2].pts, (std::vector<CPoint>{k.corner, {k.corner.x, 247}})) << k.what;
    EXPECT_EQ(lines[1].pen, (LOGPEN{PS_SOLID, 2, RGB(0, 0, 255)}));
    EXPECT_EQ(dc.GetCurrentPen(), CDC::GetStockObject(BLACK_PEN));
  }

  // Without an adopted C only the lines; on a printer the point is black.
  e->GyakuKotei = 1;
  // Mode 1 reads its C from this field, so without it the adopted point is incomplete and neither
  // of its two lines is drawn.
  e->GyakuOutC = NO_VALUE;
  CRecordingDC dc;
  CGraphCFai g;
  g.SetClientArea(&dc, kWindow, 1.0, 50);
  g.PaintData(&dc, &c);
  EXPECT_EQ(dc.OpsOf(Kind::Line).size(), 1u);
  e->GyakuOutC = 11;
  dc.Clear();
  // The mode changes after SetClientArea, so PaintData must ask the context itself for the pen. In
  // MM_LOMETRIC a width of 10 is 1 mm.
  dc.SetMapMode(MM_LOMETRIC);
  g.PaintData(&dc, &c);
  ASSERT_EQ(dc.OpsOf(Kind::Line).size(), 3u);
  EXPECT_EQ(dc.OpsOf(Kind::Line)[1].pen, (LOGPEN{PS_SOLID, 10, RGB(0, 0, 0)}));
  // The points are destroyed before the case, since they were declared after it; emptying the list
  // first leaves no dangling pointers in the engine.
  c.GetStg1RepGyakuEng()->m_arySerial.RemoveAll();
}

TEST(GraphCFai, AxesWithoutExtentDrawNothing) {
  CCase c;
  // The adopted point is complete on purpose, so the missing lines can only come from the axes.
  // With maxima of 0 no value can be scaled to a position, as that would divide by zero.
  c.GetStg1EnginePtr()->GyakuKotei = 2;
  c.GetStg1EnginePtr()->GyakuInC = 5;
  c.GetStg1EnginePtr()->GyakuInTanFai = 0.3;
  CRecordingDC dc;
  CGraphCFai g;
  g.SetClientArea(&dc, kWindow, 0, 0);
  g.PaintFrame(&dc);
  g.PaintData(&dc, &c);
  EXPECT_EQ(dc.OpsOf(Kind::Line).size(), 0u);
  EXPECT_EQ(dc.OpsOf(Kind::Text).size(), 2u);  // the two titles
}

}  // namespace
