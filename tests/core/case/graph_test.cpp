#include "core/case/draw_figure_object.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <utility>
#include <vector>

#include "platform/core/recording_dc.h"

// Readable device points in failure messages.
static void PrintTo(const CPoint& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }

namespace {

using Kind = DrawOp::Kind;

constexpr COLORREF kMajor = RGB(192, 192, 192);
constexpr COLORREF kMinor = RGB(224, 224, 224);
constexpr COLORREF kStart = RGB(0, 160, 160);

GridInfo Range(double x0, double x1, double y0, double y1, double px, double py) {
  GridInfo g;
  g.SetRangeX(x0, x1);
  g.SetRangeY(y0, y1);
  g.SetPitch(px, py);
  return g;
}

// The figure used throughout: output 1000 x 500, graph area 10..90 % both ways,
// so dpX(p) = 10 p and dpY(p) = 5 p. World x 0..100 and y 0..50 give
//   wpX(x) = dpX(10 + 80 x / 100)        = 100 + 8 x
//   wpY(y) = dpY(10 + 80 (50 - y) / 50)  = 450 - 8 y
struct Plotter : ::testing::Test {
  CRecordingDC dc;
  CDrawFigureObject fig;
  void SetUp() override { Make(Range(0, 100, 0, 50, 20, 10)); }
  void Make(const GridInfo& range) {
    fig.m_rect = CRect(0, 0, 1000, 500);
    fig.SetRange(range);
    fig.SetGraphArea(10, 90, 10, 90, false);
    fig.SetObjectDC(&dc, nullptr);
  }
  // Lines drawn in a pen of the given colour, as (from, to).
  std::vector<std::pair<CPoint, CPoint>> LinesIn(COLORREF color) const {
    std::vector<std::pair<CPoint, CPoint>> out;
    for (const auto& op : dc.OpsOf(Kind::Line))
      if (op.pen.color == color) out.emplace_back(op.pts[0], op.pts[1]);
    return out;
  }
  struct Text {
    CString text;
    CPoint at;
    COLORREF color;
    bool operator==(const Text&) const = default;
  };
  std::vector<Text> Texts() const {
    std::vector<Text> out;
    for (const auto& op : dc.OpsOf(Kind::Text)) out.push_back({op.text, op.pts[0], op.color});
    return out;
  }
};

void PrintTo(const Plotter::Text& t, std::ostream* os) {
  *os << "\"" << t.text.str() << "\" at (" << t.at.x << ", " << t.at.y << ") colour " << t.color;
}

// ---------------------------------------------------------------------------
// Coordinates

TEST_F(Plotter, MapsPercentAndWorldValuesToDeviceUnits) {
  EXPECT_EQ(fig.dpX(25), 250);
  EXPECT_EQ(fig.dpY(25), 125);
  EXPECT_EQ(fig.szX(1.5), 15);   // 1000 * 1.5 / 100
  EXPECT_EQ(fig.szY(2.5), 12);   // 500 * 2.5 / 100 = 12.5, truncated
  EXPECT_DOUBLE_EQ(fig.wdX(50), 50);  // 10 + 80 * 50 / 100
  EXPECT_DOUBLE_EQ(fig.wdY(50), 10);  // top edge holds the upper y
  EXPECT_DOUBLE_EQ(fig.wdY(0), 90);
  EXPECT_EQ(fig.wpX(20), 260);
  EXPECT_EQ(fig.wpY(10), 370);
  EXPECT_EQ(fig.wpXY(Point2D(40, 30)), CPoint(420, 210));
  EXPECT_EQ(fig.dpXY(50, 50), CPoint(500, 250));
  // Back: (260 * 100 / 1000 - 10) * 100 / 80 = 20; 50 * (90 - 74) / 80 = 10.
  EXPECT_DOUBLE_EQ(fig.wpX_1(260), 20);
  EXPECT_DOUBLE_EQ(fig.wpY_1(370), 10);
  // (10.1 - 10) * 1.25 = 0.125; 50 * (90 - 74.2) / 80 = 9.875.
  const Point2D back = fig.wpXY_1(CPoint(101, 371));
  EXPECT_DOUBLE_EQ(back.x, 0.125);
  EXPECT_DOUBLE_EQ(back.y, 9.875);
}

TEST_F(Plotter, TruncatesTheProductTowardZeroBeforeAddingTheEdge) {
  fig.m_rect = CRect(20, 30, 1020, 530);
  EXPECT_EQ(fig.dpX(12.34), 20 + 123);  // 123.4
  EXPECT_EQ(fig.dpX(-0.05), 20);        // -0.5 truncates to 0, not to -1
  EXPECT_EQ(fig.dpY(-0.19), 30);        // -0.95 truncates to 0
  EXPECT_EQ(fig.szX(-0.19), -1);        // dpX(-0.19) = 20 + trunc(-1.9) = 19
}

TEST_F(Plotter, RoundsDevicePositionsBackToThreeDecimals) {
  Make(Range(0, 30, 0, 50, 5, 5));
  // (261 * 100 / 1000 - 10) * 30 / 80 = 16.1 * 0.375 = 6.0375 -> 6.038 (half up).
  EXPECT_DOUBLE_EQ(fig.wpX_1(261), 6.038);
}

TEST_F(Plotter, FlippedYGrowsDownwardAndConvertsBackExactly) {
  fig.m_bFlipY = true;
  // f = (50 - 37.5) / 50 = 0.25; 10 + 80 * (1 - 0.25) = 70 -> 350.
  EXPECT_EQ(fig.wpY(37.5), 350);
  EXPECT_EQ(fig.wpY(0), 50);
  EXPECT_EQ(fig.wpY(50), 450);
  EXPECT_DOUBLE_EQ(fig.wpY_1(350), 37.5);  // 0 + 50 * (70 - 10) / 80
  EXPECT_DOUBLE_EQ(fig.wpY_1(50), 0);
}

TEST_F(Plotter, RangeWithoutExtentMapsToZero) {
  Make(Range(5, 5, 7, 7, 1, 1));
  EXPECT_EQ(fig.wdX(12), 0);
  EXPECT_EQ(fig.wdY(3), 0);
  EXPECT_EQ(fig.wpX(12), 0);  // device 0, not the left edge of the area
  EXPECT_EQ(fig.wpY(3), 0);
}

// Fault mended: the inverse divided by the output and area extents; without
// them every device position now stands for the range's start.
TEST_F(Plotter, InverseWithoutOutputOrAreaExtentGivesTheRangeStart) {
  Make(Range(2.5, 100, -4, 50, 20, 10));
  fig.m_rect = CRect(0, 0, 0, 0);
  EXPECT_DOUBLE_EQ(fig.wpX_1(123), 2.5);
  EXPECT_DOUBLE_EQ(fig.wpY_1(77), -4);
  fig.m_rect = CRect(0, 0, 1000, 500);
  fig.SetGraphArea(40, 40, 60, 60, false);
  EXPECT_DOUBLE_EQ(fig.wpX_1(123), 2.5);
  EXPECT_DOUBLE_EQ(fig.wpY_1(77), -4);
}

TEST_F(Plotter, FarAwayOrUnsetValuesStayInsideTheDeviceRange) {
  const long x = fig.wpX(NO_VALUE);
  const long y = fig.wpY(-NO_VALUE);
  EXPECT_LT(x, 0);
  EXPECT_LT(y, 0);  // far above the top edge
  EXPECT_LE(std::labs(x), std::numeric_limits<int>::max());
  EXPECT_EQ(fig.wpX(std::nan("")), 0);
}

// ---------------------------------------------------------------------------
// Set-up

TEST(DrawFigureObject, StandardTickSpacing) {
  CDrawFigureObject fig;
  const struct {
    double span, size;
  } cases[] = {
      {80, 5},          // 80 / 8 = 10: 10 is not below it, 5 is
      {8, 1},  {0, 1},  {-50, 1},
      {400, 20},        // 50 is not below 50
      {401, 50},        {1e6, 50000}, {17, 2},
  };
  for (const auto& c : cases) EXPECT_EQ(fig.GetStandardMemoriSize(c.span), c.size) << c.span;
}

TEST(DrawFigureObject, KeepAspectNarrowsTheAreaAboutItsMiddle) {
  // Output 1000 x 500: ratio 2. a = range width, b = range height * 2.
  const struct {
    double w, h;
    double x0, x1, y0, y1;
  } cases[] = {
      {100, 50, 10, 90, 10, 90},   // a = b: unchanged
      {100, 25, 10, 90, 30, 70},   // a > b: height 80 * 50 / 100 = 40 about 50
      {100, 100, 30, 70, 10, 90},  // a < b: width 80 * 100 / 200 = 40 about 50
  };
  for (const auto& c : cases) {
    CDrawFigureObject fig;
    fig.m_rect = CRect(0, 0, 1000, 500);
    fig.SetRange(Range(0, c.w, 0, c.h, 1, 1));
    fig.SetGraphArea(10, 90, 10, 90, true);
    EXPECT_DOUBLE_EQ(fig.m_area.StartX(), c.x0) << c.w << "x" << c.h;
    EXPECT_DOUBLE_EQ(fig.m_area.EndX(), c.x1);
    EXPECT_DOUBLE_EQ(fig.m_area.StartY(), c.y0);
    EXPECT_DOUBLE_EQ(fig.m_area.EndY(), c.y1);
  }
}

// Fault mended: the aspect ratio divided by the output height.
TEST(DrawFigureObject, KeepAspectWithoutOutputHeightKeepsTheArea) {
  CDrawFigureObject fig;
  fig.m_rect = CRect(0, 0, 1000, 0);
  fig.SetRange(Range(0, 100, 0, 25, 1, 1));
  fig.SetGraphArea(10, 90, 15, 85, true);
  EXPECT_EQ(fig.m_area.StartY(), 15);
  EXPECT_EQ(fig.m_area.EndY(), 85);
  EXPECT_EQ(fig.m_area.StartX(), 10);
  EXPECT_EQ(fig.m_area.EndX(), 90);
}

TEST(DrawFigureObject, InitRangeAndCopy) {
  CDrawFigureObject fig;
  EXPECT_EQ(fig.m_pDC, nullptr);
  EXPECT_EQ(fig.m_pWnd, nullptr);
  EXPECT_FALSE(fig.m_bRoundGrid);
  EXPECT_EQ(fig.m_mainGridColor, kMajor);
  EXPECT_EQ(fig.m_subGridColor, kMinor);
  EXPECT_EQ(fig.m_frameColor, RGB(0, 0, 0));
  EXPECT_FALSE(fig.m_bPrint);
  EXPECT_FALSE(fig.m_bFlipY);
  EXPECT_EQ(fig.m_dFontScale, 1.0);
  EXPECT_FALSE(fig.IsMainPitch());

  fig.SetRange(Range(0, 10, 0, 5, 2.5, 7));
  EXPECT_EQ(fig.m_dMainPitch, 2.5);  // both from the x pitch
  EXPECT_EQ(fig.m_dSubPitch, 2.5);
  fig.m_dSubPitch = 0.5;
  EXPECT_TRUE(fig.IsMainPitch());

  CRecordingDC dc;
  CWnd wnd;
  fig.SetObjectDC(&dc, &wnd);
  fig.m_bPrint = true;
  fig.m_rect = CRect(1, 2, 3, 4);
  CDrawFigureObject copy(fig);
  EXPECT_EQ(copy.m_pDC, &dc);
  EXPECT_EQ(copy.m_pWnd, &wnd);
  EXPECT_TRUE(copy.m_range == fig.m_range);
  EXPECT_EQ(copy.m_dSubPitch, 0.5);
  EXPECT_TRUE(copy.m_bPrint);
  EXPECT_EQ(copy.m_rect, CRect(1, 2, 3, 4));

  fig.Init();
  EXPECT_EQ(fig.m_pDC, nullptr);
  EXPECT_FALSE(fig.m_bPrint);
  EXPECT_EQ(fig.m_dMainPitch, 2.5);  // back to the range's x pitch
  EXPECT_FALSE(fig.IsMainPitch());
}

// ---------------------------------------------------------------------------
// Plain grid

TEST_F(Plotter, PlainGridDrawsFrameLinesAndLabels) {
  const LOGPEN penBefore = dc.GetCurrentPenInfo();
  const LOGFONT fontBefore = dc.GetCurrentFontInfo();
  fig.DrawGridLines(true, false);

  const auto rects = dc.OpsOf(Kind::Rectangle);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0].pts[0], CPoint(0, 0));
  EXPECT_EQ(rects[0].pts[1], CPoint(1000, 500));
  EXPECT_EQ(rects[0].pen, (LOGPEN{PS_SOLID, 1, RGB(0, 0, 0)}));

  // x = 0, 20 .. 100 at 100 + 8x over the area's height (dpY(10) = 50 .. dpY(90) = 450);
  // y = 0, 10 .. 50 at 450 - 8y over its width (100 .. 900).
  std::vector<std::pair<CPoint, CPoint>> want;
  for (int X : {100, 260, 420, 580, 740, 900}) want.push_back({{X, 50}, {X, 450}});
  for (int Y : {450, 370, 290, 210, 130, 50}) want.push_back({{100, Y}, {900, Y}});
  EXPECT_EQ(LinesIn(kMajor), want);
  EXPECT_EQ(dc.OpsOf(Kind::Line).size(), want.size());
  EXPECT_EQ(dc.OpsOf(Kind::Line)[0].pen, (LOGPEN{PS_SOLID, 1, kMajor}));

  // Label font 9 pt (12 px): "0" is 6 x 12, so cw = 6, ch = 12.
  // X labels: left = wpX(x) - 6 * length / 2, top dpY(92) = 460.
  // Y labels: "%3.0f" (w = 1 + len("50")), left = dpX(10) - szX(1.5) - 3 * 6 = 67,
  // top = wpY(y) - 6. Captions at dpXY(11, 11) and dpXY(83, 85).
  const std::vector<Text> texts = {
      {"0", {97, 460}, 0},     {"20", {254, 460}, 0},   {"40", {414, 460}, 0},   {"60", {574, 460}, 0},
      {"80", {734, 460}, 0},   {"100", {891, 460}, 0},  {"  0", {67, 444}, 0},   {" 10", {67, 364}, 0},
      {" 20", {67, 284}, 0},   {" 30", {67, 204}, 0},   {" 40", {67, 124}, 0},   {" 50", {67, 44}, 0},
      {"(Y)", {110, 55}, 0},   {"(X)", {830, 425}, 0},
  };
  EXPECT_EQ(Texts(), texts);
  const auto ops = dc.OpsOf(Kind::Text);
  EXPECT_EQ(ops[0].font.height, -12);
  EXPECT_EQ(ops[0].font.faceName, "ＭＳ 明朝");
  EXPECT_EQ(ops[0].font.escapement, 0);
  EXPECT_EQ(ops[12].font.height, -15);  // 11 pt caption
  EXPECT_EQ(ops[12].font.faceName, "ＭＳ 明朝");

  EXPECT_EQ(dc.GetCurrentPenInfo(), penBefore);
  EXPECT_EQ(dc.GetCurrentFontInfo(), fontBefore);
  EXPECT_FALSE(fig.m_bFlipY);
}

TEST_F(Plotter, PlainGridSkipsLabelsThatWouldOverlap) {
  Make(Range(0, 100, 0, 50, 1, 1));
  fig.DrawGridLines(false, false);
  // X: spacing 8, "0" at 97 ends its room at 97 + 6 + 3 = 106; "1" at 105 is
  // skipped, "2" at 113 is drawn (room to 122) ... "9" at 169 is skipped
  // (room of "8" to 170), "10" at 174 is drawn (room to 189), "11" at 182 skipped.
  // Y: spacing 8 < ch = 12, so every other label: tops 444, 428, 412 ...
  std::vector<CString> xs, ys;
  std::vector<int> yTops;
  for (const auto& t : Texts()) {
    if (t.at.y == 460)
      xs.push_back(t.text);
    else {
      ys.push_back(t.text);
      yTops.push_back(t.at.y);
    }
  }
  ASSERT_GE(xs.size(), 7u);
  EXPECT_EQ(std::vector<CString>(xs.begin(), xs.begin() + 7),
            (std::vector<CString>{"0", "2", "4", "6", "8", "10", "12"}));
  // "100" at 900 - 9 = 891 would run into "98" (878, room to 893).
  EXPECT_EQ(xs.back(), "98");
  EXPECT_EQ(ys.size(), 26u);  // 0, 2, .. 50
  EXPECT_EQ(ys[0], "  0");
  EXPECT_EQ(ys[1], "  2");
  EXPECT_EQ(yTops[0], 444);
  EXPECT_EQ(yTops[1], 428);
  EXPECT_EQ(dc.OpsOf(Kind::Line).size(), 101u + 51u);  // every line is drawn
}

TEST_F(Plotter, PlainGridFlippedPutsXLabelsAboveTheArea) {
  fig.DrawGridLines(false, true);
  EXPECT_TRUE(fig.m_bFlipY);
  const auto texts = Texts();
  // top = dpY(10 - 5) = 25; flipped y = 0 lies at the top edge: wpY(0) = 50.
  EXPECT_EQ(texts[0], (Text{"0", {97, 25}, 0}));
  EXPECT_EQ(texts[6], (Text{"  0", {67, 44}, 0}));
}

TEST_F(Plotter, PrintModeFontsAndLabelOffsets) {
  fig.m_bPrint = true;
  fig.DrawGridLines(true, false);
  const auto ops = dc.OpsOf(Kind::Text);
  ASSERT_EQ(ops.size(), 14u);
  // Label size szX(20) = 200 tenths of a point (27 px), caption szX(24) = 240 (32 px).
  EXPECT_EQ(ops[0].font.height, -27);
  EXPECT_EQ(ops[13].font.height, -32);
  // cw = 14, ch = 27: "0" at 100 - 7, "  0" (w 3) at 100 - 15 - 42 = 43, top 450 + 13.
  EXPECT_EQ(ops[0].pts[0], CPoint(93, 460));
  EXPECT_EQ(ops[6].text, "  0");
  EXPECT_EQ(ops[6].pts[0], CPoint(43, 463));
}

TEST_F(Plotter, FontScaleMultipliesTheGridFonts) {
  fig.m_dFontScale = 0.5;
  fig.DrawGridLines(true, false);
  const auto ops = dc.OpsOf(Kind::Text);
  EXPECT_EQ(ops[0].font.height, -6);     // 45 tenths of a point
  EXPECT_EQ(ops.back().font.height, -7);  // 55 tenths: 7.33 px
}

TEST(DrawFigureObject, GridWithoutDeviceContextDoesNothing) {
  CDrawFigureObject fig;
  fig.DrawGridLines(true, true);
  EXPECT_FALSE(fig.m_bFlipY);
  fig.m_bRoundGrid = true;
  fig.DrawGridLinesRoundInt(true);
  fig.DrawLines(0, 0, 1, 1);
  fig.DrawTextA(0, 0, "x", true);
  fig.DrawBackScene(0);
}

// ---------------------------------------------------------------------------
// Round-value grid

// World x 5..105 and y -5..45 on the same area:
//   wpX(x) = 100 + 8 (x - 5),  wpY(y) = 410 - 8 y.
struct RoundGrid : Plotter {
  void SetUp() override {
    Make(Range(5, 105, -5, 45, 0, 0));
    fig.m_bRoundGrid = true;
    fig.m_dMainPitch = 20;
    fig.m_dSubPitch = 5;
  }
};

TEST_F(RoundGrid, DrawsMinorAndMajorLinesWithTicksLabelsAndOutline) {
  fig.DrawGridLines(false, false);

  // Minor: x 5, 10 .. 105 full height, y -5, 0 .. 45 full width.
  std::vector<std::pair<CPoint, CPoint>> minor;
  for (int x = 5; x <= 105; x += 5) minor.push_back({{100 + 8 * (x - 5), 50}, {100 + 8 * (x - 5), 450}});
  for (int y = -5; y <= 45; y += 5) minor.push_back({{100, 410 - 8 * y}, {900, 410 - 8 * y}});
  EXPECT_EQ(LinesIn(kMinor), minor);

  // Major: x 20 .. 100 down to the tick at dpY(90) + szY(1.5) = 457; y 0, 20, 40
  // from dpX(10) - szX(1) = 90; then the outline of the area.
  const std::vector<std::pair<CPoint, CPoint>> major = {
      {{220, 50}, {220, 457}}, {{380, 50}, {380, 457}}, {{540, 50}, {540, 457}}, {{700, 50}, {700, 457}},
      {{860, 50}, {860, 457}}, {{90, 410}, {900, 410}}, {{90, 250}, {900, 250}}, {{90, 90}, {900, 90}},
      {{100, 50}, {100, 450}}, {{100, 450}, {900, 450}}, {{900, 450}, {900, 50}}, {{900, 50}, {100, 50}},
  };
  EXPECT_EQ(LinesIn(kMajor), major);
  EXPECT_EQ(dc.OpsOf(Kind::Line).size(), minor.size() + major.size());
  EXPECT_EQ(dc.OpsOf(Kind::Line)[0].pen, (LOGPEN{PS_SOLID, 1, kMinor}));

  // Start labels: "5" at 100 - 3, top dpY(90) + szY(2.5) = 462; its edge is far
  // from that of "20" (214): |97 - 214| > trunc(6 * 1.5). " -5" (w 3) at 67,
  // top wpY(-5) - 6 = 444, 40 away from that of 0 (404).
  // Major labels: x at wpX - 6 * len / 2, y "%3.0f" (w = 1 + len("45")) at 67.
  const std::vector<Text> texts = {
      {"5", {97, 462}, kStart},  {" -5", {67, 444}, kStart}, {"20", {214, 462}, 0},  {"40", {374, 462}, 0},
      {"60", {534, 462}, 0},     {"80", {694, 462}, 0},      {"100", {851, 462}, 0}, {"  0", {67, 404}, 0},
      {" 20", {67, 244}, 0},     {" 40", {67, 84}, 0},
  };
  EXPECT_EQ(Texts(), texts);
}

TEST_F(RoundGrid, StartLabelAppearsOnlyAwayFromTheFirstMajorValue) {
  const struct {
    double xFrom;
    bool shown;
  } cases[] = {
      {0, false},   // begins on a major value
      {19, false},  // "19" at 94, "20" at 102: 8 is within trunc(6 * 2.5) = 15
      {18, true},   // "18" at 94, "20" at 110: 16 is beyond 15
      {5, true},
  };
  for (const auto& c : cases) {
    dc.Clear();
    Make(Range(c.xFrom, c.xFrom + 100, 0, 50, 0, 0));  // y begins on a major value
    fig.m_dMainPitch = 20;
    fig.m_dSubPitch = 5;
    fig.DrawGridLines(false, false);
    int colored = 0;
    for (const auto& t : Texts())
      if (t.color == kStart) {
        ++colored;
        EXPECT_EQ(t.text, Format("%.0f", c.xFrom));
        EXPECT_EQ(t.at, CPoint(100 - 6 * t.text.GetLength() / 2, 462));
      }
    EXPECT_EQ(colored, c.shown ? 1 : 0) << c.xFrom;
  }
}

TEST_F(RoundGrid, WhiteOrEqualMinorPitchSuppressesMinorLines) {
  fig.m_subGridColor = RGB(255, 255, 255);
  fig.DrawGridLines(false, false);
  EXPECT_TRUE(LinesIn(RGB(255, 255, 255)).empty());
  EXPECT_EQ(dc.OpsOf(Kind::Line).size(), 12u);  // majors and outline only

  dc.Clear();
  fig.m_subGridColor = kMinor;
  fig.m_dSubPitch = 20;
  fig.DrawGridLines(false, false);
  EXPECT_TRUE(LinesIn(kMinor).empty());
  EXPECT_EQ(dc.OpsOf(Kind::Line).size(), 12u);
}

TEST_F(RoundGrid, DrawsAllMajorLabelsAndCaptions) {
  // Major pitch 5 over 100 mm of world: labels 8 units apart all drawn.
  fig.m_dMainPitch = 5;
  fig.m_dSubPitch = 1;
  fig.DrawGridLines(true, false);
  int xLabels = 0;
  for (const auto& t : Texts())
    if (t.at.y == 462 && t.color == 0) ++xLabels;
  EXPECT_EQ(xLabels, 21);  // 5, 10 .. 105
  const auto texts = Texts();
  EXPECT_EQ(texts[texts.size() - 2], (Text{"(Y)", {110, 55}, 0}));
  EXPECT_EQ(texts.back(), (Text{"(X)", {830, 425}, 0}));
  EXPECT_EQ(dc.OpsOf(Kind::Text).back().font.height, -15);
}

// ---------------------------------------------------------------------------
// Fault mended: a grid pitch of zero or less (or not a number) stepped the grid
// loops forever; such a direction now gets no lines and no labels.

TEST_F(Plotter, PlainGridWithoutUsablePitchDrawsNoLinesAndEnds) {
  const double bad[] = {0.0, -5.0, std::nan("")};
  for (double p : bad) {
    dc.Clear();
    Make(Range(0, 100, 0, 50, p, 10));
    fig.DrawGridLines(false, false);
    for (const auto& [a, b] : LinesIn(kMajor)) EXPECT_EQ(a.y, b.y) << p;  // horizontal only
    EXPECT_EQ(LinesIn(kMajor).size(), 6u);
    EXPECT_EQ(Texts().size(), 6u);  // the y labels

    dc.Clear();
    Make(Range(0, 100, 0, 50, 20, p));
    fig.DrawGridLines(false, false);
    for (const auto& [a, b] : LinesIn(kMajor)) EXPECT_EQ(a.x, b.x) << p;  // vertical only
    EXPECT_EQ(LinesIn(kMajor).size(), 6u);
    EXPECT_EQ(Texts().size(), 6u);
  }
}

TEST_F(RoundGrid, RoundGridWithoutUsablePitchesEnds) {
  const struct {
    double major, minor;
    size_t minorLines;
  } cases[] = {
      {0, 0, 0}, {0, 5, 32}, {-20, 5, 32}, {std::nan(""), 5, 32}, {20, 0, 0}, {20, -5, 0},
  };
  for (const auto& c : cases) {
    dc.Clear();
    fig.m_dMainPitch = c.major;
    fig.m_dSubPitch = c.minor;
    fig.DrawGridLines(false, false);
    EXPECT_EQ(LinesIn(kMinor).size(), c.minorLines) << c.major << " " << c.minor;
    if (!(c.major > 0)) {
      EXPECT_EQ(LinesIn(kMajor).size(), 4u);  // the outline only
      // Nothing to clash with: the start labels stand alone.
      EXPECT_EQ(Texts().size(), 2u);
    }
  }
  // A plotter never given a range has pitches of zero.
  CDrawFigureObject fresh;
  CRecordingDC dc2;
  fresh.m_rect = CRect(0, 0, 100, 100);
  fresh.SetGraphArea(10, 90, 10, 90, false);
  fresh.SetObjectDC(&dc2, nullptr);
  fresh.m_bRoundGrid = true;
  fresh.DrawGridLines(true, false);
  EXPECT_EQ(dc2.OpsOf(Kind::Line).size(), 4u);
}

TEST_F(Plotter, PitchTooSmallToAdvanceEnds) {
  // 1e20 + 1 == 1e20: the walk stops after its first line.
  Make(Range(1e20, 1e20 + 1e6, 0, 50, 1, 10));
  fig.DrawGridLines(false, false);
  size_t vertical = 0;
  for (const auto& [a, b] : LinesIn(kMajor))
    if (a.x == b.x) ++vertical;
  EXPECT_EQ(vertical, 1u);
}

// ---------------------------------------------------------------------------
// Clipping and lines

TEST_F(Plotter, ClipsLinesToTheRange) {
  const struct {
    Point2D a, b;
    bool inside;
    Point2D s, e;
  } cases[] = {
      // Both ends outside, crossing: cut at both edges.
      {{-10, 25}, {110, 25}, true, {0, 25}, {100, 25}},
      // y = x from below-left: start to (0, 0), end at the top edge (50, 50).
      {{-10, -10}, {60, 60}, true, {0, 0}, {50, 50}},
      // Vertical through the range.
      {{50, -10}, {50, 60}, true, {50, 0}, {50, 50}},
      // Inside: unchanged.
      {{10, 10}, {20, 30}, true, {10, 10}, {20, 30}},
      // One end inside.
      {{50, 25}, {150, 25}, true, {50, 25}, {100, 25}},
      // Passing by the corner outside.
      {{-10, 60}, {10, 80}, false, {}, {}},
      // Beside the range.
      {{110, 0}, {120, 50}, false, {}, {}},
  };
  for (const auto& c : cases) {
    const Line2D inner = fig.GetInnerGridLine(Line2D(c.a, c.b));
    ASSERT_EQ(inner.IsDefined(NO_VALUE), c.inside) << c.a.x << "," << c.a.y;
    if (!c.inside) continue;
    EXPECT_NEAR(inner.GetStartPoint().x, c.s.x, 1e-9);
    EXPECT_NEAR(inner.GetStartPoint().y, c.s.y, 1e-9);
    EXPECT_NEAR(inner.GetEndPoint().x, c.e.x, 1e-9);
    EXPECT_NEAR(inner.GetEndPoint().y, c.e.y, 1e-9);
  }
  EXPECT_FALSE(fig.GetInnerGridLine(Line2D()).IsDefined(NO_VALUE));
  const Point2D none = fig.GetInnerGridPointBySegments(Point2D(-10, 60), Point2D(10, 80));
  EXPECT_EQ(none.x, NO_VALUE);
  EXPECT_EQ(none.y, NO_VALUE);
  // Left of the range and below it, on y = 2x: both edges give (0, 0).
  const Point2D p = fig.GetInnerGridPointBySegments(Point2D(-20, -40), Point2D(40, 80));
  EXPECT_NEAR(p.x, 0, 1e-9);  // the left edge crossing (0, 0) ...
  EXPECT_NEAR(p.y, 0, 1e-9);  // ... is also the bottom crossing
  const Point2D q = fig.GetInnerGridPointBySegments(Point2D(-10, -10), Point2D(30, 10));
  EXPECT_NEAR(q.x, 10, 1e-9);  // left edge gives (0, -5), outside; bottom gives (10, 0)
  EXPECT_NEAR(q.y, 0, 1e-9);
}

TEST_F(Plotter, DrawLinesDrawsTheInnerPartInTheCurrentPen) {
  CPen red(PS_DASH, 2, RGB(255, 0, 0));
  dc.SelectObject(&red);
  fig.DrawLines(-10, 25, 110, 25);
  const Point2D a(-10, -10), b(60, 60);
  fig.DrawLines(&a, &b);
  fig.DrawLines(Point2D(-10, 60), Point2D(10, 80));  // outside: nothing
  fig.DrawLines(nullptr, &b);                       // no point: nothing
  const auto lines = dc.OpsOf(Kind::Line);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].pts[0], CPoint(100, 250));
  EXPECT_EQ(lines[0].pts[1], CPoint(900, 250));
  EXPECT_EQ(lines[0].pen, (LOGPEN{PS_DASH, 2, RGB(255, 0, 0)}));
  EXPECT_EQ(lines[1].pts[0], CPoint(100, 450));
  EXPECT_EQ(lines[1].pts[1], CPoint(500, 50));
}

TEST_F(Plotter, EllipseIsSixtyChordsClippedToTheRange) {
  fig.DrawCircle(Point2D(50, 25), 10);
  const auto lines = dc.OpsOf(Kind::Line);
  ASSERT_EQ(lines.size(), 60u);
  // 0 deg: (60, 25) -> (580, 250). 6 deg: (59.945, 26.045): 100 + 8 * 59.945 =
  // 579.56 -> 579, 450 - 8 * 26.045 = 241.64 -> 241.
  EXPECT_EQ(lines[0].pts[0], CPoint(580, 250));
  EXPECT_EQ(lines[0].pts[1], CPoint(579, 241));
  // 360 deg with the decimal pi lies 2e-10 above (60, 25): 249.9999999984 -> 249.
  EXPECT_EQ(lines.back().pts[1], CPoint(580, 249));

  dc.Clear();
  // Centre 3 to the right of the left edge: the points of 0..102 and 258..360
  // degrees lie inside (3 + 10 cos 102 = 0.92, 3 + 10 cos 108 = -0.09), so 17 + 17
  // whole chords and the two chords 102..108 and 252..258 cut at the edge.
  fig.DrawEllipse(Point2D(3, 25), 10, 5);
  const auto clipped = dc.OpsOf(Kind::Line);
  ASSERT_EQ(clipped.size(), 36u);
  for (const auto& op : clipped) {
    EXPECT_GE(op.pts[0].x, 100);
    EXPECT_GE(op.pts[1].x, 100);
  }
  EXPECT_EQ(clipped[17].pts[1].x, 100);  // 102..108 ends on the edge
  EXPECT_EQ(clipped[18].pts[0].x, 100);  // 252..258 starts on it

  dc.Clear();
  fig.DrawEllipse(Point2D(50, 25), NO_VALUE, 5);
  fig.DrawEllipse(Point2D(), 5, 5);
  EXPECT_TRUE(dc.Ops().empty());
}

// ---------------------------------------------------------------------------
// Markers, legend and frames

TEST_F(Plotter, MarkerRectanglesAndWorldRectangles) {
  const LOGBRUSH before = dc.GetCurrentBrushInfo();
  // Centre (50, 25) at (500, 250); half size 1 % = 10 across, 5 down.
  fig.DrawRectangle(Point2D(50, 25), 1.0, false, RGB(255, 0, 0));
  fig.DrawRectangle(Point2D(50, 25), 1.0, true, CDrawFigureObject::kCurrentBrush);
  fig.DrawRectangle(Point2D(150, 25), 1.0, true, RGB(255, 0, 0));  // outside: nothing
  // Corners clamped to (0, 10) and (40, 50): (100, 370) and (420, 50).
  fig.DrawRectangle(Point2D(-10, 10), Point2D(40, 70), RGB(0, 0, 255));
  fig.DrawRectangle(Point2D(), Point2D(40, 70), RGB(0, 0, 255));  // not set: nothing
  const auto rects = dc.OpsOf(Kind::Rectangle);
  ASSERT_EQ(rects.size(), 3u);
  EXPECT_EQ(rects[0].pts[0], CPoint(490, 245));
  EXPECT_EQ(rects[0].pts[1], CPoint(510, 255));
  EXPECT_EQ(rects[0].brush, (LOGBRUSH{BS_SOLID, RGB(255, 0, 0), 0}));
  EXPECT_EQ(rects[1].pts[0], CPoint(490, 240));
  EXPECT_EQ(rects[1].pts[1], CPoint(510, 260));
  EXPECT_EQ(rects[1].brush, before);
  EXPECT_EQ(rects[2].pts[0], CPoint(100, 50));
  EXPECT_EQ(rects[2].pts[1], CPoint(420, 370));
  EXPECT_EQ(rects[2].brush.color, RGB(0, 0, 255));
  EXPECT_EQ(dc.GetCurrentBrushInfo(), before);
}

TEST_F(Plotter, CrossDotsAndLegendEntries) {
  fig.DrawCross(Point2D(50, 25), 4);
  fig.DrawCross(Point2D(50, 60), 4);  // outside: nothing
  const std::vector<std::pair<CPoint, CPoint>> cross = {
      {{500, 250}, {504, 246}}, {{500, 250}, {496, 246}}, {{500, 250}, {504, 254}}, {{500, 250}, {496, 254}}};
  EXPECT_EQ(LinesIn(RGB(0, 0, 0)), cross);

  dc.Clear();
  fig.DrawPointDot(50, 25, true);
  fig.DrawPointDot(150, 25, false);  // no range test: (1300, 250)
  fig.m_bPrint = true;
  fig.DrawPointDot(50, 25, true);
  fig.DrawPointDot(50, 25, false);
  const auto rects = dc.OpsOf(Kind::Rectangle);
  const auto dots = dc.OpsOf(Kind::Ellipse);
  ASSERT_EQ(rects.size(), 2u);
  ASSERT_EQ(dots.size(), 2u);
  EXPECT_EQ(rects[0].pts, (std::vector<CPoint>{{495, 245}, {506, 256}}));
  EXPECT_EQ(dots[0].pts, (std::vector<CPoint>{{1298, 248}, {1303, 253}}));
  EXPECT_EQ(rects[1].pts, (std::vector<CPoint>{{441, 191}, {560, 310}}));
  EXPECT_EQ(dots[1].pts, (std::vector<CPoint>{{461, 211}, {540, 290}}));

  // Legend at 20 %, 40 %: (200, 200).
  dc.Clear();
  fig.m_bPrint = false;
  fig.DrawLineType(20, 40, "T1pa", false);
  fig.DrawLineType(20, 40, "Tpa", true);
  ASSERT_EQ(dc.Ops().size(), 5u);
  EXPECT_EQ(dc.Ops()[0].kind, Kind::Ellipse);
  EXPECT_EQ(dc.Ops()[0].pts, (std::vector<CPoint>{{198, 198}, {203, 203}}));
  EXPECT_EQ(dc.Ops()[1].pts, (std::vector<CPoint>{{193, 200}, {207, 200}}));
  EXPECT_EQ(dc.Ops()[2].text, "T1pa");
  EXPECT_EQ(dc.Ops()[2].pts[0], CPoint(209, 195));
  EXPECT_EQ(dc.Ops()[3].kind, Kind::Rectangle);
  EXPECT_EQ(dc.Ops()[3].pts, (std::vector<CPoint>{{195, 195}, {206, 206}}));
  EXPECT_EQ(dc.Ops()[4].pts[0], CPoint(209, 195));

  dc.Clear();
  fig.m_bPrint = true;
  fig.DrawLineType(20, 40, "Tsa", false);
  ASSERT_EQ(dc.Ops().size(), 3u);
  EXPECT_EQ(dc.Ops()[0].pts, (std::vector<CPoint>{{161, 161}, {240, 240}}));
  EXPECT_EQ(dc.Ops()[1].pts, (std::vector<CPoint>{{130, 200}, {270, 200}}));
  EXPECT_EQ(dc.Ops()[2].pts[0], CPoint(290, 300));
}

TEST_F(Plotter, FramesAndBackground) {
  const LOGBRUSH before = dc.GetCurrentBrushInfo();
  fig.DrawRectangleFrame(Point2D(10, 10), Point2D(90, 90));
  fig.DrawBackScene(RGB(1, 2, 3));
  fig.DrawBackScene(CDrawFigureObject::kCurrentBrush);
  const auto rects = dc.OpsOf(Kind::Rectangle);
  ASSERT_EQ(rects.size(), 3u);
  EXPECT_EQ(rects[0].pts, (std::vector<CPoint>{{100, 50}, {900, 450}}));
  EXPECT_EQ(rects[0].brush.style, BS_NULL);
  EXPECT_EQ(rects[1].pts, (std::vector<CPoint>{{0, 0}, {1000, 500}}));
  EXPECT_EQ(rects[1].brush, (LOGBRUSH{BS_SOLID, RGB(1, 2, 3), 0}));
  EXPECT_EQ(rects[2].brush, before);
  EXPECT_EQ(dc.GetCurrentBrushInfo(), before);

  dc.Clear();
  fig.DrawOnlyFrame();
  const std::vector<std::pair<CPoint, CPoint>> outline = {
      {{100, 50}, {100, 450}}, {{100, 450}, {900, 450}}, {{900, 450}, {900, 50}}, {{900, 50}, {100, 50}}};
  EXPECT_EQ(LinesIn(RGB(0, 0, 0)), outline);
}

// ---------------------------------------------------------------------------
// Texts

TEST_F(Plotter, VerticalTextIsStackedOneFullWidthCharacterAtATime) {
  CFont font;
  font.CreateFont(20, 10, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, 0, "ＭＳ ゴシック");
  dc.SelectObject(&font);
  // ch = 20: rows trunc(20 * 1.2) = 24 apart, downward on the screen.
  const struct {
    const char* text;
    bool print;
    std::vector<Text> want;
  } cases[] = {
      {"補強材", false, {{"補", {50, 100}, 0}, {"強", {50, 124}, 0}, {"材", {50, 148}, 0}}},
      {"補強材", true, {{"補", {50, 100}, 0}, {"強", {50, 76}, 0}, {"材", {50, 52}, 0}}},
      {"補強A", false, {{"補", {50, 100}, 0}, {"強", {50, 124}, 0}}},  // odd last byte dropped
      {"No補", false, {{"No", {50, 100}, 0}, {"補", {50, 124}, 0}}},   // two bytes at a time
      {"", false, {}},
  };
  for (const auto& c : cases) {
    dc.Clear();
    fig.m_bPrint = c.print;
    fig.DrawTextA(50, 100, c.text, true);
    EXPECT_EQ(Texts(), c.want) << c.text;
    for (const auto& op : dc.OpsOf(Kind::Text)) EXPECT_EQ(op.font.escapement, 0);  // upright characters
  }
  dc.Clear();
  fig.DrawTextA(50, 100, "補強材", false);
  EXPECT_EQ(Texts(), (std::vector<Text>{{"補強材", {50, 100}, 0}}));
}

TEST_F(Plotter, ColouredTextRestoresTheTextColour) {
  dc.SetTextColor(RGB(9, 9, 9));
  fig.DrawTextColor(10, 20, "許容補強材力 Tpa", RGB(200, 0, 250), false);
  EXPECT_EQ(Texts(), (std::vector<Text>{{"許容補強材力 Tpa", {10, 20}, RGB(200, 0, 250)}}));
  EXPECT_EQ(dc.GetTextColor(), RGB(9, 9, 9));
}

}  // namespace
