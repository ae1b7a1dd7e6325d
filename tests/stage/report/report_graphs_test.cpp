// The C-tanφ relation graph (plot area, tick steps, labels, the relation
// line and the adopted point) on the recording context, and the slice sums
// grouped by strength.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/recording_dc.h"
#include "stage/report/cfai_graph.h"
#include "tests/stage/report/report_case.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

namespace {
using namespace report_test;

std::vector<CString> Texts(const CRecordingDC& dc) {
  std::vector<CString> out;
  for (const DrawOp& op : dc.OpsOf(DrawOp::Kind::Text)) out.push_back(op.text);
  return out;
}

bool HasLine(const CRecordingDC& dc, CPoint a, CPoint b, int style) {
  for (const DrawOp& op : dc.OpsOf(DrawOp::Kind::Line))
    if (op.pts.size() == 2 && op.pts[0] == a && op.pts[1] == b && op.pen.style == style) return true;
  return false;
}

TEST(CFaiGraph, TickSteps) {
  struct Case {
    double fifth;
    bool tan;
    double step;
  } cases[] = {
      {6.6, false, 5},     // C max 33
      {0.132, true, 0.1},  // tanφ max 0.66
      {2.0, false, 1.0},   // exactly a table value keeps 1.0
      {0.01, false, 1.0},  // at or below 0.01 too
      {500, false, 500},   // C: 500 or more gives 500
      {500, true, 1.0},    // tanφ: only above 500
      {501, true, 500},
      {0.3, false, 0.2},
  };
  for (const Case& c : cases) EXPECT_EQ(CCFaiRelationGraph::TickStep(c.fifth, c.tan), c.step) << c.fifth;
}

// C0 = 30, tanφ0 = 0.6, adopted C = 20, tanφ = 0.2 in (0, 0, 1000, 800):
// plot area left = 500 - 250 = 250, top = 400 - 360 = 40, then the centre
// x is 625 and y 420: right = 625 + 350 = 975, bottom = 420 + 240 = 660;
// W = 725, H = 620. C max = 1.1 · 30 = 33, tanφ max = 0.66.
// Relation line: (250, 660 - int(620 · 30/33 = 563.6)) = (250, 97) to
// (250 + int(725 · 0.6/0.66 = 659.1), 660) = (909, 660).
// Adopted point: x = 250 + int(725 · 0.2/0.66 = 219.7) = 469,
// y = 660 - int(620 · 20/33 = 375.8) = 285.
TEST(CFaiGraph, PaintByHand) {
  CRecordingDC dc;
  CCFaiRelationGraph g;
  g.m_dC0 = 30;
  g.m_dTanFai0 = 0.6;
  g.m_dC = 20;
  g.m_dTanFai = 0.2;
  g.SetClientArea(&dc, CRect(0, 0, 1000, 800));
  EXPECT_EQ(g.m_rcPlot, CRect(250, 40, 975, 660));
  EXPECT_EQ(g.m_dTextSign, 1.0);
  EXPECT_EQ(g.m_nFontHeight, 12);
  g.Paint();
  EXPECT_TRUE(HasLine(dc, CPoint(250, 97), CPoint(909, 660), PS_SOLID));
  EXPECT_TRUE(HasLine(dc, CPoint(250, 285), CPoint(469, 285), PS_DOT));
  EXPECT_TRUE(HasLine(dc, CPoint(469, 285), CPoint(469, 660), PS_DOT));
  // C labels 0.0 … 30.0 by 5, tanφ labels 0.00 … 0.60 by 0.1.
  const std::vector<CString> texts = Texts(dc);
  std::vector<CString> expected = {"C(kN/㎡)", "0.0", "5.0", "10.0", "15.0", "20.0", "25.0", "30.0",
                                   "tanφ", "0.00", "0.10", "0.20", "0.30", "0.40", "0.50", "0.60"};
  EXPECT_EQ(texts, expected);
  // Ticks: none at 0. The 5.0 tick: y = 660 - int(620 · 5/33 = 93.9) = 567,
  // from the left side 3 (F/4) outwards.
  EXPECT_TRUE(HasLine(dc, CPoint(250, 567), CPoint(247, 567), PS_SOLID));
  EXPECT_FALSE(HasLine(dc, CPoint(250, 660), CPoint(247, 660), PS_SOLID));
  // The text alignment is put back.
  EXPECT_EQ(dc.GetTextAlign(), 0u);
}

// In any mapping mode but MM_TEXT the offsets turn round, the font is 200
// high and the tanφ texts run at escapement -900.
TEST(CFaiGraph, PrinterMapping) {
  CRecordingDC dc;
  dc.SetMapMode(MM_TWIPS);
  CCFaiRelationGraph g;
  g.m_dC0 = 30;
  g.m_dTanFai0 = 0.6;
  g.m_dC = 20;
  g.m_dTanFai = 0.2;
  g.SetClientArea(&dc, CRect(0, 0, 10000, 8000));
  EXPECT_EQ(g.m_dTextSign, -1.0);
  EXPECT_EQ(g.m_nFontHeight, 200);
  g.Paint();
  bool tanRotated = false;
  for (const DrawOp& op : dc.OpsOf(DrawOp::Kind::Text))
    if (op.text == CString("tanφ")) tanRotated = op.font.escapement == -900 && op.font.height == 200;
  EXPECT_TRUE(tanRotated);
}

// A missing value, or both values of a pair 0 (an axis maximum of 0 that
// the scale would divide by), draw nothing.
TEST(CFaiGraph, NothingWithoutValuesOrScale) {
  struct Case {
    double c0, t0, c, t;
  } cases[] = {{NO_VALUE, 0.6, 20, 0.2}, {30, 0.6, 20, NO_VALUE}, {0, 0.6, 0, 0.2}, {30, 0, 20, 0}};
  for (const Case& k : cases) {
    CRecordingDC dc;
    CCFaiRelationGraph g;
    g.m_dC0 = k.c0;
    g.m_dTanFai0 = k.t0;
    g.m_dC = k.c;
    g.m_dTanFai = k.t;
    g.SetClientArea(&dc, CRect(0, 0, 1000, 800));
    g.Paint();
    EXPECT_TRUE(dc.Ops().empty()) << k.c0 << " " << k.t0;
  }
}

// Three slices keyed (C 10, φ 30), (10, 25), (10, 30) give two groups:
// (10, 30) with the sums of the first and the third, then (10, 25).
TEST(StrengthGroups, SumsByKey) {
  ReportJob r(Straight());
  CSliceList list;
  const double keys[3][2] = {{10, 30}, {10, 25}, {10, 30}};
  for (int i = 0; i < 3; ++i) {
    auto* s = new CSlice;
    s->m_C = keys[i][0];
    s->m_Fai = keys[i][1];
    s->m_result.Fill(0);
    s->m_result.L = 1.0 + i;      // 1, 2, 3
    s->m_result.N = 10.0 * (i + 1);  // 10, 20, 30
    s->m_result.T = 5.0;
    s->m_result.S = 7.0;
    s->m_result.U = 0.5;
    s->m_result.W = 100;  // not summed
    list.Add(s);
  }
  r.stage.PrintCFaiSliceSyukei(&list, false, false);
  r.End();
  ASSERT_EQ(r.stage.m_arCFaiGroup.size(), 2u);
  const RESULTSLICE& a = *r.stage.m_arCFaiGroup[0];
  EXPECT_EQ(a.C, 10);
  EXPECT_EQ(a.Fai, 30);
  EXPECT_EQ(a.L, 4);   // 1 + 3
  EXPECT_EQ(a.N, 40);  // 10 + 30
  EXPECT_EQ(a.T, 10);
  EXPECT_EQ(a.W, 100);  // the first slice's, not added
  EXPECT_EQ(r.stage.m_arCFaiGroup[1]->Fai, 25);
  // The rows: φ, tanφ rounded by kind 11, C, Σl, ΣN, ΣU, ΣT, ΣS.
  const auto rows = r.Blocks("Enko_Gyaku_Keisan2.gfm", "6");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].block->SlotText(1), CString("   0.577350"));  // tan 30°
  EXPECT_EQ(rows[0].block->SlotText(3), CString("   4.000"));
  EXPECT_EQ(rows[0].block->SlotText(4), CString("   40.00"));
  EXPECT_EQ(rows[0].block->SlotText(6), CString("   10.00"));
  EXPECT_EQ(rows[0].block->SlotText(7), CString("   14.00"));
  EXPECT_EQ(rows[1].block->SlotText(1), CString("   0.466308"));  // tan 25°
  EXPECT_EQ(r.Blocks("Enko_Gyaku_Keisan2.gfm", "5").size(), 1u);
  EXPECT_EQ(r.Blocks("Enko_Gyaku_Keisan2.gfm", "7").size(), 1u);
  // An empty list prints nothing and leaves no groups.
  CSliceList empty;
  r.stage.PrintCFaiSliceSyukei(&empty, true, false);
  EXPECT_TRUE(r.stage.m_arCFaiGroup.empty());
  EXPECT_TRUE(r.Blocks("ST1_Antei_Zisin.gfm", "4").empty());
}

}  // namespace

}  // namespace TALUSK_UNITY_ID
