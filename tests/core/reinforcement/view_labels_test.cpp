// The labels of one drawing of the view keep clear of each other: the letter
// of a registered slip surface and the number of the member whose end lies
// where the letter goes are both readable; labels stand half a letter apart
// and as far off the lines, and each member's number stands nearer its own
// member than any other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <new>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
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
        letters.WriteLetters();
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

// How far apart two boxes stand (0 where they overlap).
double Apart(const CRect& a, const CRect& b) {
  const double gx = std::max({0.0, static_cast<double>(a.left - b.right), static_cast<double>(b.left - a.right)});
  const double gy = std::max({0.0, static_cast<double>(a.top - b.bottom), static_cast<double>(b.top - a.bottom)});
  return std::hypot(gx, gy);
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

// A row of members down a face: `count` heads `step` apart from `first`,
// each end `toEnd` from its head.
std::vector<std::vector<CPoint>> Row(int count, CPoint first, CPoint step, CPoint toEnd) {
  std::vector<std::vector<CPoint>> members;
  for (int i = 0; i < count; ++i) {
    const CPoint head(first.x + step.x * i, first.y + step.y * i);
    members.push_back({head, CPoint(head.x + toEnd.x, head.y + toEnd.y)});
  }
  return members;
}

// The members' numbers "1", "2", ... written at their ends (the lines' last
// points) as the arrangement writes them: each with its member and the
// others.
void WriteMemberNumbers(CViewLabels& labels, LabelFont& f, const std::vector<std::vector<CPoint>>& members) {
  std::vector<MemberNumber> numbers;
  for (size_t i = 0; i < members.size(); ++i) numbers.push_back({Format("%d", static_cast<int>(i + 1)), RGB(0, 0, 0), i});
  labels.WriteNumbers(&f.dc, numbers, members, false);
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

// The members' numbers as the labels wrote them on the recording (12 by 6
// units each, written from their top left), each with the line from its
// member's end to it that follows it when it stands off its end.
struct WrittenNumber {
  CRect box;
  bool leader = false;
  CPoint from, to;
};
std::vector<WrittenNumber> Numbers(const CRecordingDC& dc) {
  std::vector<WrittenNumber> out;
  const std::vector<DrawOp>& ops = dc.Ops();
  for (size_t i = 0; i < ops.size(); ++i) {
    const DrawOp& op = ops[i];
    if (op.kind != DrawOp::Kind::Text || op.text.str().find_first_not_of("0123456789") != std::string::npos) continue;
    WrittenNumber n;
    const CPoint p = op.pts.front();
    n.box = CRect(p.x, p.y, p.x + 6 * op.text.GetLength(), p.y + 12);
    if (i + 1 < ops.size() && ops[i + 1].kind == DrawOp::Kind::Line) {
      n.leader = true;
      n.from = ops[i + 1].pts.front();
      n.to = ops[i + 1].pts.back();
    }
    out.push_back(n);
  }
  return out;
}

double ToPoint(const CRect& box, double x, double y) {
  const double dx = std::max({0.0, box.left - x, x - box.right});
  const double dy = std::max({0.0, box.top - y, y - box.bottom});
  return std::hypot(dx, dy);
}

// The distance from a point to the segment a-b.
double PointToSegment(double x, double y, CPoint a, CPoint b) {
  const double vx = b.x - a.x, vy = b.y - a.y, len = vx * vx + vy * vy;
  const double t = len > 0 ? std::clamp(((x - a.x) * vx + (y - a.y) * vy) / len, 0.0, 1.0) : 0.0;
  return std::hypot(a.x + t * vx - x, a.y + t * vy - y);
}

// Each number of the members (y down) at its own member: its middle three
// quarters as far from its member as from any other member at most, its
// box within half a text height and the gap of its end, or within a text
// height of its head beyond it; or joined to its end by a line of two text
// heights at most from the end to its box that comes near no other member.
// No line but its member and its own line through it, a letter across from
// a label on its line and the gap from the others. Where one stands at its
// head all do, in order.
void ExpectNumbersAtTheirMembers(const CRecordingDC& dc, const std::vector<std::vector<CPoint>>& members,
                                 const std::vector<std::vector<CPoint>>& lines, const std::vector<CRect>& labels) {
  const std::vector<WrittenNumber> numbers = Numbers(dc);
  ASSERT_EQ(numbers.size(), members.size());
  std::vector<CRect> written = labels;
  for (size_t i = 0; i < members.size(); ++i) {
    const WrittenNumber& n = numbers[i];
    const CPoint end = members[i].back();
    const double mx = (n.box.left + n.box.right) / 2.0, my = (n.box.top + n.box.bottom) / 2.0;
    const std::string at = "number " + std::to_string(i + 1) + " at " + std::to_string(n.box.left) + "," +
                           std::to_string(n.box.top);
    const CPoint head = members[i].front();
    const bool atHead = ToPoint(n.box, head.x, head.y) < ToPoint(n.box, end.x, end.y);
    if (i > 0) {
      const CPoint before = members[i - 1].front();
      EXPECT_EQ(atHead, ToPoint(numbers[i - 1].box, before.x, before.y) <
                            ToPoint(numbers[i - 1].box, members[i - 1].back().x, members[i - 1].back().y))
          << at << ": one number at its head, the one before at its end";
    }
    if (!n.leader) {
      // 12 / 2 + 3 at the end; a text height beyond the head.
      if (atHead)
        EXPECT_LE(ToPoint(n.box, head.x, head.y), 12.0) << at << " off its head";
      else
        EXPECT_LE(ToPoint(n.box, end.x, end.y), 9.0) << at << " off its end with no line to it";
      for (size_t k = 0; k < members.size(); ++k) {
        if (k == i) continue;
        EXPECT_LE(PointToSegment(mx, my, members[i][0], members[i][1]),
                  0.75 * PointToSegment(mx, my, members[k][0], members[k][1]))
            << at << " not clearly nearer its own member than member " << k + 1;
      }
    } else {
      EXPECT_EQ(n.from, end) << at << ": its line starts off its end";
      EXPECT_LE(std::hypot(n.to.x - n.from.x, n.to.y - n.from.y), 24.0) << at << ": its line longer than two heights";
      EXPECT_LE(ToPoint(n.box, n.to.x, n.to.y), 1.5) << at << ": its line stops short of it";
      for (size_t k = 0; k < members.size(); ++k) {
        if (k == i) continue;
        for (int s = 1; s <= 40; ++s) {
          const double t = s / 40.0;
          const double x = n.from.x + (n.to.x - n.from.x) * t, y = n.from.y + (n.to.y - n.from.y) * t;
          EXPECT_GT(PointToSegment(x, y, members[k][0], members[k][1]), 1.0) << at << ": its line on member " << k + 1;
        }
      }
    }
    for (const auto& line : lines)
      for (size_t s = 0; s + 1 < line.size(); ++s)
        EXPECT_GT(SquaredDistance(n.box, line[s], line[s + 1]), 0.0) << at << " on a line";
    for (size_t k = 0; k < members.size(); ++k) {
      if (k == i) continue;
      EXPECT_GT(SquaredDistance(n.box, members[k][0], members[k][1]), 0.0) << at << " on member " << k + 1;
    }
    for (const CRect& other : written) {
      const bool onItsLine = n.box.top < other.bottom && other.top < n.box.bottom;
      const int gap = onItsLine ? 12 : 3;
      EXPECT_FALSE(n.box.left < other.right + gap && other.left < n.box.right + gap && n.box.top < other.bottom + 3 &&
                   other.top < n.box.bottom + 3)
          << at << " against the label at " << other.left << "," << other.top;
    }
    written.push_back(n.box);
  }
}

// The example's stage-3 figure as printed (p. 2, numbers 12 units high, 6
// wide, gap 3): three members 11 units apart across, their ends between the
// arc drawn over them and a stratum line 6 units under the middle end, "表土"
// left of the first end and "風化砂岩" written under the line first. "1"
// stood left of "風化砂岩", 26 units from its end, and "2" under the water
// line, 30 units from its; then each by its own end, but "2" and "3" a
// little nearer their own ends than the next only (their middles 0.9 as
// far), "3" after "風化砂岩" on its line. Each number now reads as its own
// member's beyond doubt, at its end or beyond its head.
TEST(ViewLabels, MemberNumbersReadAsTheirOwnBetweenAnArcAndAStratumLine) {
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
  ASSERT_GE(at.size(), 5u);
  ExpectNumbersAtTheirMembers(f.dc, members, {stratum, water, arc, face},
                              {CRect(at[0].x, at[0].y, at[0].x + 24, at[0].y + 12),
                               CRect(at[1].x, at[1].y, at[1].x + 48, at[1].y + 12)});
}

// Five members 1.5 m apart as the second project prints them (numbers 12
// units high, their ends 14 units apart down the face's line, the stratum
// boundary through the third end): written at its end's lower right, as
// the arrangement asks, "2" stood beside the third end and "3" and "4" in
// a row after it, read as the numbers of members 3 to 5. Each now reads
// as its own: at its end, its middle clearly nearer it than any other
// member, or joined to it by a line.
TEST(ViewLabels, NumbersAtEndsCloserThanTheirHeightReadAsTheirOwn) {
  LabelFont f(12);
  CViewLabels labels;
  // Heads on the face 10 across and 11 down apart, 40 units long at 20°.
  const std::vector<std::vector<CPoint>> members = Row(5, CPoint(220, 100), CPoint(10, 11), CPoint(-38, 14));
  const CPoint third = members[2].back();
  const std::vector<CPoint> boundary = {CPoint(100, third.y - 4), CPoint(260, third.y + 2)};
  labels.AddLine(boundary);
  for (const auto& m : members) labels.AddLine(m);
  WriteMemberNumbers(labels, f, members);
  ExpectNumbersAtTheirMembers(f.dc, members, {boundary}, {});
}

// A number whose end a name and the members about it close in (the name
// right under the end, the next members' ends a little less than a text
// height off) found its place only on a line across the name's corner:
// the numbers stand in order beyond the heads, in the open.
TEST(ViewLabels, NumbersWithNoRoomAtAnEndStandInOrderBeyondTheHeads) {
  LabelFont f(12);
  CViewLabels labels;
  const std::vector<std::vector<CPoint>> members = {{CPoint(200, 80), CPoint(150, 98)},
                                                    {CPoint(208, 90), CPoint(158, 108)},
                                                    {CPoint(216, 100), CPoint(166, 118)}};
  // "風化砂岩" under the middle member's end, from left of it to past the last end.
  labels.Write(&f.dc, CPoint(130, 111), "風化砂岩", false);
  for (const auto& m : members) labels.AddLine(m);
  WriteMemberNumbers(labels, f, members);
  const std::vector<CPoint> at = f.Placed();
  ASSERT_GE(at.size(), 1u);
  ExpectNumbersAtTheirMembers(f.dc, members, {}, {CRect(at[0].x, at[0].y, at[0].x + 48, at[0].y + 12)});
  const std::vector<WrittenNumber> numbers = Numbers(f.dc);
  ASSERT_EQ(numbers.size(), 3u);
  for (size_t i = 0; i < numbers.size(); ++i) {
    const CPoint head = members[i].front();
    EXPECT_LE(ToPoint(numbers[i].box, head.x, head.y), 12.0) << "number " << i + 1 << " at " << numbers[i].box.left
                                                             << "," << numbers[i].box.top;
    EXPECT_FALSE(numbers[i].leader);
  }
}

// Members whose heads stand 10 units apart down a face (numbers 12 units
// high): no number fits between two of them, at their ends or beyond their
// heads, where it would not read as a neighbour's. The first and the last
// are numbered, outside the face beyond the heads or at their ends on their
// open sides, each its middle three quarters as far from its own member as
// from any other; those between are left without a number rather than one
// that reads as another's.
TEST(ViewLabels, NumbersOfMembersCloserThanTheirHeightReadAsTheirOwnOrAreLeftOut) {
  LabelFont f(12);
  CViewLabels labels;
  const std::vector<std::vector<CPoint>> members = Row(12, CPoint(300, 100), CPoint(6, 8), CPoint(-60, 22));
  for (const auto& m : members) labels.AddLine(m);
  // The face through the heads.
  labels.AddLine({CPoint(294, 92), CPoint(372, 196)});
  WriteMemberNumbers(labels, f, members);
  const std::vector<DrawOp> texts = f.dc.OpsOf(DrawOp::Kind::Text);
  ASSERT_GE(texts.size(), 2u);
  EXPECT_EQ(texts.front().text.str(), "1");
  EXPECT_EQ(texts.back().text.str(), "12");
  int before = 0;
  for (const DrawOp& op : texts) {
    const int n = std::atoi(op.text.str().c_str());
    EXPECT_GT(n, before) << "numbers out of order";
    before = n;
    const CPoint p = op.pts.front();
    const CRect box(p.x, p.y, p.x + 6 * op.text.GetLength(), p.y + 12);
    const double mx = (box.left + box.right) / 2.0, my = (box.top + box.bottom) / 2.0;
    const auto& own = members[static_cast<size_t>(n - 1)];
    for (size_t k = 0; k < members.size(); ++k) {
      if (k == static_cast<size_t>(n - 1)) continue;
      EXPECT_LE(PointToSegment(mx, my, own[0], own[1]), 0.75 * PointToSegment(mx, my, members[k][0], members[k][1]))
          << "number " << n << " at " << p.x << "," << p.y << " not clearly nearer its own member than member " << k + 1;
    }
  }
}

// An axis label of the frame, kept as written, is one the numbers keep off:
// the first member's end right by the label "10" (it ran into it).
TEST(ViewLabels, AMemberNumberKeepsOffAnAxisLabel) {
  LabelFont f(12);
  CViewLabels labels;
  const std::vector<std::vector<CPoint>> members = {{CPoint(200, 100), CPoint(112, 130)},
                                                    {CPoint(200, 150), CPoint(112, 180)}};
  for (const auto& m : members) labels.AddLine(m);
  f.dc.SetTextAlign(TA_RIGHT | TA_TOP);
  f.dc.TextOut(110, 130, "10");
  labels.Keep(&f.dc, CPoint(110, 130), "10", false);
  f.dc.SetTextAlign(TA_LEFT | TA_TOP);
  WriteMemberNumbers(labels, f, members);
  const CRect axis(98, 130, 110, 142);
  for (const DrawOp& op : f.dc.OpsOf(DrawOp::Kind::Text)) {
    if (op.text.str() == "10") continue;
    const CPoint p = op.pts.front();
    const CRect box(p.x, p.y, p.x + 6 * op.text.GetLength(), p.y + 12);
    EXPECT_FALSE(box.left < axis.right + 3 && axis.left < box.right + 3 && box.top < axis.bottom + 3 &&
                 axis.top < box.bottom + 3)
        << "number " << op.text.str() << " at " << p.x << "," << p.y << " against the axis label";
  }
}

// A label written beside a member's number on its line (a slip's letter
// asked for just after it) stands a whole letter off it: half a letter
// apart, "3B" read as one word.
TEST(ViewLabels, ALetterBesideAMemberNumberOnItsLineStandsALetterOffIt) {
  LabelFont f(12);
  CViewLabels labels;
  const std::vector<std::vector<CPoint>> members = {{CPoint(200, 80), CPoint(150, 100)},
                                                    {CPoint(200, 140), CPoint(150, 160)}};
  WriteMemberNumbers(labels, f, members);
  const std::vector<CPoint> numbers = f.Placed();
  ASSERT_EQ(numbers.size(), 2u);
  // "B" asked half a letter after the first number, on its line.
  labels.Write(&f.dc, CPoint(numbers[0].x + 9, numbers[0].y), "B", false);
  const CPoint letter = f.Placed().back();
  const CRect number(numbers[0].x, numbers[0].y, numbers[0].x + 6, numbers[0].y + 12);
  const CRect b(letter.x, letter.y, letter.x + 6, letter.y + 12);
  const bool onItsLine = b.top < number.bottom && number.top < b.bottom;
  EXPECT_FALSE(onItsLine && b.left < number.right + 12 && number.left < b.right + 12) << letter.x << "," << letter.y;
}

// The letters of two to five slips that meet the ground at one toe and
// enter it 0.5 to 3 m apart on the crest, at three scales (a metre 8, 16 and
// 32 units against letters 16 high), on the screen and on paper: each
// letter's middle within one and a half of its heights of its own slip and
// at most nine tenths as far from it as from any other, or joined to its own
// slip by a line of three heights at most that starts on it and crosses no
// other line, slip or letter; no line through a letter, no two touching.
// Before, the letters stood as labels of their lines, where the slips run
// close: "B" nearer C's slip than its own.
struct SlipFan {
  std::vector<CPoint> ground;
  std::vector<std::vector<CPoint>> arcs;
  std::vector<CPoint> centres;
};
SlipFan MakeFan(int count, double apart, double perMetre, int sign) {
  SlipFan f;
  const double tx = 400, ty = 400, crestX = 600, crestY = 200;
  f.ground = {CPoint(100, 400 * sign), CPoint(400, 400 * sign), CPoint(600, 200 * sign), CPoint(1000, 200 * sign)};
  for (int i = 0; i < count; ++i) {
    const double ex = crestX + 20 + i * apart * perMetre, ey = crestY;
    const double mx = (tx + ex) / 2, my = (ty + ey) / 2, len = std::hypot(ex - tx, ey - ty);
    // The centre above the chord, its radius so that the arc bows below it.
    const double nx = (ey - ty) / len, ny = -(ex - tx) / len;
    const double cx = mx + nx * 0.7 * len, cy = my + ny * 0.7 * len;
    const double r = std::hypot(tx - cx, ty - cy);
    std::vector<CPoint> arc;
    for (int k = 0; k <= 64; ++k) {
      const double x = tx + (ex - tx) * k / 64;
      const double y = cy + std::sqrt(std::max(0.0, r * r - (x - cx) * (x - cx)));
      arc.emplace_back(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)) * sign);
    }
    arc.front() = CPoint(static_cast<int>(tx), static_cast<int>(ty) * sign);
    arc.back() = CPoint(static_cast<int>(std::lround(ex)), static_cast<int>(ey) * sign);
    f.arcs.push_back(arc);
    f.centres.emplace_back(static_cast<int>(std::lround(cx)), static_cast<int>(std::lround(cy)) * sign);
  }
  return f;
}

double ToPolyline(double x, double y, const std::vector<CPoint>& line, int sign) {
  double best = 1e18;
  for (size_t i = 0; i + 1 < line.size(); ++i) {
    const double ax = line[i].x, ay = line[i].y * sign, bx = line[i + 1].x, by = line[i + 1].y * sign;
    const double dx = bx - ax, dy = by - ay, l = dx * dx + dy * dy;
    const double t = l > 0 ? std::clamp(((x - ax) * dx + (y - ay) * dy) / l, 0.0, 1.0) : 0;
    best = std::min(best, std::hypot(x - ax - t * dx, y - ay - t * dy));
  }
  return best;
}

// Where segment a-b meets segment c-d, as the share along a-b; -1 where it does not.
double MeetsAt(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy) {
  const double rx = bx - ax, ry = by - ay, sx = dx - cx, sy = dy - cy, den = rx * sy - ry * sx;
  if (std::fabs(den) < 1e-12) return -1;
  const double t = ((cx - ax) * sy - (cy - ay) * sx) / den, u = ((cx - ax) * ry - (cy - ay) * rx) / den;
  return t >= 0 && t <= 1 && u >= 0 && u <= 1 ? t : -1;
}

TEST(ViewLabels, LettersOfSlipsEnteringTheGroundCloseReadAsTheirOwn) {
  static const char* const kLetters[] = {"A", "B", "C", "D", "E"};
  int joined = 0, measured = 0;
  for (bool yUp : {false, true})
    for (int count = 2; count <= 5; ++count)
      for (double apart : {0.5, 1.0, 2.0, 3.0})
        for (double perMetre : {8.0, 16.0, 32.0}) {
          SCOPED_TRACE(testing::Message() << (yUp ? "paper" : "screen") << ", " << count << " slips " << apart
                                          << " m apart, " << perMetre << " units a metre");
          const int sign = yUp ? -1 : 1;
          const SlipFan fan = MakeFan(count, apart, perMetre, sign);
          LabelFont f;
          f.dc.SetTextColor(RGB(255, 0, 0));
          CViewLabels labels;
          labels.AddLine(fan.ground);
          for (const std::vector<CPoint>& arc : fan.arcs) labels.AddLine(arc);
          std::vector<ViewSlipLetter> letters;
          for (int i = 0; i < count; ++i) {
            ViewSlipLetter l;
            l.text = kLetters[i];
            l.arc = fan.arcs[static_cast<size_t>(i)];
            l.at = CPoint(l.arc[32].x, l.arc[32].y + 5 * sign);
            l.align = TA_LEFT | TA_TOP;
            l.hasCentre = true;
            l.centre = fan.centres[static_cast<size_t>(i)];
            letters.push_back(l);
          }
          labels.WriteLetters(&f.dc, letters, yUp);
          // What was written, down the page.
          struct Seen {
            std::string text;
            CRect box;
          };
          std::vector<Seen> seen;
          for (const DrawOp& op : f.dc.OpsOf(DrawOp::Kind::Text)) {
            const CPoint at(op.pts.front().x, op.pts.front().y * sign);
            seen.push_back({op.text.str(), CRect(at.x, at.y, at.x + 8, at.y + 16)});
          }
          std::vector<std::pair<CPoint, CPoint>> lines;
          for (const DrawOp& op : f.dc.OpsOf(DrawOp::Kind::Line))
            lines.emplace_back(CPoint(op.pts[0].x, op.pts[0].y * sign), CPoint(op.pts[1].x, op.pts[1].y * sign));
          ASSERT_EQ(seen.size(), static_cast<size_t>(count));
          for (size_t k = 0; k < seen.size(); ++k) {
            const Seen& s = seen[k];
            const size_t slot = static_cast<size_t>(s.text[0] - 'A');
            const double mx = (s.box.left + s.box.right) / 2.0, my = (s.box.top + s.box.bottom) / 2.0, h = 16;
            const double mine = ToPolyline(mx, my, fan.arcs[slot], sign);
            bool reads = mine <= 1.5 * h;
            for (size_t j = 0; j < fan.arcs.size(); ++j)
              if (j != slot && mine > 0.9 * ToPolyline(mx, my, fan.arcs[j], sign)) reads = false;
            ++measured;
            // No line through it, none of the others touching it.
            for (size_t j = 0; j < seen.size(); ++j) {
              if (j != k) {
                EXPECT_FALSE(BoxesOverlap(s.box, seen[j].box)) << s.text << " on " << seen[j].text;
              }
            }
            if (reads) continue;
            bool ok = false;
            for (const auto& [a, b] : lines) {
              const CPoint from = ToPolyline(a.x, a.y, fan.arcs[slot], sign) <= 2 ? a : b, to = from == a ? b : a;
              const double length = std::hypot(to.x - from.x, to.y - from.y);
              if (ToPolyline(from.x, from.y, fan.arcs[slot], sign) > 2 || length > 3.2 * h) continue;
              const double dx = std::max({0, s.box.left - to.x, to.x - s.box.right});
              const double dy = std::max({0, s.box.top - to.y, to.y - s.box.bottom});
              if (std::hypot(dx, dy) > 0.35 * h) continue;
              const double free = 0.25 * h / std::max(1.0, length);
              bool crossed = false;
              std::vector<std::vector<CPoint>> others = fan.arcs;
              others.push_back(fan.ground);
              for (const std::vector<CPoint>& o : others)
                for (size_t i = 0; i + 1 < o.size(); ++i)
                  if (MeetsAt(from.x, from.y, to.x, to.y, o[i].x, o[i].y * sign, o[i + 1].x, o[i + 1].y * sign) > free)
                    crossed = true;
              for (const auto& [c, d] : lines)
                if ((c != a || d != b) && MeetsAt(from.x, from.y, to.x, to.y, c.x, c.y, d.x, d.y) > free) crossed = true;
              for (size_t j = 0; j < seen.size(); ++j)
                if (j != k) {
                  CRect grown = seen[j].box;
                  for (int i = 0; i <= 100; ++i) {
                    const double x = from.x + (to.x - from.x) * i / 100.0, y = from.y + (to.y - from.y) * i / 100.0;
                    if (x > grown.left && x < grown.right && y > grown.top && y < grown.bottom) crossed = true;
                  }
                }
              if (!crossed) ok = true;
            }
            joined += ok ? 1 : 0;
            EXPECT_TRUE(ok) << s.text << " at " << s.box.left << "," << s.box.top << " stands " << mine / h
                            << " of its heights from its slip, and no short line joins it";
          }
        }
  EXPECT_GT(measured, 300);
  EXPECT_GT(joined, 0);  // the ends closer than a letter are joined
}

// Slip A along y = 300 from x 100 to 500, its letter asked just below its
// middle.
ViewSlipLetter LetterA() {
  ViewSlipLetter a;
  a.text = "A";
  for (int x = 100; x <= 500; x += 4) a.arc.emplace_back(x, 300);
  a.at = CPoint(300, 305);
  a.align = TA_LEFT | TA_TOP;
  return a;
}

// A letter whose slip has no room about its ends nor anywhere by it (the
// slip under a hatch of lines a letter apart, a corridor narrower than a
// letter running up from its middle to a clear patch two letters above
// it): joined to its slip by a short line up the corridor. Before, it was
// written as a label of its line in the patch, with no line, two and a half
// of its heights off its slip.
TEST(ViewLabels, ALetterWithNoRoomByItsSlipIsJoinedToItByALine) {
  LabelFont f;
  f.dc.SetTextColor(RGB(255, 0, 0));
  CViewLabels labels;
  const ViewSlipLetter a = LetterA();
  const std::vector<CPoint>& slip = a.arc;
  labels.AddLine(slip);
  // The hatch: a line every 6 units from 180 to 420 down the page, but in
  // the corridor (297 to 303) and the patch (280 to 330 across, 220 to 270
  // down).
  for (int y = 180; y <= 420; y += 6) {
    const bool patch = y >= 220 && y <= 270;
    labels.AddLine({CPoint(40, y), CPoint(patch ? 280 : 297, y)});
    labels.AddLine({CPoint(patch ? 330 : 303, y), CPoint(560, y)});
  }
  labels.WriteLetters(&f.dc, {a}, false);
  const std::vector<DrawOp> texts = f.dc.OpsOf(DrawOp::Kind::Text);
  ASSERT_EQ(texts.size(), 1u);
  const CPoint at = texts[0].pts.front();
  const CRect box(at.x, at.y, at.x + 8, at.y + 16);
  const double h = 16, mine = ToPolyline((box.left + box.right) / 2.0, (box.top + box.bottom) / 2.0, slip, 1);
  bool joined = mine <= 1.5 * h;
  for (const DrawOp& op : f.dc.OpsOf(DrawOp::Kind::Line)) {
    const CPoint p = op.pts[0], q = op.pts[1];
    const double dx = std::max({0, box.left - q.x, q.x - box.right}), dy = std::max({0, box.top - q.y, q.y - box.bottom});
    if (ToPolyline(p.x, p.y, slip, 1) <= 2 && std::hypot(dx, dy) <= 0.35 * h &&
        std::hypot(q.x - p.x, q.y - p.y) <= 3.2 * h && p.x >= 297 && p.x <= 303 && q.x >= 297 && q.x <= 303)
      joined = true;
  }
  EXPECT_TRUE(joined) << "A at " << at.x << "," << at.y << " stands " << mine / h
                      << " of its heights from its slip, and no short line up the corridor joins it";
}

// What one drawing of a slip with its letter writes of the letter: where it
// stands, the box the labels keep for it and the lines drawn to it.
struct LetterDrawn {
  CPoint at;
  LabelBox box;
  std::vector<std::pair<CPoint, CPoint>> lines;
  bool operator==(const LetterDrawn& o) const {
    return at == o.at && box.left == o.box.left && box.right == o.box.right && box.top == o.box.top &&
           box.bottom == o.box.bottom && lines == o.lines;
  }
};
std::ostream& operator<<(std::ostream& os, const LetterDrawn& d) {
  return os << "A at " << d.at.x << "," << d.at.y << " with " << d.lines.size() << " line(s)";
}

// Slip A (LetterA), the drawing told first what `before` tells it; the
// letter's font `height` units.
LetterDrawn DrawSlipLetter(const std::function<void(CViewLabels&, CDC&)>& before, int height = 16) {
  LabelFont f(height);
  f.dc.SetTextColor(RGB(255, 0, 0));
  CViewLabels labels;
  const ViewSlipLetter a = LetterA();
  labels.AddLine(a.arc);
  if (before) before(labels, f.dc);
  const size_t words = labels.LabelBoxes().size();
  labels.WriteLetters(&f.dc, {a}, false);
  LetterDrawn d{};
  for (const DrawOp& op : f.dc.OpsOf(DrawOp::Kind::Text))
    if (op.text == "A") d.at = op.pts.front();
  if (labels.LabelBoxes().size() > words) d.box = labels.LabelBoxes()[words];
  for (const DrawOp& op : f.dc.OpsOf(DrawOp::Kind::Line)) d.lines.emplace_back(op.pts.front(), op.pts.back());
  return d;
}

// A letter standing where its slip's dotted radii run (a fan of them from
// its centre, three units apart where the letter stands): its box is
// painted white before it is written, so the radii stop at the letter
// rather than run across its glyph. A letter over no radius is written
// with no box. Before, the radius ran through the letter ("A" read as a
// mark on the radius).
TEST(ViewLabels, ARadiusUnderALetterStopsAtIt) {
  for (const bool radii : {true, false}) {
    SCOPED_TRACE(radii ? "under the radii" : "no radius");
    LabelFont f;
    ViewSlipLetter a = LetterA();
    a.hasCentre = true;
    a.centre = CPoint(300, 0);
    CViewLabels labels;
    labels.AddLine(a.arc);
    if (radii)
      for (int x = 0; x <= 600; x += 4) labels.AddLine({a.centre, CPoint(x, 400)});
    labels.WriteLetters(&f.dc, {a}, false);
    const std::vector<DrawOp>& ops = f.dc.Ops();
    const auto text = std::find_if(ops.begin(), ops.end(), [](const DrawOp& op) { return op.kind == DrawOp::Kind::Text; });
    ASSERT_NE(text, ops.end());
    const CPoint at = text->pts.front();
    const CRect box(at.x, at.y, at.x + 8, at.y + 16);
    const auto fill =
        std::find_if(ops.begin(), ops.end(), [](const DrawOp& op) { return op.kind == DrawOp::Kind::FillRect; });
    if (!radii) {
      EXPECT_EQ(fill, ops.end()) << "a box painted under a letter over no radius";
      continue;
    }
    ASSERT_NE(fill, ops.end()) << "no box under the letter at " << box.left << "," << box.top;
    EXPECT_LT(fill - ops.begin(), text - ops.begin()) << "painted over the letter";
    EXPECT_EQ(fill->color, RGB(255, 255, 255));
    CRect painted(fill->pts[0], fill->pts[1]);
    painted.NormalizeRect();
    EXPECT_EQ(painted, box);
  }
}

// A slip's radius drawn after the letters (a figure that draws its slips
// again over the arrangement) stops at a letter's box as one drawn before
// it does: drawn in two pieces, from its ends to the box, none through it.
// Without letters it is drawn whole. Before, it ran across the letter.
TEST(ViewLabels, ARadiusDrawnAfterALetterStopsAtItsBox) {
  for (const bool lettered : {true, false}) {
    SCOPED_TRACE(lettered ? "after the letter" : "no letter");
    LabelFont f;
    CViewLabelScope scope(&f.dc);
    const ViewSlipLetter a = LetterA();
    AddViewLabelLine(&f.dc, a.arc);
    if (lettered) WriteViewSlipLetters(nullptr, &f.dc, {a});
    // Through the middle of wherever the letter stands, from below its slip
    // to well above it.
    CRect box(0, 0, 0, 0);
    for (const DrawOp& op : f.dc.OpsOf(DrawOp::Kind::Text)) {
      const CPoint at = op.pts.front();
      box = CRect(at.x, at.y, at.x + 8, at.y + 16);
    }
    const CPoint middle = lettered ? box.CenterPoint() : CPoint(300, 290);
    const CPoint from(middle.x - 40, middle.y + 60), to(middle.x + 40, middle.y - 60);
    f.dc.Clear();
    DrawViewRadius(&f.dc, from, to);
    const std::vector<DrawOp> lines = f.dc.OpsOf(DrawOp::Kind::Line);
    if (!lettered) {
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_EQ(lines[0].pts[0], from);
      EXPECT_EQ(lines[0].pts[1], to);
      continue;
    }
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].pts[0], from);
    EXPECT_EQ(lines[1].pts[1], to);
    for (const DrawOp& line : lines)
      for (int k = 1; k < 20; ++k) {
        const double x = line.pts[0].x + (line.pts[1].x - line.pts[0].x) * k / 20.0;
        const double y = line.pts[0].y + (line.pts[1].y - line.pts[0].y) * k / 20.0;
        EXPECT_FALSE(x > box.left + 1 && x < box.right - 1 && y > box.top + 1 && y < box.bottom - 1)
            << "the radius runs through the letter at " << x << "," << y;
      }
    // The pieces end at the box.
    EXPECT_LE(std::hypot(lines[1].pts[0].x - lines[0].pts[1].x, lines[1].pts[0].y - lines[0].pts[1].y), 20.0);
  }
}

// A letter with no room by its slip, joined to its end by a line: its
// slip's radius runs straight up from that end, and two corridors through
// a hatch of lines lead from the end to clear room above, one up the
// radius, one at 45° to it. The line takes the second: one that runs on
// along a radius from where it starts reads as that radius. Before, it
// took the first, which the places about the end give first. With only
// the corridor up the radius the letter is still joined to its end by it
// (written as a label of its slip it would stand among the hatch).
TEST(ViewLabels, ALettersLineKeepsOffTheWayItsRadiusRuns) {
  constexpr double kPi = 3.14159265358979;
  for (const bool diagonal : {true, false}) {
    SCOPED_TRACE(diagonal ? "two corridors" : "the corridor up the radius alone");
    LabelFont f;
    f.dc.SetTextColor(RGB(255, 0, 0));
    CViewLabels labels;
    ViewSlipLetter a = LetterA();
    a.hasCentre = true;
    a.centre = CPoint(100, 200);
    labels.AddLine(a.arc);
    labels.AddLine({a.arc.front(), a.centre, a.arc.back()}, kRadiiMargin);
    // The hatch above the slip from 276 to 294 down the page, with its
    // corridors 6 units wide, and under it from 306 to 420.
    for (int y = 276; y <= 294; y += 6) {
      std::vector<std::pair<int, int>> gaps = {{97, 103}};
      if (diagonal) gaps.emplace_back(100 + (300 - y) - 3, 100 + (300 - y) + 3);
      int from = 40;
      for (const auto& [l, r] : gaps) {
        labels.AddLine({CPoint(from, y), CPoint(l, y)});
        from = r;
      }
      labels.AddLine({CPoint(from, y), CPoint(560, y)});
    }
    for (int y = 306; y <= 420; y += 6) labels.AddLine({CPoint(40, y), CPoint(560, y)});
    labels.WriteLetters(&f.dc, {a}, false);
    ASSERT_EQ(f.dc.OpsOf(DrawOp::Kind::Text).size(), 1u);
    const std::vector<DrawOp> lines = f.dc.OpsOf(DrawOp::Kind::Line);
    ASSERT_EQ(lines.size(), 1u) << "the letter is not joined to its slip";
    const CPoint p = lines[0].pts[0], q = lines[0].pts[1];
    EXPECT_LE(std::hypot(p.x - 100, p.y - 300), 1.5) << "the line starts at " << p.x << "," << p.y;
    // Its angle from the radius, straight up from the end.
    const double off = std::atan2(std::abs(q.x - p.x), p.y - q.y) * 180 / kPi;
    if (diagonal)
      EXPECT_GT(off, 30) << "the line runs " << off << "° off the radius";
    else
      EXPECT_LT(off, 5) << "the line runs " << off << "° off the corridor";
  }
}

// A drawing painted again takes its letters' places from the paint before;
// one that differs in a line, a word written before or the letters' font
// places them anew: its letters stand where a first paint of it puts them,
// not where the other drawing had them.
TEST(ViewLabels, ALetterPaintedAgainStandsAsAFirstPaintPutsIt) {
  CViewLabels::ForgetLetterPlaces();
  const LetterDrawn first = DrawSlipLetter(nullptr);
  ASSERT_GT(first.box.bottom, first.box.top);
  EXPECT_EQ(DrawSlipLetter(nullptr), first);
  const CPoint p = first.at;
  struct Variant {
    const char* what;
    std::function<void(CViewLabels&, CDC&)> before;
    int height;
  };
  const Variant variants[] = {
      {"a line across where the letter stood",
       [p](CViewLabels& l, CDC&) { l.AddLine({CPoint(p.x + 4, p.y - 30), CPoint(p.x + 4, p.y + 46)}); }, 16},
      {"a word written where the letter stood",
       [p](CViewLabels& l, CDC& dc) { l.Write(&dc, p, "表土", false); }, 16},
      {"a larger font", nullptr, 24},
  };
  for (const Variant& v : variants) {
    // The places kept are the first drawing's.
    EXPECT_EQ(DrawSlipLetter(nullptr), first) << v.what;
    const LetterDrawn kept = DrawSlipLetter(v.before, v.height);
    CViewLabels::ForgetLetterPlaces();
    const LetterDrawn anew = DrawSlipLetter(v.before, v.height);
    EXPECT_EQ(kept, anew) << v.what;
    EXPECT_FALSE(anew == first) << v.what;
  }
  CViewLabels::ForgetLetterPlaces();
}

// A stratum's name whose place is taken by the members crossing its band
// stands inside its own band further off, or is left out; it never moves
// down into the stratum below. Before, it moved down the page into the
// next one (the example's "風化砂岩" inside "砂岩").
TEST(ViewLabels, AStratumNameStaysInsideItsOwnStratum) {
  for (bool yUp : {false, true})
    for (bool room : {false, true}) {
      SCOPED_TRACE(testing::Message() << (yUp ? "paper" : "screen") << (room ? ", room further off" : ", no room"));
      const int s = yUp ? -1 : 1;
      LabelFont f(12);
      CViewLabels labels;
      // The band from y 200 to 260 down the page, x 100 to 900; the stratum
      // below from 260 to 500.
      const std::vector<CPoint> band = {CPoint(100, 200 * s), CPoint(900, 200 * s), CPoint(900, 260 * s),
                                        CPoint(100, 260 * s)};
      labels.AddLine({CPoint(100, 200 * s), CPoint(900, 200 * s)});
      labels.AddLine({CPoint(100, 260 * s), CPoint(900, 260 * s)});
      // Members 10 units apart across the band, but for a strip at x 470 to
      // 560 where there is room; the stratum below is clear.
      for (int x = 105; x < 900; x += 10)
        if (!room || x < 470 || x > 560) labels.AddLine({CPoint(x, 190 * s), CPoint(x + 3, 266 * s)});
      labels.WriteWithin(&f.dc, CPoint(400, 224 * s), "風化砂岩", yUp, band);
      const std::vector<CPoint> at = f.Placed();
      if (!room) {
        EXPECT_TRUE(at.empty()) << "written at " << at.front().x << "," << at.front().y;
        continue;
      }
      ASSERT_EQ(at.size(), 1u);
      const int mx = at[0].x + 24, my = at[0].y * s + 6;
      EXPECT_TRUE(mx > 100 && mx < 900 && my > 200 && my < 260) << mx << "," << my;
    }
}

// In a drawing that places its letters ahead, a stratum's name written
// after them and asked for beside a letter stands a letter's height off it
// inside its band where the band has room; in a band little wider than the
// name beside the letter it is still written (its middle by the band's far
// side). Before, it took the nearest place a quarter letter off ("B" 0.19
// of its heights from "砂岩" in the comparison's small figure, reading as
// one word).
TEST(ViewLabels, AStratumNameWrittenAfterTheLettersStandsALetterOffThem) {
  for (bool room : {true, false}) {
    SCOPED_TRACE(room ? "a wide band" : "a band no wider than the name and a quarter letter");
    LabelFont f(16);
    CViewLabels ahead;
    ahead.LettersAhead(true);
    ViewSlipLetter a = LetterA();
    ahead.AddLine(a.arc);
    ahead.WriteLetters(&f.dc, {a}, false);
    ASSERT_EQ(ahead.LabelBoxes().size(), 1u);
    const LabelBox letter = ahead.LabelBoxes()[0];
    CViewLabels labels;
    labels.LettersAhead(true);
    labels.ReserveLetters(ahead);
    // The band runs across the page at the letter's height; its name
    // ("砂岩", 32 x 16) asked for just right of the letter.
    const int right = room ? 900 : letter.right + 4 + 32 + 5;
    const std::vector<CPoint> band = {CPoint(letter.right + 4, letter.top - 12), CPoint(right, letter.top - 12),
                                      CPoint(right, letter.bottom + 12), CPoint(letter.right + 4, letter.bottom + 12)};
    const size_t before = f.dc.OpsOf(DrawOp::Kind::Text).size();
    ASSERT_TRUE(labels.WriteWithin(&f.dc, CPoint(letter.right + 5, letter.top), "砂岩", false, band));
    ASSERT_EQ(labels.LabelBoxes().size(), 2u);
    ASSERT_EQ(f.dc.OpsOf(DrawOp::Kind::Text).size(), before + 1);
    const LabelBox name = labels.LabelBoxes()[1];
    const double apart = Apart(CRect(letter.left, letter.top, letter.right, letter.bottom),
                               CRect(name.left, name.top, name.right, name.bottom));
    if (room)
      EXPECT_GE(apart, 16.0) << "the name " << name.left << "," << name.top;
    else
      EXPECT_GE(apart, 1.0) << "the name " << name.left << "," << name.top;
  }
}

}  // namespace

namespace {

// A stratum's name asked for in a drawing before the slips' letters (the
// section is drawn before its slips) is written after them: the letter
// stands where it would with no name, the name a letter's height off it.
// Before, the name took the letter's place at its slip and the letter had
// to go elsewhere.
TEST(ViewLabels, AStratumNameAskedBeforeTheLettersGivesWayToThem) {
  const ViewSlipLetter a = LetterA();
  auto draw = [&](LabelFont& f, bool named) {
    CViewLabelScope scope(&f.dc);
    AddViewLabelLine(&f.dc, a.arc);
    const std::vector<CPoint> band = {CPoint(100, 200), CPoint(900, 200), CPoint(900, 296), CPoint(100, 296)};
    if (named) WriteViewLabelWithin(nullptr, &f.dc, CPoint(a.at.x, a.at.y - 20), "砂岩", band);
    EXPECT_TRUE(f.dc.OpsOf(DrawOp::Kind::Text).empty()) << "the name waits for the letters";
    WriteViewSlipLetters(nullptr, &f.dc, {a});
  };
  LabelFont alone(16), named(16);
  draw(alone, false);
  draw(named, true);
  const std::vector<TextBox> boxes = LabelBoxes(named.dc);
  ASSERT_EQ(boxes.size(), 2u);
  ASSERT_EQ(alone.Placed().size(), 1u);
  EXPECT_EQ(boxes[0].text, CString("A"));
  EXPECT_EQ(named.Placed()[0], alone.Placed()[0]) << "the letter stands where it does with no name";
  EXPECT_EQ(boxes[1].text, CString("砂岩"));
  const CRect& n = boxes[1].box;
  EXPECT_GE(Apart(boxes[0].box, n), 16.0) << "the name at " << n.left << "," << n.top;
  EXPECT_LT(n.bottom, 296) << "inside its band";
}

// A stratum's name whose stratum leaves it no room a letter's height off a
// slip's letter standing in it is left out; with room, it is written a
// letter's height off. Before, a name with no such room was written a unit
// off the letter ("砂岩A", read as one word).
TEST(ViewLabels, AStratumNameKeepsALettersHeightOffTheLettersOrIsLeftOut) {
  const ViewSlipLetter a = LetterA();
  for (const int room : {12, 60}) {
    SCOPED_TRACE(room);
    LabelFont f(16);
    CViewLabelScope scope(&f.dc);
    AddViewLabelLine(&f.dc, a.arc);
    WriteViewSlipLetters(nullptr, &f.dc, {a});
    const std::vector<TextBox> letters = LabelBoxes(f.dc);
    ASSERT_EQ(letters.size(), 1u);
    const CRect l = letters[0].box;
    // The stratum: the letter's box grown by the room, the slip's line left
    // out of it.
    const int top = std::max(l.top - room, 301);
    const std::vector<CPoint> band = {CPoint(l.left - room, top), CPoint(l.right + room, top),
                                      CPoint(l.right + room, l.bottom + room), CPoint(l.left - room, l.bottom + room)};
    WriteViewLabelWithin(nullptr, &f.dc, CPoint((l.left + l.right) / 2 - 16, l.bottom + 2), "砂岩", band);
    WriteViewLabelsWaiting(&f.dc);
    const std::vector<TextBox> boxes = LabelBoxes(f.dc);
    if (room == 12) {
      EXPECT_EQ(boxes.size(), 1u) << "no room a letter off A: the name is left out";
      continue;
    }
    ASSERT_EQ(boxes.size(), 2u);
    const CRect& n = boxes[1].box;
    EXPECT_GE(Apart(l, n), 16.0) << "the name at " << n.left << "," << n.top;
  }
}

// A name asked for inside a frame that is put back before its drawing's
// letters come (a printed frame drawn in its own mapping) is written in that
// frame's mapping, the context's own after it.
TEST(ViewLabels, AWaitingNameIsWrittenInTheFrameItWasAskedIn) {
  LabelFont f(16);
  {
    CViewLabelScope scope(&f.dc);
    const int saved = f.dc.SaveDC();
    f.dc.SetMapMode(MM_LOMETRIC);
    const std::vector<CPoint> band = {CPoint(0, 0), CPoint(800, 0), CPoint(800, -200), CPoint(0, -200)};
    WriteViewLabelWithin(nullptr, &f.dc, CPoint(400, -100), "砂岩", band);
    f.dc.RestoreDC(saved);
    ASSERT_EQ(f.dc.GetMapMode(), MM_TEXT);
  }
  const std::vector<DrawOp> texts = f.dc.OpsOf(DrawOp::Kind::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].mapMode, MM_LOMETRIC);
  EXPECT_EQ(f.dc.GetMapMode(), MM_TEXT);
}


// A context whose texts fail as they are drawn (an allocation that fails).
class FailingTextDC : public CRecordingDC {
 protected:
  void DoText(CPoint, const CString&) override { throw std::bad_alloc(); }
};

// A name waiting for the letters whose writing throws: where it is written
// for the letters, the throw comes out with the context put back as it was;
// where the drawing ends (the scope's end), the name is left out and the
// drawing ends, the context as it was.
TEST(ViewLabels, ANameThatFailsToBeWrittenLeavesTheContextAsItWas) {
  const std::vector<CPoint> band = {CPoint(0, 0), CPoint(800, 0), CPoint(800, 200), CPoint(0, 200)};
  for (const bool withLetters : {true, false}) {
    SCOPED_TRACE(withLetters ? "written for the letters" : "written as the drawing ends");
    FailingTextDC dc;
    CFont font;
    font.CreateFont(16, 8, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, 0, "ＭＳ ゴシック");
    CFont* old = dc.SelectObject(&font);
    bool thrown = false;
    {
      CViewLabelScope scope(&dc);
      const int saved = dc.SaveDC();
      dc.SetMapMode(MM_LOMETRIC);
      WriteViewLabelWithin(nullptr, &dc, CPoint(400, 100), "砂岩", band);
      dc.RestoreDC(saved);
      if (withLetters) {
        try {
          WriteViewLabelsWaiting(&dc);
        } catch (const std::bad_alloc&) {
          thrown = true;
        }
      }
    }
    EXPECT_EQ(thrown, withLetters);
    EXPECT_EQ(dc.GetMapMode(), MM_TEXT);
    EXPECT_EQ(dc.GetCurrentFont(), &font);
    EXPECT_EQ(dc.SaveDC(), 1) << "no state left saved";
    dc.SelectObject(old);
  }
}

}  // namespace
