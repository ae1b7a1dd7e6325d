// The labels of one drawing of the view keep clear of each other: the letter
// of a registered slip surface and the number of the member whose end lies
// where the letter goes are both readable; labels stand half a letter apart
// and as far off the lines, and each member's number stands nearer its own
// member than any other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

#include "core/case/view_labels.h"
#include "core/section/suberi.h"
#include "core/stages/slip_labels.h"
#include "platform/core/format.h"
#include "platform/core/recording_dc.h"
#include "tests/core/reinforcement/reinforced_slope_fixture.h"
#include "tests/support/view_fixture.h"

namespace {

struct TextBox {
  CString text;
  CRect box;
};

// The boxes of the texts drawn, from the fonts they were drawn in (the
// extent rule of the device context: the font's cell per character).
std::vector<TextBox> LabelBoxes(const CRecordingDC& dc) {
  std::vector<TextBox> out;
  for (const DrawOp& op : dc.OpsOf(DrawOp::Kind::Text)) {
    const int h = std::abs(op.font.height) > 0 ? std::abs(op.font.height) : 16;
    const int w = (std::abs(op.font.width) > 0 ? std::abs(op.font.width) : (h + 1) / 2) * op.text.GetLength();
    const CPoint at = op.pts.front();
    const int left = (op.textAlign & TA_CENTER) == TA_CENTER ? at.x - w / 2 : (op.textAlign & TA_RIGHT) ? at.x - w : at.x;
    out.push_back({op.text, CRect(left, at.y, left + w, at.y + h)});
  }
  return out;
}

bool BoxesOverlap(const CRect& a, const CRect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST(ViewLabels, SlipLetterAndMemberNumberKeepClear) {
  reinforced::ReinforcedSlope s;
  const int shown = CHokyozai::IsShowNumber();
  CHokyozai::SetShowNumber(1);
  // The surface's second point (where "A" goes) is the first member's end.
  const CDPoint end = s.p->GetHokyozaiPtr(0)->GetBottomPoint();
  CSpSuberi surface;
  surface.Add(end.x - 4, end.y - 3);  // rising to the right: the letter goes right of the point
  surface.Add(end.x, end.y);
  surface.Add(end.x + 6, end.y + 1);
  for (bool kept : {false, true}) {
    SCOPED_TRACE(kept);
    CRecordingDC dc;
    ViewInf view = testutil::MakeTestView(&dc, 0, 30, 30, 0, 300, 300);
    {
      std::optional<CViewLabelScope> scope;
      if (kept) scope.emplace(&view);
      {
        CSlipLabelWriter letters(&view);
        letters.Write(&surface, "A", false);
      }
      s.p->Draw(&view, s.get(), true, false);
    }
    const std::vector<TextBox> boxes = LabelBoxes(dc);
    ASSERT_GE(boxes.size(), 4u);  // "A" and the three numbers
    int overlaps = 0;
    for (size_t i = 0; i < boxes.size(); ++i)
      for (size_t j = i + 1; j < boxes.size(); ++j) overlaps += BoxesOverlap(boxes[i].box, boxes[j].box) ? 1 : 0;
    // Without the drawing's labels (as before) "A" covers "1"; with them none covers another.
    if (kept)
      EXPECT_EQ(overlaps, 0);
    else
      EXPECT_GT(overlaps, 0);
  }
  CHokyozai::SetShowNumber(shown);
}

// The recording context measures a text by its font's cell: 16 by 8 units
// a letter here (the slip letters' font at a multiple of 1), so a quarter
// of the height, 4 units, is half a letter.
struct LabelFont {
  CRecordingDC dc;
  CFont font;
  explicit LabelFont(int height = 16) {
    font.CreateFont(height, height / 2, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, 0, "ＭＳ ゴシック");
    dc.SelectObject(&font);
    dc.SetTextAlign(TA_LEFT | TA_TOP);
  }
  // Where the texts were drawn, in order.
  std::vector<CPoint> Placed() const {
    std::vector<CPoint> out;
    for (const DrawOp& op : dc.OpsOf(DrawOp::Kind::Text)) out.push_back(op.pts.front());
    return out;
  }
};

// Two slip letters asked for side by side, a letter and an eighth apart
// (9 units, as the letters of arcs through one point were set 10 units of
// 8-unit letters apart): the second moves until half a letter (4 units)
// lies between them. Before, a gap of an eighth of the height (2 units)
// was enough and "C" and "B" stood 1 unit apart, reading "CB".
TEST(ViewLabels, LettersOfDifferentSlipsStandHalfALetterApart) {
  LabelFont f;
  CViewLabels labels;
  labels.Write(&f.dc, CPoint(100, 100), "C", false);
  labels.Write(&f.dc, CPoint(109, 100), "B", false);
  const std::vector<CPoint> at = f.Placed();
  ASSERT_EQ(at.size(), 2u);
  EXPECT_EQ(at[0], CPoint(100, 100));
  // "C" covers x 100 to 108; "B" stands 4 units clear of it on its line or
  // 4 units clear above or below.
  const bool beside = at[1].x >= 112 || at[1].x + 8 <= 96;
  const bool apart = at[1].y >= 120 || at[1].y + 16 <= 96;
  EXPECT_TRUE(beside || apart) << at[1].x << "," << at[1].y;
}

// A label whose box would stand a unit above a line (a stratum name on the
// water line, its letters' feet on it) keeps a quarter of its height off it,
// on the screen (y down) and on paper (y up): the Word pictures keep the gap
// the print keeps. The mark at the line's corner is within the gap too.
TEST(ViewLabels, ALabelKeepsAQuarterOfItsHeightOffTheLines) {
  for (bool yUp : {false, true}) {
    SCOPED_TRACE(yUp);
    const int s = yUp ? -1 : 1;
    LabelFont f;
    CViewLabels labels;
    // The name's box runs 100 to 116 down the page; the line at 117 with a
    // corner at x 130, under the name's last letter.
    labels.AddLine({CPoint(50, 117 * s), CPoint(130, 117 * s), CPoint(200, 160 * s)});
    labels.Write(&f.dc, CPoint(100, 100 * s), "風化砂岩", yUp);
    const std::vector<CPoint> at = f.Placed();
    ASSERT_EQ(at.size(), 1u);
    const int top = at[0].y * s, bottom = top + 16;
    // Down the page at x 100 to 164 the line runs at 117 up to x 130, then
    // falls to the right: the box clears it by 4 units above, or lies below it.
    EXPECT_TRUE(bottom + 4 <= 117 || top >= 117 + 4 + 9) << at[0].x << "," << at[0].y;
    // It moved as little as that asks: at most a text height.
    EXPECT_LE(std::abs(top - 100), 16);
  }
}

// The squared distance from the box to the segment a-b.
double SquaredDistance(const CRect& box, CPoint a, CPoint b) {
  double best = 1e18;
  for (int i = 0; i <= 400; ++i) {
    const double x = a.x + (b.x - a.x) * i / 400.0, y = a.y + (b.y - a.y) * i / 400.0;
    const double dx = std::max({0.0, box.left - x, x - box.right}), dy = std::max({0.0, box.top - y, y - box.bottom});
    best = std::min(best, dx * dx + dy * dy);
  }
  return best;
}

// The members' numbers "1", "2", ... written at their ends (the lines' last
// points) as the arrangement writes them: each with its member and the
// others.
void WriteMemberNumbers(CViewLabels& labels, LabelFont& f, const std::vector<std::vector<CPoint>>& members) {
  for (size_t i = 0; i < members.size(); ++i) {
    std::vector<std::vector<CPoint>> others;
    for (size_t k = 0; k < members.size(); ++k)
      if (k != i) others.push_back(members[k]);
    labels.Write(&f.dc, members[i].back(), Format("%d", static_cast<int>(i + 1)), false, &members[i], &others);
  }
}

// Three members whose ends lie close under a stratum name (the example's
// stage-3 figure: the numbers stood 3 to 6 m from their ends, "1" against
// "風化砂岩" and "2 3" below the water line): each number stands clear of the
// name, of the other numbers and of every member, nearer its own member than
// any other, and near its end. The members run up to the right from their
// ends, 18 units apart down the page; the numbers are 12 by 6 units.
TEST(ViewLabels, EachMemberNumberStandsNearerItsOwnMemberThanAnyOther) {
  LabelFont f(12);
  CViewLabels labels;
  const std::vector<std::vector<CPoint>> members = {
      {CPoint(200, 40), CPoint(100, 100)}, {CPoint(210, 58), CPoint(104, 118)}, {CPoint(220, 76), CPoint(108, 136)}};
  for (const auto& m : members) labels.AddLine(m);
  // The stratum name written first, over the first member's end.
  labels.Write(&f.dc, CPoint(90, 96), "風化", false);
  WriteMemberNumbers(labels, f, members);
  const std::vector<CPoint> at = f.Placed();
  ASSERT_EQ(at.size(), 4u);
  std::vector<CRect> boxes = {CRect(at[0].x, at[0].y, at[0].x + 24, at[0].y + 12)};
  for (size_t i = 0; i < members.size(); ++i) {
    const CPoint p = at[i + 1];
    const CRect box(p.x, p.y, p.x + 6, p.y + 12);
    const double own = SquaredDistance(box, members[i][0], members[i][1]);
    for (size_t k = 0; k < members.size(); ++k) {
      const double d = SquaredDistance(box, members[k][0], members[k][1]);
      if (k == i) continue;  // its own member may touch it at its end, as the number stands there
      // Off every other member by a quarter of the height (3 units), and
      // further from it than from its own.
      EXPECT_GE(d, 9.0) << "number " << i + 1 << " at " << p.x << "," << p.y << " on member " << k + 1;
      EXPECT_LT(own, d) << "number " << i + 1 << " at " << p.x << "," << p.y << " nearer member " << k + 1;
    }
    // Within two text heights of its member's end.
    const CPoint end = members[i].back();
    const double dx = std::max({0, box.left - end.x, end.x - box.right});
    const double dy = std::max({0, box.top - end.y, end.y - box.bottom});
    EXPECT_LE(std::hypot(dx, dy), 24.0) << "number " << i + 1 << " at " << p.x << "," << p.y;
    for (const CRect& other : boxes)
      EXPECT_FALSE(box.left < other.right + 3 && other.left < box.right + 3 && box.top < other.bottom + 3 &&
                   other.top < box.bottom + 3)
          << "number " << i + 1 << " at " << p.x << "," << p.y << " against " << other.left << "," << other.top;
    boxes.push_back(box);
  }
}

// The example's stage-3 figure as printed (p. 2, numbers 12 units high, 6
// wide, gap 3): three members 11 units apart across, their ends between the
// arc drawn over them and a stratum line 6 units under the middle end, "表土"
// left of the first end and "風化砂岩" written under the line first. "1"
// stood left of "風化砂岩", 26 units from its end, and "2" under the water
// line, 30 units from its; each number now stands by its own end (within a
// text height and the gap of it), clearly nearer that end than any other
// member's, clear of the labels and crossed by no line.
TEST(ViewLabels, MemberNumbersStayAtTheirEndsBetweenAnArcAndAStratumLine) {
  LabelFont f(12);
  CViewLabels labels;
  const std::vector<std::vector<CPoint>> members = {{CPoint(174, 107), CPoint(148, 122)},
                                                    {CPoint(185, 114), CPoint(159, 130)},
                                                    {CPoint(196, 120), CPoint(170, 136)}};
  const std::vector<CPoint> stratum = {CPoint(100, 136), CPoint(208, 136)};
  const std::vector<CPoint> water = {CPoint(100, 157), CPoint(180, 157), CPoint(240, 180)};
  const std::vector<CPoint> arc = {CPoint(140, 100), CPoint(148, 109), CPoint(159, 118), CPoint(170, 126),
                                   CPoint(192, 133), CPoint(208, 136)};
  const std::vector<CPoint> face = {CPoint(160, 100), CPoint(208, 136), CPoint(240, 160)};
  // The names first, as the section draws them, then the lines drawn after.
  labels.Write(&f.dc, CPoint(108, 116), "表土", false);
  labels.Write(&f.dc, CPoint(133, 139), "風化砂岩", false);
  for (const auto& line : {stratum, water, arc, face}) labels.AddLine(line);
  for (const auto& m : members) labels.AddLine(m);
  WriteMemberNumbers(labels, f, members);
  const std::vector<CPoint> at = f.Placed();
  ASSERT_EQ(at.size(), 5u);
  std::vector<CRect> boxes = {CRect(at[0].x, at[0].y, at[0].x + 24, at[0].y + 12),
                              CRect(at[1].x, at[1].y, at[1].x + 48, at[1].y + 12)};
  auto toPoint = [](const CRect& box, CPoint p) {
    const double dx = std::max({0, box.left - p.x, p.x - box.right});
    const double dy = std::max({0, box.top - p.y, p.y - box.bottom});
    return std::hypot(dx, dy);
  };
  for (size_t i = 0; i < members.size(); ++i) {
    const CPoint p = at[i + 2];
    const CRect box(p.x, p.y, p.x + 6, p.y + 12);
    const double own = toPoint(box, members[i].back());
    // A text height and the gap: 12 + 3.
    EXPECT_LE(own, 15.0) << "number " << i + 1 << " at " << p.x << "," << p.y;
    for (size_t k = 0; k < members.size(); ++k) {
      if (k == i) continue;
      // Three quarters as far from its own end as from another's at most:
      // a number only a little nearer reads as standing between the two.
      EXPECT_LE(own, 0.75 * toPoint(box, members[k].back()))
          << "number " << i + 1 << " at " << p.x << "," << p.y << " not clearly nearer its own end than member " << k + 1
          << "'s";
    }
    std::vector<std::vector<CPoint>> lines = {stratum, water, arc, face};
    for (size_t k = 0; k < members.size(); ++k)
      if (k != i) lines.push_back(members[k]);  // its own member may touch it at its end
    for (const auto& line : lines)
      for (size_t s = 0; s + 1 < line.size(); ++s)
        EXPECT_GT(SquaredDistance(box, line[s], line[s + 1]), 0.0)
            << "number " << i + 1 << " at " << p.x << "," << p.y << " on a line";
    for (const CRect& other : boxes)
      EXPECT_FALSE(box.left < other.right && other.left < box.right && box.top < other.bottom && other.top < box.bottom)
          << "number " << i + 1 << " at " << p.x << "," << p.y << " over the label at " << other.left << "," << other.top;
    boxes.push_back(box);
  }
}

}  // namespace
