/*
 * Checks ViewInf, which maps between world coordinates and device pixels in three layouts:
 * centred, print and scrolled. CalcScale derives the scale from the area, the surface size and the
 * margins, and LPtoDP and DPtoLP then use the stored result, so those inputs are set and CalcScale
 * is called before converting. Many expected values are worked out by hand from a view whose scale
 * is exactly 20. Other tests cover unset or flat areas, out-of-range points, copying, and drawing
 * into a recording device context.
 */
#include "core/case/view_inf.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/recording_dc.h"

namespace {

// A 30 m x 30 m area (x 10..40, y -5..25) on a 700 x 900 surface with margins 50:
// sx = (700 - 100) / 30 = 20, sy = (900 - 100) / 30 = 26.67, so the scale is 20 (exact).
// Middle of the area (25, 10); device centre (350, 450); scroll (30, 40).
ViewInf MakeView(bool print, bool scroll) {
  // CalcScale comes last because it reads the area and surface size set before it; the margins
  // keep their default of 50.
  ViewInf v;
  v.SetArea(10, 25, 40, -5);
  v.m_width = 700;
  v.m_height = 900;
  v.m_centerX = 350;
  v.m_centerY = 450;
  v.m_scrollX = 30;
  v.m_scrollY = 40;
  v.m_bPrint = print;
  v.m_bScroll = scroll;
  v.CalcScale();
  return v;
}

TEST(ViewInf, DefaultRecordFitsItsAreaIntoTheSurface) {
  ViewInf v;
  EXPECT_EQ(v.m_left, 0);
  EXPECT_EQ(v.m_right, 30);
  EXPECT_EQ(v.m_top, 30);
  EXPECT_EQ(v.m_bottom, 0);
  EXPECT_EQ(v.m_marginX, 50);
  EXPECT_EQ(v.m_marginY, 50);
  EXPECT_EQ(v.m_scale, 1.0);
  EXPECT_EQ(v.m_pDC, nullptr);
  EXPECT_EQ(v.m_pMovie, nullptr);
  v.m_width = 700;
  v.m_height = 500;
  v.m_centerX = 350;
  v.m_centerY = 250;
  // min((700 - 100) / 30, (500 - 100) / 30) = min(20, 13.333...) = 13.333...
  EXPECT_NEAR(v.CalcScale(), 40.0 / 3.0, 1e-12);
  EXPECT_NEAR(v.m_scale, 40.0 / 3.0, 1e-12);
  // The middle of the area lands on the device centre whatever the scale is.
  CDPoint middle(15, 15);
  EXPECT_EQ(v.LPtoDP(&middle), CPoint(350, 250));
}

// One world point in one layout; print wins when both flags are set.
struct MappingCase {
  const char* name;
  bool print;
  bool scroll;
  double x, y;
  CPoint expected;
};

// Hand calculations with scale 20, middle (25, 10), centre (350, 450):
//   centred:  X = (x - 25) * 20 + 350,  Y = (10 - y) * 20 + 450
//   print:    X as centred,             Y = (y - 10) * 20 + 450
//   scrolled: X = (x - 10) * 20 + 50 - 30,  Y = trunc(900 - (y + 5) * 20) - 50 - 40
const MappingCase kMappings[] = {
    {"centred middle", false, false, 25, 10, {350, 450}},
    {"centred", false, false, 12.5, 0, {100, 650}},            // -250 + 350; 200 + 450
    {"centred truncates toward zero", false, false, 7.49, 32.51, {0, 0}},  // -0.2 -> 0; -0.2 -> 0
    {"print middle", true, false, 25, 10, {350, 450}},
    {"print y upward", true, false, 12.5, 0, {100, 250}},      // (0 - 10) * 20 + 450
    {"print ignores scrolling", true, true, 12.5, 0, {100, 250}},
    {"scrolled corner", false, true, 10, -5, {20, 810}},       // margin - scroll; 900 - 50 - 40
    {"scrolled", false, true, 12.5, 0, {70, 710}},             // 50 + 20; 800 - 90
    // 900 - 44.475 * 20 = 10.5 is truncated to 10 before 90 is taken off: -80, not trunc(-79.5) = -79.
    {"scrolled truncates before the margin", false, true, 10, 39.475, {20, -80}},
};

TEST(ViewInf, WorldToDeviceInEveryLayout) {
  for (const auto& c : kMappings) {
    ViewInf v = MakeView(c.print, c.scroll);
    // The expected pixels assume a scale of exactly 20, so a different scale stops here instead of
    // showing up as many wrong points.
    ASSERT_EQ(v.m_scale, 20.0) << c.name;
    CDPoint p(c.x, c.y);
    EXPECT_EQ(v.LPtoDP(&p), c.expected) << c.name;
  }
}

TEST(ViewInf, LargerWorldYGoesUpOnScreenAndDownOnPaper) {
  // Device y grows downward, so the higher world point has the smaller y on screen. The print
  // layout does not mirror y, and the higher point gets the larger one.
  CDPoint low(20, 0), high(20, 1);
  ViewInf screen = MakeView(false, false);
  EXPECT_LT(screen.LPtoDP(&high).y, screen.LPtoDP(&low).y);
  ViewInf scrolled = MakeView(false, true);
  EXPECT_LT(scrolled.LPtoDP(&high).y, scrolled.LPtoDP(&low).y);
  ViewInf print = MakeView(true, false);
  EXPECT_GT(print.LPtoDP(&high).y, print.LPtoDP(&low).y);
}

TEST(ViewInf, DeviceToWorldIsTheInverse) {
  struct Case {
    bool print, scroll;
    CPoint device;
    double x, y;
  };
  // Centred: x = 25 + (X - 350) / 20, y = 10 + (450 - Y) / 20.
  // Print:   y = 10 + (Y - 450) / 20.
  // Scrolled: x = (X - 50 + 30) / 20 + 10, y = (900 - 50 - 40 - Y) / 20 - 5.
  const Case cases[] = {
      {false, false, {100, 650}, 12.5, 0},
      {false, false, {361, 447}, 25.55, 10.15},
      {true, false, {100, 250}, 12.5, 0},
      {true, false, {361, 453}, 25.55, 10.15},
      {false, true, {20, 810}, 10, -5},
      {false, true, {71, 709}, 12.55, 0.05},
  };
  for (const auto& c : cases) {
    ViewInf v = MakeView(c.print, c.scroll);
    // For (361, 447) centred: x = 25 + 11 / 20 = 25.55 and y = 10 + 3 / 20 = 10.15.
    CDPoint w = v.DPtoLP(&c.device);
    EXPECT_NEAR(w.x, c.x, 1e-9) << c.device.x << "," << c.device.y;
    EXPECT_NEAR(w.y, c.y, 1e-9) << c.device.x << "," << c.device.y;
  }
  // World -> device -> world comes back within one device unit.
  for (bool print : {false, true})
    for (bool scroll : {false, true}) {
      ViewInf v = MakeView(print, scroll);
      for (double x : {10.0, 13.37, 26.01, 39.99})
        for (double y : {-5.0, 0.333, 12.6, 24.9}) {
          CDPoint p(x, y);
          CPoint d = v.LPtoDP(&p);
          CDPoint back = v.DPtoLP(&d);
          // LPtoDP drops the fraction of a pixel, so the way back can be off by up to 1 / 20 =
          // 0.05 world units.
          EXPECT_LE(std::fabs(back.x - x), 1.0 / v.m_scale) << print << scroll << x << "," << y;
          EXPECT_LE(std::fabs(back.y - y), 1.0 / v.m_scale) << print << scroll << x << "," << y;
        }
    }
}

TEST(ViewInf, UnsetAreaNeitherScalesNorConverts) {
  ViewInf v;
  v.m_width = 700;
  v.m_height = 500;
  v.m_scale = 5;
  // The left edge alone carries kAreaNotSet, and that is enough to mark the area as unset.
  // CalcScale then returns 1.0 but leaves the stored 5 alone, DPtoLP gives NO_VALUE for both
  // coordinates and LPtoDP gives (0, 0).
  v.SetArea(ViewInf::kAreaNotSet, 30, 30, 0);
  EXPECT_EQ(v.CalcScale(), 1.0);
  EXPECT_EQ(v.m_scale, 5);
  CPoint d(10, 10);
  CDPoint w = v.DPtoLP(&d);
  EXPECT_EQ(w.x, NO_VALUE);
  EXPECT_EQ(w.y, NO_VALUE);
  CDPoint p(1, 1);
  EXPECT_EQ(v.LPtoDP(&p), CPoint(0, 0));
}

TEST(ViewInf, ScaleOfAnAreaWithoutExtentStaysFinite) {
  struct Case {
    const char* name;
    double left, top, right, bottom;
    int width, height;
    double expected;
  };
  // The previous scale is 7. Device span = size - 100.
  const Case cases[] = {
      {"no width: the height decides", 5, 30, 5, 0, 700, 500, 400.0 / 30},
      {"no height: the width decides", 0, 4, 30, 4, 700, 500, 600.0 / 30},
      {"a point: previous scale", 5, 5, 5, 5, 700, 500, 7},
      {"width not above the margins: the height decides", 0, 30, 30, 0, 100, 500, 400.0 / 30},
      {"height below the margins: the width decides", 0, 30, 30, 0, 700, 60, 600.0 / 30},
      {"empty device: previous scale", 0, 30, 30, 0, 0, 0, 7},
      {"reversed x: the height decides", 30, 30, 0, 0, 700, 500, 400.0 / 30},
  };
  // An axis counts only when both its world extent and its device span are positive. With height
  // 60 the span is 60 - 100 = -40, so the width alone gives 600 / 30 = 20. When neither axis
  // counts, the earlier scale of 7 stays.
  for (const auto& c : cases) {
    ViewInf v;
    v.m_scale = 7;
    v.SetArea(c.left, c.top, c.right, c.bottom);
    v.m_width = c.width;
    v.m_height = c.height;
    double s = v.CalcScale();
    EXPECT_TRUE(std::isfinite(s) && s > 0) << c.name;
    EXPECT_NEAR(s, c.expected, 1e-12) << c.name;
    EXPECT_EQ(v.m_scale, s) << c.name;
    // DPtoLP divides by the scale, so a scale of zero would surface here as an infinite or NaN
    // coordinate.
    CPoint d(100, 100);
    CDPoint w = v.DPtoLP(&d);
    EXPECT_TRUE(std::isfinite(w.x) && std::isfinite(w.y)) << c.name;
  }
}

TEST(ViewInf, FarPointsStayWithinTheDeviceRange) {
  // Converting a double that does not fit into an int is undefined in C++, so the result has to be
  // limited first. Values beyond the range end at plus or minus kDeviceLimit, and NaN becomes 0.
  ViewInf v = MakeView(false, false);
  CDPoint none;  // NO_VALUE, NO_VALUE
  CPoint d = v.LPtoDP(&none);
  EXPECT_EQ(d.x, -ViewInf::kDeviceLimit);
  EXPECT_EQ(d.y, ViewInf::kDeviceLimit);  // y is mirrored on screen
  CDPoint nan(std::nan(""), 1e300);
  d = v.LPtoDP(&nan);
  EXPECT_EQ(d.x, 0);
  EXPECT_EQ(d.y, -ViewInf::kDeviceLimit);
}

TEST(ViewInf, FontMultipleDoublesOnlyForPrintWithoutTheFontFlag) {
  struct Case {
    bool print, fontFlag;
    int expected;
  };
  for (const auto& c : {Case{false, false, 1}, Case{false, true, 1}, Case{true, false, 2}, Case{true, true, 1}}) {
    ViewInf v;
    v.m_bPrint = c.print;
    v.m_bFontFlag = c.fontFlag;
    EXPECT_EQ(v.GetFontMultiple(), c.expected) << c.print << c.fontFlag;
  }
}

TEST(ViewInf, AssignmentKeepsTheDeviceContextAndSetAreaCopiesOnlyTheEdges) {
  CRecordingDC dcA, dcB;
  CWnd wnd;
  ViewInf a = MakeView(true, true);
  a.m_pDC = &dcA;
  a.m_pWnd = &wnd;
  a.m_bWord = true;
  a.m_bFontFlag = true;
  // Changed after MakeView has computed the scale, so m_scale stays 20. The value differs from the
  // default 50 and so shows whether the margin is copied.
  a.m_marginX = 100;

  ViewInf b;
  b.m_pDC = &dcB;
  // Assignment takes the layout, flags and window from the source but keeps the target's own
  // m_pDC, whereas the copy constructor below takes the source's device context too.
  b = a;
  EXPECT_EQ(b.m_pDC, &dcB);
  EXPECT_EQ(b.m_left, 10);
  EXPECT_EQ(b.m_right, 40);
  EXPECT_EQ(b.m_top, 25);
  EXPECT_EQ(b.m_bottom, -5);
  EXPECT_EQ(b.m_scale, a.m_scale);
  EXPECT_TRUE(b.m_bPrint && b.m_bScroll && b.m_bWord && b.m_bFontFlag);
  EXPECT_EQ(b.m_pWnd, &wnd);
  EXPECT_EQ(b.m_marginX, 100);
  EXPECT_EQ(b.m_width, 700);
  EXPECT_EQ(b.m_centerY, 450);
  EXPECT_EQ(b.m_scrollY, 40);

  ViewInf copy(a);
  EXPECT_EQ(copy.m_pDC, &dcA);

  ViewInf c;
  // This overload takes the four edges alone, so c keeps its scale of 1.0 until CalcScale is run
  // for the new area.
  c.SetArea(&a);
  EXPECT_EQ(c.m_left, 10);
  EXPECT_EQ(c.m_right, 40);
  EXPECT_EQ(c.m_top, 25);
  EXPECT_EQ(c.m_bottom, -5);
  EXPECT_EQ(c.m_scale, 1.0);
  EXPECT_FALSE(c.m_bPrint);
  EXPECT_EQ(c.m_marginX, 50);
  EXPECT_EQ(c.m_pWnd, nullptr);
}

TEST(ViewInf, LineRectangleAndBattenDrawInDeviceUnits) {
  ViewInf v = MakeView(false, false);
  CRecordingDC dc;
  v.Line(&dc, 12.5, 0, 25, 10);          // (100, 650) -> (350, 450)
  v.Rectangle(&dc, 12.5, 0, 25, 10);     // corners (100, 650), (350, 450) as given
  v.Batten(&dc, 25, 10);                 // around (350, 450)
  const auto& ops = dc.Ops();
  // Three calls give four operations because Batten draws a cross of two lines. Its arms reach 5
  // pixels each way from (350, 450), hence 345 to 355 and 445 to 455.
  ASSERT_EQ(ops.size(), 4u);
  EXPECT_EQ(ops[0].kind, DrawOp::Kind::Line);
  EXPECT_EQ(ops[0].pts, (std::vector<CPoint>{{100, 650}, {350, 450}}));
  EXPECT_EQ(ops[1].kind, DrawOp::Kind::Rectangle);
  EXPECT_EQ(ops[1].pts, (std::vector<CPoint>{{100, 650}, {350, 450}}));
  EXPECT_EQ(ops[2].kind, DrawOp::Kind::Line);
  EXPECT_EQ(ops[2].pts, (std::vector<CPoint>{{345, 445}, {355, 455}}));
  EXPECT_EQ(ops[3].kind, DrawOp::Kind::Line);
  EXPECT_EQ(ops[3].pts, (std::vector<CPoint>{{345, 455}, {355, 445}}));

  // Nothing to draw on: nothing happens.
  v.Line(nullptr, 0, 0, 1, 1);
  v.Batten(nullptr, 0, 0);
  v.Rectangle(nullptr, 0, 0, 1, 1);
}

TEST(ViewInf, PrintingIsTheDeviceContextsOwnAnswer) {
  ViewInf v;
  // With no device context attached the answer is false; afterwards it follows that context, even
  // when m_bPrint differs.
  EXPECT_FALSE(v.IsPrinting());
  CRecordingDC dc;
  v.m_pDC = &dc;
  v.m_bPrint = true;  // the mapping flag is not the answer
  EXPECT_FALSE(v.IsPrinting());
  dc.SetPrinting(true);
  EXPECT_TRUE(v.IsPrinting());
  EXPECT_FALSE(v.IsWord());
  v.m_bWord = true;
  EXPECT_TRUE(v.IsWord());
}

}  // namespace
