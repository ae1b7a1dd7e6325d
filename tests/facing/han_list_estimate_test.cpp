// The frames the estimate prices, named as the facing list shows them: the
// slope-face row of each range against the range's row of the printed range
// summary.
#include <gtest/gtest.h>

#include <string>

#include "facing/check/han_result_waku.h"
#include "tests/facing/han_print_fixture.h"

using namespace hanprinttest;

namespace {

// A cast range laid out as the example's ranges: 6 spans of 2.0 m down the
// slope with overhangs of 1.211 m (the upper face, 1.211 + 6 × 2.0 + 1.211 =
// 14.422 m), 4 spans of 2.0 m across, a 200 × 200 section, bars `bar` (0 D10,
// 1 D13) × 2 as the range's own check left them.
CHanResultWaku* ExampleRange(Report& r, int area, int members, int bar) {
  CHanResultWaku* w = CastFrameRange(r, area, members);
  CHanResWaku& g = w->m_ResWaku;
  g.m_nSpan[0] = 6;
  g.m_dSpan[0] = 2.0;
  g.m_dLa[0] = g.m_dLb[0] = 1.211;
  g.m_nCompSpan = members == 0 ? 0 : members - 1;
  g.m_dCompLa = g.m_dCompLb = 0.0;
  g.m_nSpan[1] = 4;
  g.m_dSpan[1] = 2.0;
  g.m_dLa[1] = g.m_dLb[1] = 0.0;
  g.m_Waku.m_dB = g.m_Waku.m_dH = 200;
  w->m_TekkinKyoyou.m_nTekkin = bar;
  w->m_TekkinKyoyou.m_nHonsu = 2;
  w->m_dAreaL = 14.422;
  for (int i = 0; i < members; ++i) r.AddRow(area, 5.211 + 2.0 * i, 2.0, 17.682);
  return w;
}

// Range 1 holds three members, range 2 the frame only; the allowable-stress
// design has left D10 on range 1 and D13 on range 2 (checked with range 1's
// force). Both are priced on 10 m of slope: k = 10/2.0 = 5 vertical frames,
// c = 10 − 5 × 0.200 = 9.000 m of horizontal frame between them on each of
// the 6 + 1 crossings' lines: 5 × 14.422 + 9.000 × 7 = 72.110 + 63.000 =
// 135.110 m. The list names range 1 "200 200 D10" and range 2 "枠のみ" with
// "200 200 －" (no main bar); the estimate names them so: "200×200  D10" and
// "200×200  枠のみ" (it named range 2 "200×200  D13", a bar the list does not
// give it).
TEST(HanListAndEstimate, EachRangeIsPricedUnderTheNameTheListGivesIt) {
  Report f(0, 17.682);
  f.m.m_JoukenCalc.m_Waku.m_nKeisan = 1;
  ExampleRange(f, 0, 3, 0);
  ExampleRange(f, 1, 0, 1);
  f.m.PrintHaniWaku(&f.print, &f.list, &f.a);
  const auto rows = f.Placed("Han_Hanibetu.gfm", "2");
  ASSERT_EQ(rows.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i + 1);
    const PlacedBlock& row = *rows[static_cast<size_t>(i)];
    const CString judged = row.SlotText(12);
    const CString bar = row.SlotText(21);
    CString range, size, remark;
    double length = -1, q2 = -1, q3 = -1, areaL = -1, r1 = -1, r2 = -1, r3 = -1;
    int c1 = -1, c2 = -1, c3 = -1, c4 = -1, c5 = -1;
    f.a.SetGaisanParam(i, &range, &size, &remark, &length, &q2, &q3, &areaL, &c1, &c2, &c3, &c4, &c5, &r1, &r2, &r3);
    EXPECT_EQ(range, Format("範囲 %d", i + 1));
    EXPECT_EQ(size, row.SlotText(19) + "×" + row.SlotText(20) + "  " + (bar == "－" ? judged : bar));
    EXPECT_DOUBLE_EQ(length, 135.11);
  }
  EXPECT_EQ(rows[0]->SlotText(21), CString("D10"));
  EXPECT_EQ(rows[1]->SlotText(12), CString("枠のみ"));
  EXPECT_EQ(rows[1]->SlotText(21), CString("－"));
}

}  // namespace
