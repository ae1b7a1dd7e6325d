/*
 * Checks the tension crack CSpKiretu and the sketch CSpCartoon in four respects: stored bytes,
 * copying, comparison and drawing. Expected streams are spelled out as hex text, loaded into a new
 * object, stored again and compared byte for byte, and their cut-off prefixes must be refused. A
 * crack's bottom is derived by CalcBottomPos from top, angle and depth, so that call has to follow
 * the setting of those three. Drawing goes to a TestView, whose device context records the
 * operations for comparison in pixels. The show and highlight switches are class-wide, so the
 * tests that change them hold a ShowGuard.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "core/section/crack.h"
#include "core/section/sketch.h"
#include "platform/core/archive.h"
#include "platform/core/file.h"
#include "tests/support/section_test_util.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

using section_test::ExpectCoords;
using section_test::Hex;
using section_test::Load;
using section_test::Store;
using section_test::TestView;
using section_test::ToHex;

namespace {

// Each constant is the hex text of one eight-byte double, low byte first: 3.0 is
// 0x4008000000000000, hence 00 .. 08 40. The trailing space lets them be joined directly into the
// text given to Hex.
const std::string NV = "da 1b a6 6b cc 2f c6 c6 ";  // -9e32, no value
const std::string D0 = "00 00 00 00 00 00 00 00 ";
const std::string D2 = "00 00 00 00 00 00 00 40 ";
const std::string D3 = "00 00 00 00 00 00 08 40 ";
const std::string D4 = "00 00 00 00 00 00 10 40 ";
const std::string D10 = "00 00 00 00 00 00 24 40 ";
const std::string D17 = "00 00 00 00 00 00 31 40 ";
const std::string D20 = "00 00 00 00 00 00 34 40 ";
const std::string D90 = "00 00 00 00 00 80 56 40 ";

// Reading every proper prefix of the stream must raise the archive error.
template <class T>
void ExpectShortStreamsRefused(const std::string& full) {
  // The full length is left out on purpose, since the complete stream must load. A new object for
  // each length keeps a half-finished load from influencing the next one.
  for (size_t n = 0; n < full.size(); ++n) {
    T r;
    CMemFile f(full.substr(0, n));
    CArchive ar(&f, CArchive::load);
    EXPECT_THROW(r.Serialize(ar), CArchiveException) << n << " bytes";
  }
}

// ---- Tension crack ----

TEST(SpKiretuTest, DefaultsAndDefaultBlock) {
  CSpKiretu k;
  EXPECT_EQ(k.WhatKind(), 6);
  EXPECT_STREQ(k.GetName(), "亀裂");
  EXPECT_EQ(k.m_strengthType, 3);
  EXPECT_EQ(k.m_bUse, 1);
  EXPECT_EQ(k.IsValidSetting(), 0);
  // 61 bytes: the name "亀裂" as its length 04 and the CP932 bytes 8B 54 97 F4;
  // top x, top y, bottom x, bottom y, angle and depth, six unset doubles
  // (-9e32 = DA 1B A6 6B CC 2F C6 C6); the strength type 3; the use flag 1.
  // No vertex list is written, whatever the shape holds.
  const std::string bytes = Hex("04 8b 54 97 f4 " + NV + NV + NV + NV + NV + NV + "03 00 00 00 01 00 00 00");
  ASSERT_EQ(bytes.size(), 61u);
  // The added vertex makes the check meaningful: if a vertex list were stored, the stream would
  // grow beyond the 61 bytes.
  k.Add(1, 1);
  EXPECT_EQ(ToHex(Store(k)), ToHex(bytes));
}

TEST(SpKiretuTest, ReadsEachFieldFromItsPlace) {
  // "AB"; top (10, 20); bottom (10, 17); angle 90; depth 3; strength 4; use 0.
  const std::string bytes = Hex("02 41 42 " + D10 + D20 + D10 + D17 + D90 + D3 + "04 00 00 00 00 00 00 00");
  // Loading and storing both happen while the version is set, so a version branch in either
  // direction would show.
  for (int version : {0, 650, 1209}) {  // no version branch
    SCOPED_TRACE(version);
    section_test::DocVersion v(version);
    CSpKiretu k;
    Load(k, bytes);
    EXPECT_STREQ(k.GetName(), "AB");
    EXPECT_EQ(k.m_top.x, 10);
    EXPECT_EQ(k.m_top.y, 20);
    EXPECT_EQ(k.m_bottom.x, 10);
    EXPECT_EQ(k.m_bottom.y, 17);
    EXPECT_EQ(k.m_angle, 90);
    EXPECT_EQ(k.m_depth, 3);
    EXPECT_EQ(k.m_strengthType, 4);
    EXPECT_EQ(k.m_bUse, 0);
    // The crack is valid straight after loading, without CalcBottomPos, because the bottom comes
    // from the stream.
    EXPECT_EQ(k.IsValidSetting(), 1);
    EXPECT_EQ(ToHex(Store(k)), ToHex(bytes));
  }
  // The stream has 3 + 6 * 8 + 4 + 4 = 59 bytes, so the lengths 0 to 58 are tried, including cuts
  // inside the name and inside a number.
  ExpectShortStreamsRefused<CSpKiretu>(bytes);
}

TEST(SpKiretuTest, BottomOfTheCrack) {
  struct Case {
    double tx, ty, angle, depth;
    int rightUpper;
    double bx, by;
  };
  // For angle 60 and depth 2 the bottom lies 2 * sin 60 = 1.732 below the top and 2 * cos 60 = 1
  // to the side. The flag rightUpper only picks the side: 1 goes towards smaller x, 0 towards
  // larger x.
  const double s60 = 2 * std::sin(3.1415926536 / 3);  // 1.732...
  const Case cases[] = {
      {10, 20, 90, 3, 1, 10, 17},  // straight down on both slope directions
      {10, 20, 90, 3, 0, 10, 17},
      {0, 0, 60, 2, 1, -1, -s60},  // rising to the right: towards smaller x
      {0, 0, 60, 2, 0, 1, -s60},
      {5, 5, 0, 2, 1, 3, 5},  // horizontal
      {5, 5, 0, 2, 0, 7, 5},
  };
  for (const Case& c : cases) {
    CSpKiretu k;
    k.m_top = CDPoint(c.tx, c.ty);
    k.m_angle = c.angle;
    k.m_depth = c.depth;
    const CDPoint b = k.CalcBottomPos(c.rightUpper);
    EXPECT_NEAR(b.x, c.bx, 1e-9) << c.angle << " " << c.rightUpper;
    EXPECT_NEAR(b.y, c.by, 1e-9) << c.angle << " " << c.rightUpper;
    // The result is also kept in m_bottom. It is the same value and not a second calculation, so
    // here the comparison is exact, while the trigonometry above needs a tolerance.
    EXPECT_EQ(k.m_bottom.x, b.x);
    EXPECT_EQ(k.m_bottom.y, b.y);
    EXPECT_EQ(k.IsValidSetting(), 1);
  }
  // Anything unset gives an unset bottom and an invalid crack.
  for (int which = 0; which < 3; ++which) {
    CSpKiretu k;
    k.m_top = CDPoint(1, 2);
    k.m_angle = 45;
    k.m_depth = 1;
    // The crack is made valid first, so that the second call has an old bottom to clear. Without
    // this step an early return that left m_bottom alone would go unnoticed.
    k.CalcBottomPos(1);
    ASSERT_EQ(k.IsValidSetting(), 1);
    if (which == 0) k.m_angle = NO_VALUE;
    if (which == 1) k.m_depth = NO_VALUE;
    // Only y is unset here and x stays 1, yet both coordinates of the bottom must come out unset.
    if (which == 2) k.m_top.y = NO_VALUE;
    const CDPoint b = k.CalcBottomPos(1);
    EXPECT_EQ(b.x, NO_VALUE);
    EXPECT_EQ(b.y, NO_VALUE);
    EXPECT_EQ(k.IsValidSetting(), 0);
  }
}

// Fills a crack with values that differ from the defaults (strength 5 instead of 3, use 0 instead
// of 1), so a field forgotten in copying shows up. The bottom is calculated after top, angle and
// depth, which it depends on.
void FillCrack(CSpKiretu& k) {
  k.SetName("AB");
  k.m_top = CDPoint(10, 20);
  k.m_angle = 60;
  k.m_depth = 2;
  k.CalcBottomPos(1);
  k.m_strengthType = 5;
  k.m_bUse = 0;
}

TEST(SpKiretuTest, CopyAndCompare) {
  CSpKiretu k;
  FillCrack(k);
  // Copy() without an argument returns a new object that the caller owns. The cast below proves
  // that it is a real crack behind the CShape pointer.
  std::unique_ptr<CShape> s(k.Copy());
  auto* c = dynamic_cast<CSpKiretu*>(s.get());
  ASSERT_NE(c, nullptr);
  EXPECT_STREQ(c->GetName(), "AB");
  EXPECT_EQ(c->m_bottom.x, k.m_bottom.x);
  EXPECT_EQ(c->m_bottom.y, k.m_bottom.y);
  EXPECT_EQ(c->m_strengthType, 5);
  EXPECT_EQ(c->m_bUse, 0);
  EXPECT_TRUE(c->IsSame(&k));
  c->m_depth = 3;
  EXPECT_EQ(k.m_depth, 2);

  CSpKiretu t;
  t.Copy(&k);
  EXPECT_TRUE(t.IsSame(&k));
  // Name and bottom are checked one by one, because IsSame ignores both and would not notice if
  // Copy(source) left them out.
  EXPECT_STREQ(t.GetName(), "AB");
  EXPECT_EQ(t.m_bottom.y, k.m_bottom.y);

  // Neither the bottom nor the name take part; the top is compared within 0.0001.
  t.m_bottom = CDPoint();
  t.SetName("X");
  t.m_top.x += 0.00005;
  EXPECT_TRUE(t.IsSame(&k));
  using Change = void (*)(CSpKiretu&);
  // Each change alone must make the cracks differ. The top moves by 0.001, ten times its
  // tolerance, whereas the angle is compared exactly, so even 0.0000001 counts.
  const Change changes[] = {
      [](CSpKiretu& x) { x.m_top.y += 0.001; },
      [](CSpKiretu& x) { x.m_angle = 60.0000001; },
      [](CSpKiretu& x) { x.m_depth = 2.5; },
      [](CSpKiretu& x) { x.m_strengthType = 4; },
      [](CSpKiretu& x) { x.m_bUse = 1; },
  };
  for (Change change : changes) {
    CSpKiretu o;
    o.Copy(&k);
    change(o);
    EXPECT_FALSE(o.IsSame(&k));
  }
  EXPECT_FALSE(k.IsSame(nullptr));
}

TEST(SpKiretuTest, Drawing) {
  CSpKiretu k;
  k.m_top = CDPoint(10, 20);
  k.m_angle = 90;
  k.m_depth = 3;
  k.CalcBottomPos(0);  // (10, 17)
  TestView tv;
  // The dotted pen is selected beforehand so that the last check can tell whether Draw put the
  // previous pen back.
  CPen before(PS_DOT, 1, RGB(1, 2, 3));
  tv.dc.SelectObject(&before);
  k.Draw(&tv.view, 0, -1, -1, 0);
  // (10, 20) -> (283, 183); (10, 17) -> (283, 223) in the test view.
  const auto lines = tv.dc.OpsOf(DrawOp::Kind::Line);
  // The expected pixels fit x' = 150 + x * 40 / 3 and y' = 450 - y * 40 / 3 with the fraction cut
  // off: x = 10 gives 283.33, so 283, and y = 17 gives 223.33, so 223. The sketch tests below use
  // the same scale.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].pts[0], CPoint(283, 183));
  EXPECT_EQ(lines[0].pts[1], CPoint(283, 223));
  EXPECT_EQ(lines[0].pen.color, RGB(255, 0, 255));
  // The crack is two pixels wide although the second argument is 0; a sketch drawn with 0 gets a
  // width of one.
  EXPECT_EQ(lines[0].pen.width, 2);
  EXPECT_EQ(lines[0].pen.style, PS_SOLID);
  EXPECT_EQ(tv.dc.GetCurrentPenInfo().style, PS_DOT);

  // Not in use, or without a bottom: nothing.
  tv.dc.Clear();
  k.m_bUse = 0;
  k.Draw(&tv.view, 1, -1, -1, 0);
  // The use flag is set again so that only the missing bottom can stop the drawing. Top, angle and
  // depth are still set, which shows that Draw does not calculate the bottom itself.
  k.m_bUse = 1;
  k.m_bottom = CDPoint();
  k.Draw(&tv.view, 1, -1, -1, 0);
  EXPECT_TRUE(tv.dc.Ops().empty());
  // There is nothing to compare here: the call with a null view only has to return.
  k.Draw(nullptr, 1, -1, -1, 0);
}

// ---- Sketch ----

TEST(SpCartoonTest, DefaultsAndLayout) {
  CSpCartoon c;
  EXPECT_EQ(c.WhatKind(), 99);
  EXPECT_STREQ(c.GetName(), "");
  EXPECT_EQ(c.m_type, 0);
  EXPECT_EQ(c.m_color, RGB(0, 0, 0));
  // Empty name (00), no vertices (count 0), black, type 0, centre and diameter
  // unset: 37 bytes.
  const std::string empty = Hex("00 00 00 00 00 00 00 00 00 00 00 00 00 " + NV + NV + NV);
  ASSERT_EQ(empty.size(), 37u);
  EXPECT_EQ(ToHex(Store(c)), ToHex(empty));

  // "AB" with the vertices (0, 0) and (2, 4), red (RGB 255, 0, 0 = 0x000000FF),
  // type 1 (circle), centre (10, 20), diameter 4.
  const std::string bytes =
      Hex("02 41 42 02 00 00 00 " + D0 + D0 + D2 + D4 + "ff 00 00 00 01 00 00 00 " + D10 + D20 + D4);
  CSpCartoon r;
  Load(r, bytes);
  EXPECT_STREQ(r.GetName(), "AB");
  ExpectCoords(r, {{0, 0}, {2, 4}});
  EXPECT_EQ(r.m_color, RGB(255, 0, 0));
  EXPECT_EQ(r.m_type, 1);
  EXPECT_EQ(r.m_center.x, 10);
  EXPECT_EQ(r.m_center.y, 20);
  EXPECT_EQ(r.m_diameter, 4);
  EXPECT_EQ(ToHex(Store(r)), ToHex(bytes));
  ExpectShortStreamsRefused<CSpCartoon>(bytes);
}

TEST(SpCartoonTest, BadVertexCountsAreRefused) {
  // The tail holds 32 bytes: colour, type, centre and diameter. The counts are -1, the smallest
  // and the largest 32-bit integer, and 2. The last looks harmless, but two vertices of 16 bytes
  // use up the whole tail and leave nothing for the colour.
  const std::string tail = "00 00 00 00 00 00 00 00 " + NV + NV + NV;
  for (const char* count : {"ff ff ff ff ", "00 00 00 80 ", "ff ff ff 7f ", "02 00 00 00 "}) {
    CSpCartoon r;
    CMemFile f(Hex(std::string("00 ") + count + tail));
    CArchive ar(&f, CArchive::load);
    EXPECT_THROW(r.Serialize(ar), CArchiveException) << count;
  }
}

TEST(SpCartoonTest, Emptiness) {
  CSpCartoon c;
  EXPECT_TRUE(c.IsEmptyShape());
  c.Add(1, 1);
  // One point makes no line, so the sketch counts as empty until it has a second vertex.
  EXPECT_TRUE(c.IsEmptyShape());
  c.Add(2, 2);
  EXPECT_FALSE(c.IsEmptyShape());
  CSpCartoon circle;
  circle.m_type = 1;  // a circle is never empty, even without a diameter
  EXPECT_FALSE(circle.IsEmptyShape());
}

TEST(SpCartoonTest, CopyAndCompare) {
  CSpCartoon c;
  c.SetName("AB");
  c.m_color = RGB(1, 2, 3);
  c.m_type = 1;
  c.m_center = CDPoint(4, 5);
  c.m_diameter = 6;
  c.Add(1, 1);
  c.Add(2, 2);
  std::unique_ptr<CShape> s(c.Copy());
  auto* k = dynamic_cast<CSpCartoon*>(s.get());
  ASSERT_NE(k, nullptr);
  EXPECT_STREQ(k->GetName(), "AB");
  EXPECT_TRUE(k->IsSame(&c));
  ExpectCoords(*k, {{1, 1}, {2, 2}});
  // The vertices must be duplicated and not shared, so moving one in the copy leaves the original
  // at 1.
  k->GetAt(0)->x = 9;
  EXPECT_EQ(c.GetAt(0)->x, 1);

  // Copy(source): not the name and not the vertices.
  CSpCartoon t;
  t.SetName("T");
  t.Add(7, 7);
  t.Copy(&c);
  // The two are equal despite different names and vertices, so IsSame covers only colour, type,
  // centre and diameter. That is also why the copies below, which have no vertices, differ through
  // the change alone.
  EXPECT_TRUE(t.IsSame(&c));
  EXPECT_STREQ(t.GetName(), "T");
  ExpectCoords(t, {{7, 7}});

  using Change = void (*)(CSpCartoon&);
  const Change changes[] = {
      [](CSpCartoon& x) { x.m_color = RGB(1, 2, 4); },
      [](CSpCartoon& x) { x.m_type = 0; },
      [](CSpCartoon& x) { x.m_center.x += 0.001; },
      [](CSpCartoon& x) { x.m_diameter = 6.0000001; },
  };
  for (Change change : changes) {
    CSpCartoon o;
    o.Copy(&c);
    change(o);
    EXPECT_FALSE(o.IsSame(&c));
  }
  EXPECT_FALSE(c.IsSame(nullptr));
}

// Restores the class-wide switches a test changes.
struct ShowGuard {
  int show = CSpCartoon::m_bShow;
  int hilight = CShape::GetShowHilight();
  // The destructor also runs when a failed ASSERT leaves the test early, so later tests find the
  // switches as they were. The guard must be created before the first change, because it reads the
  // old values on construction.
  ~ShowGuard() {
    CSpCartoon::SetShow(show);
    CShape::SetShowHilight(hilight);
  }
};

TEST(SpCartoonTest, DrawsAPolylineBrokenAtInvalidVertices) {
  ShowGuard guard;
  CSpCartoon c;
  c.m_color = RGB(10, 20, 30);
  c.Add(0, 0);
  // An unset x alone makes the vertex invalid. It cuts (0, 0) off from the rest, and a single
  // point gives no line.
  c.Add(NO_VALUE, 0);
  c.Add(2, 0);
  c.Add(2, 2);
  TestView tv;
  CPen before(PS_DOT, 1, RGB(1, 2, 3));
  tv.dc.SelectObject(&before);
  CShape::SetShowHilight(0);
  c.Draw(&tv.view, 1, -1, -1, 0);
  // Only the run (2, 0)-(2, 2): device (176, 450)-(176, 423).
  auto lines = tv.dc.OpsOf(DrawOp::Kind::Line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].pts[0], CPoint(176, 450));
  EXPECT_EQ(lines[0].pts[1], CPoint(176, 423));
  EXPECT_EQ(lines[0].pen.color, RGB(10, 20, 30));
  EXPECT_EQ(lines[0].pen.width, 2);
  EXPECT_TRUE(tv.dc.OpsOf(DrawOp::Kind::Rectangle).empty());
  EXPECT_EQ(tv.dc.GetCurrentPenInfo().style, PS_DOT);

  // Highlighting on: markers on the three valid vertices, vertex 2 enlarged.
  tv.dc.Clear();
  CShape::SetShowHilight(1);
  // The index 2 counts the invalid vertex too, so it means (2, 0). With -1 as the end of the range
  // just this one vertex is enlarged.
  c.Draw(&tv.view, 0, 2, -1, 0);
  lines = tv.dc.OpsOf(DrawOp::Kind::Line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].pen.width, 1);
  const auto marks = tv.dc.OpsOf(DrawOp::Kind::Rectangle);
  ASSERT_EQ(marks.size(), 3u);
  // A small marker starts two pixels left of and above its point (150 - 2 = 148), a large one
  // three (176 - 3 = 173).
  EXPECT_EQ(marks[0].pts[0], CPoint(148, 448));  // (150, 450), small
  EXPECT_EQ(marks[1].pts[0], CPoint(173, 447));  // (176, 450), large
  EXPECT_EQ(marks[2].pts[0], CPoint(174, 421));  // (176, 423), small

  // A range of vertices: 0..3 all enlarged.
  tv.dc.Clear();
  c.Draw(&tv.view, 0, 0, 3, 0);
  for (const auto& m : tv.dc.OpsOf(DrawOp::Kind::Rectangle))
    EXPECT_EQ(m.pts[1].x - m.pts[0].x, 7);

  // Sketches switched off: nothing.
  tv.dc.Clear();
  // Highlighting is still on, so this switch has to suppress the markers as well as the line.
  CSpCartoon::SetShow(0);
  c.Draw(&tv.view, 1, -1, -1, 0);
  EXPECT_TRUE(tv.dc.Ops().empty());
}

TEST(SpCartoonTest, DrawsACircle) {
  ShowGuard guard;
  CShape::SetShowHilight(0);
  CSpCartoon c;
  c.m_type = 1;
  c.m_color = RGB(0, 0, 255);
  c.m_center = CDPoint(15, 15);
  c.m_diameter = 6;
  TestView tv;
  CBrush brush(RGB(9, 9, 9));
  tv.dc.SelectObject(&brush);
  c.Draw(&tv.view, 0, -1, -1, 0);
  // The device box of (12, 18)-(18, 12): (310, 210)-(390, 290), hollow.
  const auto ellipses = tv.dc.OpsOf(DrawOp::Kind::Ellipse);
  // The radius is 6 / 2 = 3, which is 40 pixels: the centre (15, 15) falls on (350, 250), and 350
  // - 40 = 310, 350 + 40 = 390.
  ASSERT_EQ(ellipses.size(), 1u);
  EXPECT_EQ(ellipses[0].pts[0], CPoint(310, 210));
  EXPECT_EQ(ellipses[0].pts[1], CPoint(390, 290));
  EXPECT_EQ(ellipses[0].brush.style, BS_HOLLOW);
  EXPECT_EQ(ellipses[0].pen.color, RGB(0, 0, 255));
  EXPECT_EQ(ellipses[0].pen.width, 1);
  EXPECT_EQ(tv.dc.GetCurrentBrushInfo().color, RGB(9, 9, 9));  // brush restored
  EXPECT_TRUE(tv.dc.OpsOf(DrawOp::Kind::Rectangle).empty());

  // Highlighting marks the centre, never enlarged.
  tv.dc.Clear();
  CShape::SetShowHilight(1);
  // The range 0 to 5 would enlarge the markers of a polyline, but the centre is not a vertex: its
  // marker starts at 350 - 2 = 348, the small size.
  c.Draw(&tv.view, 1, 0, 5, 0);
  const auto marks = tv.dc.OpsOf(DrawOp::Kind::Rectangle);
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_EQ(marks[0].pts[0], CPoint(348, 248));

  // Without a diameter: nothing drawn.
  tv.dc.Clear();
  c.m_diameter = NO_VALUE;
  c.Draw(&tv.view, 1, -1, -1, 0);
  EXPECT_TRUE(tv.dc.Ops().empty());
  // Drawing nothing and being empty are separate matters: a circle without a diameter is invisible
  // but still not empty.
  EXPECT_FALSE(c.IsEmptyShape());
}

}  // namespace

}  // namespace TALUSK_UNITY_ID
