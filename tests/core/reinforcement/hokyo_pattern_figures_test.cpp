// The figures of a pattern: the Tpa graph of the reinforced slope of
// reinforced_slope_fixture.h on the recording device context, the member
// heads of the facing ranges (CHanSpanArray), the closing of an element's
// outline, the anchoring offsets of the frames and what the bearing
// elements do while the facing check is not in the program.
#include <gtest/gtest.h>

#include <cmath>

#include "core/case/draw_figure_object.h"
#include "core/geometry/polylines.h"
#include "core/reinforcement/han_span_array.h"
#include "facing/check/han_jouken.h"
#include "platform/core/recording_dc.h"
#include "platform/core/ui.h"
#include "tests/core/reinforcement/reinforced_slope_fixture.h"
#include "tests/support/view_fixture.h"

using reinforced::ReinforcedSlope;

namespace {

std::vector<DrawOp> OpsIn(const CRecordingDC& dc, DrawOp::Kind kind, COLORREF pen) {
  std::vector<DrawOp> out;
  for (const DrawOp& op : dc.OpsOf(kind))
    if (op.pen.color == pen) out.push_back(op);
  return out;
}

CDrawFigureObject Figure(CDC* dc) {
  CDrawFigureObject fig;
  fig.SetObjectDC(dc, nullptr);
  fig.m_rect = CRect(0, 0, 600, 400);
  return fig;
}

// A frame result whose element starts 0.3 along the face from its anchor.
class FrameResult : public CHanResult {
 public:
  void GetDrawL(double* a, double* b) override {
    *a = 0.3;
    *b = 2.0;
  }
  // A frame 300 mm thick and wide, one cross member.
  double GetAtusa() const override { return 300.0; }
  void GetDrawSpan(long* count, double* span, double* w1, double* w2) override {
    *count = 1;
    *span = 2.0;
    *w1 = *w2 = 0.3;
  }
};

}  // namespace

TEST(TpaGraph, RangeFromTheLargestForce) {
  // The largest of T1pa, T2pa and Tsa over the usable rows: Tsa = 166.2
  // (T2pa at most 56.155): X 0 to 200 by 50; rows 1 to 3.
  ReinforcedSlope s;
  CHokyoPattern& p = *s.p;
  CCase* c = s.get();
  EXPECT_NEAR(p.GetMaxTp(c, 0, 0), 166.2, 1e-9);
  CRecordingDC dc;
  CDrawFigureObject fig = Figure(&dc);
  p.SetTpaGraphArea(&fig, c, 0, 0);
  EXPECT_EQ(fig.m_range.StartX(), 0);
  EXPECT_EQ(fig.m_range.EndX(), 200);
  EXPECT_EQ(fig.m_range.PitchX(), 50);
  EXPECT_EQ(fig.m_range.StartY(), 1);
  EXPECT_EQ(fig.m_range.EndY(), 3);
  EXPECT_EQ(fig.m_range.PitchY(), 1);
  EXPECT_EQ(fig.m_dMainPitch, fig.GetStandardMemoriSize(400));
  EXPECT_EQ(fig.m_dSubPitch, fig.m_dMainPitch / 5);
  EXPECT_EQ(fig.m_subGridColor, RGB(255, 255, 255));

  // Tsa of exactly 500 (σsa 1000, As 5 cm2) keeps the pitch of 50; 500.1
  // rounds up to 600 by 100.
  KikakuPac* pack = p.GetKikakuPacPtr(0);
  pack->Kei.m_dAsFushoku = 5.0;
  struct Case {
    double sigma, end, pitch;
  };
  for (const Case& k : {Case{1000, 500, 50}, Case{1000.2, 600, 100}}) {
    pack->Zai.m_dSigmaSa[0] = k.sigma;
    p.SetTpaGraphArea(&fig, c, 0, 0);
    EXPECT_EQ(fig.m_range.EndX(), k.end) << k.sigma;
    EXPECT_EQ(fig.m_range.PitchX(), k.pitch) << k.sigma;
  }
  // With μ 0.7 the first kind counts: T1pa of row 1 = 10.210 × 2.5 / 0.3 =
  // 85.083 (Tsa made small); not under a pull-out rule that leaves it out.
  pack->Kei.m_dAsFushoku = 0.1;
  pack->Zai.m_dSigmaSa[0] = 400;
  for (int i = 0; i < 3; ++i) p.GetHokyozaiPtr(i)->SetMyu(0.7);
  EXPECT_NEAR(p.GetMaxTp(c, 0, 0), 85.083, 1e-9);
  c->GetStg2EnginePtr()->SetHikinukiType(1);
  EXPECT_NEAR(p.GetMaxTp(c, 0, 0), 56.155, 1e-9);
  // Rows not usable are left out; none left: no value, an axis to 0.
  p.SetUseFlag(0, nullptr);
  EXPECT_EQ(p.GetMaxTp(c, 0, 0), NO_VALUE);
  p.SetTpaGraphArea(&fig, c, 0, 0);
  EXPECT_EQ(fig.m_range.EndX(), 0);
}

TEST(TpaGraph, LinesBetweenRowsAndTpaAsSquares) {
  ReinforcedSlope s;
  CHokyoPattern& p = *s.p;
  CCase* c = s.get();
  CRecordingDC dc;
  CDrawFigureObject fig = Figure(&dc);
  p.SetTpaGraphArea(&fig, c, 0, 0);
  p.DrawTpaGraph(&fig, c, 0, 0, 0);
  // T1pa has no value (μ = 1): its legend only. T2pa and Tsa: the legend's
  // line and dot, two lines between the three rows, three dots.
  const COLORREF t1 = RGB(200, 0, 250), t2 = RGB(0, 0, 250), tsa = RGB(0, 180, 0), tpa = RGB(250, 0, 0);
  EXPECT_EQ(OpsIn(dc, DrawOp::Kind::Line, t1).size(), 1u);
  EXPECT_EQ(OpsIn(dc, DrawOp::Kind::Ellipse, t1).size(), 1u);
  EXPECT_EQ(OpsIn(dc, DrawOp::Kind::Line, t2).size(), 3u);
  EXPECT_EQ(OpsIn(dc, DrawOp::Kind::Ellipse, t2).size(), 4u);
  EXPECT_EQ(OpsIn(dc, DrawOp::Kind::Line, tsa).size(), 3u);
  EXPECT_EQ(OpsIn(dc, DrawOp::Kind::Ellipse, tsa).size(), 4u);
  // Tpa: the legend's square and one hollow square per row, no line; then
  // the box round the legend, still in its pen.
  const auto squares = OpsIn(dc, DrawOp::Kind::Rectangle, tpa);
  ASSERT_EQ(squares.size(), 5u);
  EXPECT_EQ(squares[4].pts[0], CPoint(fig.dpX(91), fig.dpY(37)));
  EXPECT_EQ(squares[1].brush.style, BS_HOLLOW);
  EXPECT_TRUE(OpsIn(dc, DrawOp::Kind::Line, tpa).empty());
  // The Tpa of row 2 (45.945) at y = 2: the centre of its square.
  const CPoint centre = fig.wpXY(45.945, 2);
  EXPECT_EQ(squares[2].pts[0].x, centre.x - 5);
  EXPECT_EQ(squares[2].pts[0].y, centre.y - 5);
  bool title = false;
  for (const DrawOp& op : dc.OpsOf(DrawOp::Kind::Text)) {
    if (op.text == CString("許容補強材力 Tpa (kN/本)")) {
      title = true;
      EXPECT_EQ(op.font.faceName, CString("ＭＳ 明朝"));
    }
  }
  EXPECT_TRUE(title);

  // One row: the Y axis runs 0 to 2 and its values are single dots at 1.
  p.DeleteHk(2, c);
  p.DeleteHk(1, c);
  dc.Clear();
  p.SetTpaGraphArea(&fig, c, 0, 0);
  EXPECT_EQ(fig.m_range.StartY(), 0);
  EXPECT_EQ(fig.m_range.EndY(), 2);
  p.DrawTpaGraph(&fig, c, 0, 0, 0);
  EXPECT_EQ(OpsIn(dc, DrawOp::Kind::Line, t2).size(), 1u);  // the legend
  EXPECT_EQ(OpsIn(dc, DrawOp::Kind::Ellipse, t2).size(), 2u);
}

TEST(TpaGraph, NoLineToARowWithoutForce) {
  // The middle row switched off has no T2pa: no line to or from it, no dot.
  ReinforcedSlope s;
  s.p->GetHokyozaiPtr(1)->SetUse2(0);
  CRecordingDC dc;
  CDrawFigureObject fig = Figure(&dc);
  s.p->SetTpaGraphArea(&fig, s.get(), 0, 0);
  s.p->DrawTpaGraph(&fig, s.get(), 0, 0, 0);
  EXPECT_EQ(OpsIn(dc, DrawOp::Kind::Line, RGB(0, 0, 250)).size(), 1u);
  EXPECT_EQ(OpsIn(dc, DrawOp::Kind::Ellipse, RGB(0, 0, 250)).size(), 3u);
}

TEST(HanSpanArray, HeadsOfTheRangesInOrder) {
  CHanSpanArray a;
  EXPECT_EQ(a.AddItem(1, 0, 3.0), 0);
  a.AddDescending(1, 1, 4.0);  // rises within range 1: left out
  EXPECT_EQ(a.GetSize(), 1);
  a.AddDescending(1, 1, 2.0);
  a.AddDescending(0, 2, 5.0);
  EXPECT_EQ(a.GetSize(), 3);
  EXPECT_TRUE(a.Sort());
  EXPECT_EQ(a.GetAt(0)->m_nHokyo, 2);
  EXPECT_EQ(a.GetAt(1)->m_nHokyo, 1);
  EXPECT_EQ(a.GetAt(2)->m_nHokyo, 0);
  EXPECT_FALSE(a.Sort());
  EXPECT_EQ(a.FindNth(1, 2)->m_nHokyo, 0);
  EXPECT_EQ(a.FindNth(1, 3), nullptr);
  EXPECT_EQ(a.FindNth(4, 1), nullptr);

  // Two equal items and a smaller one after them: not stable.
  CHanSpanArray b;
  b.AddItem(2, 10, 1.0);
  b.AddItem(2, 11, 1.0);
  b.AddItem(1, 12, 0.5);
  EXPECT_TRUE(b.Sort());
  EXPECT_EQ(b.GetAt(0)->m_nHokyo, 12);
  EXPECT_EQ(b.GetAt(1)->m_nHokyo, 11);
  EXPECT_EQ(b.GetAt(2)->m_nHokyo, 10);
  b.DeleteAll();
  b.AddItem(2, 10, 1.0);
  b.AddItem(2, 11, 1.0);
  EXPECT_FALSE(b.Sort());
  EXPECT_EQ(b.GetAt(0)->m_nHokyo, 10);
}

TEST(HanryokuPoly, OuterThenInnerReversedAndClosed) {
  CShape outer, inner;
  outer.Add(0, 0);
  outer.Add(1, 0);
  outer.Add(2, 0);
  inner.Add(0, 1);
  inner.Add(2, 1);
  auto points = [](const PolyLine2D& p) {
    std::vector<std::pair<double, double>> v;
    for (const Point2D* q : p) v.emplace_back(q->x, q->y);
    return v;
  };
  PolyLine2D out;
  CHokyoPattern::GetHanryokuPoly(out, &outer, &inner);
  EXPECT_EQ(points(out), (std::vector<std::pair<double, double>>{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {0, 1}, {0, 0}}));
  // A point within 1e-9 of the one before is not repeated.
  inner.GetAt(1)->y = 1e-10;
  inner.GetAt(1)->x = 2;
  CHokyoPattern::GetHanryokuPoly(out, &outer, &inner);
  EXPECT_EQ(out.GetSize(), 5);
  // One shape only: its last point repeated; none: nothing.
  CHokyoPattern::GetHanryokuPoly(out, &outer, nullptr);
  EXPECT_EQ(points(out), (std::vector<std::pair<double, double>>{{0, 0}, {1, 0}, {2, 0}, {2, 0}}));
  CShape empty;
  CHokyoPattern::GetHanryokuPoly(out, &empty, nullptr);
  EXPECT_EQ(out.GetSize(), 0);
}

TEST(BearingElements, FramesAnchoredOnTheNthHead) {
  plat::ScopedHeadlessUi ui;
  ReinforcedSlope s;
  CHokyoPattern& p = *s.p;
  CCase* c = s.get();
  CHokyoArea* a = c->GetStg2EnginePtr()->GetAreaPtrFromID(0);
  a->UpperPt = CDPoint(10, 10);
  a->LowerPt = CDPoint(20, 0);
  a->LineType = CHokyoArea::LINE_STRAIGHT;
  for (double& v : a->StartValue) v = 0;
  p.SetCasePtr(c);
  CHanJouken frame;
  frame.m_nKindHan = 0;
  CHanResultArray* set = p.GetHanResultArray(0);
  set->m_pJouken = &frame;
  // Range 0 anchored on its second head, 4.243 from the upper end: the
  // offset is 4.2426 - 0.3. Range 1 asks for a fifth head it does not have.
  auto* r0 = new FrameResult;
  r0->m_nReserve = 2;
  auto* r1 = new FrameResult;
  r1->m_nReserve = 5;
  r1->m_dDrawShift = 7.0;
  set->Add(r0);
  set->Add(r1);
  p.DrawHanryokuPosOld();
  EXPECT_NEAR(r0->m_dDrawShift, 3 * std::sqrt(2.0) - 0.3, 1e-9);
  EXPECT_EQ(r1->m_dDrawShift, 7.0);
  // Sprayed conditions are not anchored on heads.
  frame.m_nKindHan = 12;
  ASSERT_TRUE(frame.IsFuki());
  r0->m_dDrawShift = 1.0;
  p.DrawHanryokuPosOld();
  EXPECT_EQ(r0->m_dDrawShift, 1.0);
  // Without the case link nothing happens.
  frame.m_nKindHan = 0;
  p.SetCasePtr(nullptr);
  p.DrawHanryokuPosOld();
  EXPECT_EQ(r0->m_dDrawShift, 1.0);
  EXPECT_TRUE(ui->Shown().empty());

  // The elements of the governing set (set 0, the only one with ranges): the
  // frame of range 0 along its face, 0.3 m thick, with its cross members.
  CRecordingDC dc;
  ViewInf view = testutil::MakeTestView(&dc, 0, 12, 20, -8, 400, 400);
  p.DrawHanryoku(&view, c, false);
  EXPECT_FALSE(dc.Ops().empty());
  EXPECT_TRUE(ui->Shown().empty());
  PolyLineArray2D outlines, arcs;
  p.GetHanryokuLines(c, outlines, arcs);
  EXPECT_GT(outlines.GetSize(), 0);
  EXPECT_EQ(arcs.GetSize(), 0);
  CShape anchors;
  p.GetHanryokuTextPos(c, &anchors);
  ASSERT_EQ(anchors.GetSize(), 10);
  set->RemoveAll(true);
  set->m_pJouken = nullptr;
  // No facing results: quiet.
  ui->ClearShown();
  p.DrawHanryoku(&view, c, false);
  EXPECT_TRUE(ui->Shown().empty());
}
