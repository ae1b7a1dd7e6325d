#include "core/stages/hokyo_area.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/case/view_inf.h"
#include "core/geometry/shape.h"
#include "platform/core/archive.h"
#include "platform/core/recording_dc.h"
#include "tests/support/section_test_util.h"
#include "tests/support/view_fixture.h"

using section_test::DocVersion;
using section_test::ExpectCoords;
using section_test::Load;
using section_test::Make;
using section_test::Store;
using section_test::ToHex;
using testutil::Bytes;
using testutil::Cat;
using testutil::Int;
using testutil::kNoValue;

namespace {

std::string Str(const Bytes& b) { return std::string(b.begin(), b.end()); }

// Doubles written out by hand (little-endian IEEE).
const Bytes k10 = {0, 0, 0, 0, 0, 0, 0x24, 0x40};
const Bytes k20 = {0, 0, 0, 0, 0, 0, 0x34, 0x40};
const Bytes k4 = {0, 0, 0, 0, 0, 0, 0x10, 0x40};
const Bytes k8 = {0, 0, 0, 0, 0, 0, 0x20, 0x40};
const Bytes k12_5 = {0, 0, 0, 0, 0, 0, 0x29, 0x40};
const Bytes k0_5 = {0, 0, 0, 0, 0, 0, 0xE0, 0x3F};
const Bytes k0_25 = {0, 0, 0, 0, 0, 0, 0xD0, 0x3F};
const Bytes k1_5 = {0, 0, 0, 0, 0, 0, 0xF8, 0x3F};
// Texts with their one-byte length.
const Bytes kName = {0x06, 0x94, 0xCD, 0x88, 0xCD, 0x20, 0x31};  // "範囲 1"
const Bytes kMemo = {0x04, 0x83, 0x81, 0x83, 0x82};              // "メモ"

// An area with a value of its own in every field.
CHokyoArea Sample() {
  CHokyoArea a;
  a.Name = "範囲 1";
  a.Priority = 3;
  a.UpperPt.SetData(10, 20, 0);
  a.LowerPt.SetData(4, 8, 0);
  a.NoriLength = 12.5;
  a.LineType = 1;
  a.MaxCount = 5;
  a.Jogai = 1;
  a.JogaiUpper = 0.5;
  a.JogaiLower = 0.25;
  a.Memo = "メモ";
  a.StartType = 2;
  a.StartValue[1] = 1.5;
  a.ExtendFrame = 1;
  return a;
}

// The record of Sample() up to StartValue; the version decides what follows.
Bytes SampleHead(bool withMaxCount) {
  Bytes b = Cat({kName, Int(3), k10, k20, k4, k8, k12_5, Int(1)});
  if (withMaxCount) b = Cat({b, Int(5)});
  return Cat({b, Int(1), k0_5, k0_25, kMemo, Int(2), kNoValue, k1_5, kNoValue, kNoValue});
}

// Every field compared through the record of the current version.
void ExpectSameArea(CHokyoArea& actual, CHokyoArea& expected, const std::string& what) {
  DocVersion v(1209);
  EXPECT_EQ(ToHex(Store(actual)), ToHex(Store(expected))) << what;
}

TEST(HokyoAreaTest, FreshAreaAndInitData) {
  CHokyoArea a;
  EXPECT_EQ(a.Name, "");
  EXPECT_EQ(a.Priority, 1);
  EXPECT_FALSE(a.UpperPt.IsValidPoint());
  EXPECT_FALSE(a.LowerPt.IsValidPoint());
  EXPECT_EQ(a.UpperPt.flag, 0);
  EXPECT_EQ(a.NoriLength, NO_VALUE);
  EXPECT_EQ(a.LineType, 0);
  EXPECT_EQ(a.MaxCount, -1);
  EXPECT_EQ(a.Jogai, 0);
  EXPECT_EQ(a.JogaiUpper, NO_VALUE);
  EXPECT_EQ(a.JogaiLower, NO_VALUE);
  EXPECT_EQ(a.Memo, "");
  EXPECT_EQ(a.StartType, 0);
  for (double v : a.StartValue) EXPECT_EQ(v, NO_VALUE);
  EXPECT_EQ(a.ExtendFrame, 1);
  EXPECT_FALSE(a.Highlight);

  // InitData resets everything but the name, the priority and the highlight.
  CHokyoArea b = Sample();
  b.Highlight = true;
  b.InitData();
  CHokyoArea expected;
  expected.Name = "範囲 1";
  expected.Priority = 3;
  ExpectSameArea(b, expected, "InitData");
  EXPECT_TRUE(b.Highlight);
  EXPECT_FALSE(b.UpperPt.IsValidPoint());
}

TEST(HokyoAreaTest, CopiesAreDeepAndLeaveTheHighlight) {
  CHokyoArea src = Sample();
  src.UpperPt.flag = 7;
  src.Highlight = true;

  CHokyoArea assigned;
  assigned.Highlight = true;
  assigned = src;
  ExpectSameArea(assigned, src, "operator=");
  EXPECT_EQ(assigned.UpperPt.flag, 7);
  EXPECT_TRUE(assigned.Highlight);  // the target's own

  CHokyoArea constructed(src);
  ExpectSameArea(constructed, src, "copy");
  EXPECT_FALSE(constructed.Highlight);

  // Changing the source afterwards leaves the copies alone.
  src.Name = "x";
  src.Memo = "y";
  src.StartValue[1] = 9;
  src.UpperPt.x = 99;
  EXPECT_EQ(assigned.Name, "範囲 1");
  EXPECT_EQ(assigned.Memo, "メモ");
  EXPECT_EQ(assigned.StartValue[1], 1.5);
  EXPECT_EQ(constructed.UpperPt.x, 10);

  const auto& same = assigned;
  assigned = same;
  EXPECT_EQ(assigned.Name, "範囲 1");
}

TEST(HokyoAreaTest, MethodDefaultsForEveryMethodCode) {
  // Start from values that no default uses, so that every change shows.
  auto start = [] {
    CHokyoArea a;
    a.Name = "n";
    a.Priority = 7;
    a.UpperPt.SetData(1, 2, 0);
    a.LowerPt.SetData(3, 4, 0);
    a.NoriLength = 9;
    a.LineType = 5;
    a.MaxCount = 8;
    a.Jogai = 1;
    a.JogaiUpper = 1.25;
    a.JogaiLower = 2.25;
    a.Memo = "m";
    a.StartType = 3;
    for (int i = 0; i < 4; ++i) a.StartValue[i] = i + 1;
    a.ExtendFrame = 1;
    return a;
  };
  enum Change { kNone, kFrameOnly, kSerac, kNonFrame, kGroundFace, kHalu };
  const struct {
    int method;
    Change change;
  } table[] = {
      {-1, kNone},      {0, kNone},        {1, kFrameOnly},  {2, kFrameOnly},  {3, kSerac},
      {4, kNone},       {5, kFrameOnly},   {6, kNonFrame},   {7, kGroundFace}, {8, kGroundFace},
      {9, kFrameOnly},  {10, kNone},       {11, kGroundFace}, {12, kGroundFace}, {13, kFrameOnly},
      {14, kHalu},      {15, kNone},
  };
  for (const auto& row : table) {
    CHokyoArea a = start();
    a.DefaultDataSiteiKoho(row.method);
    CHokyoArea e = start();
    switch (row.change) {
      case kNone:
        break;
      case kFrameOnly:
        e.ExtendFrame = 0;
        break;
      case kSerac:
        e.MaxCount = -1;
        e.LineType = 0;
        e.Jogai = 0;
        e.JogaiUpper = 0.2;
        e.JogaiLower = NO_VALUE;
        e.StartType = 2;
        e.StartValue[0] = 0.6;
        e.StartValue[1] = 0.6;
        e.ExtendFrame = 0;
        break;
      case kNonFrame:
        e.MaxCount = -1;
        e.Jogai = 0;
        e.JogaiUpper = NO_VALUE;
        e.JogaiLower = NO_VALUE;
        e.StartType = 4;
        e.StartValue[3] = 0.75;
        e.LineType = 1;
        e.ExtendFrame = 0;
        break;
      case kGroundFace:
        e.LineType = 1;
        e.ExtendFrame = 0;
        break;
      case kHalu:
        e.StartType = 4;
        e.StartValue[3] = 0.5;
        e.ExtendFrame = 0;
        break;
    }
    ExpectSameArea(a, e, "method " + std::to_string(row.method));
  }
  // After InitData the standard method keeps the frame extension on.
  CHokyoArea fresh;
  fresh.DefaultDataSiteiKoho(0);
  EXPECT_EQ(fresh.ExtendFrame, 1);
}

TEST(HokyoAreaTest, ValidSetting) {
  auto area = [](bool upper, bool lower, int startType, int valueIndex, double value) {
    CHokyoArea a;
    if (upper) a.UpperPt.SetData(10, 20, 0);
    if (lower) a.LowerPt.SetData(4, 8, 0);
    a.StartType = startType;
    if (valueIndex >= 0) a.StartValue[valueIndex] = value;
    return a;
  };
  const struct {
    CHokyoArea a;
    bool withPoints;
    bool withoutPoints;
  } table[] = {
      {area(true, true, 0, -1, 0), true, true},          // centred: no value looked at
      {area(false, true, 0, -1, 0), false, true},        // an end point missing
      {area(true, false, 0, -1, 0), false, true},
      {area(true, true, 2, -1, 0), false, false},        // rule 2 without its value
      {area(true, true, 2, 0, 1.0), false, false},       // rule 1's value does not count for rule 2
      {area(true, true, 2, 1, 0.0), true, true},
      {area(true, true, 2, 1, -0.1), false, false},
      {area(true, true, 1, 0, 0.6), true, true},
      {area(true, true, 3, 2, 2.0), true, true},
      {area(true, true, 4, 3, 0.75), true, true},
      {area(true, true, 4, 2, 0.75), false, false},
      {area(true, true, 7, -1, 0), true, true},          // an unknown rule has no value
  };
  int i = 0;
  for (const auto& row : table) {
    EXPECT_EQ(row.a.IsValidSetting(true), row.withPoints) << i;
    EXPECT_EQ(row.a.IsValidSetting(false), row.withoutPoints) << i;
    ++i;
  }
}

TEST(HokyoAreaTest, NormalizePutsTheHigherPointFirst) {
  CHokyoArea a;
  a.UpperPt.SetData(4, 8, 1);
  a.LowerPt.SetData(10, 20, 2);
  a.Normalize();
  EXPECT_EQ(a.UpperPt.y, 20);
  EXPECT_EQ(a.UpperPt.flag, 2);
  EXPECT_EQ(a.LowerPt.y, 8);
  EXPECT_EQ(a.LowerPt.flag, 1);
  a.Normalize();
  EXPECT_EQ(a.UpperPt.y, 20);

  // Equal heights stay.
  a.UpperPt.SetData(4, 8, 0);
  a.LowerPt.SetData(10, 8, 0);
  a.Normalize();
  EXPECT_EQ(a.UpperPt.x, 4);

  // A point that is not set has no height: nothing moves.
  CHokyoArea half;
  half.LowerPt.SetData(10, 20, 0);
  half.Normalize();
  EXPECT_FALSE(half.UpperPt.IsValidPoint());
  EXPECT_EQ(half.LowerPt.y, 20);
}

// A planned ground falling to the right: a bench, two slopes of lengths 5
// ((6,25)-(9,21)) and 10 ((9,21)-(17,15)), and a toe.
std::unique_ptr<CShape> FallingGround() { return Make({{0, 25}, {6, 25}, {9, 21}, {17, 15}, {30, 15}}); }

CHokyoArea Straight(double ux, double uy, double lx, double ly) {
  CHokyoArea a;
  a.Name = "範囲 1";
  a.UpperPt.SetData(ux, uy, 0);
  a.LowerPt.SetData(lx, ly, 0);
  return a;
}

TEST(HokyoAreaTest, FaceShape) {
  auto ground = FallingGround();

  CHokyoArea straight = Straight(10, 20, 4, 8);
  std::unique_ptr<CShape> face(straight.GetNoriShape(ground.get()));
  ASSERT_TRUE(face);
  ExpectCoords(*face, {{10, 20}, {4, 8}});
  EXPECT_EQ(face->GetAt(0)->flag, 0);
  face.reset(straight.GetNoriShape(nullptr));  // a straight face needs no ground
  ASSERT_TRUE(face);

  // Along the ground: the part between the end points, in the ground's order.
  CHokyoArea along = Straight(6, 25, 17, 15);
  along.LineType = 1;
  face.reset(along.GetNoriShape(ground.get()));
  ASSERT_TRUE(face);
  EXPECT_NEAR(face->GetFirstPt()->x, 6, 1e-9);
  EXPECT_NEAR(face->GetFirstPt()->y, 25, 1e-9);
  EXPECT_NEAR(face->GetLastPt()->x, 17, 1e-9);
  EXPECT_NEAR(face->GetLastPt()->y, 15, 1e-9);
  EXPECT_EQ(along.GetNoriShape(nullptr), nullptr);
  // A ground without a segment has no part to give.
  auto onePoint = Make({{5, 5}});
  EXPECT_EQ(along.GetNoriShape(onePoint.get()), nullptr);

  // Not valid: no face.
  CHokyoArea invalid = Straight(10, 20, 4, 8);
  invalid.StartType = 1;
  EXPECT_EQ(invalid.GetNoriShape(ground.get()), nullptr);
  CHokyoArea unset;
  EXPECT_EQ(unset.GetNoriShape(ground.get()), nullptr);
}

TEST(HokyoAreaTest, FaceFromTheUpperEndDown) {
  auto falling = FallingGround();
  auto rising = Make({{0, 0}, {30, 30}});
  CShape out;
  out.Add(1, 1);  // emptied first

  Straight(10, 20, 4, 8).GetNoriShape2(falling.get(), &out, false);
  ExpectCoords(out, {{10, 20}, {4, 8}});
  // End points entered the other way round: turned to run downwards.
  Straight(4, 8, 10, 20).GetNoriShape2(falling.get(), &out, false);
  ExpectCoords(out, {{10, 20}, {4, 8}});
  // Level (within 0.00001): right to left on a ground rising to the right, else as it is.
  Straight(4, 10, 10, 10.000005).GetNoriShape2(rising.get(), &out, false);
  ExpectCoords(out, {{10, 10.000005}, {4, 10}});
  Straight(4, 10, 10, 10.000005).GetNoriShape2(falling.get(), &out, false);
  ExpectCoords(out, {{4, 10}, {10, 10.000005}});
  Straight(10, 10, 4, 10).GetNoriShape2(rising.get(), &out, false);
  ExpectCoords(out, {{10, 10}, {4, 10}});

  // Along the ground: the part, from its upper end.
  CHokyoArea along = Straight(17, 15, 6, 25);
  along.LineType = 1;
  along.GetNoriShape2(falling.get(), &out, false);
  ASSERT_GE(out.GetSize(), 3);
  EXPECT_NEAR(out.GetFirstPt()->y, 25, 1e-9);
  EXPECT_NEAR(out.GetLastPt()->y, 15, 1e-9);

  // No face: out stays empty.
  CHokyoArea unset;
  unset.GetNoriShape2(falling.get(), &out, false);
  EXPECT_EQ(out.GetSize(), 0);
  unset.GetNoriShape2(falling.get(), nullptr, false);
}

TEST(HokyoAreaTest, FaceExtendedOverTheGround) {
  // Ground extent: x 0..30, y 0..24.
  auto ground = Make({{0, 24}, {12, 24}, {20, 0}, {30, 0}});
  CShape out;

  // Upper right of lower: d = (6, 12), slope 2 through (10, 20):
  // y(0) = 20 - 2*10 = 0, y(30) = 20 + 2*20 = 60.
  Straight(10, 20, 4, 8).GetNoriShape2(ground.get(), &out, true);
  ExpectCoords(out, {{0, 0}, {30, 60}}, 1e-6);
  // Upper left of lower: d = lower - upper = (6, -12), slope -2 through (4, 20):
  // y(0) = 20 + 8 = 28, y(30) = 20 - 52 = -32.
  Straight(4, 20, 10, 8).GetNoriShape2(ground.get(), &out, true);
  ExpectCoords(out, {{0, 28}, {30, -32}}, 1e-6);
  // Same x: the vertical from the ground's lowest to its highest y.
  Straight(10, 20, 10, 5).GetNoriShape2(ground.get(), &out, true);
  ExpectCoords(out, {{10, 0}, {10, 24}});
  // Along the ground: the whole ground.
  CHokyoArea along = Straight(12, 24, 20, 0);
  along.LineType = 1;
  along.GetNoriShape2(ground.get(), &out, true);
  ExpectCoords(out, {{0, 24}, {12, 24}, {20, 0}, {30, 0}});
  // Without a ground or without end points there is nothing to extend.
  Straight(10, 20, 4, 8).GetNoriShape2(nullptr, &out, true);
  EXPECT_EQ(out.GetSize(), 0);
  CHokyoArea unset;
  unset.GetNoriShape2(ground.get(), &out, true);
  EXPECT_EQ(out.GetSize(), 0);
}

TEST(HokyoAreaTest, DirectionOfTheFace) {
  auto ground = FallingGround();
  const struct {
    CHokyoArea a;
    bool vertical, horizontal, rightUpper;
  } table[] = {
      {CHokyoArea(), false, false, true},  // not set
      {Straight(10, 20, 10, 8), true, false, false},
      {Straight(10, 20, 4, 20), false, true, false},
      {Straight(10, 20, 4, 8), false, false, true},
      {Straight(4, 20, 10, 8), false, false, false},
      {Straight(4, 8, 10, 20), false, false, true},
  };
  int i = 0;
  for (const auto& row : table) {
    EXPECT_EQ(row.a.IsVertical(ground.get()), row.vertical) << i;
    EXPECT_EQ(row.a.IsHorizontality(ground.get()), row.horizontal) << i;
    EXPECT_EQ(row.a.IsRightUpper(ground.get()), row.rightUpper) << i;
    ++i;
  }
  // Along the falling ground from (6,25) to (17,15): falls to the right.
  CHokyoArea along = Straight(6, 25, 17, 15);
  along.LineType = 1;
  EXPECT_FALSE(along.IsRightUpper(ground.get()));
  EXPECT_FALSE(along.IsVertical(ground.get()));
  EXPECT_TRUE(along.IsRightUpper(nullptr));  // no face without the ground
}

// A screen view of 0..40 x 0..40 on 500 x 500 with margins 50: scale 10,
// device x = 10x + 50, device y = 450 - 10y.
struct AreaView {
  CRecordingDC dc;
  ViewInf view = testutil::MakeTestView(&dc, 0, 40, 40, 0, 500, 500);
};

std::vector<CPoint> Pts(const DrawOp& op) { return op.pts; }

TEST(HokyoAreaTest, DrawStraightArea) {
  AreaView v;
  const LOGPEN penBefore = v.dc.GetCurrentPenInfo();
  const UINT alignBefore = v.dc.GetTextAlign();
  const COLORREF colorBefore = v.dc.GetTextColor();
  const LOGFONT fontBefore = v.dc.GetCurrentFontInfo();

  CHokyoArea a = Straight(10, 20, 4, 8);  // device (150, 250) and (90, 370)
  a.Draw(&v.view, nullptr, true);

  const auto ellipses = v.dc.OpsOf(DrawOp::Kind::Ellipse);
  ASSERT_EQ(ellipses.size(), 2u);
  EXPECT_EQ(Pts(ellipses[0]), (std::vector<CPoint>{{148, 248}, {152, 252}}));
  EXPECT_EQ(Pts(ellipses[1]), (std::vector<CPoint>{{88, 368}, {92, 372}}));
  EXPECT_EQ(ellipses[0].pen, (LOGPEN{PS_SOLID, 2, RGB(0, 128, 128)}));
  const auto lines = v.dc.OpsOf(DrawOp::Kind::Line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(Pts(lines[0]), (std::vector<CPoint>{{150, 250}, {90, 370}}));
  EXPECT_EQ(lines[0].pen, (LOGPEN{PS_SOLID, 2, RGB(0, 128, 128)}));

  // The name at the midpoint ((150+90)/2, (250+370)/2), right-aligned on a
  // face rising to the right, standing on the point.
  const auto texts = v.dc.OpsOf(DrawOp::Kind::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, " 範囲 1 ");
  EXPECT_EQ(Pts(texts[0]), (std::vector<CPoint>{{120, 310}}));
  EXPECT_EQ(texts[0].textAlign, static_cast<UINT>(TA_RIGHT | TA_BOTTOM));
  EXPECT_EQ(texts[0].color, RGB(0, 128, 128));
  EXPECT_EQ(texts[0].font.faceName, "ＭＳ ゴシック");
  EXPECT_EQ(texts[0].font.height, 12);
  EXPECT_EQ(texts[0].font.width, 6);
  EXPECT_EQ(texts[0].font.weight, FW_NORMAL);
  EXPECT_EQ(texts[0].font.charSet, SHIFTJIS_CHARSET);

  // Everything selected is put back.
  EXPECT_EQ(v.dc.GetCurrentPenInfo(), penBefore);
  EXPECT_EQ(v.dc.GetTextAlign(), alignBefore);
  EXPECT_EQ(v.dc.GetTextColor(), colorBefore);
  EXPECT_EQ(v.dc.GetCurrentFontInfo(), fontBefore);

  // Falling face, highlighted, without labels: thick pen, no text.
  v.dc.Clear();
  CHokyoArea b = Straight(4, 20, 10, 8);
  b.Highlight = true;
  b.Draw(&v.view, nullptr, false);
  ASSERT_EQ(v.dc.OpsOf(DrawOp::Kind::Line).size(), 1u);
  EXPECT_EQ(v.dc.OpsOf(DrawOp::Kind::Line)[0].pen.width, 4);
  EXPECT_TRUE(v.dc.OpsOf(DrawOp::Kind::Text).empty());
  v.dc.Clear();
  b.Draw(&v.view, nullptr, true);
  ASSERT_EQ(v.dc.OpsOf(DrawOp::Kind::Text).size(), 1u);
  EXPECT_EQ(v.dc.OpsOf(DrawOp::Kind::Text)[0].textAlign, static_cast<UINT>(TA_LEFT | TA_BOTTOM));

  // The midpoint truncates toward zero: device x -5 and 2 give -1.
  v.dc.Clear();
  Straight(-5.5, 20, -4.8, 8).Draw(&v.view, nullptr, true);
  ASSERT_EQ(v.dc.OpsOf(DrawOp::Kind::Text).size(), 1u);
  EXPECT_EQ(v.dc.OpsOf(DrawOp::Kind::Text)[0].pts[0].x, -1);
}

TEST(HokyoAreaTest, DrawAreaAlongTheGround) {
  AreaView v;
  auto ground = FallingGround();
  CHokyoArea a = Straight(6, 25, 17, 15);
  a.LineType = 1;
  a.NoriLength = 15;  // 5 + 10 along the ground
  a.Draw(&v.view, ground.get(), true);

  // The ground between the end points: (6,25) (9,21) (17,15) -> (110,200) (140,240) (220,300).
  std::vector<CPoint> ends;
  for (const DrawOp& op : v.dc.OpsOf(DrawOp::Kind::Line)) {
    EXPECT_EQ(op.pen, (LOGPEN{PS_SOLID, 2, RGB(0, 128, 128)}));
    ends.push_back(op.pts[1]);
  }
  ASSERT_FALSE(ends.empty());
  EXPECT_EQ(ends.back(), CPoint(220, 300));
  EXPECT_NE(std::find(ends.begin(), ends.end(), CPoint(140, 240)), ends.end());
  EXPECT_EQ(v.dc.OpsOf(DrawOp::Kind::Ellipse).size(), 2u);

  // Label at 7.5 along the face: 2.5 past (9,21) towards (17,15) = (11, 19.5) -> (160, 255);
  // the face falls to the right, so the text is left-aligned.
  const auto texts = v.dc.OpsOf(DrawOp::Kind::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(Pts(texts[0]), (std::vector<CPoint>{{160, 255}}));
  EXPECT_EQ(texts[0].textAlign, static_cast<UINT>(TA_LEFT | TA_BOTTOM));

  // Without a ground only the end points are marked.
  v.dc.Clear();
  a.Draw(&v.view, nullptr, true);
  EXPECT_EQ(v.dc.OpsOf(DrawOp::Kind::Ellipse).size(), 2u);
  EXPECT_TRUE(v.dc.OpsOf(DrawOp::Kind::Line).empty());
  EXPECT_TRUE(v.dc.OpsOf(DrawOp::Kind::Text).empty());
  // A slope length not set gives no place for the name; the face is still drawn.
  v.dc.Clear();
  a.NoriLength = NO_VALUE;
  a.Draw(&v.view, ground.get(), true);
  EXPECT_FALSE(v.dc.OpsOf(DrawOp::Kind::Line).empty());
  EXPECT_TRUE(v.dc.OpsOf(DrawOp::Kind::Text).empty());
}

TEST(HokyoAreaTest, DrawAreaNotComplete) {
  AreaView v;
  // Only the upper point: its mark, nothing else.
  CHokyoArea a;
  a.UpperPt.SetData(10, 20, 0);
  a.Draw(&v.view, nullptr, true);
  ASSERT_EQ(v.dc.OpsOf(DrawOp::Kind::Ellipse).size(), 1u);
  EXPECT_EQ(v.dc.Ops().size(), 1u);
  // Both points but the start rule without its value: the marks only.
  v.dc.Clear();
  CHokyoArea b = Straight(10, 20, 4, 8);
  b.StartType = 3;
  b.Draw(&v.view, nullptr, true);
  EXPECT_EQ(v.dc.Ops().size(), 2u);
  // No view or no device context: nothing, no crash.
  b.Draw(nullptr, nullptr, true);
  ViewInf noDc;
  b.Draw(&noDc, nullptr, true);
}

TEST(HokyoAreaTest, RecordOfTheCurrentVersion) {
  const std::string expected = Str(Cat({SampleHead(true), Int(1)}));
  for (int version : {1209, 1116}) {
    DocVersion v(version);
    CHokyoArea a = Sample();
    EXPECT_EQ(ToHex(Store(a)), ToHex(expected)) << version;

    // Read into an area whose end points carry flags: the flags are not stored and stay.
    CHokyoArea back;
    back.UpperPt.flag = 4;
    back.LowerPt.flag = 5;
    back.ExtendFrame = 0;
    Load(back, expected);
    CHokyoArea sample = Sample();
    ExpectSameArea(back, sample, "read back");
    EXPECT_EQ(back.UpperPt.flag, 4);
    EXPECT_EQ(back.LowerPt.flag, 5);
  }
  // A fresh area: empty name, priority 1, unset points, the defaults.
  DocVersion v(1209);
  CHokyoArea fresh;
  const Bytes freshBytes = Cat({{0x00}, Int(1), kNoValue, kNoValue, kNoValue, kNoValue, kNoValue, Int(0), Int(-1),
                                Int(0), kNoValue, kNoValue, {0x00}, Int(0), kNoValue, kNoValue, kNoValue, kNoValue,
                                Int(1)});
  EXPECT_EQ(ToHex(Store(fresh)), ToHex(Str(freshBytes)));
}

TEST(HokyoAreaTest, OlderRecords) {
  // Version 1115: no frame-extension flag; it reads as 0 whatever the area had.
  {
    DocVersion v(1115);
    const std::string bytes = Str(SampleHead(true));
    CHokyoArea a = Sample();
    EXPECT_EQ(ToHex(Store(a)), ToHex(bytes));
    CHokyoArea back;
    back.ExtendFrame = 1;
    Load(back, bytes);
    CHokyoArea e = Sample();
    e.ExtendFrame = 0;
    ExpectSameArea(back, e, "1115");
  }
  // Version 650 still holds the row limit; 649 does not, and the area keeps its own.
  {
    DocVersion v(650);
    CHokyoArea back;
    Load(back, Str(SampleHead(true)));
    EXPECT_EQ(back.MaxCount, 5);
  }
  {
    DocVersion v(649);
    const std::string bytes = Str(SampleHead(false));
    CHokyoArea a = Sample();
    EXPECT_EQ(ToHex(Store(a)), ToHex(bytes));
    CHokyoArea back;
    back.MaxCount = 8;
    Load(back, bytes);
    CHokyoArea e = Sample();
    e.MaxCount = 8;
    e.ExtendFrame = 0;
    ExpectSameArea(back, e, "649");
  }
}

TEST(HokyoAreaTest, ShortOrHostileRecordLeavesTheAreaAsItWas) {
  DocVersion v(1209);
  const std::string bytes = Str(Cat({SampleHead(true), Int(1)}));
  for (size_t n = 0; n < bytes.size(); ++n) {
    CHokyoArea kept;
    kept.Name = "old";
    kept.MaxCount = 8;
    CMemFile f(bytes.substr(0, n));
    CArchive ar(&f, CArchive::load);
    EXPECT_THROW(kept.Serialize(ar), CArchiveException) << n;
    CHokyoArea e;
    e.Name = "old";
    e.MaxCount = 8;
    ExpectSameArea(kept, e, "truncated at " + std::to_string(n));
  }
  // A memo claiming 4 GiB is refused before anything is allocated.
  const std::string hostile =
      Str(Cat({kName, Int(3), k10, k20, k4, k8, k12_5, Int(1), Int(5), Int(1), k0_5, k0_25,
               {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF}, {0x41, 0x42}}));
  CHokyoArea kept;
  CMemFile f(hostile);
  CArchive ar(&f, CArchive::load);
  EXPECT_THROW(kept.Serialize(ar), CArchiveException);
  EXPECT_EQ(kept.Name, "");
  EXPECT_FALSE(kept.UpperPt.IsValidPoint());
}

}  // namespace
