// Drawing of the design case on the recording device context: the grid and
// its labels, the repair of the grid settings, the layers of the section,
// the temporary objects, the slice information and the soil-constant table.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/case/case.h"
#include "core/case/show_info.h"
#include "core/case/slice_info_surface.h"
#include "core/geometry/unit_filter.h"
#include "core/section/ground_line.h"
#include "core/section/load.h"
#include "core/section/stratum_poly.h"
#include "core/section/suberi.h"
#include "platform/core/ui.h"
#include "tests/core/case/case_builders.h"
#include "tests/core/stability/slope_case.h"
#include "tests/support/section_test_util.h"

namespace {

using section_test::TestView;
using Kind = DrawOp::Kind;
using case_test::BasicCase;
using case_test::SetPoints;
using case_test::Slip;

// The highlight display is class-wide: each test sets it and puts it back.
struct HilightGuard {
  // The member initializer reads the setting before the constructor body overwrites it, so saved
  // holds the value from before the test.
  int saved = CShape::GetShowHilight();
  explicit HilightGuard(int on) { CShape::SetShowHilight(on); }
  // Being a destructor, this also runs when a failed ASSERT leaves the test early, so a changed
  // setting cannot leak into the next test.
  ~HilightGuard() { CShape::SetShowHilight(saved); }
};

// Returns the texts in drawing order. The tests compare whole vectors with it, so the x labels
// must come out before the y labels, each axis in ascending order.
std::vector<CString> Texts(const CRecordingDC& dc) {
  std::vector<CString> out;
  for (const DrawOp& op : dc.OpsOf(Kind::Text)) out.push_back(op.text);
  return out;
}

// ---- Grid ----

// The test view shows 0..30 x 0..30 at 40/3 device units per metre with
// (15, 15) at (350, 250): world (x, y) is at ((x - 15) * 40/3 + 350,
// (15 - y) * 40/3 + 250), truncated.
TEST(CaseDrawGrid, StyleZeroDrawsNothing) {
  CCase c;
  c.SetGridStyle(0);
  TestView v;
  c.DrawGrid(&v.view);
  EXPECT_TRUE(v.dc.Ops().empty());
}

TEST(CaseDrawGrid, StyleOneDrawsTicksOutsideTheFrameAndLabels) {
  CCase c;
  c.SetGridStyle(1);
  TestView v;
  c.DrawGrid(&v.view);
  // The indexes below rely on the drawing order: 0 to 3 are the x ticks, 4 to 7 the y ticks, 8 and
  // 9 the frame.
  auto lines = v.dc.OpsOf(Kind::Line);
  // Four x ticks, four y ticks, two frame lines.
  ASSERT_EQ(lines.size(), 10u);
  const LOGPEN tickPen{PS_SOLID, 1, RGB(200, 200, 200)};
  // For x = 10 the mapping gives (10 - 15) * 40/3 + 350 = 283.33, cut to 283; for x = 20 it gives
  // 416.67, cut to 416 and not rounded up.
  const int xs[] = {150, 283, 416, 550};  // x = 0, 10, 20, 30
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(lines[i].pts[0], CPoint(xs[i], 450)) << i;
    // Half a metre is 6.67 device units, so the tick ends at 456.67, cut to 456.
    EXPECT_EQ(lines[i].pts[1], CPoint(xs[i], 456)) << i;  // 0.5 below the bottom
    EXPECT_EQ(lines[i].pen, tickPen);
    EXPECT_EQ(lines[i].bkMode, TRANSPARENT);
  }
  const int ys[] = {450, 316, 183, 50};  // y = 0, 10, 20, 30
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(lines[4 + i].pts[0], CPoint(150, ys[i])) << i;
    EXPECT_EQ(lines[4 + i].pts[1], CPoint(143, ys[i])) << i;  // 0.5 left of the left edge
  }
  // The frame: along the bottom from the right, then up the left edge.
  EXPECT_EQ(lines[8].pts[0], CPoint(550, 450));
  EXPECT_EQ(lines[8].pts[1], CPoint(150, 450));
  EXPECT_EQ(lines[9].pts[1], CPoint(150, 50));
  EXPECT_EQ(lines[9].pen, tickPen);

  auto texts = v.dc.OpsOf(Kind::Text);
  ASSERT_EQ(texts.size(), 8u);
  // Whole-number pitches print without decimals, padded on the left to four characters.
  const char* labels[] = {"   0", "  10", "  20", "  30"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(texts[i].text, CString(labels[i]));
    // The x labels are turned by 90 degrees (escapement counts tenths of a degree), so the font
    // height runs along x. Moving the text by 6, half of the height 12, centres it on its tick.
    EXPECT_EQ(texts[i].pts[0], CPoint(xs[i] - 6, 456)) << i;
    EXPECT_EQ(texts[i].font.escapement, 900);
    EXPECT_EQ(texts[4 + i].text, CString(labels[i]));
    // The y labels are not turned, so the same half height is taken off y instead. They end at x =
    // 143, the outer end of the tick, because the text is right-aligned.
    EXPECT_EQ(texts[4 + i].pts[0], CPoint(143, ys[i] - 6)) << i;
    EXPECT_EQ(texts[4 + i].font.escapement, 0);
  }
  for (const DrawOp& t : texts) {
    EXPECT_EQ(t.textAlign, static_cast<UINT>(TA_RIGHT));
    EXPECT_EQ(t.font.height, 12);
    EXPECT_EQ(t.font.width, 6);
    EXPECT_EQ(t.font.weight, FW_NORMAL);
    EXPECT_EQ(t.font.charSet, SHIFTJIS_CHARSET);
    EXPECT_EQ(t.font.faceName, CString("ＭＳ ゴシック"));
  }
  // Alignment, pen and font are the caller's again.
  EXPECT_EQ(v.dc.GetTextAlign(), static_cast<UINT>(TA_LEFT | TA_TOP));
  // The device context must not keep the grid's own pen and font selected once DrawGrid has
  // returned, since the layers drawn next use the same context.
  EXPECT_EQ(v.dc.GetCurrentPen(), CDC::GetStockObject(BLACK_PEN));
  EXPECT_EQ(v.dc.GetCurrentFont(), CDC::GetStockObject(SYSTEM_FONT));
}

TEST(CaseDrawGrid, StyleTwoDrawsDottedLinesAndARectangle) {
  CCase c;
  c.SetGridStyle(2);
  c.SetGrid(15, 30, 10, 10);
  TestView v;
  c.DrawGrid(&v.view);
  auto lines = v.dc.OpsOf(Kind::Line);
  ASSERT_EQ(lines.size(), 5u);  // x = 0, 15, 30; y = 0, 30
  const LOGPEN dotted{PS_DOT, 1, RGB(200, 200, 200)};
  EXPECT_EQ(lines[1].pts[0], CPoint(350, 450));
  EXPECT_EQ(lines[1].pts[1], CPoint(350, 50));  // bottom to top
  EXPECT_EQ(lines[1].pen, dotted);
  EXPECT_EQ(lines[4].pts[0], CPoint(150, 50));
  EXPECT_EQ(lines[4].pts[1], CPoint(550, 50));  // left to right
  auto rects = v.dc.OpsOf(Kind::Rectangle);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0].pts[0], CPoint(150, 50));
  // A GDI rectangle leaves out its right and bottom edges, so the corner is one more than the last
  // device point (550, 450).
  EXPECT_EQ(rects[0].pts[1], CPoint(551, 451));
  EXPECT_EQ(rects[0].pen, (LOGPEN{PS_SOLID, 1, RGB(200, 200, 200)}));
  // The brush has to be hollow, since a filled rectangle would cover what lies beneath the grid.
  EXPECT_EQ(rects[0].brush.style, BS_HOLLOW);
}

TEST(CaseDrawGrid, FractionalLabelPitchPrintsOneDecimalOnBothAxes) {
  CCase c;
  // Only the x label pitch has a fraction here. The y pitch of 10 is whole, yet its labels must
  // take the decimal too, so that both axes use one format.
  c.SetGrid(10, 10, 2.5, 10);
  TestView v;
  c.DrawGrid(&v.view);
  std::vector<CString> want;
  // The 13 x labels run from 0.0 to 30.0 in steps of 2.5. They fill indexes 0 to 12, so index 14
  // below is the second y label, 10.0.
  for (int i = 0; i <= 12; ++i) want.push_back(Format("%6.1lf", 2.5 * i));
  for (int y : {0, 10, 20, 30}) want.push_back(Format("%6.1lf", double(y)));
  EXPECT_EQ(Texts(v.dc), want);
  EXPECT_EQ(want[1], CString("   2.5"));
  EXPECT_EQ(want[14], CString("  10.0"));
}

TEST(CaseDrawGrid, LabelsStartAtTheFirstMultipleInsideTheView) {
  CCase c;
  c.SetGrid(10, 10, 4, 7);
  TestView v;
  // With x from -3 to 9 and a pitch of 4, the multiple -4 lies outside, so labels start at 0 and
  // end at 8. With y from -1 to 13 and a pitch of 7, they are 0 and 7, as 14 is above the top.
  v.view.SetArea(-3, 13, 9, -1);  // left, top, right, bottom
  c.DrawGrid(&v.view);
  EXPECT_EQ(Texts(v.dc), (std::vector<CString>{"   0", "   4", "   8", "   0", "   7"}));
}

TEST(CaseDrawGrid, PrintingTurnsTheLabelsTheOtherWayAndDarkens) {
  CCase c;
  TestView v(true);
  v.dc.SetPrinting(true);
  c.DrawGrid(&v.view);
  auto lines = v.dc.OpsOf(Kind::Line);
  ASSERT_FALSE(lines.empty());
  // On the screen the same pen is RGB(200, 200, 200); the darker grey is chosen when the device
  // context reports that it is printing.
  EXPECT_EQ(lines[0].pen.color, RGB(64, 64, 64));
  // Print mapping: y is not mirrored and the font doubles.
  auto texts = v.dc.OpsOf(Kind::Text);
  ASSERT_EQ(texts.size(), 8u);
  EXPECT_EQ(texts[0].font.escapement, 2700);
  EXPECT_EQ(texts[0].font.height, 24);
  // With y not mirrored, y = 0 lies at 50 and the tick end at 50 - 6.67, cut to 43. The shift of
  // 12 is half of the doubled font height, and its sign flips because the text is turned by 270
  // degrees.
  EXPECT_EQ(texts[0].pts[0], CPoint(150 + 12, 43));  // (0, -0.5), moved right
  EXPECT_EQ(texts[4].font.escapement, 0);
  EXPECT_EQ(texts[4].pts[0], CPoint(143, 50 + 12));  // (-0.5, 0), offset negated
}

TEST(CaseDrawGrid, ChangeValidGridRepairsTheRectangleAndPitches) {
  struct Case {
    const char* what;
    // A rectangle value that is missing or reaches 10000 in size resets the whole rectangle and
    // all four pitches. Swapped sides are exchanged and equal sides are spread to 30, both with
    // the pitches kept. A bad pitch is replaced by 10 on its own: 0.1 and 9999.9 are accepted,
    // 0.05 and 10000 are not.
    double left, right, top, bottom, pitch[4];
    double wantLeft, wantRight, wantTop, wantBottom, wantPitch[4];
  } cases[] = {
      {"valid stays", 0, 30, 30, 0, {5, 5, 5, 5}, 0, 30, 30, 0, {5, 5, 5, 5}},
      {"left out of range resets all", 10000, 30, 30, 0, {5, 5, 5, 5}, 0, 30, 30, 0, {10, 10, 10, 10}},
      {"bottom out of range", 0, 30, 30, -10000, {5, 5, 5, 5}, 0, 30, 30, 0, {10, 10, 10, 10}},
      {"no value resets", NO_VALUE, 30, 30, 0, {5, 5, 5, 5}, 0, 30, 30, 0, {10, 10, 10, 10}},
      {"swapped", 20, -5, 0, 8, {5, 5, 5, 5}, -5, 20, 8, 0, {5, 5, 5, 5}},
      {"left equals right", 5, 5, 30, 0, {5, 5, 5, 5}, 5, 35, 30, 0, {5, 5, 5, 5}},
      {"bottom equals top", 0, 30, 7, 7, {5, 5, 5, 5}, 0, 30, 37, 7, {5, 5, 5, 5}},
      {"bad pitches", 0, 30, 30, 0, {0, -1, 10000, 9999.9}, 0, 30, 30, 0, {10, 10, 10, 9999.9}},
      {"pitches finer than the dialog's or not a number",
       0,
       30,
       30,
       0,
       {1e-12, std::numeric_limits<double>::quiet_NaN(), 0.1, 0.05},
       0,
       30,
       30,
       0,
       {10, 10, 0.1, 10}},
  };
  for (const Case& k : cases) {
    // A fresh case for each row keeps the repaired values of one row from reaching the next.
    CCase c;
    c.SetArea(k.left, k.right, k.top, k.bottom);
    c.SetGrid(k.pitch[0], k.pitch[1], k.pitch[2], k.pitch[3]);
    // The setters take the values as they are, so the repair happens in this call and has to come
    // before the getters are read.
    c.ChangeValidGrid();
    EXPECT_EQ(c.GetAreaLeft(), k.wantLeft) << k.what;
    EXPECT_EQ(c.GetAreaRight(), k.wantRight) << k.what;
    EXPECT_EQ(c.GetAreaTop(), k.wantTop) << k.what;
    EXPECT_EQ(c.GetAreaBottom(), k.wantBottom) << k.what;
    EXPECT_EQ(c.GetGridPitchX(), k.wantPitch[0]) << k.what;
    EXPECT_EQ(c.GetGridPitchY(), k.wantPitch[1]) << k.what;
    EXPECT_EQ(c.GetLabelPitchX(), k.wantPitch[2]) << k.what;
    EXPECT_EQ(c.GetLabelPitchY(), k.wantPitch[3]) << k.what;
  }
}

TEST(CaseDrawGrid, PitchOfZeroDrawsNoLinesInsteadOfLoopingForever) {
  CCase c;
  // The zero pitches apply to x, for grid and labels alike. The y pitches stay at 10 so that the
  // test also shows that one bad axis does not stop the other.
  c.SetGrid(0, 10, 0, 10);
  TestView v;
  c.DrawGrid(&v.view);
  // Only the y ticks, the frame and the y labels.
  EXPECT_EQ(v.dc.OpsOf(Kind::Line).size(), 4u + 2u);
  EXPECT_EQ(v.dc.OpsOf(Kind::Text).size(), 4u);
}

// ---- Layers ----

// Device x of the load marks (green pens) that were drawn.
std::set<int> LoadMarksAt(const CRecordingDC& dc, const std::vector<int>& candidates) {
  // A set is used because one load mark may consist of several green lines near the same x, which
  // must count once.
  std::set<int> found;
  for (const DrawOp& op : dc.OpsOf(Kind::Line)) {
    if (op.pen.color != RGB(0, 180, 0)) continue;
    // Just the start point of a line is compared, with a tolerance of one device unit for the
    // truncation. The candidates lie at least 66 units apart, so a mark cannot match two of them.
    for (int x : candidates)
      if (std::abs(op.pts[0].x - x) <= 1) found.insert(x);
  }
  return found;
}

// Builds a load of type TYPE_SYUTYU with its value fixed at 10. The three flags say in which load
// cases it counts: normal, earthquake and temporary. The object comes from new and is handed on to
// the case's load array by the callers.
CSpKaju* Load(double x, int normal, int quake, int temporary) {
  auto* k = new CSpKaju;
  k->m_type = CSpKaju::TYPE_SYUTYU;
  k->m_q1 = 10;
  k->m_x1 = x;
  k->m_bCase[0] = normal;
  k->m_bCase[1] = quake;
  k->m_bCase[2] = temporary;
  return k;
}

TEST(CaseDraw, LoadsDrawnAtEachStage) {
  // Loads at x = 5 (normal), 10 (earthquake), 15 (temporary), 20 (normal
  // and earthquake) on the planned ground y = 10.
  enum { A = 216, B = 283, C = 350, D = 416 };
  // The device positions follow from the view's scale: x = 5 gives (5 - 15) * 40/3 + 350 = 216.67,
  // cut to 216.
  const std::vector<int> xs = {A, B, C, D};
  struct Case {
    const char* what;
    // drawKaju is -1 when no load case is chosen, else the index of the flag to show. Without a
    // choice stage 0 shows all loads, while later stages follow model (1 is the temporary state)
    // and quake. Stage 4 ignores both and follows its own engine's temporary flag, so its rows set
    // model and quake against the expected result.
    int stage, drawKaju, model, quake, stage4Temporary;
    std::set<int> want;
  } cases[] = {
      {"stage 0, every load", 0, -1, 0, 0, 0, {A, B, C, D}},
      {"stage 0 with a chosen case", 0, 0, 0, 0, 0, {A, D}},
      {"stage 1 normal", 1, -1, 0, 0, 0, {A, D}},
      {"stage 1 earthquake", 1, -1, 0, 1, 0, {A, B, D}},
      {"stage 1 temporary state", 1, -1, 1, 0, 0, {C}},
      {"stage 2 chosen earthquake case", 2, 1, 0, 0, 0, {B, D}},
      {"stage 3 temporary state wins over the choice", 3, 1, 1, 0, 0, {C}},
      {"stage 4 normal", 4, -1, 1, 1, 0, {A, D}},
      {"stage 4 temporary", 4, -1, 0, 0, 1, {C}},
  };
  for (const Case& k : cases) {
    auto c = BasicCase();
    SetPoints(c->GetShape(1, 0), {{0, 10}, {30, 10}});
    CShapeArray* loads = c->GetSpArray(5);
    // The array is emptied first so that the final count of 4 stands for the loads added here
    // alone.
    loads->DeleteAll();
    loads->Add(Load(5, 1, 0, 0));
    loads->Add(Load(10, 0, 1, 0));
    loads->Add(Load(15, 0, 0, 1));
    loads->Add(Load(20, 1, 1, 0));
    c->SetGridStyle(0);
    c->SetDrawKaju(k.drawKaju);
    c->SetModel(k.model);
    c->SetQuake(k.quake);
    c->GetStg4EnginePtr()->SetKasetu(k.stage4Temporary);
    TestView v;
    c->Draw(&v.view, k.stage, 0);
    EXPECT_EQ(LoadMarksAt(v.dc, xs), k.want) << k.what;
    EXPECT_EQ(loads->GetSize(), 4) << k.what;  // the loads stay with the case
  }
}

// Device y of the ground lines y = 20 (existing) and y = 10 (planned).
constexpr int kExistingY = 183;
// By the scale of the view, y = 10 gives (15 - 10) * 40/3 + 250 = 316.67, cut to 316, and y = 20
// gives 183.33, cut to 183.
constexpr int kPlannedY = 316;

// Counts of horizontal line pieces by position and pen style. A ground line may be drawn in
// several pieces, so the tests ask whether a count is above zero, not for its exact value.
struct GroundLines {
  int solidExisting = 0, solidPlanned = 0, dashedPlanned = 0;
};

GroundLines CountGroundLines(const CRecordingDC& dc) {
  GroundLines g;
  for (const DrawOp& op : dc.OpsOf(Kind::Line)) {
    // Sloping and vertical lines are skipped, as both ground lines of these tests are level.
    if (op.pts[0].y != op.pts[1].y) continue;
    if (op.pts[0].y == kExistingY && op.pen.style == PS_SOLID) ++g.solidExisting;
    if (op.pts[0].y == kPlannedY && op.pen.style == PS_SOLID) ++g.solidPlanned;
    if (op.pts[0].y == kPlannedY && op.pen.style == PS_DASH) ++g.dashedPlanned;
  }
  return g;
}

TEST(CaseDraw, ExistingGroundAndTheDashedPlannedGround) {
  // With the highlight on, the current shape may be drawn solid, as the next test shows, which
  // would hide the dashed style expected here.
  HilightGuard hilight(0);
  struct Case {
    const char* what;
    // The existing ground appears when it is enabled and the stage is 0, or 4 with its dialog
    // closed. In those cases the planned ground turns dashed; in the others it stands alone and is
    // solid.
    int enable, stage, stage4Dialog;
    bool existing, planned, dashed;
  } cases[] = {
      {"no existing ground", 0, 0, 0, false, true, false},
      {"stage 0", 1, 0, 0, true, false, true},
      {"stage 1", 1, 1, 0, false, true, false},
      {"stage 3", 1, 3, 0, false, true, false},
      {"stage 4", 1, 4, 0, true, false, true},
      {"stage 4 with its dialog", 1, 4, 1, false, true, false},
  };
  for (const Case& k : cases) {
    auto c = BasicCase();
    SetPoints(c->GetShape(0, 0), {{0, 20}, {30, 20}});
    SetPoints(c->GetShape(1, 0), {{0, 10}, {30, 10}});
    // Grid style 1 would spoil the count: its y ticks at 10 and 20 are solid level lines at the
    // same device y as the two grounds.
    c->SetGridStyle(0);
    c->SetEnableHaraTikei(k.enable);
    c->GetStg4EnginePtr()->SetShowDlg(k.stage4Dialog);
    TestView v;
    c->Draw(&v.view, k.stage, 0);
    GroundLines g = CountGroundLines(v.dc);
    EXPECT_EQ(g.solidExisting > 0, k.existing) << k.what;
    EXPECT_EQ(g.solidPlanned > 0, k.planned) << k.what;
    EXPECT_EQ(g.dashedPlanned > 0, k.dashed) << k.what;
  }
}

TEST(CaseDraw, HighlightedPlannedGroundIsDrawnWhole) {
  HilightGuard hilight(1);
  auto c = BasicCase();
  SetPoints(c->GetShape(0, 0), {{0, 20}, {30, 20}});
  SetPoints(c->GetShape(1, 0), {{0, 10}, {30, 10}});
  c->SetGridStyle(0);
  c->SetEnableHaraTikei(1);
  // Makes the planned ground, kind 1, the current shape. At stage 0 with the existing ground
  // enabled it would otherwise be dashed, so the solid line comes from the highlight.
  c->SetCurShapeKind(1);
  TestView v;
  c->Draw(&v.view, 0, 0);
  GroundLines g = CountGroundLines(v.dc);
  EXPECT_GT(g.solidPlanned, 0);
  EXPECT_EQ(g.dashedPlanned, 0);
}

TEST(CaseDraw, SlipSurfacesByStageAndSearchMode) {
  HilightGuard hilight(0);
  struct Case {
    const char* what;
    // repeat is 1 in search mode and 0 when the slip surface is specified. Search mode hides the
    // specified surface from stage 1 on, but at stage 0 it is still drawn.
    int repeat, stage;
    bool drawn;
  } cases[] = {
      {"stage 0 in search mode", 1, 0, true},
      {"stage 1 in search mode", 1, 1, false},
      {"stage 1 specified", 0, 1, true},
      {"stage 2 specified", 0, 2, true},
      {"stage 3", 0, 3, false},
      {"stage 4", 0, 4, false},
  };
  for (const Case& k : cases) {
    auto c = BasicCase();
    SetPoints(c->GetShape(3, 0), {{5, 25}, {25, 5}});
    c->SetGridStyle(0);
    c->SetRepeatCase(k.repeat);
    TestView v;
    c->Draw(&v.view, k.stage, 0);
    bool red = false;
    // Looks for a red pen in operations of whatever kind, so the test does not depend on how the
    // surface is drawn.
    for (const DrawOp& op : v.dc.Ops()) red = red || op.pen.color == RGB(255, 0, 0);
    EXPECT_EQ(red, k.drawn) << k.what;
    // The pointer is a static member shared by all slip surfaces, so a value left behind would
    // outlast this case and reach the next one.
    EXPECT_EQ(CSpSuberi::m_pTopo, nullptr) << k.what;  // released after drawing
  }
}

TEST(CaseDraw, GridOnlyInModeOne) {
  auto c = BasicCase();
  TestView v;
  c->Draw(&v.view, 0, 0);
  EXPECT_TRUE(v.dc.OpsOf(Kind::Text).empty());
  // The recording still holds the first drawing, which has just been shown to contain no text, so
  // the eight labels (four for each axis) come from this call.
  c->Draw(&v.view, 0, 1);
  EXPECT_EQ(v.dc.OpsOf(Kind::Text).size(), 8u);
}

// ---- Temporary objects ----

TEST(CaseDraw, TemporaryPointsAreCirclesInTheirColours) {
  CCase c;
  CDPoint point(15, 15);
  CShape set;
  set.Add(0, 15);
  set.Add(CDPoint());  // no value: skipped
  set.Add(30, 0);
  // The temporary members are given the addresses of local objects, so the case may only borrow
  // them and must not delete them.
  c.m_tmpPoint = &point;
  c.m_tmpPointColor = RGB(255, 0, 0);
  c.m_tmpPointSet = &set;
  c.m_tmpPointSetColor = RGB(0, 0, 255);
  TestView v;
  c.DrawTemporary(&v.view);
  auto ellipses = v.dc.OpsOf(Kind::Ellipse);
  ASSERT_EQ(ellipses.size(), 3u);
  // The point (15, 15) is at (350, 250), so the single point has a radius of 4. The points of the
  // set have a radius of 3 and a thinner pen, which lets the single point stand out.
  EXPECT_EQ(ellipses[0].pts[0], CPoint(346, 246));
  EXPECT_EQ(ellipses[0].pts[1], CPoint(354, 254));
  EXPECT_EQ(ellipses[0].pen, (LOGPEN{PS_SOLID, 2, RGB(255, 0, 0)}));
  EXPECT_EQ(ellipses[0].brush.color, RGB(255, 0, 0));
  EXPECT_EQ(ellipses[1].pts[0], CPoint(147, 247));  // (0, 15) at (150, 250)
  EXPECT_EQ(ellipses[1].pts[1], CPoint(153, 253));
  EXPECT_EQ(ellipses[1].pen, (LOGPEN{PS_SOLID, 1, RGB(0, 0, 255)}));
  EXPECT_EQ(ellipses[2].pts[0], CPoint(547, 447));  // (30, 0) at (550, 450)
  EXPECT_EQ(v.dc.GetCurrentPen(), CDC::GetStockObject(BLACK_PEN));
  EXPECT_EQ(v.dc.GetCurrentBrush(), CDC::GetStockObject(WHITE_BRUSH));

  // An invalid point draws nothing.
  CDPoint none;
  c.m_tmpPoint = &none;
  // The set has to go as well, since its two valid points would still be drawn and hide the result
  // for the invalid one.
  c.m_tmpPointSet = nullptr;
  v.dc.Clear();
  c.DrawTemporary(&v.view);
  EXPECT_TRUE(v.dc.Ops().empty());
}

TEST(CaseDraw, TemporaryShapesTakeTheirPens) {
  CCase c;
  CShape shape;
  shape.Add(0, 0);
  shape.Add(30, 30);
  c.m_tmpShape = &shape;
  TestView v;
  c.DrawTemporary(&v.view);
  ASSERT_FALSE(v.dc.OpsOf(Kind::Line).empty());
  // The shape's pen must be deselected again, so that the caller's pen is current when
  // DrawTemporary returns.
  EXPECT_EQ(v.dc.GetCurrentPen(), CDC::GetStockObject(BLACK_PEN));
}

// ---- Slice information ----

TEST(CaseDrawSliceInfo, SurfaceChosenPerStage) {
  auto c = BasicCase();
  CSpSuberi* surface = nullptr;
  auto choose = [&](int stage) {
    // Starts from a pointer that is not null and is never dereferenced. A null result then proves
    // that the function has written it, instead of leaving the old value.
    surface = reinterpret_cast<CSpSuberi*>(1);
    return SliceInfoSurface(c.get(), stage, surface);
  };

  // Specified slip surfaces: the case's own at stages 0-2 and beyond 4.
  c->SetRepeatCase(0);
  for (int stage : {0, 1, 2, 5, -1}) {
    // A true result with a null surface means that slices are to be shown for the case's own
    // specified surface, not that nothing was found.
    EXPECT_TRUE(choose(stage)) << stage;
    EXPECT_EQ(surface, nullptr) << stage;
  }
  EXPECT_FALSE(choose(4));
  EXPECT_FALSE(choose(3));  // neither representative nor stage-3 surfaces

  // Search mode: nothing at stage 0; the registered arcs, then the
  // representative surface at stages 1 and 2.
  c->SetRepeatCase(1);
  EXPECT_FALSE(choose(0));
  EXPECT_FALSE(choose(1));
  CSpSuberi* arcC = Slip({{0, 10}, {10, 0}});
  CSpSuberi* arcB = Slip({{0, 12}, {12, 0}});
  // Group C (index 2) is registered before group B (index 1). When B is added it must win, which
  // shows that the lowest registered index is taken and not the first one registered.
  c->GetStg1EnginePtr()->SetEnkoABC(2, arcC, true);
  EXPECT_TRUE(choose(1));
  EXPECT_EQ(surface, arcC);
  c->GetStg1EnginePtr()->SetEnkoABC(1, arcB, true);
  EXPECT_TRUE(choose(2));
  EXPECT_EQ(surface, arcB);
  CSpSuberi* rep = Slip({{0, 14}, {14, 0}});
  // The arcs B and C stay registered, so this shows that the representative surface goes before
  // them.
  c->SetSuberiRep(rep);
  EXPECT_TRUE(choose(1));
  EXPECT_EQ(surface, rep);

  // Stage 3: the representative surface, else the first stage-3 surface.
  EXPECT_TRUE(choose(3));
  EXPECT_EQ(surface, rep);
  c->SetSuberiRep(nullptr);
  // The registered arcs are still there, but stage 3 does not fall back on them.
  EXPECT_FALSE(choose(3));
  CSpSuberi* st3 = Slip({{0, 9}, {9, 0}});
  // The slots before index 4 are empty, so the search has to step over them to find this surface.
  c->SetSuberiST3(4, st3);
  EXPECT_TRUE(choose(3));
  EXPECT_EQ(surface, st3);
  // Stage 4 gives nothing even with registered arcs and a stage-3 surface present.
  EXPECT_FALSE(choose(4));
}

TEST(CaseDrawSliceInfo, SlicesAreDrawnOnlyWhenSomethingIsShown) {
  // Message boxes raised while slicing are recorded here instead of being shown, so the test can
  // check that there were none.
  plat::ScopedHeadlessUi ui;
  slope_test::Section section;
  section.slip = {{4, 10}, {16, 4}};
  slope_test::SlopeCase c(section);
  SHOWINFO info;
  TestView v;
  c->DrawSliceInfo(&v.view, 0, &info);  // nothing asked for
  EXPECT_TRUE(v.dc.Ops().empty());
  info.Show = 1;
  info.Number = 1;
  c->DrawSliceInfo(&v.view, 4, &info);  // stage 4 shows none
  EXPECT_TRUE(v.dc.Ops().empty());
  c->DrawSliceInfo(&v.view, 0, &info);
  // Two slices, split at the crest vertex (10, 10): three edges, two numbers.
  EXPECT_EQ(Texts(v.dc), (std::vector<CString>{"1", "2"}));
  EXPECT_EQ(v.dc.OpsOf(Kind::Line).size(), 3u);
  EXPECT_TRUE(ui->Shown().empty());

  // A case without a section draws nothing.
  auto empty = BasicCase();
  // With specified surfaces, SliceInfoSurface returns true at stage 0, so drawing goes on to the
  // slicing and finds no section there. In search mode it would stop earlier and this path would
  // go untested.
  empty->SetRepeatCase(0);
  TestView w;
  empty->DrawSliceInfo(&w.view, 0, &info);
  EXPECT_TRUE(w.dc.Ops().empty());
}

// ---- Soil-constant table ----

// A case whose planned ground holds the given strata.
std::unique_ptr<CCase> CaseWithStrata(const std::vector<CTisoProp>& props) {
  auto c = BasicCase();
  SetPoints(c->GetShape(1, 0), {{0, 10}, {30, 10}});
  // The array and its polygons come from new and are handed to the ground line; this helper does
  // not delete them.
  auto* polygons = new CShapeArray;
  for (const CTisoProp& p : props) {
    auto* poly = new CSpTisoPoly;
    // The polygons get soil constants but no vertices, as the table needs the constants alone.
    poly->m_prop = p;
    polygons->Add(poly);
  }
  static_cast<CSpTikei*>(c->GetShape(1, 0))->SetPolyArray(polygons);
  return c;
}

// Angles are in degrees, cc in kN/m2 and tau in N/mm2, as in the unit row of the table. NO_VALUE
// for a constant leaves its cell blank.
CTisoProp Prop(const char* name, COLORREF color, double gt, double gsat, double phi, double cc, double tau) {
  CTisoProp p;
  p.m_name = name;
  p.m_color = color;
  p.m_gammaT = gt;
  p.m_gammaSat = gsat;
  p.m_phi = phi;
  p.m_c = cc;
  p.m_tauP = tau;
  return p;
}

// The 10-point font of the table is 13 high and 7 wide per byte: cw 7,
// ch 13, kw 14. Names of up to 14 bytes: x0 20, x1 41, c2 41 + 8 * 14 = 153,
// c3..c7 209, 265, 321, 377, 433. Rows: header 6, units 19, first row 38,
// second 54, bottom 38 + 2 * 16 - 1 = 69.
TEST(CaseDrawTable, GeometryFromTheFontMetrics) {
  // This class-wide setting gives the angle column one decimal here, so 35.06 prints as 35.1. It
  // is set back right after the drawing and before the first ASSERT, which could otherwise leave
  // the test with the setting still changed.
  CUnitFilter::SetValidFAI(1);
  auto c = CaseWithStrata({Prop("盛土", RGB(255, 0, 0), 18.456, NO_VALUE, 30, 12.347, 0.1234),
                           Prop("砂質土ABCDEFGH", RGB(0, 128, 0), 19, 20, 35.06, 0, 0.1)});
  c->SetSlopeUp(1);  // rising to the right: the table stays at the left
  TestView v;
  c->DrawDosituPropTable(&v.view);
  CUnitFilter::SetValidFAI(4);

  auto rects = v.dc.OpsOf(Kind::Rectangle);
  ASSERT_EQ(rects.size(), 1u);
  // The white background reaches 3 beyond the table on each side: 20 - 3 = 17 and 6 - 3 = 3, then
  // 433 + 3 = 436 and 69 + 3 = 72.
  EXPECT_EQ(rects[0].pts[0], CPoint(17, 3));
  EXPECT_EQ(rects[0].pts[1], CPoint(436, 72));
  EXPECT_EQ(rects[0].pen.color, RGB(255, 255, 255));

  auto texts = v.dc.OpsOf(Kind::Text);
  // Finds the nth operation with the given text, counting from 0. The counter goes down on
  // matching texts alone, because && skips the right side otherwise. The result points into texts
  // and is valid while that vector lives.
  auto find = [&](const char* text, int nth = 0) -> const DrawOp* {
    for (const DrawOp& t : texts)
      if (t.text == CString(text) && nth-- == 0) return &t;
    return nullptr;
  };
  const DrawOp* mark = find("■");
  ASSERT_NE(mark, nullptr);
  // The colour mark sits 5 right of the table's left edge and 1 below the top of its row: 20 + 5 =
  // 25 and 38 + 1 = 39.
  EXPECT_EQ(mark->pts[0], CPoint(25, 39));
  EXPECT_EQ(mark->color, RGB(255, 0, 0));
  EXPECT_EQ(mark->textAlign, static_cast<UINT>(TA_LEFT | TA_TOP));
  const DrawOp* mark2 = find("■", 1);
  ASSERT_NE(mark2, nullptr);
  EXPECT_EQ(mark2->pts[0], CPoint(25, 55));
  EXPECT_EQ(mark2->color, RGB(0, 128, 0));
  const DrawOp* name = find("砂質土ABCDEFGH");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->pts[0], CPoint(41, 55));
  EXPECT_EQ(name->color, RGB(0, 0, 0));

  // Headers centred over their columns 2 below their lines; values
  // right-aligned 2 left of each column end, rounded by their codes.
  struct Text {
    // Examples: the γt column runs from 153 to 209, so its centre is 181 and its values end at
    // 207. The name column runs from 20 to 153, whose centre 86.5 is cut to 86.
    const char* text;
    CPoint at;
    UINT align;
  } placed[] = {{"γt", {181, 8}, TA_CENTER},        {"γsat", {237, 8}, TA_CENTER},
                {"φ", {293, 8}, TA_CENTER},         {"C", {349, 8}, TA_CENTER},
                {"τp", {405, 8}, TA_CENTER},        {"(°)", {293, 21}, TA_CENTER},
                {"(N/mm2)", {405, 21}, TA_CENTER},  {"(kN/m2)", {349, 21}, TA_CENTER},
                {"地層名", {86, 21}, TA_CENTER},    {"18.46", {207, 38}, TA_RIGHT},
                {"30.0", {319, 38}, TA_RIGHT},      {"12.35", {375, 38}, TA_RIGHT},
                {"0.123", {431, 38}, TA_RIGHT},     {"19.00", {207, 54}, TA_RIGHT},
                {"20.00", {263, 54}, TA_RIGHT},     {"35.1", {319, 54}, TA_RIGHT},
                {"0.00", {375, 54}, TA_RIGHT},      {"0.100", {431, 54}, TA_RIGHT}};
  for (const Text& want : placed) {
    // This takes the first match, so a text listed above should occur once in the table; a
    // repeated one could be found in the wrong cell.
    const DrawOp* t = find(want.text);
    ASSERT_NE(t, nullptr) << want.text;
    EXPECT_EQ(t->pts[0], want.at) << want.text;
    EXPECT_EQ(t->textAlign, want.align | TA_TOP) << want.text;
  }
  // γsat without a value prints an empty text in its place.
  const DrawOp* empty = find("");
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->pts[0], CPoint(263, 38));

  std::vector<std::pair<CPoint, CPoint>> lines;
  for (const DrawOp& l : v.dc.OpsOf(Kind::Line)) {
    lines.emplace_back(l.pts[0], l.pts[1]);
    EXPECT_EQ(l.pen.color, RGB(0, 0, 0));
  }
  std::vector<std::pair<CPoint, CPoint>> want = {
      {{20, 37}, {433, 37}}, {{20, 53}, {433, 53}}, {{20, 6}, {433, 6}},   {{20, 69}, {433, 69}},
      {{20, 6}, {20, 69}},   {{153, 6}, {153, 69}}, {{209, 6}, {209, 69}}, {{265, 6}, {265, 69}},
      {{321, 6}, {321, 69}}, {{377, 6}, {377, 69}}, {{433, 6}, {433, 69}}};
  // The comparison includes the order: a line above each stratum row (38 - 1 = 37 and 54 - 1 =
  // 53), then the top and bottom lines, then the seven verticals from left to right.
  EXPECT_EQ(lines, want);

  EXPECT_EQ(v.dc.GetTextAlign(), static_cast<UINT>(TA_LEFT | TA_TOP));
  EXPECT_EQ(v.dc.GetTextColor(), RGB(0, 0, 0));
  EXPECT_EQ(v.dc.GetCurrentPen(), CDC::GetStockObject(BLACK_PEN));
  EXPECT_EQ(v.dc.GetCurrentFont(), CDC::GetStockObject(SYSTEM_FONT));
}

TEST(CaseDrawTable, ShortNamesTakeTenBytesAndAFallingSlopeMovesTheTableRight) {
  auto c = CaseWithStrata({Prop("粘土", RGB(1, 2, 3), 18, 19, 30, 10, 0.1)});
  // Names of at most 10 bytes: c2 = 41 + (5 + 1) * 14 = 125, c7 = 125 + 280 = 405.
  c->SetSlopeUp(1);
  TestView v;
  c->DrawDosituPropTable(&v.view);
  auto lines = v.dc.OpsOf(Kind::Line);
  // One line above the single stratum row, the top and bottom lines, and seven verticals.
  ASSERT_EQ(lines.size(), 1u + 2u + 7u);
  EXPECT_EQ(lines[0].pts[1].x, 405);
  EXPECT_EQ(lines[4].pts[0].x, 125);  // after the first vertical at x0

  // Falling to the right: c7 moves to 20 left of the wider of the surface
  // and the window's client area.
  c->SetSlopeUp(2);
  v.dc.Clear();
  c->DrawDosituPropTable(&v.view);  // 700 wide surface: shift 680 - 405
  EXPECT_EQ(v.dc.OpsOf(Kind::Rectangle)[0].pts[0], CPoint(17 + 275, 3));
  // The right end is the surface width less the margin, 700 - 20 = 680. The whole table moves by
  // the same 275, so its width is unchanged.
  EXPECT_EQ(v.dc.OpsOf(Kind::Line)[0].pts[1].x, 680);
  CWnd window;
  window.SetClientSize(900, 400);
  // The client width of 900 now exceeds the surface's 700, so the right end becomes 900 - 20 = 880
  // and the shift 880 - 405 = 475.
  v.view.m_pWnd = &window;
  // Index 0 below must mean the new drawing, so the earlier record is cleared first.
  v.dc.Clear();
  c->DrawDosituPropTable(&v.view);
  EXPECT_EQ(v.dc.OpsOf(Kind::Line)[0].pts[0].x, 20 + 475);
  EXPECT_EQ(v.dc.OpsOf(Kind::Line)[0].pts[1].x, 880);
}

TEST(CaseDrawTable, NothingWithoutStrata) {
  auto c = BasicCase();
  TestView v;
  c->DrawDosituPropTable(&v.view);
  // Without strata even the white background is left out, so the section beneath stays visible.
  EXPECT_TRUE(v.dc.Ops().empty());
}

}  // namespace
